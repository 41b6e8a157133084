/*
 * Converts workbooks by running soffice as a child process, and checks the resulting fields
 * against the values written. ConvertSheetsToCsv asks for the separator and quoting that ParseCsv
 * understands, and ExpectSameCell then compares one parsed field with its source value. Conversion
 * problems come back as text, while cell differences are reported as test failures.
 */
#include "support/office_csv.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <cmath>

namespace testsupport {

std::string SofficeProgram() { return QStandardPaths::findExecutable("soffice").toStdString(); }

std::string ConvertWithOffice(const std::string& soffice, const std::string& target,
                              const std::vector<std::string>& books, const std::string& folder) {
  QProcess office;
  const QString outdir = QString::fromStdString(folder);
  // The profile location is a file URL made by plain joining, so folder has to be an absolute
  // path.
  QStringList arguments = {"--headless", "--norestore", "-env:UserInstallation=file://" + outdir + "/profile",
                           "--convert-to", QString::fromStdString(target), "--outdir", outdir};
  for (const std::string& book : books) arguments << QString::fromStdString(book);
  office.start(QString::fromStdString(soffice), arguments);
  if (!office.waitForFinished(600000)) {
    office.kill();
    // Waits for the killed process to be gone, so that the QProcess is not destroyed while it
    // still runs.
    office.waitForFinished();
    return "soffice did not finish within ten minutes";
  }
  if (office.exitCode() != 0) return office.readAllStandardError().toStdString();
  return {};
}

std::string ConvertSheetsToCsv(const std::string& soffice, const std::vector<std::string>& books,
                               const std::string& folder) {
  // 44 and 34 are the character codes of the comma and the double quote, which ParseCsv relies on.
  return ConvertWithOffice(soffice, "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1",
                           books, folder);
}

std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
  std::vector<std::vector<std::string>> rows(1);
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // A doubled quote has to be tested before a closing one: the field "a""b" reads as a"b.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
      else if (c == '"') quoted = false;
      else field += c;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      rows.back().push_back(std::move(field));
      // A moved-from string has unspecified content, so it is cleared before the next field.
      field.clear();
    } else if (c == '\n') {
      rows.back().push_back(std::move(field));
      field.clear();
      rows.emplace_back();
    } else if (c != '\r') {
      field += c;
    }
  }
  if (!field.empty() || !rows.back().empty()) rows.back().push_back(std::move(field));
  // Text that ends in a line feed leaves an empty last row, which is dropped; empty text gives no
  // rows. A blank line in between stays as a row with one empty field.
  if (rows.back().empty()) rows.pop_back();
  return rows;
}

void ExpectSameCell(const dao::Value& written, const std::string& csv, const std::string& where) {
  switch (written.Type()) {
    case dao::ValueType::Empty:
    case dao::ValueType::Null: EXPECT_EQ(csv, "") << where; break;
    case dao::ValueType::Bool: EXPECT_EQ(csv, written.ToBool() ? "TRUE" : "FALSE") << where; break;
    case dao::ValueType::Text: {
      std::string text = written.ToText();
      for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
      EXPECT_EQ(csv, text) << where;
      break;
    }
    default: {
      const double expected = written.ToDouble();
      // The tolerance is relative: 31.536 may differ by about 3e-13, and zero must match exactly.
      // A field that is not a number makes std::stod throw.
      EXPECT_NEAR(std::stod(csv), expected, std::fabs(expected) * 1e-14) << where << ": " << csv;
    }
  }
}

}  // namespace testsupport
