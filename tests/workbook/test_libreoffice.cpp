#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <cmath>

#include "support/files.h"
#include "support/workbook_builder.h"
#include "support/temp_dir.h"
#include "three_sheets.h"

namespace {

using namespace workbook_testing;

// The fields of a comma-separated file, quoted fields holding commas, quotes and line breaks.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
  std::vector<std::vector<std::string>> rows(1);
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
      else if (c == '"') quoted = false;
      else field += c;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      rows.back().push_back(std::move(field));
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
  if (rows.back().empty()) rows.pop_back();
  return rows;
}

// The cell as LibreOffice writes it to CSV: line breaks inside a cell as LF alone, TRUE and FALSE.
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
      EXPECT_NEAR(std::stod(csv), expected, std::fabs(expected) * 1e-14) << where << ": " << csv;
    }
  }
}

TEST(LibreOffice, OpensTheWrittenWorkbookWithEveryCellAsWritten) {
  const QString soffice = QStandardPaths::findExecutable("soffice");
  if (soffice.isEmpty()) GTEST_SKIP() << "soffice is not on the PATH, so LibreOffice cannot read the workbook back";

  testsupport::TempDir dir;
  const std::string book = dir.File("three.xlsx");
  WriteThreeSheets(book);

  QProcess office;
  office.start(soffice, {"--headless", "--norestore",
                         "-env:UserInstallation=file://" + QString::fromStdString(dir.File("profile")), "--convert-to",
                         "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1", "--outdir",
                         QString::fromStdString(dir.File("csv")), QString::fromStdString(book)});
  if (!office.waitForFinished(180000)) {
    office.kill();
    office.waitForFinished();
    FAIL() << "soffice did not finish within three minutes";
  }
  ASSERT_EQ(office.exitCode(), 0) << office.readAllStandardError().toStdString();

  for (const auto& [name, rows] : ThreeSheets()) {
    const std::string csv = testsupport::ReadFile(dir.Path() / "csv" / ("three-" + name + ".csv"));
    ASSERT_FALSE(csv.empty()) << name << ": " << office.readAllStandardOutput().toStdString();
    const auto fields = ParseCsv(csv);
    const Grid expected = ExpectedGrid(rows);
    ASSERT_EQ(fields.size(), expected.size()) << name;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      ASSERT_EQ(fields[r].size(), expected[r].size()) << name << " row " << r + 1;
      for (std::size_t c = 0; c < fields[r].size(); ++c)
        ExpectSameCell(c < rows[r].size() ? rows[r][c] : dao::Value(), fields[r][c],
                       name + " " + testsupport::CellName(static_cast<int>(r + 1), static_cast<int>(c + 1)));
    }
  }
}

}  // namespace
