/*
 * Writes an item's own rows in a sequence chosen by the dialog's mode, using a short-lived object
 * that borrows the caller's arguments. Wrappers around the writers turn a standard exception, and
 * where it counts as failure a false result, into DeclarationStepFailed. The first failure
 * therefore ends the sequence, and rows already written are not undone here. Later steps rely on
 * earlier ones, so their order matters.
 */
#include "itemdialogs/item_declaration.h"

#include <exception>
#include <utility>

#include "exchange/set_membership_copy.h"
#include "items/item_dialog.h"
#include "items/item_rename.h"
#include "items/item_rows.h"

namespace processes {

namespace {

// The writer's answer; a writer that raises did not complete.
template <typename Work>
bool Attempt(const std::string& writer, Work&& work) {
  try {
    return work();
  } catch (const std::exception&) {
    // The text of the caught exception is dropped and only the writer's name goes on. The flag is
    // false even for a writer that warns before returning false, because one that raised may not
    // have got as far as its warning.
    throw DeclarationStepFailed(writer, false);
  }
}

// A writer whose false result is a failure; `warns` when it has warned of it.
template <typename Work>
void Run(const std::string& writer, bool warns, Work&& work) {
  if (!Attempt(writer, std::forward<Work>(work))) throw DeclarationStepFailed(writer, warns);
}

class DeclarationWriter {
 public:
  DeclarationWriter(ui::Prompt& prompt, dao::Database& db, const ItemDeclaration& item, const DeclarationUnits& units)
      : prompt_(prompt), db_(db), r_(item), units_(units) {}

  void Write() {
    switch (r_.mode) {
      case items::kNewItem:
        Run("modDatabase::AddTblItemsRow", false, [&] { return AddItemRow(); });
        AddUnits();
        DeclareInScenario();
        break;
      case items::kEditItem: Edit(); break;
      case items::kCopyItem:
      case items::kMoveItem:
        // Attempt is used instead of Run because false is no failure here: it means that no row
        // was added, so the units are left alone too. An exception still ends the copy.
        if (Attempt("modDatabase::AddTblItemsRow", [&] { return AddItemRow(); })) AddUnits();
        Run("modDatabase::AddTblSetsRow", false,
            [&] { return modDatabase::AddTblSetsRow(db_, r_.scenario, r_.name, r_.region, r_.groupFlags); });
        if (r_.copiedFlagsToAllScenarios) UpdateFlagsInAllScenarios();
        AddComment();
        break;
      // Any other mode writes nothing and raises nothing.
      default: break;
    }
  }

 private:
  bool AddItemRow() {
    return modDatabase::AddTblItemsRow(db_, r_.component, r_.name, r_.region, r_.description, r_.libraryTechnology);
  }

  void AddUnits() {
    Run(units_.addWriter, false, [&] {
      units_.add(db_, r_.name, r_.region);
      // The units writer returns nothing, so it can report failure only by raising.
      return true;
    });
  }

  void DeclareInScenario() {
    Run("modDatabase::AddTblSetsRow", false,
        [&] { return modDatabase::AddTblSetsRow(db_, r_.scenario, r_.name, r_.region, r_.groupFlags); });
    AddComment();
  }

  void AddComment() {
    Run("modDatabase::AddTblItemsCommentsRow", false,
        [&] { return modDatabase::AddTblItemsCommentsRow(db_, r_.scenario, r_.name, r_.region, r_.comment); });
  }

  void UpdateFlagsInAllScenarios() {
    if (r_.groupFlags == r_.iniGroupFlags) return;
    Run("modNewImportExcel::UpdateItemGroupFlagsInAllScenarios", true, [&] {
      return modNewImportExcel::UpdateItemGroupFlagsInAllScenarios(prompt_, db_, r_.name, r_.region, r_.groupFlags);
    });
  }

  void Edit() {
    // This step comes first because it receives both names; the units, flags and comment writers
    // after it are given only the new one.
    Run("modDatabase::EditTblItems", true, [&] {
      return modDatabase::EditTblItems(prompt_, db_, r_.oldItem, r_.component, r_.name, r_.oldRegion,
                                       r_.description, r_.libraryTechnology);
    });
    // The comparison is case-sensitive, so changing "Abc" to "ABC" also renames the data rows.
    if (r_.renameDataRows && r_.name != r_.oldItem)
      Run("modDatabase::RenameRegionItemInAllTables", true, [&] {
        return modDatabase::RenameRegionItemInAllTables(prompt_, db_, r_.component, r_.oldRegion,
                                                        r_.oldItem, r_.name);
      });
    Run(units_.updateWriter, true, [&] { return units_.updateChanged(db_, r_.name, r_.oldRegion); });
    UpdateFlagsInAllScenarios();
    // An unchanged comment is not rewritten, whereas New, Copy and Move write their comment even
    // when it is empty.
    if (r_.comment != r_.initialComment)
      Run("modDatabase::UpdateTblItemsComments", false, [&] {
        return modDatabase::UpdateTblItemsComments(db_, r_.scenario, r_.name, r_.oldRegion, r_.scenario, r_.name,
                                                   r_.comment, r_.scenario);
      });
  }

  // These are references, so the arguments must outlive the object. WriteItemDeclaration uses it
  // as a temporary that ends with its one statement.
  ui::Prompt& prompt_;
  dao::Database& db_;
  const ItemDeclaration& r_;
  const DeclarationUnits& units_;
};

}  // namespace

void WriteItemDeclaration(ui::Prompt& prompt, dao::Database& db, const ItemDeclaration& item,
                          const DeclarationUnits& units) {
  DeclarationWriter(prompt, db, item, units).Write();
}

}  // namespace processes
