/*
 * Shows the prompt's questions as Qt dialogs over the active window, each call blocking until its
 * dialog is closed. The single-file dialogs share RunFileDialog, and all but the folder dialog
 * take their title, filters and start values from SetUpFileDialog. Between calls the prompt keeps
 * only the busy depth and a printer made on first use.
 */
#include "platform/qtprompt/qt_prompt.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>

#include "platform/qtprompt/dialog_values.h"
#include "platform/qtprompt/message_box.h"

namespace ui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString TitleOr(const std::string& title) { return title.empty() ? QGuiApplication::applicationDisplayName() : Q(title); }

// The dialog's title, filters (matched without regard to letter case), start folder and name.
void SetUpFileDialog(QFileDialog& box, const FileDialog& dialog) {
  box.setWindowTitle(TitleOr(dialog.title));
  box.setNameFilters(NameFilters(dialog.filters));
  box.setFilter(box.filter() & ~QDir::Filters(QDir::CaseSensitive));
  box.setDefaultSuffix(Q(dialog.defaultExtension));
  // An empty folder or name is left out, so the box keeps its own start values.
  if (!dialog.folder.empty()) box.setDirectory(Q(dialog.folder));
  if (!dialog.fileName.empty()) box.selectFile(Q(dialog.fileName));
}

// Shows the same box again until a choice passes the checks or the user cancels.
std::optional<std::string> RunFileDialog(const FileDialog& dialog, QFileDialog::AcceptMode mode) {
  QFileDialog box(QApplication::activeWindow());
  box.setAcceptMode(mode);
  // AnyFile lets the user type the name of a file that does not exist yet; ExistingFile does not.
  box.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  box.setOption(QFileDialog::DontConfirmOverwrite, dialog.replaceQuietly);
  SetUpFileDialog(box, dialog);
  while (box.exec() == QDialog::Accepted && !box.selectedFiles().isEmpty()) {
    const QString chosen = box.selectedFiles().first();
    const QFileInfo file(chosen);
    // The exists test matters because isWritable is false for a missing file too, and a new name
    // would be refused as read-only.
    if (dialog.refuseReadOnly && file.exists() && !file.isWritable()) {
      QMessageBox::warning(&box, box.windowTitle(), chosen + "\nThis file is read-only.\nChoose another file.");
      continue;
    }
    // Any reply but Yes leads back to the file box, not to a cancel.
    if (dialog.confirmCreate && !file.exists() &&
        QMessageBox::question(&box, box.windowTitle(),
                              chosen + "\nThis file does not exist.\nDo you want to create the file?") !=
            QMessageBox::Yes)
      continue;
    return chosen.toStdString();
  }
  return std::nullopt;
}

}  // namespace

// The override cursor belongs to the whole application, so a busy cursor still held here would
// outlast the prompt.
QtPrompt::~QtPrompt() {
  while (busy_ > 0) SetBusy(false);
}

Answer QtPrompt::Show(const Message& message) {
  auto box = BuildMessageBox(message, QApplication::activeWindow());
  box->exec();
  return AnswerOf(*box);
}

std::optional<std::string> QtPrompt::Input(const std::string& prompt, const std::string& title,
                                           const std::string& defaultText) {
  QInputDialog box(QApplication::activeWindow());
  box.setWindowTitle(TitleOr(title));
  box.setLabelText(Q(prompt));
  box.setTextValue(Q(defaultText));
  // A cancel gives nullopt, while OK on an empty field gives an empty string, so callers can tell
  // them apart.
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return box.textValue().toStdString();
}

void QtPrompt::Beep() { QApplication::beep(); }

// Qt stacks override cursors, so one is set only when the depth goes from 0 to 1 and restored only
// when it returns to 0. On, on, off, off sets it at the first call and restores it at the fourth.
void QtPrompt::SetBusy(bool busy) {
  if (busy) {
    if (busy_++ == 0) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (busy_ > 0) {
    if (--busy_ == 0) QGuiApplication::restoreOverrideCursor();
  }
}

std::optional<std::string> QtPrompt::OpenFile(const FileDialog& dialog) {
  return RunFileDialog(dialog, QFileDialog::AcceptOpen);
}

// ExistingFiles admits several names, each of a file that exists. The box runs once, without the
// checks and repeats of RunFileDialog.
std::optional<std::vector<std::string>> QtPrompt::OpenFiles(const FileDialog& dialog) {
  QFileDialog box(QApplication::activeWindow());
  box.setAcceptMode(QFileDialog::AcceptOpen);
  box.setFileMode(QFileDialog::ExistingFiles);
  SetUpFileDialog(box, dialog);
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return std::nullopt;
  std::vector<std::string> chosen;
  for (const QString& file : box.selectedFiles()) chosen.push_back(file.toStdString());
  return chosen;
}

std::optional<std::string> QtPrompt::SaveFile(const FileDialog& dialog) {
  return RunFileDialog(dialog, QFileDialog::AcceptSave);
}

std::optional<std::string> QtPrompt::ChooseFolder(const std::string& title, const std::string& folder) {
  const QString chosen = QFileDialog::getExistingDirectory(QApplication::activeWindow(), TitleOr(title), Q(folder));
  // Qt reports a cancelled folder dialog as an empty string.
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

std::optional<unsigned> QtPrompt::ChooseColour(unsigned initial) {
  const QColor colour = QColorDialog::getColor(ColourOf(initial), QApplication::activeWindow());
  // A cancelled dialog returns an invalid colour, which ColourValue would turn into 0, the same as
  // black.
  if (!colour.isValid()) return std::nullopt;
  return ColourValue(colour);
}

// The printer is created on first use and then kept, so what the user sets in the print dialog is
// still there for the next dialog and for other users of this printer.
QPrinter& QtPrompt::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>();
  return *printer_;
}

// The dialog works directly on the kept printer; the result tells only whether the user accepted.
bool QtPrompt::ChoosePrinter() {
  QPrintDialog box(&Printer(), QApplication::activeWindow());
  return box.exec() == QDialog::Accepted;
}

}  // namespace ui
