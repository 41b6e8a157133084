#pragma once
// The combo boxes of the item dialogs list names in columns of fixed width: a two-column entry is
// the name padded to the model's item-name width (`nameWidth`), a blank and the description; a
// three-column entry is the name padded to that width, a blank, a code (a region or "-") padded to
// 10, a blank and the description. Such combos need a fixed-pitch font for the columns to line up.

#include <QComboBox>
#include <string>
#include <string_view>

namespace ListUtils {

void AddNameDescriptionToCombo(QComboBox* combo, int nameWidth, std::string_view name, std::string_view description);
void AddNameCodeDescriptionToCombo(QComboBox* combo, int nameWidth, std::string_view name, std::string_view code,
                                   std::string_view description);

// From the combo's current text, trimmed: part 1 the name; any other part the description of a
// two-column entry.
std::string GetNameOrDescriptionFromCombo(const QComboBox* combo, int nameWidth, int part);
// From the combo's current text, trimmed: part 1 the name, part 2 the code, any other part the
// description of a three-column entry.
std::string GetComboTextPart(const QComboBox* combo, int nameWidth, int part);

}  // namespace ListUtils

namespace widgets {

// Adds an entry where a sorted list shows it: in alphabetical order of the texts, letter case
// ignored, after the entries of equal text, whatever the order of adding. The value stays with it.
void AddSortedComboItem(QComboBox* combo, const QString& text, const QVariant& value = QVariant());

}  // namespace widgets

namespace modUtilities {

// Selects the first entry whose text equals the text exactly; when none does, the first entry,
// or, with keepSelection, whatever was selected before.
void SelectComboItem(QComboBox* combo, std::string_view text, bool keepSelection);

}  // namespace modUtilities
