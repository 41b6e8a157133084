/*
 * Shows the trade matrix of the attached TradeCommodityTabs in a sheet grid and hands the user's
 * actions back to it. Buttons, the commodity box and cell edits go through Run, which carries out
 * the command on the tabs and then has the display refreshed, by the owner's callback or by
 * ShowTradeMatrix. ShowTradeMatrix copies the whole state into the controls and sets showing_
 * meanwhile, so that Change ignores the cell changes it causes itself. Until Attach has supplied
 * the tabs, commands do nothing. The matrix model takes row before column, the grid column before
 * row.
 */
#include "itemdialogs/trade/forms/fra_trade_matrix.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontDatabase>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <algorithm>
#include <QMenu>

#include "grid/forms/sheet_grid_view.h"
#include "grid/sheet_grid_model.h"
#include "itemdialogs/trade/forms/trade_pickers.h"
#include "ui_fraTradeMatrix.h"
#include "widgets/combo_helpers.h"

namespace {

constexpr grid::Colour kWhite = 0x00FFFFFF;
constexpr int kFrozenColumns = 2;
constexpr double kColumnWidth = 10;

grid::Colour ColourOf(trade::MatrixColour colour, grid::Colour gridColour) {
  switch (colour) {
    case trade::MatrixColour::White: return kWhite;
    case trade::MatrixColour::Grid: return gridColour;
    case trade::MatrixColour::MatrixBack: break;
  }
  // MatrixBack ends here, as would a value without a case.
  return grid::kDefaultBackColour;
}

grid::CellKind KindOf(trade::MatrixCellKind kind) {
  switch (kind) {
    case trade::MatrixCellKind::Check: return grid::CellKind::Check;
    case trade::MatrixCellKind::Combo: return grid::CellKind::ComboList;
    case trade::MatrixCellKind::Static: break;
  }
  return grid::CellKind::Static;
}

// The grid's corner shows its header text.
class CornerText : public QObject {
 public:
  // The corner button becomes the parent and so the owner, which is why the caller can create this
  // object and drop the pointer.
  CornerText(QAbstractButton* corner, QString text) : QObject(corner), text_(std::move(text)) {
    corner->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Other events pass on to the button, so its clicks keep working.
    if (event->type() != QEvent::Paint) return false;
    auto* corner = static_cast<QAbstractButton*>(watched);
    QStyleOptionHeader option;
    option.initFrom(corner);
    option.rect = corner->rect();
    option.text = text_;
    option.textAlignment = Qt::AlignCenter;
    option.position = QStyleOptionHeader::OnlyOneSection;
    QStylePainter painter(corner);
    painter.drawControl(QStyle::CE_Header, option);
    // True keeps the event from the button, whose own painting would otherwise cover the text.
    return true;
  }

 private:
  QString text_;
};

// Each entry is followed by a tab, the last one too: A and B give A, tab, B, tab. An empty list
// gives an empty string.
std::string TabList(const std::vector<std::string>& entries) {
  std::string list;
  for (const std::string& entry : entries) list += entry + '\t';
  return list;
}

}  // namespace

fraTradeMatrix::fraTradeMatrix(grid::Colour gridColour, QWidget* parent)
    : QWidget(parent),
      gridColour_(gridColour),
      ui_(std::make_unique<Ui::fraTradeMatrix>()),
      ownChooser_(std::make_unique<tradeforms::ChooseListChooser>()),
      chooser_(ownChooser_.get()) {
  ui_->setupUi(this);
  // The entries put name and description in one text with a given name width; the descriptions
  // line up only in a fixed-pitch font.
  ui_->cboCommodityNameAndDesc->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  mnuPopupTradeMatrix_ = new QMenu(this);
  mnuPopupTradeMatrix_->setObjectName("mnuPopupTradeMatrix");
  mnuPopupTradeMatrix_->addAction(ui_->mnuPopupNamesAndDescs);
  // The action only leaves a mark; RightClick clears it before the menu opens, and
  // HandleMatrixPopupChoice reads it after the menu has closed.
  connect(ui_->mnuPopupNamesAndDescs, &QAction::triggered, this, [this] { namesAndDescsRequested_ = 1; });
  Grid().SetListener(this);
  Grid().SetFrozenColumns(kFrozenColumns);
  if (auto* corner = ui_->vaTradeMatrix->findChild<QAbstractButton*>()) new CornerText(corner, trade::kMatrixCorner);

  // The activated signal comes from the user's choice alone, so filling or setting the box in code
  // starts no command. The name is read from the item data, as the visible text also holds the
  // description.
  connect(ui_->cboCommodityNameAndDesc, &QComboBox::activated, this, [this](int index) {
    const std::string name = ui_->cboCommodityNameAndDesc->itemData(index).toString().toStdString();
    Run([&] { tabs_->CommodityComboClick(name); });
  });
  connect(ui_->chkAllLinksBiDirectional, &QCheckBox::clicked, this,
          [this](bool checked) { Run([&] { tabs_->SetAllLinksBiDirectional(checked); }); });
  // The inner lambda copies the member pointer, because this helper and its parameters are gone by
  // the time a button is clicked.
  const auto command = [this](QPushButton* button, void (trade::TradeCommodityTabs::*action)()) {
    connect(button, &QPushButton::clicked, this, [this, action] { Run([&] { (tabs_->*action)(); }); });
  };
  command(ui_->cmdTradeMatrixSameAsMaster, &trade::TradeCommodityTabs::TradeMatrixSameAsMaster);
  command(ui_->cmdSaveTradeMatrix, &trade::TradeCommodityTabs::SaveTradeMatrixCommand);
  command(ui_->cmdClearTradeMatrix, &trade::TradeCommodityTabs::ClearTradeMatrix);
  command(ui_->cmdRestoreTradeMatrix, &trade::TradeCommodityTabs::RestoreTradeMatrix);
  command(ui_->cmdHidePCGRowAndCol, &trade::TradeCommodityTabs::HidePCGRowAndCol);
  connect(ui_->cmdCheckTradeMatrix, &QPushButton::clicked, this, [this] { Run([this] { tabs_->CheckTradeMatrixCommand(); }); });
}

// Defined here because the unique_ptr needs the complete Ui::fraTradeMatrix to delete it, which
// ui_fraTradeMatrix.h supplies.
fraTradeMatrix::~fraTradeMatrix() = default;

grid::SheetGrid& fraTradeMatrix::Grid() { return ui_->vaTradeMatrix->Grid(); }

// Keeps only a pointer, so the tabs must live as long as this frame uses them. The first display
// is drawn directly, without calling changed.
void fraTradeMatrix::Attach(trade::TradeCommodityTabs& tabs, std::function<void()> changed) {
  tabs_ = &tabs;
  changed_ = std::move(changed);
  ShowTradeMatrix();
}

// With a callback set, redrawing is left to it: it has to call ShowTradeMatrix, or the matrix
// keeps showing the state before the command.
void fraTradeMatrix::Run(const std::function<void()>& command) {
  if (!tabs_) return;
  command();
  if (changed_) changed_();
  else ShowTradeMatrix();
}

void fraTradeMatrix::SetCommodityComboText(const std::string& commodity) {
  QComboBox* combo = ui_->cboCommodityNameAndDesc;
  const QSignalBlocker quiet(combo);
  // A commodity that is not listed gives index -1, which leaves the box without a selection.
  combo->setCurrentIndex(combo->findData(QString::fromStdString(commodity)));
}

void fraTradeMatrix::ShowTradeMatrix() {
  if (!tabs_) return;
  showing_ = true;
  QComboBox* combo = ui_->cboCommodityNameAndDesc;
  {
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const trade::CommodityEntry& entry : tabs_->CommodityEntries()) {
      ListUtils::AddNameDescriptionToCombo(combo, tabs_->ItemNameWidth(), entry.name, entry.description);
      // The bare name goes in as item data; both the search in SetCommodityComboText and the box's
      // click handler rely on it.
      combo->setItemData(combo->count() - 1, QString::fromStdString(entry.name));
    }
  }
  SetCommodityComboText(tabs_->ShownCommodity());

  const trade::TradeMatrixModel& matrix = tabs_->Matrix();
  grid::SheetGrid& sheet = Grid();
  const int last = matrix.LastLine();
  // Sizes and widths are set only when the number of lines changes, so a width the user has
  // dragged survives the redraw after each command.
  if (sheet.MaxCols() != last) {
    sheet.SetMaxCols(last);
    sheet.SetMaxRows(last);
    sheet.SetColWidth(-1, kColumnWidth);
    sheet.SetColWidth(0, kColumnWidth);
  }
  for (int line = 1; line <= last; ++line) {
    sheet.SetColumnCaption(line, matrix.ColumnHeader(line));
    sheet.SetRowHeaderText(line, matrix.RowHeader(line));
  }
  for (int row = 1; row <= last; ++row)
    for (int col = 1; col <= last; ++col) {
      const trade::MatrixCellLook look = matrix.Look(row, col);
      sheet.Apply({col, row, col, row}, {.locked = look.locked,
                                         .backColour = ColourOf(look.colour, gridColour_),
                                         .kind = KindOf(look.kind),
                                         .centred = look.centred});
      if (look.kind == trade::MatrixCellKind::Check) {
        // Change reads this text back through IsTickedText when the user clicks the cell.
        sheet.SetCellText(col, row, matrix.IsTicked(row, col) ? "1" : "0");
        continue;
      }
      if (look.kind == trade::MatrixCellKind::Combo) {
        // Region boxes stand along row 1 and down a column. Row 1, column 5 gives region 3; row 4
        // in column 1 gives region 2.
        const int region = row == 1 ? col - 2 : row - 2;
        const std::vector<std::string>& list = matrix.RegionCommodityList(region);
        sheet.SetComboList({col, row, col, row}, TabList(list));
        const auto chosen = std::find(list.begin(), list.end(), matrix.CellText(row, col));
        // The choice is an index into the list set just before, so the list has to come first; -1
        // stands for a commodity the list lacks.
        sheet.SetComboChoice(col, row, chosen == list.end() ? -1 : static_cast<int>(chosen - list.begin()));
      }
      sheet.SetCellText(col, row, matrix.CellText(row, col));
    }
  sheet.SetRowHidden(2, matrix.PcgHidden());
  sheet.SetColumnHidden(2, matrix.PcgHidden());
  // The active cell is set only when the model has moved it since the last display; otherwise
  // every redraw would pull the user back from the cell they went to.
  if (shownActiveMoves_ != matrix.ActiveCellMoves()) {
    shownActiveMoves_ = matrix.ActiveCellMoves();
    sheet.SetActiveCell(matrix.ActiveCol(), matrix.ActiveRow());
  }
  ui_->cmdHidePCGRowAndCol->setText(QString::fromStdString(tabs_->HidePCGCaption()));

  const trade::TradeDialogState& state = tabs_->State();
  const bool sameName = state.SameCommodityNameInAllRegions;
  for (QWidget* control :
       std::initializer_list<QWidget*>{ui_->lblCommodityName, combo, ui_->cmdTradeMatrixSameAsMaster})
    control->setVisible(sameName);
  const bool editable = state.menmMode != core::kBrowseItem && !tabs_->MatrixReadOnly();
  for (QWidget* control : std::initializer_list<QWidget*>{
           ui_->vaTradeMatrix, ui_->cmdTradeMatrixSameAsMaster, ui_->cmdSaveTradeMatrix, ui_->cmdClearTradeMatrix,
           ui_->cmdCheckTradeMatrix, ui_->chkAllLinksBiDirectional, ui_->cmdHidePCGRowAndCol})
    control->setEnabled(editable);
  // Restore needs an editable matrix and, beyond that, the tabs' own consent.
  ui_->cmdRestoreTradeMatrix->setEnabled(editable && tabs_->RestoreEnabled());
  {
    const QSignalBlocker quiet(ui_->chkAllLinksBiDirectional);
    ui_->chkAllLinksBiDirectional->setChecked(tabs_->AllLinksBiDirectional());
  }
  showing_ = false;
}

// Cell edits arrive here from the grid. The text is read before Run, since the redraw that follows
// rewrites the cells; cells that are neither check nor combo start no command.
void fraTradeMatrix::Change(int col, int row) {
  if (showing_ || !tabs_) return;
  const trade::MatrixCellLook look = tabs_->Matrix().Look(row, col);
  const std::string text = Grid().CellText(col, row);
  if (look.kind == trade::MatrixCellKind::Check)
    Run([&] { tabs_->MatrixButtonClicked(col, row, grid::IsTickedText(text)); });
  else if (look.kind == trade::MatrixCellKind::Combo)
    Run([&] { tabs_->MatrixCommodityPicked(col, row, text); });
}

void fraTradeMatrix::RightClick(int clickType, int col, int row, int x, int y) {
  if (clickType != 0 || !tabs_ || Grid().CellKindAt(col, row) != grid::CellKind::ComboList) return;
  namesAndDescsRequested_ = 0;
  // The call returns only when the menu has closed, so the mark already tells whether the entry
  // was picked.
  mnuPopupTradeMatrix_->exec(ui_->vaTradeMatrix->viewport()->mapToGlobal(QPoint(x, y)));
  HandleMatrixPopupChoice(col, row);
}

void fraTradeMatrix::HandleMatrixPopupChoice(int col, int row) {
  if (namesAndDescsRequested_ != 1 || !tabs_) return;
  Run([&] { tabs_->PickRegionCommodity(col, row, *chooser_); });
}

void fraTradeMatrix::ColWidthChange(int col1, int col2) {
  if (!tabs_) return;
  grid::SheetGrid& sheet = Grid();
  const double width = sheet.ColWidth(col1);
  // The width of col1 is given to every matrix column, which keeps them equal; the header column 0
  // is left out.
  for (int col = 1; col <= tabs_->Matrix().LastLine(); ++col) sheet.SetColWidth(col, width);
}
