/*
 * Checks the text file that carries operator parameters between databases, and the printout of
 * their map rows. The file holds a section of definitions followed by a section of map rows, with
 * one tab-separated record on a line. Export is compared with a stored expected file, and other
 * tests alter that same file to produce input that import must refuse. Import reports through
 * queued message box answers and a log file, and its effect is judged by comparing tables before
 * and after.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include <string>
#include <vector>

#include "library/operator_parameter_file.h"
#include "operator_params_model.h"
#include "platform/launcher/scripted_launcher.h"
#include "support/environment.h"
#include "support/files.h"
#include "support/query_rows.h"
#include "support/table_digests.h"

namespace {

using testsupport::QueryRows;
using testsupport::TextRow;

// The three queries sort their rows, so that lists read from two databases can be compared
// directly.
const char* const kDefinitions = "SELECT * FROM tblParamOperatorParams ORDER BY Parameter";
// This table also holds the model's own parameters, so the query names the two operator
// parameters.
const char* const kDefinitionData = "SELECT * FROM tblParamData WHERE Parameter IN ('OPADD', 'OPMULT') ORDER BY Parameter";
const char* const kMapRows = "SELECT * FROM tblMapOperatorParamsToTIMESParams ORDER BY OperatorParameter";

std::string Expected(const std::string& name) {
  return testsupport::ReadFile(testsupport::SourceFolder() + "/tests/library/expected/" + name);
}

class OperatorParameterFile : public librarytest::OperatorParamsModelTest {
 protected:
  std::string File() const { return WorkFile("OperatorParams.opp"); }
  std::string LogFile() const { return WorkFile("ImportOperatorParameters.log"); }
  // Queues its own OK because a successful export shows exactly the one message checked here.
  // Import queues nothing, since the number of questions depends on the file, so its callers must
  // queue the answers first.
  void Export() {
    prompt.Press(ui::Answer::OK);
    modOperatorParameter::ExportOperatorParameters(prompt, Db(), File());
    EXPECT_EQ(prompt.Messages().back().text, "Operator Parameter information exported to disk as text file " + File() + ".");
  }
  void Import() {
    modOperatorParameter::ImportOperatorParameters(prompt, launch, TheModel(), File(), LogFile(),
                                                   settings.TextEditorPath);
  }
  // The file of the two operator parameters with the lines given put in after line `after`.
  void WriteFileWith(int after, const std::vector<std::string>& lines) {
    std::string text;
    int number = 0;
    for (const std::string& line : Lines(Expected("OperatorParams.opp"))) {
      text += line + "\n";
      if (++number == after)
        for (const std::string& added : lines) text += added + "\n";
    }
    testsupport::WriteFile(File(), text);
  }
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // A line counts when its newline is found: empty lines are kept, while text after the last
    // newline is dropped. \"a\\n\\nb\" gives \"a\" and an empty line.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(text.substr(start, end - start));
    return lines;
  }
  std::string LastMessage() const { return prompt.Messages().back().text; }
  // The answers to a partly refused import: no log, then proceed or not.
  void AnswerRefusals(bool proceed) {
    prompt.Press(ui::Answer::No).Press(proceed ? ui::Answer::Yes : ui::Answer::No).Press(ui::Answer::OK);
  }

  launcher::ScriptedLauncher launch;  // the text editor of the log and the printout
};

TEST_F(OperatorParameterFile, ExportWritesBothSectionsInTheTablesFieldOrder) {
  Open();
  AddTwoOperatorParameters();
  Export();
  // Comparing the whole text covers the headers, the order of the fields and records, and the line
  // ends at once.
  EXPECT_EQ(testsupport::ReadFile(File()), Expected("OperatorParams.opp"));
}

TEST_F(OperatorParameterFile, AFreshDatabaseImportsTheSameDefinitionsAndMapRows) {
  Open();
  AddTwoOperatorParameters();
  Export();
  // The source database is replaced below, so its rows have to be read before that.
  const auto definitions = QueryRows(Db(), kDefinitions);
  const auto data = QueryRows(Db(), kDefinitionData);
  const auto map = QueryRows(Db(), kMapRows);

  // Switches the fixture to a fresh library template without the two parameters; the exported file
  // is then read into it.
  Model({.templateFile = "TemplateTIMESMultiV6-Library.mdb"});
  Open();
  prompt.Press(ui::Answer::OK);
  Import();
  // The 4 records are two definitions and two map rows; the section headers are not counted.
  EXPECT_EQ(LastMessage(), "All 4 Operator Parameter records were successfully imported.");
  // The exported rows hold no empty texts: they come back as they were.
  EXPECT_EQ(QueryRows(Db(), kDefinitions), definitions);
  EXPECT_EQ(QueryRows(Db(), kDefinitionData), data);
  EXPECT_EQ(QueryRows(Db(), kMapRows), map);
  // No transaction may stay open after the import, or later writes would become part of it.
  EXPECT_EQ(Db().TransactionDepth(), 0);
}

TEST_F(OperatorParameterFile, ImportingAnExportIntoItsDatabaseRewritesEmptyTextsAsNull) {
  Open();
  AddTwoOperatorParameters();
  for (const char* table : {"tblParamOperatorParams", "tblParamData"})
    Db().Execute(std::string("UPDATE ") + table + " SET LIMorBD = '' WHERE Parameter = 'OPMULT'");
  Export();
  prompt.Press(ui::Answer::OK);
  Import();
  EXPECT_EQ(LastMessage(), "All 4 Operator Parameter records were successfully imported.");
  for (const char* table : {"tblParamOperatorParams", "tblParamData"})
    EXPECT_TRUE(Db().Scalar(std::string("SELECT LIMorBD FROM ") + table + " WHERE Parameter = 'OPMULT'").IsNull())
        << table;
  // Still two of each: records for names that already exist replace their rows instead of adding
  // to them.
  EXPECT_EQ(Count("SELECT count(*) FROM tblParamOperatorParams"), 2);
  EXPECT_EQ(Count("SELECT count(*) FROM tblMapOperatorParamsToTIMESParams"), 2);
}

TEST_F(OperatorParameterFile, AMissingOrLateSectionIsFatalOnceAndImportsNothing) {
  Open();
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  struct Case {
    const char* name;
    std::string file;
    const char* missing;
  };
  // Index 1 is the first definition, as index 0 is the section header.
  const std::string param = Lines(Expected("OperatorParams.opp"))[1];
  // In the first case both sections are present, but the definitions come second and therefore
  // count as missing. The third case has a record and no header at all.
  const Case cases[] = {
      {"map before param",
       "MAP-OPERATOR-PARAMS-TO-MARKAL-PARAMS\nOPADD\tACT_BND\t+\tFalse\tT\tFOSSIL\nPARAM-OPERATOR-PARAMS\n" + param + "\n",
       "PARAM-OPERATOR-PARAMS"},
      {"param alone", "PARAM-OPERATOR-PARAMS\n" + param + "\n", "MAP-OPERATOR-PARAMS-TO-MARKAL-PARAMS"},
      {"no header", param + "\n", "PARAM-OPERATOR-PARAMS"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    testsupport::WriteFile(File(), each.file);
    // Messages pile up over the cases, so each case counts from the number already shown.
    const size_t shown = prompt.Messages().size();
    prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
    Import();
    ASSERT_EQ(prompt.Messages().size(), shown + 2);
    // Two messages are expected, the first from reading the sections and the second from the
    // import as a whole; they differ in the quotes and in the name of what is cancelled.
    EXPECT_EQ(prompt.Messages()[shown].text, std::string("Fatal error: compulsory section '") + each.missing +
                                                 "' is missing!\r\nImport Scenario will be cancelled.");
    EXPECT_EQ(LastMessage(), std::string("Fatal error: compulsory section ") + each.missing +
                                 " is missing!\r\nImport OperatorParameters will be cancelled.");
    EXPECT_EQ(testsupport::DigestTables(Db()), before);
    // The log repeats the first message with plain newlines. It holds this case's message alone,
    // so each import starts its log afresh.
    EXPECT_EQ(testsupport::ReadFile(LogFile()), std::string("Fatal error: compulsory section '") + each.missing +
                                                   "' is missing!\nImport Scenario will be cancelled.\n");
  }
}

TEST_F(OperatorParameterFile, AnExportWithoutOperatorParametersImportsBack) {
  Open();
  Export();
  // Both headers are written even without records; import needs them, as a missing section is
  // fatal.
  EXPECT_EQ(testsupport::ReadFile(File()), "PARAM-OPERATOR-PARAMS\nMAP-OPERATOR-PARAMS-TO-MARKAL-PARAMS\n");
  prompt.Press(ui::Answer::OK);
  Import();
  EXPECT_EQ(LastMessage(), "All 0 Operator Parameter records were successfully imported.");
}

TEST_F(OperatorParameterFile, RefusedRecordsAreLoggedByLineNumberAndTheUserDecides) {
  Open();
  const std::vector<std::string> lines = Lines(Expected("OperatorParams.opp"));
  // Cutting at the last tab removes exactly one field.
  const std::string tooFew = lines[1].substr(0, lines[1].rfind('\t'));
  const std::string modelParameter = [&] {
    std::string line = lines[1];
    const size_t name = line.find("OPADD");
    // The line is copied first because replace changes the string it is called on; 5 is the length
    // of OPADD.
    return line.replace(name, 5, "ACT_BND");
  }();
  const std::string badDecimals = [&] {
    std::string line = lines[2];
    const size_t decimals = line.find("\t4\t");  // OPMULT's decimals, the first 4 of its line
    // Replaces three characters, the digit and the tabs on either side, so the number of fields
    // stays right and just the value is bad.
    return line.replace(decimals, 3, "\tmany\t");
  }();
  WriteFileWith(3, {tooFew, lines[1] + "\textra", "", modelParameter, badDecimals});
  const std::string definitionBefore = Db().Scalar("SELECT Description FROM tblParamData WHERE Parameter = 'ACT_BND'").ToText();
  AnswerRefusals(true);
  Import();
  // Of 9 records 4 are refused, each once (OPMULT's second line by the first definition table, which
  // keeps it out of the second): 2 + 1 - 1 + 1 - 1 + 2 good ones and 1 + 1 + 1 + 1 errors.
  EXPECT_EQ(prompt.Messages()[prompt.Messages().size() - 3].text,
            "4 Operator Parameter records can be imported, but 4 records cannot be imported.\r\nDo you wish to see "
            "the error log before deciding whether or not to proceed with the import?");
  EXPECT_EQ(LastMessage(), "4 Operator Parameter records were successfully imported.");
  const std::string log = testsupport::ReadFile(LogFile());
  // The text of the last error is not fixed here, so the log is compared exactly up to record 8
  // and then searched.
  EXPECT_EQ(log.substr(0, log.find("Record 8")),
            "Record 4 has wrong number of arguments\n" + tooFew + "\n\nRecord 5 has wrong number of arguments\n" +
                lines[1] + "\textra\n\nRecord 7 has error: 'ACT_BND' is a model parameter, not an Operator "
                "Parameter.\n" + modelParameter + "\n\n");
  const size_t first = log.find("Record 8 has error: ");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(log.find("Record 8 has error: ", first + 1), std::string::npos) << "one entry for the refused definition";
  // The refused record named a model parameter, whose own definition must not have been
  // overwritten.
  EXPECT_EQ(Db().Scalar("SELECT Description FROM tblParamData WHERE Parameter = 'ACT_BND'").ToText(), definitionBefore);
  EXPECT_EQ(Count("SELECT count(*) FROM tblParamOperatorParams"), 2);
}

TEST_F(OperatorParameterFile, DecliningToProceedLeavesTheTablesAsBefore) {
  Open();
  WriteFileWith(3, {"OPBAD\tonly two"});
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  // The four good records could be imported, so the unchanged digests show that declining gives up
  // those as well.
  AnswerRefusals(false);
  Import();
  EXPECT_EQ(LastMessage(), "Import Operator Parameters cancelled.");
  EXPECT_EQ(testsupport::DigestTables(Db()), before);
}

TEST_F(OperatorParameterFile, AWindows1252FileWithTheOneByteMultiplicationSignImports) {
  Open();
  std::string text = Expected("OperatorParams.opp");
  // In UTF-8 the sign takes two bytes, in Windows-1252 the single byte D7. The loop ends because
  // that lone byte no longer matches the two-byte text.
  for (size_t at; (at = text.find("×")) != std::string::npos;) text.replace(at, 2, "\xD7");
  for (size_t at; (at = text.find('\n')) != std::string::npos && text[at - 1] != '\r';) text.insert(at, "\r");
  testsupport::WriteFile(File(), text);
  prompt.Press(ui::Answer::OK);
  Import();
  EXPECT_EQ(LastMessage(), "All 4 Operator Parameter records were successfully imported.");
  // The one-byte sign must arrive in the table as the same UTF-8 text that other map rows hold.
  EXPECT_EQ(Db().Scalar("SELECT OperatorType FROM tblMapOperatorParamsToTIMESParams WHERE OperatorParameter = 'OPMULT'")
                .ToText(),
            "×");
}

TEST_F(OperatorParameterFile, AFileThatCannotBeReadRollsBackWithItsMessage) {
  Open();
  // No file has been written at this path, so the import fails while reading; the answer is for
  // the message about it.
  prompt.Press(ui::Answer::OK);
  Import();
  EXPECT_EQ(LastMessage().rfind("Unable to import Operator Parameters: ", 0), 0u) << LastMessage();
  EXPECT_EQ(prompt.Messages().back().icon, ui::Icon::Exclamation);
  EXPECT_EQ(Db().TransactionDepth(), 0);
}

TEST_F(OperatorParameterFile, ThePrintoutListsTheMapRowsInColumnsAndOpensInTheEditor) {
  Open();
  AddTwoOperatorParameters();
  // A fixed date and time is passed in, so that the printout can be compared with a stored text.
  modOperatorParameter::PrintOperatorParameterDetails(prompt, launch, Db(), settings,
                                                      QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
  const std::string path = WorkFile("OperatorParameterDetails.prt");
  std::string expected = Expected("OperatorParameterDetails.prt");
  // The database path differs from run to run, so the 10 characters of the placeholder are
  // replaced by the current one.
  expected.replace(expected.find("<database>"), 10, Db().Path());
  EXPECT_EQ(testsupport::ReadFile(path), expected);
  ASSERT_EQ(launch.Requests().size(), 1u);
  EXPECT_EQ(launch.Requests()[0].target, path);
}

}  // namespace
