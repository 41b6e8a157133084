#pragma once
// Scripted item dialogs for the item command tests. Each item dialog a FakeItemDialogs makes
// records its BeforeShow arguments, writes the rows the test gives it to the model's database (in
// a savepoint of the command's transaction, as a dialog writes through the item writers on OK) and
// reports the scripted success with the scripted result.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "items/item_dialogs.h"
#include "items/item_rows.h"
#include "platform/dao/database.h"
#include "scenarios/selection/selection.h"
#include "services/services.h"

namespace itemstest {

struct OpenedItemDialog {
  items::ItemDialogKind kind;
  std::string component;
  std::string oldItem;
  std::string oldRegion;
  std::string oldScenario;
  std::int32_t mode = -1;
  std::int32_t groupFlag = 0;
  bool shown = false;
};

struct ItemDialogScript {
  bool succeed = true;
  bool writesWithoutSuccess = false;  // writes, yet reports no success (a master commodity's edit)
  items::ItemDialogResult result;
  std::function<void(dao::Database&)> write;  // the rows the dialog writes on OK
};

// The rows a New dialog writes for a new item: its declaration and its sets in the scenario that
// `selection` has editable when the dialog writes.
inline std::function<void(dao::Database&)> WriteNewItem(const scenarios::Selection& selection, std::string component,
                                                        std::string item, std::string region, std::int32_t groupFlags,
                                                        std::string description = "") {
  return [=, &selection](dao::Database& db) {
    modDatabase::AddTblItemsRow(db, component, item, region, description, false);
    modDatabase::AddTblSetsRow(db, selection.EditScenarioName(), item, region, groupFlags);
  };
}

// The item commands' dialogs as a test scripts them. Install() puts them in the services in place
// of the main window's; until then, or when made alone, they stand on their own.
class FakeItemDialogs : public items::ItemDialogs {
 public:
  // The dialogs write to the database that `modelDatabase` gives when they are shown.
  explicit FakeItemDialogs(std::function<dao::Database&()> modelDatabase) : modelDatabase_(std::move(modelDatabase)) {}
  FakeItemDialogs(const FakeItemDialogs&) = delete;
  FakeItemDialogs& operator=(const FakeItemDialogs&) = delete;

  // Takes the place of the dialogs the services hold (a main window's), which show the item
  // dialogs unless `scriptItemDialogs` and each parameter dialog the test does not script.
  void Install(services::Services& services, bool scriptItemDialogs) {
    window_ = services.itemDialogs;
    scriptItemDialogs_ = scriptItemDialogs;
    services.itemDialogs = this;
  }

  std::unique_ptr<items::ItemDialog> MakeItemDialog(items::ItemDialogKind kind) override {
    if (!scriptItemDialogs_) return Window().MakeItemDialog(kind);
    return std::make_unique<Dialog>(*this, kind);
  }
  bool ShowParamPropertiesDialog(const database::OpenModel& model, int dataMode,
                                 items::ParamProperties& properties) override {
    return editParam ? editParam(properties) : Window().ShowParamPropertiesDialog(model, dataMode, properties);
  }
  bool ShowOperatorParamDialog(modOperatorParameter::OperatorParamProperties& properties) override {
    return operatorParam ? operatorParam(properties) : Window().ShowOperatorParamDialog(properties);
  }

  ItemDialogScript script;  // what the next item dialogs do
  std::vector<OpenedItemDialog> opened;
  // The parameter dialogs, when scripted.
  std::function<bool(items::ParamProperties&)> editParam;
  modOperatorParameter::OperatorParamDialog operatorParam;

 private:
  class Dialog : public items::ItemDialog {
   public:
    Dialog(FakeItemDialogs& owner, items::ItemDialogKind kind) : owner_(owner), script_(owner.script) {
      OpenedItemDialog record;
      record.kind = kind;
      owner_.opened.push_back(record);
      index_ = owner_.opened.size() - 1;
    }
    void BeforeShow(std::string& sComponent, std::string& sOldItem, std::string& sOldRegion, std::string& sOldScenario,
                    std::int32_t& nMode, std::int32_t& lGroupFlag) override {
      OpenedItemDialog& record = owner_.opened[index_];
      record.component = sComponent;
      record.oldItem = sOldItem;
      record.oldRegion = sOldRegion;
      record.oldScenario = sOldScenario;
      record.mode = nMode;
      record.groupFlag = lGroupFlag;
    }
    void ShowModal() override {
      owner_.opened[index_].shown = true;
      if (!Wrote() || !script_.write) return;
      dao::Database& db = owner_.modelDatabase_();
      dao::TransactionGuard savepoint(db);
      script_.write(db);
      savepoint.Commit();
    }
    bool Succeeded() const override { return script_.succeed; }
    bool Wrote() const override { return script_.succeed || script_.writesWithoutSuccess; }
    const items::ItemDialogResult& Result() const override { return script_.result; }

   private:
    FakeItemDialogs& owner_;
    ItemDialogScript script_;
    std::size_t index_ = 0;
  };

  items::ItemDialogs& Window() const {
    if (!window_) services::NotProvided("ItemDialogs");
    return *window_;
  }

  std::function<dao::Database&()> modelDatabase_;
  items::ItemDialogs* window_ = nullptr;  // the dialogs replaced by Install()
  bool scriptItemDialogs_ = true;
};

}  // namespace itemstest
