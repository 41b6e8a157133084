// The data dictionary import dialog that formview shows: the two files chosen, "Use Current
// Database", and step 1 started as the dialog opens, so that run 1 ends while it shows.

#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include "formview/form_registry.h"
#include "newdb/forms/frm_import_times_gams_dd.h"
#include "platform/folders/program_folders.h"
#include "platform/qtlauncher/qt_run_starter.h"
#include "ui_frmImportTIMESGAMSDD.h"

namespace {

void ShowImportWithFiles(formview::FormContext& context, const std::string& argument) {
  folders::SetInstallFolder(ZORVEL_PROGRAM_FOLDER);  // where the scripts find the helper
  folders::PublishInstallFolder();
  launcher::QtRunStarter starter;
  const services::ScopedMember started(context.services.runStarter, starter);
  frmImportTIMESGAMSDD dialog(context.services.Prompt(), context.settings, [&context] { return &context.model; },
                              context.services.session, context.services.launcher, starter);
  dialog.Form_Load();
  const size_t bar = argument.find('|');
  if (bar != std::string::npos) {
    dialog.Controls().txtGAMSDD->setText(QString::fromStdString(argument.substr(0, bar)));
    dialog.Controls().txtRunFile->setText(QString::fromStdString(argument.substr(bar + 1)));
    dialog.Controls().optExistingDatabase->setChecked(true);
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.cmdStep1_Click(); });
  }
  dialog.exec();
}

[[maybe_unused]] const bool importFormsRegistered = formview::RegisterForms({
    {"frmImportTIMESGAMSDD", "the DD file and the RUN file joined by '|' (default: the remembered files, no step)",
     ShowImportWithFiles},
});

}  // namespace
