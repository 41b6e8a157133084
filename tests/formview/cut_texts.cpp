/*
 * Measures the texts of a window's widgets and lists those that need more pixels than they have.
 * CutTexts goes through the visible children and picks a check by type; the check works out the
 * text's size and the room, mostly by asking the widget's style, and an entry is added when the
 * text needs more. The figures come from the present geometry, so the window must be laid out
 * before the call. The widgets themselves are not changed.
 */
#include "formview/cut_texts.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextDocument>

#include <algorithm>

namespace formtexts {

namespace {

// QLineEdit keeps this many pixels free on either side of its text, and one beside it for the
// caret.
constexpr int kLineEditMargin = 2;
constexpr int kCaretWidth = 1;
// Qt draws a combo box's text this many pixels inside its edit field on either side.
constexpr int kComboTextInset = 1;

std::string NameOf(const QWidget& widget) {
  return std::string(widget.metaObject()->className()) + " " + widget.objectName().toStdString();
}

// The widest line of the text in the widget's font; the '&' that marks a shortcut is not drawn.
int TextWidth(const QWidget& widget, const QString& text) {
  // The pattern keeps the character after the '&', so "&Save" is measured as "Save" and "&&" as a
  // single "&". The replacement works on a copy, since replace changes its string.
  const QFontMetrics metrics(widget.font());
  int widest = 0;
  for (const QString& line : QString(text).replace(QRegularExpression("&(.)"), "\\1").split('\n'))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// A text that fits exactly is not cut: 80 pixels in a room of 80 adds nothing. Blank texts are
// left out, as nothing visible could be lost.
void Check(std::vector<CutText>& cuts, std::string widget, const QString& text, int needed, int room) {
  if (!text.trimmed().isEmpty() && needed > room) cuts.push_back({std::move(widget), text.toStdString(), needed, room});
}

void CheckLabel(std::vector<CutText>& cuts, const QLabel& label) {
  if (label.text().isEmpty()) return;
  // contentsRect already leaves out the frame; the label's own margin comes off on all four sides.
  const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
  if (label.wordWrap()) {
    // A wrapped text is cut when its lines need more height than the label has.
    const int needed = label.heightForWidth(label.width());
    // Needed and room are heights here, unlike in the other checks. The height for the width
    // includes the label's margins, so it is compared with the full height.
    if (needed > label.height()) cuts.push_back({NameOf(label), label.text().toStdString(), needed, label.height()});
    return;
  }
  int needed = TextWidth(label, label.text());
  // Measured as plain text, the tags would count as drawn characters, so a document lays out the
  // rich text instead.
  if (Qt::mightBeRichText(label.text()) && label.textFormat() != Qt::PlainText) {
    QTextDocument document;
    document.setDefaultFont(label.font());
    document.setHtml(label.text());
    // The ideal width includes the document's margin on both sides, which is taken off again: 108
    // with a margin of 4 leaves 100.
    needed = static_cast<int>(document.idealWidth()) - 2 * static_cast<int>(document.documentMargin());
  }
  // A negative indent means that none was set, and must not add to the room.
  Check(cuts, NameOf(label), label.text(), needed, room.width() - std::max(label.indent(), 0));
}

// The option must describe the button as it is drawn, since the style works out the contents
// rectangle from it.
void CheckButton(std::vector<CutText>& cuts, const QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.icon = button.icon();
  option.iconSize = button.iconSize();
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(&button)) {
    contents = QStyle::SE_CheckBoxContents;
  } else if (qobject_cast<const QRadioButton*>(&button)) {
    contents = QStyle::SE_RadioButtonContents;
  } else if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
    // Some styles reserve space for a default button's frame around such buttons, which leaves
    // less room for the text.
    if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
  } else {
    // Other kinds of button, such as tool buttons, are not measured.
    return;
  }
  int needed = TextWidth(button, button.text());
  // The icon shares the contents with the text: one 16 pixels wide adds 20 to the need.
  if (!button.icon().isNull()) needed += button.iconSize().width() + 4;
  const QRect room = button.style()->subElementRect(contents, &option, &button);
  Check(cuts, NameOf(button), button.text(), needed, room.width());
}

void CheckCombo(std::vector<CutText>& cuts, const QComboBox& combo) {
  if (combo.isEditable()) return;  // its line edit is checked
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.editable = false;
  option.frame = combo.hasFrame();
  option.currentText = combo.currentText();
  // The edit field is what remains beside the arrow and inside the frame. Only the current entry
  // is measured against it, not the others in the list.
  const QRect field =
      combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
  int needed = TextWidth(combo, combo.currentText());
  if (!combo.itemIcon(combo.currentIndex()).isNull()) needed += combo.iconSize().width() + 4;
  Check(cuts, NameOf(combo), combo.currentText(), needed, field.width() - 2 * kComboTextInset);
}

void CheckLineEdit(std::vector<CutText>& cuts, const QLineEdit& edit) {
  // The other modes draw mask characters or nothing, so the width of the real text would say
  // nothing about what is seen.
  if (edit.echoMode() != QLineEdit::Normal) return;
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  QRect room = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
  room = room.marginsRemoved(edit.textMargins());
  // The text is measured as it stands, because an '&' in a line edit is drawn. A text of 97 pixels
  // needs 98 with the caret; contents 100 wide offer only 96, so it is cut.
  Check(cuts, NameOf(edit), edit.text(), edit.fontMetrics().horizontalAdvance(edit.text()) + kCaretWidth,
        room.width() - 2 * kLineEditMargin);
}

// Each heading section in view (a section scrolled wholly out of view is not cut): a column's
// shown part, a row's heading width.
void CheckHeader(std::vector<CutText>& cuts, const QHeaderView& header) {
  const QAbstractItemModel* model = header.model();
  if (!model) return;
  const int margin = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
  const int sections = header.count();
  const int viewport = header.orientation() == Qt::Horizontal ? header.viewport()->width() : header.viewport()->height();
  for (int logical = 0; logical < sections; ++logical) {
    if (header.isSectionHidden(logical)) continue;
    const QString text = model->headerData(logical, header.orientation(), Qt::DisplayRole).toString();
    // Negative for a section scrolled partly out at the start, which the test below and the shown
    // width both rely on.
    const int start = header.sectionViewportPosition(logical);
    const int end = start + header.sectionSize(logical);
    if (end <= 0 || start >= viewport) continue;
    // The header must have a parent, the view it belongs to; that name and the section number
    // locate the heading.
    const std::string where = NameOf(*header.parentWidget()) +
                              (header.orientation() == Qt::Horizontal ? " column " : " row ") + std::to_string(logical);
    // A column from -30 to 70 in a wide viewport has a room of 70, so one partly scrolled away can
    // count as cut. A row's section size is its height, so the header's width is used for rows.
    if (header.orientation() == Qt::Horizontal)
      Check(cuts, where, text, TextWidth(header, text) + margin, std::min(end, viewport) - std::max(start, 0));
    else
      Check(cuts, where, text, TextWidth(header, text) + margin, header.width());
  }
}

}  // namespace

// The search goes down through all levels, so the line edit inside an editable combo box gets its
// own check. The window itself is not measured.
std::vector<CutText> CutTexts(const QWidget& window) {
  std::vector<CutText> cuts;
  for (const QWidget* widget : window.findChildren<const QWidget*>()) {
    // Leaves out widgets hidden within the window, such as those on a tab page that is not in
    // front, but does not need the window itself to be on screen.
    if (!widget->isVisibleTo(&window)) continue;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
      CheckLabel(cuts, *label);
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
      CheckButton(cuts, *button);
    else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
      CheckCombo(cuts, *combo);
    else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
      CheckLineEdit(cuts, *edit);
    else if (const auto* header = qobject_cast<const QHeaderView*>(widget))
      CheckHeader(cuts, *header);
  }
  return cuts;
}

// Gives a line such as: QLabel lblRegion "Region" needs 52 pixels, has 40. For a wrapped label
// both numbers are heights.
std::string Describe(const CutText& cut) {
  return cut.widget + " \"" + cut.text + "\" needs " + std::to_string(cut.needed) + " pixels, has " +
         std::to_string(cut.room);
}

}  // namespace formtexts
