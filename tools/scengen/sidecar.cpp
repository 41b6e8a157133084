/*
 * Converts a Sidecar to indented JSON text and back through Qt's JSON classes. ToJson and FromJson
 * share no key table: each spells the key names itself, so a field added or renamed in one must be
 * changed in the other as well. Counts travel as doubles, which keep whole numbers exact up to 2
 * to the power of 53.
 */
#include "scengen/sidecar.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace scengen {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
// A value that is absent or not a string gives an empty string, so FromJson reads a file without
// some key as if the field were blank.
std::string S(const QJsonValue& value) { return value.toString().toStdString(); }

}  // namespace

// QJsonObject keeps its keys sorted, so the order of the assignments below has no effect on the
// text.
std::string Sidecar::ToJson() const {
  QJsonObject root;
  root["layout"] = Q(layout);
  root["variant"] = Q(variant);
  root["fatal"] = fatal;
  QJsonArray questionList;
  for (const ExpectedQuestion& question : questions)
    questionList.append(QJsonObject{{"text", Q(question.text)}, {"answer", Q(question.answer)}});
  root["questions"] = questionList;
  root["good"] = static_cast<double>(good);
  root["bad"] = static_cast<double>(bad);
  QJsonObject sections;
  for (const auto& [section, count] : goodBySection) sections[Q(section)] = static_cast<double>(count);
  root["goodBySection"] = sections;
  QJsonArray entries;
  for (const ExpectedEntry& entry : log)
    entries.append(QJsonObject{{"record", static_cast<double>(entry.record)}, {"first", Q(entry.first)}});
  root["log"] = entries;
  QJsonArray yearList;
  for (int year : years) yearList.append(year);
  root["years"] = yearList;
  QJsonObject tableCounts;
  for (const auto& [table, count] : tables) tableCounts[Q(table)] = static_cast<double>(count);
  root["tables"] = tableCounts;
  QJsonObject totals;
  for (const auto& [parameter, total] : parameters) {
    QJsonArray sums;
    for (double sum : total.sums) sums.append(sum);
    totals[Q(parameter)] = QJsonObject{{"count", static_cast<double>(total.count)}, {"sums", sums}};
  }
  root["parameters"] = totals;
  return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

bool Sidecar::FromJson(const std::string& text, Sidecar& sidecar, std::string& error) {
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &parseError);
  // This covers both text that does not parse and valid JSON whose top level is an array. The
  // caller's sidecar is still untouched at this point.
  if (!document.isObject()) {
    error = "not a sidecar: " + parseError.errorString().toStdString();
    return false;
  }
  const QJsonObject root = document.object();
  // The lists below are appended to, so a sidecar that already holds entries would otherwise keep
  // them in front of the new ones.
  sidecar = {};
  sidecar.layout = S(root["layout"]);
  sidecar.variant = S(root["variant"]);
  sidecar.fatal = root["fatal"].toBool();
  for (const QJsonValue& question : root["questions"].toArray())
    sidecar.questions.push_back({S(question["text"]), S(question["answer"])});
  sidecar.good = static_cast<long>(root["good"].toDouble());
  sidecar.bad = static_cast<long>(root["bad"].toDouble());
  const QJsonObject sections = root["goodBySection"].toObject();
  for (auto it = sections.begin(); it != sections.end(); ++it)
    sidecar.goodBySection[it.key().toStdString()] = static_cast<long>(it.value().toDouble());
  for (const QJsonValue& entry : root["log"].toArray())
    sidecar.log.push_back({static_cast<long>(entry["record"].toDouble()), S(entry["first"])});
  for (const QJsonValue& year : root["years"].toArray()) sidecar.years.push_back(year.toInt());
  const QJsonObject tableCounts = root["tables"].toObject();
  for (auto it = tableCounts.begin(); it != tableCounts.end(); ++it)
    sidecar.tables[it.key().toStdString()] = static_cast<long>(it.value().toDouble());
  const QJsonObject totals = root["parameters"].toObject();
  // Year sums keep their order because they are an array; position 0 belongs to the first entry of
  // years, or to Value.
  for (auto it = totals.begin(); it != totals.end(); ++it) {
    ParameterTotals total;
    const QJsonObject entry = it.value().toObject();
    total.count = static_cast<long>(entry["count"].toDouble());
    for (const QJsonValue& sum : entry["sums"].toArray()) total.sums.push_back(sum.toDouble());
    sidecar.parameters[it.key().toStdString()] = total;
  }
  return true;
}

}  // namespace scengen
