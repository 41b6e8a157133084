#pragma once
// What an item dialog's OK writes of the item itself, whatever its component: New declares it (its
// tblITEMS row, units, set memberships in the edited scenario and comment); Edit changes its row,
// renames its data rows when the name changes, and writes its changed units, memberships (in every
// scenario that holds it) and comment; Copy and Move declare it in the edited scenario, adding the
// tblITEMS row and units only when the region lacks the item. The caller encloses the call in one
// savepoint: a writer that does not complete raises DeclarationStepFailed, naming it.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/dao/database.h"

namespace ui {
class Prompt;
}

namespace processes {

struct ItemDeclaration {
  std::int32_t mode = 0;  // items::ItemDialogMode: New, Edit, Copy or Move
  std::string component;
  std::string oldItem;    // the item the dialog was opened on (the origin in Copy and Move)
  std::string oldRegion;  // its region
  std::string name;       // trimmed
  std::string region;
  std::string description;  // trimmed
  std::string comment;
  std::string initialComment;
  std::string scenario;  // the edited scenario
  std::int32_t iniGroupFlags = 0;
  std::int32_t groupFlags = 0;
  bool libraryTechnology = false;
  bool renameDataRows = true;  // Edit with a new name renames the item in the data and results rows
  // Copy and Move: changed memberships reach every scenario that holds the item in the region.
  bool copiedFlagsToAllScenarios = false;
};

// The dialog's units writers under their names: the units of a new item-region (failures raise),
// and Edit's changed units (false when they did not complete, having warned).
struct DeclarationUnits {
  std::string addWriter;
  std::function<void(dao::Database&, const std::string& item, const std::string& region)> add;
  std::string updateWriter;
  std::function<bool(dao::Database&, const std::string& item, const std::string& region)> updateChanged;
};

struct DeclarationStepFailed : std::runtime_error {
  // `writer` is the procedure's name ("modDatabase::AddTblSetsRow"); `shown` when it has warned.
  DeclarationStepFailed(std::string writer, bool shown)
      : std::runtime_error(writer + " did not complete."), writer(std::move(writer)), shown(shown) {}
  std::string writer;
  bool shown;
};

// Raises DeclarationStepFailed for a writer that returned false and for one that raised.
void WriteItemDeclaration(ui::Prompt& prompt, dao::Database& db, const ItemDeclaration& item,
                          const DeclarationUnits& units);

}  // namespace processes
