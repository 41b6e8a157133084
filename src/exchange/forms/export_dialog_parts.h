#pragma once
// What the two scenario export dialogs do alike: the work folder's files listed, a listed file
// taken as the name to export under, the regions picked, and the caret at the end of the name box.

#include <string>
#include <vector>

class QLineEdit;
class QListWidget;

namespace exchange {

// Lists the work folder's files ending in `ending` (any letter case) without raising a click.
void ListWorkFiles(QListWidget& list, const std::string& ending);
// The scenario name of the selected file put into `name`, when a file is selected.
void TakeNameOfSelectedFile(const QListWidget& list, QLineEdit& name);
// The region picker over `offered` with `selected` ticked; OK replaces `selected`.
void PickRegionsToExport(const std::vector<std::string>& offered, std::vector<std::string>& selected);
// Puts the caret at the end of `box` whenever it takes the focus.
void PutCaretAtEndOnFocus(QLineEdit& box);

}  // namespace exchange
