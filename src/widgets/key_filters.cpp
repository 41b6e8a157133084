#include "widgets/key_filters.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <memory>

#include "platform/prompt/prompt.h"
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
    default: return !key->text().isEmpty();
  }
}

// The line edit that holds the text of a filtered box.
QLineEdit* EditOf(QWidget* box) {
  if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->lineEdit();
  return qobject_cast<QLineEdit*>(box);
}

// What the rules are handed while inserted text goes through them one character at a time: it
// keeps their beeps and messages to itself, so that a paste gives one beep at most.
class QuietPrompt : public ui::Prompt {
 public:
  ui::Answer Show(const ui::Message&) override { return ui::Answer::OK; }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  void Beep() override {}
  void SetBusy(bool) override {}
  std::optional<std::string> OpenFile(const ui::FileDialog&) override { return std::nullopt; }
  std::optional<std::string> SaveFile(const ui::FileDialog&) override { return std::nullopt; }
  std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<unsigned> ChooseColour(unsigned) override { return std::nullopt; }
  bool ChoosePrinter() override { return false; }
};

// Applies the rules to every way text enters the box: typed keys, paste (the shortcut, the
// context menu and, where the system has one, the selection's middle click), drop and input
// methods. Text that arrives as more than one key is inserted character by character as typing
// would insert it; the characters the rules refuse are dropped, with one beep for them all.
class KeyPressFilter : public QObject {
 public:
  KeyPressFilter(ui::Prompt& prompt, QWidget* box, KeyRule rule)
      : QObject(box), prompt_(prompt), box_(box), rule_(std::move(rule)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (resending_) return false;
    QLineEdit* edit = EditOf(box_);
    const bool onEdit = edit && watched == edit;
    switch (event->type()) {
      case QEvent::KeyPress: return KeyPress(watched, static_cast<QKeyEvent*>(event));
      case QEvent::InputMethod: return InputMethod(watched, static_cast<QInputMethodEvent*>(event));
      case QEvent::Drop: return onEdit && Drop(*edit, static_cast<QDropEvent*>(event));
      case QEvent::ContextMenu: return onEdit && ContextMenu(*edit, static_cast<QContextMenuEvent*>(event));
      case QEvent::MouseButtonRelease:
        return onEdit && SelectionPaste(*edit, static_cast<QMouseEvent*>(event));
      default: return false;
    }
  }

 private:
  bool KeyPress(QObject* watched, QKeyEvent* key) {
    if (key->matches(QKeySequence::Paste)) return Insert(QGuiApplication::clipboard()->text());
    if (!IsTyping(box_, key)) return false;
    const QString text = key->text().isEmpty() ? QString(QChar('\r')) : key->text();
    if (text.size() != 1) return Insert(text);  // several characters, or one outside the basic plane
    const int typed = text[0].unicode();
    int code = typed;
    rule_(prompt_, code);
    if (code == typed) return false;
    if (code != 0) {
      QKeyEvent replaced(QEvent::KeyPress, key->key(), key->modifiers(), QString(QChar(code)), key->isAutoRepeat(),
                         static_cast<quint16>(key->count()));
      Resend(watched, replaced);
    }
    return true;
  }

  bool InputMethod(QObject* watched, QInputMethodEvent* input) {
    QLineEdit* edit = EditOf(box_);
    if (!edit || input->commitString().isEmpty()) return false;  // still composing
    QInputMethodEvent endComposing;
    Resend(watched, endComposing);
    if (input->replacementLength() > 0)
      edit->setSelection(edit->cursorPosition() + input->replacementStart(), input->replacementLength());
    Insert(input->commitString());
    if (!input->preeditString().isEmpty()) {
      QInputMethodEvent composing(input->preeditString(), input->attributes());
      Resend(watched, composing);
    }
    return true;
  }

  bool Drop(QLineEdit& edit, QDropEvent* drop) {
    // A move of the box's own text is left to the box.
    if (edit.isReadOnly() || !drop->mimeData()->hasText() || drop->source() == &edit) return false;
    edit.deselect();
    edit.setCursorPosition(edit.cursorPositionAt(drop->position().toPoint()));
    Insert(drop->mimeData()->text());
    drop->acceptProposedAction();
    return true;
  }

  bool ContextMenu(QLineEdit& edit, QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    for (QAction* action : menu->actions()) {
      if (action->text().section('\t', 0, 0) != QLineEdit::tr("&Paste")) continue;
      QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
      connect(action, &QAction::triggered, this, [this] { Insert(QGuiApplication::clipboard()->text()); });
    }
    menu->exec(event->globalPos());
    return true;
  }

  bool SelectionPaste(QLineEdit& edit, QMouseEvent* mouse) {
    if (mouse->button() != Qt::MiddleButton || edit.isReadOnly() ||
        !QGuiApplication::clipboard()->supportsSelection())
      return false;
    edit.deselect();
    Insert(QGuiApplication::clipboard()->text(QClipboard::Selection));
    return true;
  }

  // Inserts the text at the caret as typing would, a character at a time.
  bool Insert(const QString& text) {
    QLineEdit* edit = EditOf(box_);
    if (!edit || edit->isReadOnly()) return false;
    bool refused = false;
    QuietPrompt quiet;
    for (const char32_t c : text.toUcs4()) {
      int code = static_cast<int>(c);
      // Line ends, tabs and other control characters are keys, not text.
      if (code >= 32 && code != 127)
        rule_(quiet, code);
      else
        code = 0;
      if (code == 0) {
        refused = true;
        continue;
      }
      const char32_t kept = static_cast<char32_t>(code);
      edit->insert(QString::fromUcs4(&kept, 1));
    }
    if (refused) prompt_.Beep();
    return true;
  }

  void Resend(QObject* watched, QEvent& event) {
    resending_ = true;
    QCoreApplication::sendEvent(watched, &event);
    resending_ = false;
  }

  ui::Prompt& prompt_;
  QWidget* box_;
  KeyRule rule_;
  bool resending_ = false;
};

// The caret of a text box or an editable combo box: the start of the selection, if any.
int CaretOf(QWidget* box) {
  const QLineEdit* edit = EditOf(box);
  if (!edit) return 0;
  return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

// True when text put in at the caret lands in the path's last segment.
bool CaretInFileName(QWidget* box) {
  const QLineEdit* edit = EditOf(box);
  if (!edit) return true;
  const int end = edit->hasSelectedText() ? edit->selectionEnd() : edit->cursorPosition();
  const QString after = edit->text().mid(end);
  return !after.contains('/') && !after.contains('\\');
}

}  // namespace

void InstallKeyFilter(ui::Prompt& prompt, QWidget* box, KeyRule rule) {
  auto* filter = new KeyPressFilter(prompt, box, std::move(rule));
  box->installEventFilter(filter);
  // A combo box's line edit takes the mouse, drops and its context menu itself.
  if (QLineEdit* edit = EditOf(box); edit && edit != box) edit->installEventFilter(filter);
}

void InstallDigitsOnlyFilter(ui::Prompt& prompt, QWidget* box, QWidget* nextControl) {
  InstallKeyFilter(prompt, box, [nextControl](ui::Prompt& told, int& code) {
    modFormUtilities::DigitsOnlyKeyPress(told, code, nextControl);
  });
}

void InstallNumberFilter(ui::Prompt& prompt, QWidget* box, QWidget* nextControl) {
  InstallKeyFilter(prompt, box, [nextControl](ui::Prompt& told, int& code) {
    modFormUtilities::NumberKeyPress(told, code, nextControl);
  });
}

void InstallItemNameFilter(ui::Prompt& prompt, QWidget* box, std::string component, std::string kind,
                           bool otherFamily) {
  InstallKeyFilter(
      prompt, box,
      [box, component = std::move(component), kind = std::move(kind), otherFamily](ui::Prompt& told, int& code) {
        basGlob::ItemNameKeyPress(told, code, CaretOf(box), component, kind, otherFamily);
      });
}

void InstallComboItemNameFilter(ui::Prompt& prompt, QComboBox* combo) {
  InstallKeyFilter(prompt, combo,
                   [combo](ui::Prompt& told, int& code) { basGlob::ComboItemNameKeyPress(told, code, combo); });
}

void InstallIdentifierFilter(ui::Prompt& prompt, QWidget* box, bool keepCase) {
  InstallKeyFilter(prompt, box,
                   [keepCase](ui::Prompt& told, int& code) { basGlob::IdentifierKeyPress(told, code, keepCase); });
}

void InstallLowerCaseFilter(ui::Prompt& prompt, QWidget* box) {
  InstallKeyFilter(prompt, box, [](ui::Prompt&, int& code) { basGlob::LowerCaseKeyPress(code); });
}
void InstallFileNameLowerCaseFilter(ui::Prompt& prompt, QWidget* box) {
  InstallKeyFilter(prompt, box, [box](ui::Prompt&, int& code) {
    if (CaretInFileName(box)) basGlob::LowerCaseKeyPress(code);
  });
}
void InstallNoQuotesFilter(ui::Prompt& prompt, QWidget* box) {
  InstallKeyFilter(prompt, box, basGlob::NoQuotesKeyPress);
}
void InstallNameWithSpacesFilter(ui::Prompt& prompt, QWidget* box) {
  InstallKeyFilter(prompt, box, basGlob::NameWithSpacesKeyPress);
}

}  // namespace widgets
