#include "widgets/key_filters.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

#include "widgets/key_press.h"

namespace widgets {

namespace {

bool HasDefaultButton(const QWidget* box) {
  const auto* dialog = qobject_cast<const QDialog*>(box->window());
  if (!dialog) return false;
  for (const QPushButton* button : dialog->findChildren<QPushButton*>())
    if (button->isDefault() && button->isVisible() && button->isEnabled()) return true;
  return false;
}

// Whether the typed key is one the rules decide on.
bool IsTyping(const QWidget* box, const QKeyEvent* key) {
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  switch (key->key()) {
    case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Escape: case Qt::Key_Delete: return false;
    case Qt::Key_Return: case Qt::Key_Enter: return !HasDefaultButton(box);
    default: return key->text().size() == 1;
  }
}

class KeyPressFilter : public QObject {
 public:
  KeyPressFilter(QWidget* box, KeyRule rule) : QObject(box), box_(box), rule_(std::move(rule)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || resending_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!IsTyping(box_, key)) return false;
    const int typed = key->text().isEmpty() ? '\r' : key->text()[0].unicode();
    int code = typed;
    rule_(code);
    if (code == typed) return false;
    if (code != 0) {
      QKeyEvent replaced(QEvent::KeyPress, key->key(), key->modifiers(), QString(QChar(code)), key->isAutoRepeat(),
                         static_cast<quint16>(key->count()));
      resending_ = true;
      QCoreApplication::sendEvent(watched, &replaced);
      resending_ = false;
    }
    return true;
  }

 private:
  QWidget* box_;
  KeyRule rule_;
  bool resending_ = false;
};

// The caret of a text box or an editable combo box: the start of the selection, if any.
int CaretOf(const QWidget* box) {
  const auto* edit = qobject_cast<const QLineEdit*>(box);
  if (const auto* combo = qobject_cast<const QComboBox*>(box)) edit = combo->lineEdit();
  if (!edit) return 0;
  return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

}  // namespace

void InstallKeyFilter(QWidget* box, KeyRule rule) { box->installEventFilter(new KeyPressFilter(box, std::move(rule))); }

void InstallDigitsOnlyFilter(QWidget* box, QWidget* nextControl) {
  InstallKeyFilter(box, [nextControl](int& code) { modFormUtilities::DigitsOnlyKeyPress(code, nextControl); });
}

void InstallNumberFilter(QWidget* box, QWidget* nextControl) {
  InstallKeyFilter(box, [nextControl](int& code) { modFormUtilities::NumberKeyPress(code, nextControl); });
}

void InstallItemNameFilter(QWidget* box, std::string component, std::string kind) {
  InstallKeyFilter(box, [box, component = std::move(component), kind = std::move(kind)](int& code) {
    basGlob::ItemNameKeyPress(code, CaretOf(box), component, kind);
  });
}

void InstallComboItemNameFilter(QComboBox* combo) {
  InstallKeyFilter(combo, [combo](int& code) { basGlob::ComboItemNameKeyPress(code, combo); });
}

void InstallIdentifierFilter(QWidget* box, bool keepCase) {
  InstallKeyFilter(box, [keepCase](int& code) { basGlob::IdentifierKeyPress(code, keepCase); });
}

void InstallLowerCaseFilter(QWidget* box) { InstallKeyFilter(box, basGlob::LowerCaseKeyPress); }
void InstallNoQuotesFilter(QWidget* box) { InstallKeyFilter(box, basGlob::NoQuotesKeyPress); }
void InstallNameWithSpacesFilter(QWidget* box) { InstallKeyFilter(box, basGlob::NameWithSpacesKeyPress); }

}  // namespace widgets
