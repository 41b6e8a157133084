/*
 * Puts a ResDiagram into a window: the diagram works out what to draw and where a click leads, and
 * this class supplies the surface, scroll bars, menu and messages. Changes to the picture go
 * through Draw, which paints a fresh pixmap, then sets the scroll bars from the diagram and shows
 * the messages it queued. Clicks and drawing use twips while Qt reports pixels, so points are
 * converted on the way in and out. Printing draws straight on the printer and leaves the window's
 * picture as it is.
 */
#include "diagram/forms/frm_res.h"

#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPrinter>
#include <QSignalBlocker>

#include "diagram/diagram_host.h"
#include "diagram/forms/frm_browse_params_in_spread.h"
#include "diagram/forms/painter_surface.h"
#include "items/forms/frm_io.h"
#include "platform/prompt/prompt.h"
#include "ui_frmRES.h"
#include "widgets/caption_width.h"
#include "widgets/form_placement.h"
#include "widgets/print_seam.h"

namespace {

using diagram::DisplaySetting;

constexpr int kMinimumWidthTwips = 9465;
constexpr int kMinimumHeightTwips = 3000;
constexpr const char* kCloseAdvice = "Suggest you Close the RES.";

}  // namespace

// The prompt, model, settings, selection and host are held by reference and must outlive the
// window.
frmRES::frmRES(ui::Prompt& prompt, const database::OpenModel& model, const core::Settings& settings,
               const scenarios::Selection& selection, diagram::DiagramHost& host, QWidget* owner)
    : QWidget(owner, Qt::Window),
      prompt_(prompt),
      model_(model),
      settings_(settings),
      selection_(selection),
      host_(host),
      ui_(std::make_unique<Ui::frmRES>()),
      res_(std::make_unique<diagram::ResDiagram>(model, settings, selection)) {
  ui_->setupUi(this);
  setAttribute(Qt::WA_DeleteOnClose);
  // At 96 dots per inch a pixel is 15 twips, so the smallest window is 9465 / 15 = 631 by 3000 /
  // 15 = 200 pixels.
  setMinimumSize(static_cast<int>(kMinimumWidthTwips / TwipsPerPixelX()),
                 static_cast<int>(kMinimumHeightTwips / TwipsPerPixelY()));
  // Lets eventFilter see the presses on picTest without a widget class of its own.
  ui_->picTest->installEventFilter(this);
  for (const bool left : {true, false})
    connect(left ? ui_->VScrollLeft : ui_->VScrollRight, &QScrollBar::valueChanged, this,
            [this, left] { VScroll(left); });
  BuildPopup();
  modFormUtilities::RestoreFormPosition(this);
  // Read once the popup exists and before ShowSettings first adds a colour; it stays the bare stem
  // that the colour is appended to.
  backgroundCaption_ = Entry("mnuPopupBlackBackground")->text();
}

frmRES::~frmRES() = default;

// Gives null for a name that no entry has, so the names used elsewhere must match those set in
// BuildPopup.
QAction* frmRES::Entry(const char* name) const { return popup_->findChild<QAction*>(name); }

// An inch has 1440 twips, so 96 dots per inch gives 15 twips a pixel.
double frmRES::TwipsPerPixelX() const { return 1440.0 / ui_->picTest->logicalDpiX(); }
double frmRES::TwipsPerPixelY() const { return 1440.0 / ui_->picTest->logicalDpiY(); }

QAction* frmRES::AddEntry(const char* name, const char* caption, const std::function<void()>& action, bool checkable) {
  QAction* entry = popup_->addAction(QString::fromUtf8(caption));
  entry->setObjectName(name);
  entry->setCheckable(checkable);
  connect(entry, &QAction::triggered, this, action);
  return entry;
}

void frmRES::BuildPopup() {
  popup_ = new QMenu("Popup", this);
  popup_->setObjectName("mnuPopup");
  const auto separator = [this](const char* name) { popup_->addSeparator()->setObjectName(name); };
  const auto toggleAndRefresh = [this](DisplaySetting setting, bool colours) {
    // Captured by value, because the returned function runs long after toggleAndRefresh has
    // returned.
    return [this, setting, colours] {
      Toggle(setting);
      // The colours depend on the setting just flipped, so they are rebuilt after Toggle and
      // before the redraw.
      if (colours) res_->RebuildColours();
      mnuPopupRefresh_Click();
    };
  };
  AddEntry("mnuPopupPrint", "&Print", [this] { mnuPopupPrint_Click(); });
  separator("mnuPopupPrintSep");
  AddEntry("mnuPopupBlackBackground", "S&witch Background to ", toggleAndRefresh(DisplaySetting::BlackBackground, true));
  AddEntry("mnuPopupIncreaseColorContrast", "&Increase Color Contrast",
           toggleAndRefresh(DisplaySetting::IncreaseColorContrast, true), true);
  separator("mnuPopupColorSep");
  AddEntry("mnuPopupRefresh", "&Refresh", [this] { mnuPopupRefresh_Click(); });
  // Entries bound to Toggle alone change the setting and the check mark but do not redraw the
  // diagram.
  AddEntry("mnuPopupScrollLHSRHSTogether", "Scroll LHS, RHS &Together",
           [this] { Toggle(DisplaySetting::ScrollLHSRHSTogether); }, true);
  AddEntry("mnuPopupSync", "&Synchronize", [this] { mnuPopupSync_Click(); });
  separator("mnuPopupEmissionsSep");
  AddEntry("mnuPopupBrowseDerivedEmissions", "&Browse Emissions Values Derived from ENV_ENT/ENV_MAT", [this] {
    diagram::BrowseDerivedEmissions(prompt_, model_, settings_, selection_, ItemForBrowseEmissions(),
                                    ComponentForBrowseEmissions(), res_->Region());
  });
  AddEntry("mnuPopupEmissionsOnRES", "&Emissions On Commodity RES",
           toggleAndRefresh(DisplaySetting::EmissionsOnCommodityRES, false), true);
  AddEntry("mnuPopupShowDerivedEmissions", "Emissions &Derived from ENV_ENT/ENV_MAT on RES",
           [this] { Toggle(DisplaySetting::ShowDerivedEmissions); }, true);
  AddEntry("mnuPopupShowExplicitEmissions", "E&xplicit Emissions On RES",
           [this] { Toggle(DisplaySetting::ShowExplicitEmissions); }, true);
  separator("mnuPopupCloseSep");
  AddEntry("mnuPopupClose", "&Close", [this] { close(); });
}

void frmRES::BeforeShow() {
  // Comes first because it reads the settings again, and ShowSettings below marks the menu from
  // them.
  res_->BeforeShow();
  const bool derived = model_.DerivedEmissionsEnabled;
  for (const char* name : {"mnuPopupBrowseDerivedEmissions", "mnuPopupShowDerivedEmissions",
                           "mnuPopupShowExplicitEmissions"}) {
    // Hidden and disabled together when the model has derived emissions switched off.
    Entry(name)->setVisible(derived);
    Entry(name)->setEnabled(derived);
  }
  ShowSettings();
  ShowMessages();
}

void frmRES::ShowSettings() {
  const diagram::DisplaySettings& settings = res_->Settings();
  const std::pair<const char*, DisplaySetting> marks[] = {
      {"mnuPopupEmissionsOnRES", DisplaySetting::EmissionsOnCommodityRES},
      {"mnuPopupShowDerivedEmissions", DisplaySetting::ShowDerivedEmissions},
      {"mnuPopupShowExplicitEmissions", DisplaySetting::ShowExplicitEmissions},
      {"mnuPopupScrollLHSRHSTogether", DisplaySetting::ScrollLHSRHSTogether},
      {"mnuPopupIncreaseColorContrast", DisplaySetting::IncreaseColorContrast},
  };
  // A click has already flipped a checkable entry by itself; this sets it to the stored value.
  // setChecked does not emit triggered, so no command runs again.
  for (const auto& [name, setting] : marks) Entry(name)->setChecked(settings.Get(setting));
  // The entry names the background it would switch to: on black it reads "S&witch Background to
  // White".
  Entry("mnuPopupBlackBackground")
      ->setText(backgroundCaption_ + (settings.Get(DisplaySetting::BlackBackground) ? "White" : "Black"));
}

void frmRES::Toggle(DisplaySetting setting) {
  res_->Settings().Set(setting, !res_->Settings().Get(setting));
  ShowSettings();
}

void frmRES::SetItem(const std::string& key) {
  Draw([&](diagram::DrawSurface& surface) { res_->SetItem(surface, key); });
  // With no caption the old title stays, and the widening waits for the first item that has one.
  if (res_->Caption().empty()) return;
  setWindowTitle(QString::fromStdString(res_->Caption()));
  // The window opens wide enough for the caption of its first diagram.
  if (!captionFitted_) widgets::WidenToCaption(*this);
  captionFitted_ = true;
}

void frmRES::Draw(const std::function<void(diagram::DrawSurface&)>& draw) {
  // At least one pixel each way, since a pixmap of size zero cannot be painted on.
  QPixmap picture(ui_->picTest->size().expandedTo(QSize(1, 1)));
  bool painted = false;
  {
    // The inner block destroys the surface before the pixmap is handed to the label, so painting
    // has ended by then.
    diagram::PainterSurface surface(picture);
    draw(surface);
    painted = surface.Painted();
  }
  // If nothing was painted, the previous picture stays instead of being replaced by a blank one.
  if (painted) ui_->picTest->setPixmap(picture);
  ApplyScrollBars();
  ShowMessages();
}

void frmRES::ApplyScrollBars() {
  const std::pair<QScrollBar*, diagram::ScrollRange> bars[] = {{ui_->VScrollLeft, res_->LeftScroll()},
                                                               {ui_->VScrollRight, res_->RightScroll()}};
  for (const auto& [bar, range] : bars) {
    // Without the blocker, setting a bar would emit valueChanged, which calls VScroll and draws
    // again from within a draw.
    const QSignalBlocker quiet(bar);
    // A maximum below the minimum is raised to it: 1 to 0 becomes 1 to 1, a bar that cannot move.
    bar->setRange(range.min, std::max(range.min, range.max));
    // Set after the range, because a scroll bar clamps its value to the range it has at that
    // moment.
    bar->setValue(range.value);
  }
}

void frmRES::ShowMessages() {
  for (const ui::Message& message : res_->TakeMessages()) prompt_.Show(message);
}

void frmRES::VScroll(bool left) {
  const ui::BusyCursor busy(prompt_);
  Draw([&](diagram::DrawSurface& surface) {
    // `left` tells which bar moved, but both positions are passed; Draw then writes the diagram's
    // own positions back to both bars.
    res_->VScrollRES(surface, left, ui_->VScrollLeft->value(), ui_->VScrollRight->value());
  });
}

void frmRES::mnuPopupRefresh_Click() {
  const ui::BusyCursor busy(prompt_);
  res_->ForgetView();
  // Item() refers to a string inside res_, which may change while the item is drawn, so a copy is
  // passed.
  SetItem(std::string(Item()));
}

void frmRES::mnuPopupSync_Click() {
  const ui::BusyCursor busy(prompt_);
  res_->ForgetView();
  // Differs from a refresh only in the key, which is the main window's current item.
  SetItem(host_.CurrentItem());
}

void frmRES::mnuPopupPrint_Click() {
  const ui::BusyCursor busy(prompt_);
  if (res_->CurrentView() == diagram::View::None) {
    prompt_.Beep();
    prompt_.Say("No RES to print!", ui::Buttons::OK, ui::Icon::Exclamation);
    return;
  }
  // A failed check leaves its explanation in the diagram's message queue, so showing the messages
  // is all that remains to do.
  if (!res_->CurrentItemExists(kCloseAdvice)) {
    ShowMessages();
    return;
  }
  const widgets::PrintTarget target = widgets::OpenPrintTarget();
  if (!target.printer) {
    prompt_.Say("No printer is available.", ui::Buttons::OK, ui::Icon::Exclamation);
    return;
  }
  bool printed = false;
  {
    // The block ends the page surface before the printer's state is read below, so the job is
    // finished by then.
    diagram::PainterSurface page(*target.printer);
    printed = page.Active();
    if (printed) res_->DrawCurrentView(page, true, false);
  }
  ShowMessages();
  if (!printed || target.printer->printerState() == QPrinter::Error)
    prompt_.Say("The RES Diagram could not be printed on " + target.name + ".", ui::Buttons::OK, ui::Icon::Exclamation);
  else
    prompt_.Say("RES Diagram printed on " + target.name, ui::Buttons::OK, ui::Icon::Information);
}

void frmRES::picTest_MouseDown(Qt::MouseButton button, double x, double y) {
  diagram::ClickAction action;
  {
    // This pixmap is never shown; it only gives the diagram a surface to measure on while it finds
    // what was clicked.
    QPixmap scratch(ui_->picTest->size().expandedTo(QSize(1, 1)));
    diagram::PainterSurface measure(scratch);
    action = res_->MouseDown(measure, button == Qt::RightButton, x, y);
  }
  // Shown before the action, since a navigation draws and queues messages of its own.
  ShowMessages();
  switch (action.kind) {
    case diagram::ClickAction::Kind::None: break;
    // popup() returns at once, so the menu's commands run later from the event loop.
    case diagram::ClickAction::Kind::Popup: popup_->popup(QCursor::pos()); break;
    case diagram::ClickAction::Kind::Beep:
      prompt_.Beep();
      break;
    case diagram::ClickAction::Kind::Navigate: Navigate(action.item, action.process); break;
    case diagram::ClickAction::Kind::Pick: {
      frmIO picker;
      picker.AddItems(action.choices, 0);
      picker.Show();
      // Cancelling the list leaves the diagram where it was.
      if (!picker.Cancel()) Navigate(picker.SelectedItem(), false);
      break;
    }
  }
}

QPoint frmRES::PointOf(const QString& text) const {
  QPixmap scratch(ui_->picTest->size().expandedTo(QSize(1, 1)));
  diagram::PainterSurface measure(scratch);
  const auto centre = res_->LabelCentre(measure, text.toStdString());
  if (!centre) return {-1, -1};
  // The reverse of the conversion in eventFilter: a centre at 3000 twips is pixel 200 at 15 twips
  // a pixel, with fractions cut off.
  return {static_cast<int>(centre->first / TwipsPerPixelX()), static_cast<int>(centre->second / TwipsPerPixelY())};
}

void frmRES::Navigate(const std::string& name, bool process) {
  // The host is passed along so that the main window can follow the walk; this window is then
  // brought to the front again.
  Draw([&](diagram::DrawSurface& surface) { res_->NavigateTo(host_, surface, name, process); });
  raise();
  activateWindow();
}

bool frmRES::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_->picTest && event->type() == QEvent::MouseButtonPress) {
    const auto* press = static_cast<QMouseEvent*>(event);
    // The diagram expects twips: a press at pixel 100 arrives as 1500 at 96 dots per inch.
    picTest_MouseDown(press->button(), press->position().x() * TwipsPerPixelX(),
                      press->position().y() * TwipsPerPixelY());
    // The press is consumed here and does not reach picTest.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void frmRES::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Size changes that come from storing the place or from minimising would only cost a needless
  // redraw.
  if (restoringToSave_ || modFormUtilities::SavingFormPosition() || isMinimized()) return;
  const ui::BusyCursor busy(prompt_);
  Draw([this](diagram::DrawSurface& surface) { res_->Redraw(surface); });
}

void frmRES::closeEvent(QCloseEvent* event) {
  host_.DiagramClosed();
  // A minimised window is stored in its normal state, so that the next open shows it.
  if (isMinimized()) {
    // Set before the state changes, because leaving the minimised state can send a resize event.
    restoringToSave_ = true;
    // Clears only the minimised bit, so a window that was also maximised stays so.
    setWindowState(windowState() & ~Qt::WindowMinimized);
  }
  modFormUtilities::SaveFormPosition(this);
  restoringToSave_ = false;
  event->accept();
}
