/*
 * Holds one set of chart settings and one data table, and builds the displayed chart from that
 * pair in CreateChart. Opening a file and editing the options both replace settings_ and then go
 * through CreateChart, while saving writes the same pair out. The public setters only change
 * settings_, so a caller sets them before CreateChart for them to show. Printing and copying take
 * the chart view as it stands on screen. Errors raised while printing, editing or copying end in
 * one message through Reporting.
 */
#include "diagram/forms/frm_chart_form.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCloseEvent>
#include <QPainter>
#include <QPrinter>
#include <QScreen>

#include <algorithm>

#include "database/overwrite_refusal.h"
#include "diagram/chart_file.h"
#include "diagram/chart_recipe.h"
#include "diagram/forms/chart_builder.h"
#include "diagram/forms/frm_chart_options.h"
#include "platform/dao/db_error.h"
#include "platform/prompt/prompt.h"
#include "ui_frmChartForm.h"
#include "widgets/form_placement.h"
#include "widgets/print_seam.h"

namespace {

// Both numbers reach the user in brackets through Reporting, as in "Could not print the chart:
// [482] ...".
constexpr int kPrinterError = 482;
constexpr int kClipboardError = 521;

// Open takes only a file that exists; Save replaces one without asking.
ui::FileDialog ChartFileDialog(const char* title) {
  ui::FileDialog dialog;
  dialog.title = title;
  dialog.filters = {"Chart (*.cht)|*.cht", "All Files (*.*)|*.*"};
  dialog.defaultExtension = "cht";
  dialog.replaceQuietly = true;
  return dialog;
}

}  // namespace

// The prompt is kept by reference and must outlive the window; the list of files in use is the
// window's own copy.
frmChartForm::frmChartForm(ui::Prompt& prompt, std::vector<folders::FileInUse> filesInUse, QWidget* parent)
    : QMainWindow(parent),
      prompt_(prompt),
      ui_(std::make_unique<Ui::frmChartForm>()),
      filesInUse_(std::move(filesInUse)) {
  ui_->setupUi(this);
  setAttribute(Qt::WA_DeleteOnClose);
  ui_->oleChart->setRenderHint(QPainter::Antialiasing);
  // Each command has a menu action and a second action bound to the same method, so both routes
  // behave alike.
  const std::pair<QAction*, void (frmChartForm::*)()> commands[] = {
      {ui_->mnuFileOpen, &frmChartForm::mnuFileOpen_Click}, {ui_->keyOpen, &frmChartForm::mnuFileOpen_Click},
      {ui_->mnuFileSave, &frmChartForm::mnuFileSave_Click}, {ui_->keySave, &frmChartForm::mnuFileSave_Click},
      {ui_->mnuFilePrint, &frmChartForm::PrintChart},       {ui_->keyPrint, &frmChartForm::PrintChart},
      {ui_->mnuEditChart, &frmChartForm::mnuEditChart_Click}, {ui_->keyEdit, &frmChartForm::mnuEditChart_Click},
      {ui_->mnuEditCopy, &frmChartForm::mnuEditCopy_Click}, {ui_->keyCopy, &frmChartForm::mnuEditCopy_Click},
  };
  for (const auto& [action, command] : commands) connect(action, &QAction::triggered, this, command);
  connect(ui_->mnuFileClose, &QAction::triggered, this, &QWidget::close);
  modFormUtilities::RestoreFormPosition(this);
}

frmChartForm::~frmChartForm() = default;

int frmChartForm::FileErrors(int number) { return diagram::FileErrors(prompt_, number); }

QChart* frmChartForm::Chart() const { return ui_->oleChart->chart(); }

void frmChartForm::CreateChart(const selector::ChartData& data) {
  // After an edit, data is table_ itself and this copies the table onto itself.
  table_ = data;
  QChart* old = ui_->oleChart->chart();
  ui_->oleChart->setChart(diagram::BuildChart(diagram::MakeChartRecipe(settings_, table_)));
  // setChart hands the ownership of the previous chart back to the caller, so it is deleted here,
  // once the view no longer uses it.
  delete old;
  // Only a window not yet shown is fitted; one already on screen keeps the size the user gave it.
  if (!isVisible()) WidenToChartTexts();
}

// A window opening at its design size widens, within the screen, until the legend and the
// category labels show whole.
void frmChartForm::WidenToChartTexts() {
  // A hidden window may not have laid out its children yet; without this the view's width below
  // could be stale.
  if (layout()) layout()->activate();
  // If the texts need 700 pixels and the view has 560, the shortfall is 140, and a 600 pixel
  // window opens at 740 if the screen has room.
  const int shortfall = diagram::ChartWidthForWholeTexts(*Chart()) - ui_->oleChart->width();
  if (shortfall <= 0) return;
  // The frame's borders count against the screen too, so they are taken off the available width.
  const int room = screen()->availableGeometry().width() - (frameGeometry().width() - width());
  modFormUtilities::RestoreFormPosition(this, std::min(width() + shortfall, room));
}

// Only dao::DbError is caught; another kind of exception passes through to the caller.
void frmChartForm::Reporting(const std::string& prefix, const std::function<void()>& command) {
  try {
    command();
  } catch (const dao::DbError& error) {
    prompt_.Say(prefix + "[" + std::to_string(error.Number()) + "] " + error.Description(), ui::Buttons::OK,
                ui::Icon::Exclamation);
  }
}

void frmChartForm::mnuFileOpen_Click() {
  const std::optional<std::string> path = prompt_.OpenFile(ChartFileDialog("Open Chart"));
  if (!path) return;
  const std::optional<diagram::ChartDocument> chart =
      diagram::OpenChartFile(*path, [this](int number) { return FileErrors(number); });
  // A cancelled box or a file that could not be opened returns before settings_ changes, so the
  // current chart stays whole.
  if (!chart) return;
  settings_ = chart->settings;
  CreateChart(chart->table);
}

void frmChartForm::mnuFileSave_Click() {
  const std::optional<std::string> path = prompt_.SaveFile(ChartFileDialog("Save Chart"));
  // The check against the files in use comes before the write, because the file box itself
  // replaces without asking.
  if (!path || database::RefusedOverwrite(prompt_, *path, filesInUse_)) return;
  diagram::SaveChartFile(*path, {settings_, table_}, [this](int number) { return FileErrors(number); });
}

void frmChartForm::PrintChart() {
  Reporting("Could not print the chart: ", [this] {
    const widgets::PrintTarget target = widgets::OpenPrintTarget();
    // Throwing leaves the lambda at once, and Reporting turns the error into the message.
    if (!target.printer) throw dao::DbError(kPrinterError, "No printer is available.");
    QPainter painter;
    if (!painter.begin(target.printer.get())) throw dao::DbError(kPrinterError, "Printer error", target.name);
    const QRect page = painter.viewport();
    QSize size = ui_->oleChart->size();
    // The view's shape is kept: 800 by 600 on a page of 4000 by 6000 becomes 4000 by 3000, drawn
    // from the page's top left corner.
    size.scale(page.size(), Qt::KeepAspectRatio);
    ui_->oleChart->render(&painter, QRectF(QPointF(page.topLeft()), QSizeF(size)));
    // The painter is ended first, since that finishes the job and the printer may report an error
    // only then.
    if (!painter.end() || target.printer->printerState() == QPrinter::Error)
      throw dao::DbError(kPrinterError, "Printer error", target.name);
  });
}

void frmChartForm::ShowEditing(bool editing) {
  ui_->mnuEditChart->setChecked(editing);
  ui_->keyEdit->setChecked(editing);
}

void frmChartForm::mnuEditChart_Click() {
  // Editing lasts as long as the options dialog: the command is checked while it is open only.
  ShowEditing(true);
  // A DbError is caught inside Reporting and Cancel returns from the lambda only, so the command
  // is unchecked below in both cases.
  Reporting("Could not edit chart: ", [this] {
    frmChartOptions options(this);
    options.SetChartSubTitle(settings_.subTitle);
    options.SetChartTitle(settings_.title);
    options.SetXLabel(settings_.xLabel);
    options.SetYLabel(settings_.yLabel);
    options.SetChartType(settings_.chartType);
    options.exec();
    if (options.Cancel()) return;
    // The values go in by position, so their order must match the order in which ChartSettings
    // declares its members.
    settings_ = {options.ChartTitle(), options.ChartSubTitle(), options.XLabel(), options.YLabel(),
                 static_cast<std::int16_t>(options.ChartType())};
    CreateChart(table_);
  });
  ShowEditing(false);
}

void frmChartForm::mnuEditCopy_Click() {
  Reporting("Could not copy the chart: ", [this] {
    // The picture has the view's current size on screen, so a larger window gives a larger copy.
    const QImage picture = ui_->oleChart->grab().toImage();
    if (picture.isNull()) throw dao::DbError(kClipboardError, "Can't open Clipboard");
    QApplication::clipboard()->setImage(picture);
  });
}

void frmChartForm::closeEvent(QCloseEvent* event) {
  ui_->oleChart->setEnabled(false);
  // Stored before the event is accepted, because accepting it leads to the window's deletion.
  modFormUtilities::SaveFormPosition(this);
  event->accept();
}
