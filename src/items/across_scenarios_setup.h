#pragma once
// The copy or move of the selected items from one scenario to another: when the command goes on at
// all, and what the scenario-copy dialog is given before it shows.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/dao/sql_text.h"

namespace items {

// CopyOrUpdateMode of the command.
inline constexpr std::int32_t kCopyItemsAcrossScenarios = 0;
inline constexpr std::int32_t kMoveItemsAcrossScenarios = 1;

// What frmCopyMoveAcrossScenarios is given before its modal Show.
struct CopyMoveAcrossScenariosSetup {
  std::string SetOperation;  // the caption
  std::string InitialOriginScenarioSelected;
  std::string InitialDestinationScenarioSelected;
  bool CopyDeclarationOnlyEnabled = false;
  dao::BoundSql SQLRegionItemsForSpreadRecordSource;
  std::string CSelm_s1;
  std::string Component;
};

// What the dialog gives back once it has closed.
struct CopyMoveAcrossScenariosChoice {
  bool OKPressed = false;
  std::string OriginScenarioSelected;
  std::string DestinationScenarioSelected;
  bool CopyDeclarationOnly = false;
};

// What the command knows of the tab when it starts.
struct CopyMoveAcrossFacts {
  std::string component;
  std::int32_t mode = kCopyItemsAcrossScenarios;  // anything but 0 moves
  int dataMode = 0;
  bool hasItems = false;
  std::string editScenario;
  dao::BoundSql selection;  // the selected item-regions in data rows
  std::string itemPosition;  // m_s1
};

// The dialog's set-up; none when the command is to do nothing (and say nothing): the global,
// trade and parameter tabs, outside Edit Data, an empty list, a move off the process tab.
std::optional<CopyMoveAcrossScenariosSetup> CopyMoveAcrossScenariosSetupOf(const CopyMoveAcrossFacts& facts);

}  // namespace items
