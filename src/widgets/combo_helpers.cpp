/*
 * Writes combo entries as text in fixed columns and reads the columns back by position. The entry
 * keeps no separate fields, so adding and reading must use the same nameWidth and the same number
 * of columns. Two further helpers insert an entry in sorted order and select one by its text.
 */
#include "widgets/combo_helpers.h"

namespace {

constexpr int kCodeWidth = 10;

// The length is passed because a string_view need not end in a null character.
QString ToQ(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string TrimmedBlanks(const QString& text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text[first] == u' ') ++first;
  while (last > first && text[last - 1] == u' ') --last;
  return text.mid(first, last - first).toStdString();
}

}  // namespace

namespace ListUtils {

// Padding does not cut a longer name, so reading back by position holds only for names of at most
// nameWidth characters.
void AddNameDescriptionToCombo(QComboBox* combo, int nameWidth, std::string_view name, std::string_view description) {
  combo->addItem(ToQ(name).leftJustified(nameWidth) + u' ' + ToQ(description));
}

void AddNameCodeDescriptionToCombo(QComboBox* combo, int nameWidth, std::string_view name, std::string_view code,
                                   std::string_view description) {
  combo->addItem(ToQ(name).leftJustified(nameWidth) + u' ' + ToQ(code).leftJustified(kCodeWidth) + u' ' +
                 ToQ(description));
}

std::string GetNameOrDescriptionFromCombo(const QComboBox* combo, int nameWidth, int part) {
  const QString text = combo->currentText();
  return TrimmedBlanks(part == 1 ? text.left(nameWidth) : text.mid(nameWidth + 1));
}

std::string GetComboTextPart(const QComboBox* combo, int nameWidth, int part) {
  const QString text = combo->currentText();
  if (part == 1) return TrimmedBlanks(text.left(nameWidth));
  if (part == 2) return TrimmedBlanks(text.mid(nameWidth + 1, kCodeWidth));
  // With nameWidth 20 the code fills positions 21 to 30, a blank follows at 31 and the description
  // starts at 32, which is 20 + 10 + 2.
  return TrimmedBlanks(text.mid(nameWidth + kCodeWidth + 2));
}

}  // namespace ListUtils

namespace widgets {

void AddSortedComboItem(QComboBox* combo, const QString& text, const QVariant& value) {
  // The search runs from the end and stops at the first entry not greater than the text, so the
  // entries must already be in order.
  int position = combo->count();
  while (position > 0 && QString::compare(combo->itemText(position - 1), text, Qt::CaseInsensitive) > 0) --position;
  combo->insertItem(position, text, value);
}

}  // namespace widgets

namespace modUtilities {

void SelectComboItem(QComboBox* combo, std::string_view text, bool keepSelection) {
  const int index = combo->findText(ToQ(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index >= 0)
    combo->setCurrentIndex(index);
  else if (!keepSelection && combo->count() > 0)
    combo->setCurrentIndex(0);
}

}  // namespace modUtilities
