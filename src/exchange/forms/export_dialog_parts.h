#pragma once
// What the two scenario export dialogs do alike: the work folder's files listed, a listed file
// taken as the name to export under, the regions picked, the caret at the end of the name box, and
// the range of periods offered.

#include <string>
#include <vector>

#include "database/open_model.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace ui {
class Prompt;
}

namespace exchange {

// Lists the files of the work folder `folder` ending in `ending` (any letter case) without raising
// a click.
void ListWorkFiles(QListWidget& list, const std::string& folder, const std::string& ending);
// The scenario name of the selected file put into `name`, when a file is selected.
void TakeNameOfSelectedFile(const QListWidget& list, QLineEdit& name);
// The region picker over `offered` (regions of `db`) with `selected` ticked; OK replaces `selected`.
void PickRegionsToExport(ui::Prompt& prompt, dao::Database& db, bool timesFamily,
                         const std::vector<std::string>& offered, std::vector<std::string>& selected);
// Both boxes list the model's periods (each with its position as data); the range is the whole.
void OfferAllPeriods(const database::PeriodColumns& periods, QComboBox& start, QComboBox& final);

}  // namespace exchange
