#pragma once
// What the process dialog shows for its mode: the window caption, the instruction above its
// fields, and which of its controls are shown and enabled. Pure functions of the dialog's state,
// so that every mode's appearance is seen without a window.

#include <cstdint>
#include <string>

namespace processes {

struct DialogTextsInput {
  std::int32_t mode = 0;             // items::ItemDialogMode
  std::string componentDescription;  // "Process"
  std::string item;                  // the item the dialog was opened on (the origin in Copy)
  std::string regionPart;            // RegionPart's (itemdialogs/mode_captions.h)
  std::string editScenario;
  std::string oldScenario;
  std::string copyWord;       // "Copy" or "Move"
  bool originChosen = false;  // Copy and Move: an origin item is chosen
};

struct DialogTexts {
  std::string caption;
  std::string message;
  std::string localTechnologyCaption;  // of chkCopyAsLocalTechnology
};

// The texts of New, Edit, Browse, Copy and Move; nothing for any other mode.
DialogTexts PrepareDialogTexts(const DialogTextsInput& in);

// Shown and enabled, control by control (or by the group of controls named).
struct ModeControls {
  bool copyAreaShown = false;      // fraCopyMoveOpts, fraCopyFrom
  bool copyAreaEnabled = false;    // both frames, optCopyFrom, lblOriginScenario, lblOriginItem, cboOriginName
  bool moveFromEnabled = false;    // optMoveFrom: never in this family
  bool originScenarioEnabled = true;  // cboOriginScenario
  bool scenarioEnabled = false;    // cboScenario holds the one scenario the dialog works in
  bool itemInfoEnabled = false;    // fraInfo and everything in it
  bool regionEnabled = false;      // cboRegion
  bool copyDeclarationOnlyShown = false;
  bool copyDeclarationOnlyEnabled = false;
  bool copyAsLocalTechnologyEnabled = false;
  bool changeUnitsEnabled = false;  // cmdChangeUnits
  bool noUnitsLabelShown = false;   // lblNoUnitsToDisplay
  bool setsEnabled = false;         // tvSets, lvSets
  bool commoditiesEnabled = false;  // fraIOCommodities and the controls of its tab
  bool changeCommShown = false;     // cmdChangeComm(0) and (1)
  bool commentEnabled = false;      // txtComment
  bool retainShown = false;         // fraChkRetain, chkRetainParamInstances, cmdChkRetainDetails
  bool cancelShown = true;          // cmdCancel; without it cmdOK takes its place
};

// The "Details..." message of the retain option: its title names the option's caption.
std::string RetainDetailsTitle(const std::string& retainCaption);
std::string RetainDetailsText();

ModeControls ModeControlsFor(std::int32_t mode, bool hideForSingleRegion, const std::string& editScenario);

}  // namespace processes
