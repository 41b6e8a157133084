#pragma once
// "New TIMES Database": the kind of database (its template), the BASE scenario's description, the
// width of scenario and case names, the data and results periods and the region options. OK saves
// the choices as settings, asks for the template (for "Other...") and the new file, and creates
// the database; the caller then opens it. The data dictionary import opens it preset from a model.

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/settings.h"
#include "newdb/period_sides.h"
#include "platform/folders/files_in_use.h"
#include "platform/prompt/prompt.h"

namespace Ui {
class frmNewDatabaseTIMES;
}
class PeriodSideWidget;
class QLineEdit;

class frmNewDatabaseTIMES : public QDialog {
  Q_OBJECT

 public:
  // The dialog of the family's databases; it speaks through `prompt`.
  frmNewDatabaseTIMES(ui::Prompt& prompt, const core::FamilyConstants& family, QWidget* parent = nullptr);
  ~frmNewDatabaseTIMES() override;

  // --- Set by the caller before BeforeShow ---
  void SetCalledForImportTIMESGamsDD(bool called) { calledForImport_ = called; }
  void SetMaxItemLen(std::int16_t length) { maxItemLen_ = length; }
  std::int16_t MaxItemLen() const { return maxItemLen_; }
  void SetInitialDescription(std::string description) { initialDescription_ = std::move(description); }
  void SetDataTimePeriodsString(std::string years) { dataTimePeriods_ = std::move(years); }
  void SetResultsTimePeriodsString(std::string years) { resultsTimePeriods_ = std::move(years); }
  void SetIsLibraryDatabase(bool library) { isLibraryDatabase_ = library; }
  bool IsLibraryDatabase() const { return isLibraryDatabase_; }
  // The import's check of the chosen template at OK, before any file is made: false (after its
  // warning) when the template cannot hold the model's names.
  void SetTemplateCheck(std::function<bool(const std::string& templatePath)> check) {
    templateCheck_ = std::move(check);
  }
  // The files the new database must not replace: the open model's and those the caller reads.
  void SetFilesInUse(std::vector<folders::FileInUse> files) { filesInUse_ = std::move(files); }

  // --- Read by the caller after the dialog has closed ---
  // True until a database has been created.
  bool Cancel() const { return cancel_; }
  // The full path of the database created.
  const std::string& Filename() const { return filename_; }
  std::int16_t ScenCaseMaxLen() const { return scenCaseMaxLen_; }

  // Fills the dialog from the presets or from the settings, as loading it does.
  void BeforeShow();

  Ui::frmNewDatabaseTIMES& Controls() { return *ui_; }
  PeriodSideWidget& Side(int side) { return *sides_.at(static_cast<size_t>(side)); }

  void EnableOK();
  void UpdateEndingPeriod(int side);
  bool IsPeriodInList(int side, const std::string& year) const;
  // The check of one box of a side, made when the box is left: a box that fails shows its message,
  // gets the focus back and gives false.
  bool CheckStartingPeriod(int side);
  bool CheckPeriodLength(int side);
  bool CheckNumberOfPeriods(int side);

  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdAdd_Click(int side);
  void cmdRemove_Click(int side);
  void cmdAddSelectedToOther_Click(int side);
  void optEqual_Click(int side);
  void optUnequal_Click(int side);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void WireSide(int side);
  bool CheckBox(int side, newdb::PeriodBox box);
  QLineEdit* Box(int side, newdb::PeriodBox box);
  newdb::PeriodSides Sides() const;
  int ChosenModel() const;
  // The description box takes what the chosen entry's template takes ("Other...": checked at OK).
  void LimitDescription();
  void CreateDatabase();

  ui::Prompt& prompt_;
  const core::FamilyConstants& family_;
  std::unique_ptr<Ui::frmNewDatabaseTIMES> ui_;
  std::array<PeriodSideWidget*, 2> sides_{};
  bool calledForImport_ = false;
  bool cancel_ = true;
  std::int16_t scenCaseMaxLen_ = 12;
  std::int16_t maxItemLen_ = 0;
  std::string initialDescription_;
  std::string dataTimePeriods_;
  std::string resultsTimePeriods_;
  bool checkingBox_ = false;  // a box's check is running: leaving another box starts none
  std::string filename_;
  bool isLibraryDatabase_ = false;
  std::function<bool(const std::string&)> templateCheck_;
  std::vector<folders::FileInUse> filesInUse_;
};
