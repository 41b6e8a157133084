// No window writes over the open model database, or over a file its own command reads, under any
// name: the target is refused before anything is written, whether it is named by its path, by
// another path to it, by a symbolic link or by a hard link, even by a user who answers Yes to every
// question, and the file keeps its bytes.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../scenarios/scenario_dialogs_double.h"
#include "database/model_family.h"
#include "database/overwrite_refusal.h"
#include "diagram/forms/frm_chart_form.h"
#include "exchange/excel_import/import_data_xl_run.h"
#include "exchange/forms/frm_export_data_xl.h"
#include "exchange/forms/frm_export_scenario.h"
#include "exchange/import_data_xl_dialog.h"
#include "filters/forms/frm_items_filter_files.h"
#include "items/forms/frm_units_settings.h"
#include "library/library_map_copies.h"
#include "newdb/forms/frm_new_database.h"
#include "newdb/forms/frm_new_database_times.h"
#include "newdb/forms/new_database_command.h"
#include "newdb/forms/period_side_widget.h"
#include "platform/launcher/scripted_launcher.h"
#include "regions/forms/frm_imp_exp_data_from_zorvel.h"
#include "runs/forms/frm_editor.h"
#include "services/services.h"
#include "session/open_test.h"
#include "support/files.h"
#include "support/modal_dialog.h"
#include "support/qt_application.h"
#include "ui_PeriodSideWidget.h"
#include "ui_frmExpTechItemsFilters.h"
#include "ui_frmExportDataXL.h"
#include "ui_frmExportScenario.h"
#include "ui_frmExportUnits.h"
#include "ui_frmImpExpDataFromZorvel.h"
#include "ui_frmNewDatabase.h"
#include "ui_frmNewDatabaseTIMES.h"

namespace {

namespace fs = std::filesystem;

// A user who answers Yes (or OK) to every message box and gives the paths queued to the file
// dialogs; everything shown is kept.
class UserWhoSaysYes : public ui::Prompt {
 public:
  ui::Answer Show(const ui::Message& message) override {
    messages.push_back(message);
    switch (message.buttons) {
      case ui::Buttons::OK:
      case ui::Buttons::OKCancel: return ui::Answer::OK;
      case ui::Buttons::AbortRetryIgnore: return ui::Answer::Ignore;
      case ui::Buttons::RetryCancel: return ui::Answer::Cancel;
      default: return ui::Answer::Yes;
    }
  }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override { return {}; }
  void Beep() override {}
  void SetBusy(bool) override {}
  std::optional<std::string> OpenFile(const ui::FileDialog&) override { return Next(); }
  std::optional<std::vector<std::string>> OpenFiles(const ui::FileDialog&) override {
    const std::optional<std::string> path = Next();
    if (!path) return std::nullopt;
    return std::vector<std::string>{*path};
  }
  std::optional<std::string> SaveFile(const ui::FileDialog&) override { return Next(); }
  std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override { return {}; }
  std::optional<unsigned> ChooseColour(unsigned) override { return {}; }
  bool ChoosePrinter() override { return false; }

  std::deque<std::string> paths;
  std::vector<ui::Message> messages;

 private:
  std::optional<std::string> Next() {
    if (paths.empty()) return std::nullopt;
    std::string path = paths.front();
    paths.pop_front();
    return path;
  }
};

// The roads below act on the fixture from outside it.
class OverwriteRefusals : public sessiontest::HandedOpenTest {
 public:
  using HandedOpenTest::TheModel;
  using ProgramTest::home;

  std::string Work() const { return (programFolder.Path() / "Work").string(); }
  std::string WorkFile(const std::string& name) const { return Work() + "/" + name; }

  // Runs the command that writes, the bytes of the file in use taken first.
  void Command(const std::function<void()>& command) {
    bytes = testsupport::ReadFile(inUse);
    command();
  }

  // The model of the fixture, opened from the work folder under the name given.
  void OpenModelAt(const std::string& name) {
    model.Close();
    fs::copy_file(model.Path(), WorkFile(name));
    Open(WorkFile(name));
  }
  ui::Prompt& OpenPrompt() override { return user; }

  UserWhoSaysYes user;
  launcher::ScriptedLauncher launch;
  std::string inUse;  // the file that the road must not replace
  std::string bytes;  // its bytes as the command began
};

// How the user names the file in use: by its path, through another folder, by a link, by a hard link.
enum class Naming { Path, SecondPath, Link, HardLink };

const char* Text(Naming naming) {
  switch (naming) {
    case Naming::Path: return "by its path";
    case Naming::SecondPath: return "by a second path";
    case Naming::Link: return "by a symbolic link";
    default: return "by a hard link";
  }
}

// A road to a file the user names: `act` is given the folder and the name (without the extension)
// that the user chose, as a work folder and a typed name or as a path in a file dialog.
struct Road {
  const char* name;
  std::string inUse;      // the file of the work folder that the road must not replace
  std::string extension;  // of the file the road makes of the name
  // What the refusal shows, by the path given and the file in use.
  std::function<ui::Message(const std::string& given, const std::string& inUse)> refusal;
  std::function<void(OverwriteRefusals& test, const std::string& folder, const std::string& name)> act;
  std::vector<Naming> namings = {Naming::Path, Naming::SecondPath, Naming::Link, Naming::HardLink};
  // The file in use is one the command reads, and the model lies beside it as m.mdb.
  bool inputInUse = false;
};

// The refusal of the target as one of the files in use, by its role.
ui::Message InUseRefusal(const std::string& target, const std::string& role, const std::string& file) {
  return {"You cannot overwrite '" + target + "' while it is already open.\r\nIt is " + role + " '" + file + "'.",
          "Cannot overwrite open file"};
}

// A road that writes over the model database the user names.
Road ModelRoad(const char* name, const char* extension,
               std::function<void(OverwriteRefusals&, const std::string&, const std::string&)> act) {
  return {name, std::string("m") + extension, extension,
          [](const std::string& given, const std::string& inUse) {
            return InUseRefusal(given, "the model database", inUse);
          },
          std::move(act)};
}

// The same, the user naming the file in a save dialog.
Road SavedModelRoad(const char* name, const char* extension, std::function<void(OverwriteRefusals&)> act) {
  return ModelRoad(name, extension,
                   [extension, act](OverwriteRefusals& t, const std::string& folder, const std::string& file) {
                     t.user.paths.push_back(folder + "/" + file + extension);
                     t.Command([&] { act(t); });
                   });
}

// The new-database dialog filled in, and OK pressed; a dialog still open then is cancelled.
void CreateDatabase(frmNewDatabaseTIMES& dialog) {
  dialog.Controls().txtDescription->setText("My model");
  for (int side : {newdb::kDataSide, newdb::kResultsSide}) {
    QListWidget& years = *dialog.Side(side).Controls().lstSource;
    for (const char* year : {"2005", "2010"}) years.findItems(year, Qt::MatchExactly).front()->setSelected(true);
    dialog.cmdAdd_Click(side);
  }
  dialog.Controls().lstModel->setCurrentRow(0);
  dialog.cmdOK_Click();
  if (dialog.isVisible()) dialog.cmdCancel_Click();
}

// The same, the user typing the name in the box `box` of the dialog that `make` makes.
template <class Form, class Make>
Road TypedModelRoad(const char* name, const char* extension, QLineEdit* Form::*box, Make make) {
  return ModelRoad(name, extension,
                   [box, make](OverwriteRefusals& t, const std::string& folder, const std::string& file) {
                     t.home.settings.WorkFolder = folder;
                     const auto dialog = make(t);
                     dialog->FormLoad();
                     (dialog->Controls().*box)->setText(QString::fromStdString(file));
                     t.Command([&] { dialog->cmdOK_Click(); });
                   });
}

TEST_F(OverwriteRefusals, EveryRoadRefusesTheFileItMustNotReplaceUnderAnyName) {
  const std::string templateCopy = (programFolder.Path() / "TemplateTIMESMultiV6.mdb").string();
  fs::copy_file(testsupport::BuiltDatabaseFile("TemplateTIMESMultiV6.mdb"), templateCopy);

  const std::vector<Road> roads = {
      TypedModelRoad("scenario file export", ".imp", &Ui::frmExportScenario::txtScenarioDisk,
                     [](OverwriteRefusals& t) {
                       return std::make_unique<frmExportScenario>(t.user, t.TheModel(), t.home.settings,
                                                                  t.home.selection);
                     }),
      TypedModelRoad("Excel export", ".xlsx", &Ui::frmExportDataXL::txtScenarioDisk,
                     [](OverwriteRefusals& t) {
                       return std::make_unique<frmExportDataXL>(t.user, t.launch, t.TheModel(), t.home.settings,
                                                                t.home.selection);
                     }),
      TypedModelRoad(
          "units export", ".unt", &Ui::frmExportUnits::txtUnitsFile,
          [](OverwriteRefusals& t) { return std::make_unique<frmExportUnits>(t.user, t.TheModel(), t.home.settings); }),
      TypedModelRoad("filter file export", ".fil", &Ui::frmExpTechItemsFilters::txtTechFilterFile,
                     [](OverwriteRefusals& t) {
                       return std::make_unique<frmExpTechItemsFilters>(t.user, t.TheModel(), t.home.settings);
                     }),
      SavedModelRoad("GEN editor, Save As", ".gen",
                     [](OverwriteRefusals& t) {
                       frmEditor editor(t.user, database::FilesInUse(&t.TheModel()));
                       editor.mnuFileItem_Click(3);
                     }),
      SavedModelRoad("chart, Save", ".cht",
                     [](OverwriteRefusals& t) {
                       frmChartForm chart(t.user, database::FilesInUse(&t.TheModel()));
                       chart.mnuFileSave_Click();
                     }),
      SavedModelRoad("new database", ".mdb",
                     [](OverwriteRefusals& t) {
                       testsupport::WhenModalShows<frmNewDatabaseTIMES>(CreateDatabase);
                       newdb::ShowNewDatabase(t.user, t.home.settings, &t.TheModel());
                     }),
      // The DD import shows the dialog with the files it reads added to the model's.
      Road{"new database of the DD import",
           "m.dd",
           ".dd",
           [](const std::string& given, const std::string& inUse) { return InUseRefusal(given, "the DD file", inUse); },
           [](OverwriteRefusals& t, const std::string& folder, const std::string& name) {
             frmNewDatabaseTIMES dialog(t.user, t.home.settings.Family);
             dialog.SetCalledForImportTIMESGamsDD(true);
             dialog.SetFilesInUse(database::FilesInUse(&t.TheModel(), {{t.inUse, "the DD file"}}));
             dialog.BeforeShow();
             t.user.paths.push_back(folder + "/" + name + ".dd");
             t.Command([&] { CreateDatabase(dialog); });
           },
           {Naming::Path, Naming::SecondPath, Naming::Link, Naming::HardLink},
           true},
      SavedModelRoad("new database of the other family", ".mdb",
                     [templateCopy](OverwriteRefusals& t) {
                       core::FamilyConstants family;
                       modMARKAL_TIMES::SetModelFamily(family, true);
                       frmNewDatabase dialog(t.user, family, &t.TheModel());
                       dialog.Form_Load();
                       dialog.Controls().txtDescription->setText("My model");
                       dialog.Controls().lstModel->setCurrentRow(2);  // Other...
                       t.user.paths.push_front(templateCopy);
                       dialog.cmdOK_Click();
                     }),
      // It took the open database by its path and links already; a hard link passed for another
      // database, which the exclusive open then refused as held elsewhere.
      Road{"region data export to another database",
           "m.mdb",
           ".mdb",
           [](const std::string&, const std::string&) {
             return ui::Message{"You cannot export to the currently open ZORVEL database.",
                                "Cannot Use Current Database"};
           },
           [](OverwriteRefusals& t, const std::string& folder, const std::string& name) {
             frmImpExpDataFromZorvel dialog(t.user, t.TheModel(), t.home.settings, modLibraryUtils::MapCopies());
             dialog.Setup(false);
             dialog.Controls().txtExternalDB->setText(QString::fromStdString(folder + "/" + name + ".mdb"));
             t.Command([&] { dialog.txtExternalDB_Validate(); });
           },
           {Naming::HardLink}},
      // The run deletes the logs of the last run, then writes its own, in the work folder.
      Road{"Excel import",
           "ImportDataExcel.log",
           ".log",
           [this](const std::string& given, const std::string&) {
             return InUseRefusal(WorkFile("ImportDataExcel.log"), "a workbook to be imported", given);
           },
           [](OverwriteRefusals& t, const std::string& folder, const std::string& name) {
             t.home.settings.WorkFolder = t.Work();
             const auto now = [] { return dao::DateTime{2026, 3, 4, 10, 20, 30}; };
             exchange::ImportDataXLDialog dialog(t.user, t.TheModel(), {}, now);
             dialog.Form_Load();
             dialog.cboScenario_Change("BASE");
             t.user.paths.push_back(folder + "/" + name + ".log");
             dialog.cmdMoreFiles_Click();
             scenariotest::ScenarioDialogsDouble dialogs;
             const services::Services services{.prompt = &t.user, .scenarioDialogs = &dialogs};
             exchange::ImportDataXLRun run(services, t.TheModel(), t.home.settings, t.home.selection, dialog);
             t.Command([&] { run.cmdOK_Click(); });
           },
           {Naming::Path, Naming::SecondPath, Naming::Link, Naming::HardLink},
           true},
  };

  for (const Road& road : roads)
    for (Naming naming : road.namings) {
      SCOPED_TRACE(std::string(road.name) + ", " + Text(naming));
      CloseModel();
      fs::remove_all(Work());
      fs::create_directories(fs::path(Work()) / "sub");
      if (road.inputInUse) testsupport::WriteFile(WorkFile(road.inUse), "what the command reads");
      OpenModelAt(road.inputInUse ? "m.mdb" : road.inUse);
      inUse = WorkFile(road.inUse);
      std::string folder = Work();
      std::string name = fs::path(road.inUse).stem().string();
      if (naming == Naming::SecondPath) folder = Work() + "/sub/..";
      if (naming == Naming::Link) fs::create_symlink(inUse, WorkFile((name = "link") + road.extension));
      if (naming == Naming::HardLink) fs::create_hard_link(inUse, WorkFile((name = "hard") + road.extension));
      const std::string given = folder + "/" + name + road.extension;
      user.messages.clear();

      road.act(*this, folder, name);

      EXPECT_TRUE(testsupport::ReadFile(inUse) == bytes) << "the file in use changed";
      EXPECT_TRUE(fs::equivalent(given, inUse));
      if (naming == Naming::Link) EXPECT_TRUE(fs::is_symlink(given));
      const ui::Message expected = road.refusal(given, inUse);
      EXPECT_EQ(user.messages.size(), 1u);
      if (user.messages.empty()) continue;
      EXPECT_EQ(user.messages[0].title, expected.title);
      EXPECT_EQ(user.messages[0].text, expected.text);
    }
}

}  // namespace
