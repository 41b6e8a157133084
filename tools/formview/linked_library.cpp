/*
 * Builds a library file from the open model and links that model to it without asking the user.
 * Link copies the database into its temporary folder, edits the copy, repoints the attached
 * tables, stores path and change stamp in the model, then relinks. The folder is deleted with its
 * LinkedLibrary, so that object must outlive use of the linked model.
 */
#include "formview/linked_library.h"

#include <exception>
#include <iostream>
#include <stdexcept>

#include "database/universal_settings.h"
#include "library/attached_tables.h"
#include "library/library_dialogs.h"
#include "library/library_link.h"
#include "platform/dao/database.h"

namespace formview {

namespace {

constexpr const char* kModifyDate = "2026-01-02 03:04:05";

void MakeLibrary(dao::Database& db, const std::string& path) {
  // SQLite refuses to vacuum into a file that already holds data, so each path serves once.
  db.Execute("VACUUM main INTO ?", {dao::Value(path)});
  const auto library = dao::Database::Open(path, dao::OpenMode::Exclusive);
  library->Execute("DELETE FROM tblRegions WHERE Region NOT IN ('-', 'REGION1')");
  library->Execute("UPDATE tblRegions SET Region = 'LIBREG' WHERE Region = 'REGION1'");
  // Deleting first leaves one row for the key, whether or not the model had it.
  library->Execute("DELETE FROM tblUniversal WHERE [Key] = 'IsLibraryDatabase'");
  library->Execute("INSERT INTO tblUniversal ([Key], [Value]) VALUES ('IsLibraryDatabase', 'True')");
  library->Execute("UPDATE tblScenarios SET ModifyDate = ? WHERE ScenarioName = 'BASE'", {dao::Value(kModifyDate)});
}

// The model is stamped with the library's change stamp, so that the link shows no library dialog.
class NoLibraryDialogs : public library::LibraryDialogs {
 public:
  void ShowCheckLibrary(library::LibraryCheck&) override { Unexpected(); }
  void ShowLibraryEditor(library::LibraryEditor&) override { Unexpected(); }

 private:
  // As a std::exception, this can end in Link's catch, giving a console line and false.
  [[noreturn]] static void Unexpected() { throw std::logic_error("formview links its library without a dialog"); }
};

}  // namespace

bool LinkedLibrary::Link(FormContext& context) {
  if (!folder_.isValid()) {
    std::cerr << "formview: no temporary folder for the library\n";
    return false;
  }
  const std::string path = folder_.filePath("Library.mdb").toStdString();
  try {
    dao::Database& db = context.Db();
    MakeLibrary(db, path);
    library::RepointAttachedTables(db, path);
    database::OpenModel& model = context.model;
    basGlob::SetTblUniversalValue(context.services.Prompt(), model, "TechnologyLibraryFilename", dao::Value(path));
    // The stamp is taken after the repointing and stored before the relink.
    basGlob::SetTblUniversalValue(context.services.Prompt(), model, "TechnologyLibraryLastUpdated",
                                  dao::Value(modLibraryUtils::LibraryChangeStamp(db)));
    model.TechnologyLibraryFile = path;
    NoLibraryDialogs noDialogs;
    modLibraryUtils::OpenAndRelinkTechnologyLibrary(context.services.Prompt(), noDialogs, context.services.launcher,
                                                    model, context.settings.WorkFolder,
                                                    context.settings.TextEditorPath);
  } catch (const std::exception& error) {
    std::cerr << "formview: the library could not be made: " << error.what() << "\n";
    return false;
  }
  // The model's own flag decides, since a relink that returns without throwing need not have
  // linked.
  return context.model.TechnologyLibraryLinked;
}

}  // namespace formview
