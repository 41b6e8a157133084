/*
 * Saves a chart's settings and table as a JSON text and reads them back, checking the structure
 * before a document is handed out. Saving builds the whole text first and then opens, writes and
 * commits; opening reads all bytes and then parses them. Both run their file work through
 * RunFileSteps, which turns each failure into a number and lets the caller's handler decide on a
 * retry. FileErrors maps such numbers to messages and to answers of the kind that RunFileSteps
 * expects. Content that cannot be parsed gives an empty result without a call of the handler.
 */
#include "diagram/chart_file.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <memory>
#include <vector>

#include "platform/folders/file_writer.h"
#include "platform/prompt/prompt.h"

namespace diagram {

namespace {

// Written into each file and compared on reading; a change of either value makes the files saved
// before unreadable to ReadChartFileText.
constexpr const char* kFormat = "ZorvelChart";
constexpr int kVersion = 1;

QString Q(const std::string& text) { return QString::fromStdString(text); }

QJsonValue CellJson(const dao::Value& cell) {
  if (cell.IsNullOrEmpty()) return QJsonValue::Null;
  // Text is tested before numbers, so the text "12" is written as "12" in quotes and comes back as
  // text, while the number 12 is written bare and comes back as a Double.
  if (cell.Type() == dao::ValueType::Text) return Q(cell.ToText());
  if (cell.IsNumeric()) return cell.ToDouble();
  // What is neither text nor numeric is written as text and is therefore read back as text, not in
  // its former type.
  return Q(cell.TextOr());
}

std::optional<dao::Value> CellValue(const QJsonValue& json) {
  // Null and Empty cells were both written as null, and both return as a default Value.
  if (json.isNull()) return dao::Value();
  if (json.isDouble()) return dao::Value(json.toDouble());
  if (json.isString()) return dao::Value(json.toString().toStdString());
  // Booleans, arrays and objects are never written by CellJson, so they mark the file as not
  // valid.
  return std::nullopt;
}

// Runs each step until it succeeds; a failing step returns its file error number, and only the
// handler's 0 runs it again.
bool RunFileSteps(const std::vector<std::function<int()>>& steps, const FileErrorHandler& errors) {
  // The inner loop repeats only the step that failed; steps already done are not run again. If a
  // step returns 76 and the handler answers 2, the function ends with False and the later steps
  // never start.
  for (const auto& step : steps)
    for (int number = step(); number != 0; number = step())
      if (errors(number) != 0) return false;
  return true;
}

// The file error of a failed step on the file at `path`, of the system's error number `systemError`.
int StepError(const QString& path, int systemError, bool permissionDenied) {
  const QFileInfo folder(QFileInfo(path).absolutePath());
  // Checked first, so a missing folder gives 76 whatever the system error says.
  if (!folder.isDir()) return 76;
  if (const int number = FileErrorNumber(systemError); number != kOtherFileError) return number;
  // Reached only when the system error has no number of its own: an error of 0 with permission
  // denied, for instance, gives 54.
  return permissionDenied ? 54 : kOtherFileError;
}

// The file error of a failed read of `file`, taken while errno still tells the cause.
int ReadStepError(const QFileDevice& file) {
  // errno is passed by value, so the folder check inside StepError cannot change the cause being
  // reported.
  return StepError(file.fileName(), errno, file.error() == QFileDevice::PermissionsError);
}

// Permission is judged here by whether the target's folder is writable, and matters only when the
// writer's own error number is not a known one.
int WriteStepError(const std::string& path, const folders::FileWriter& file) {
  return StepError(Q(path), file.ErrorNumber(), !QFileInfo(QFileInfo(Q(path)).absolutePath()).isWritable());
}

}  // namespace

std::string ChartFileText(const ChartDocument& chart) {
  QJsonArray rows;
  for (const auto& row : chart.table) {
    QJsonArray cells;
    for (const dao::Value& cell : row) cells.append(CellJson(cell));
    rows.append(cells);
  }
  const selector::ChartSettings& settings = chart.settings;
  const QJsonObject document{{"format", kFormat},
                             {"version", kVersion},
                             {"chartType", settings.chartType},
                             {"chartTitle", Q(settings.title)},
                             {"chartSubTitle", Q(settings.subTitle)},
                             {"xLabel", Q(settings.xLabel)},
                             {"yLabel", Q(settings.yLabel)},
                             {"table", rows}};
  return QJsonDocument(document).toJson().toStdString();
}

std::optional<ChartDocument> ReadChartFileText(std::string_view bytes) {
  QJsonParseError error;
  const QJsonDocument json =
      QJsonDocument::fromJson(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), &error);
  // Empty input fails to parse and ends here, as does a JSON array at the top level.
  if (error.error != QJsonParseError::NoError || !json.isObject()) return std::nullopt;
  const QJsonObject document = json.object();
  // A missing key reads as "" or 0, so a file without a format or version is refused along with
  // one of version 2.
  if (document["format"].toString() != kFormat || document["version"].toInt() != kVersion) return std::nullopt;
  // The texts must be present but may be empty; a missing key is not a string and refuses the
  // file.
  for (const char* text : {"chartTitle", "chartSubTitle", "xLabel", "yLabel"})
    if (!document[text].isString()) return std::nullopt;
  if (!document["chartType"].isDouble() || !document["table"].isArray()) return std::nullopt;
  ChartDocument chart;
  // Filled by position, so this order must follow the order of the fields in ChartSettings.
  chart.settings = {document["chartTitle"].toString().toStdString(), document["chartSubTitle"].toString().toStdString(),
                    document["xLabel"].toString().toStdString(), document["yLabel"].toString().toStdString(),
                    document["chartType"].toInt()};
  // Rows may differ in length and the table may have none, but one bad row or cell refuses the
  // whole file rather than giving a partial table.
  for (const QJsonValue& row : document["table"].toArray()) {
    if (!row.isArray()) return std::nullopt;
    std::vector<dao::Value> cells;
    for (const QJsonValue& cell : row.toArray()) {
      const std::optional<dao::Value> value = CellValue(cell);
      if (!value) return std::nullopt;
      cells.push_back(*value);
    }
    chart.table.push_back(std::move(cells));
  }
  return chart;
}

// Groups system errors under the numbers that FileErrors has messages for; anything else, 0
// included, becomes kOtherFileError.
int FileErrorNumber(int systemError) {
  switch (systemError) {
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return 52;
    case EACCES:
    case EPERM:
    case EROFS: return 54;
    case ENOSPC:
    case EDQUOT: return 57;
    case ENOENT:
    case ENOTDIR: return 76;
    default: return kOtherFileError;
  }
}

// Answers 0 for Retry, 1 for Ignore, 2 for any other reply and 3 for a number without a message,
// which is not shown. Given to RunFileSteps, only the 0 leads to another try.
int FileErrors(ui::Prompt& prompt, int number) {
  std::string text;
  ui::Buttons buttons = ui::Buttons::OK;
  switch (number) {
    case 52:
    case 64: text = "That filename is illegal."; break;
    case 54: text = "Can't open your file for that type of access."; break;
    case 55: text = "That file is already open."; break;
    case 57: text = "The disk is full."; break;
    case 62:
      text = std::string("This file has a nonstandard end-of-file marker,") + "or an attempt was made to read beyond " +
             "the end-of-file marker.";
      break;
    case 68:
      text = "That device appears to be unavailable.";
      // The only case that offers Retry; the others show just OK, which ends as 2.
      buttons = ui::Buttons::RetryCancel;
      break;
    case 71: text = "The disk is not ready."; break;
    case 76: text = "That path doesn't exist."; break;
    default: return 3;
  }
  switch (prompt.Say(text, buttons, ui::Icon::Exclamation, "File Error")) {
    case ui::Answer::Retry: return 0;
    case ui::Answer::Ignore: return 1;
    default: return 2;
  }
}

bool SaveChartFile(const std::string& path, const ChartDocument& chart, const FileErrorHandler& errors) {
  // Built before the file is touched, so the same text is used for each retry.
  const std::string text = ChartFileText(chart);
  folders::FileWriter file;
  std::string error;
  // A writer that is already open counts as success. Commit is reached only after the whole text
  // was written, and giving up at any step returns False without it.
  return RunFileSteps({[&] { return file.IsOpen() || file.Open(path, error) ? 0 : WriteStepError(path, file); },
                       [&] { return file.Write(text) ? 0 : WriteStepError(path, file); },
                       [&] { return file.Commit(error) ? 0 : WriteStepError(path, file); }},
                      errors);
}

std::optional<ChartDocument> OpenChartFile(const std::string& path, const FileErrorHandler& errors) {
  QFile file(Q(path));
  QByteArray bytes;
  const bool read = RunFileSteps({[&] {
                                    // Cleared before each try, so that an error left by an earlier
                                    // call is not taken for the cause of this one.
                                    errno = 0;
                                    return file.open(QIODevice::ReadOnly) ? 0 : ReadStepError(file);
                                  },
                                  [&] {
                                    errno = 0;
                                    bytes = file.readAll();
                                    // readAll returns whatever it could get, so only the file's
                                    // error state tells a complete read from a broken one. A retry
                                    // assigns the bytes anew instead of appending.
                                    return file.error() == QFileDevice::NoError ? 0 : ReadStepError(file);
                                  },
                                  [&] {
                                    file.close();
                                    return 0;
                                  }},
                                 errors);
  if (!read) return std::nullopt;
  // The view points into `bytes`, which lives until the parse has returned; the parsed document
  // keeps its own strings.
  return ReadChartFileText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace diagram
