// Chart, Chart With Excel and Analyze With Excel on the active grid's selection.
#include <exception>
#include <functional>

#include "core/error_text.h"
#include "core/reported_failure.h"
#include "database/open_model.h"
#include "platform/dao/db_error.h"
#include "platform/prompt/prompt.h"
#include "selector/grid_charts.h"
#include "selector/grid_commands.h"
#include "selector/grid_page.h"
#include "selector/grid_target.h"
#include "selector/home_commands.h"
#include "selector/selector_state.h"

namespace selector {

namespace {

// Errors whose description is shown as it stands. With 40002 the user reads just the description;
// a number such as 91 gets the "Charting Error: 91 " prefix instead.
bool ExtractionRefusal(long number) { return number == 40001 || number == kExtractNoSelection || number == 40004; }

void RefuseSelection(ui::Prompt& prompt, const std::string& command) {
  ui::Warn(prompt, "The '" + command + "' function can only be performed on rectangular selections",
           "Invalid Selection");
}

// The chart commands' common steps: the selection checked and extracted, the options chosen, then
// `show` draws the chart.
void ChartSelection(ui::Prompt& prompt, GridPage& page, ChartPort& charts, const std::string& command,
                    const std::function<void(const ChartSettings&, const ChartData&)>& show) {
  GridTarget* grid = ActiveGrid(page);
  if (!grid) return;
  try {
    std::unique_ptr<SpreadExtract> extract = charts.NewExtract(grid->id());
    // A grid with no selected block passes this test too, since it asks for at most one block.
    // That case is refused later by Extract, with kExtractNoSelection.
    if (!extract->IsRectangularSelection()) {
      RefuseSelection(prompt, command);
      return;
    }
    ChartData data;
    {
      // The inner scope ends the busy cursor before the options dialog opens; a second one covers
      // the drawing.
      ui::BusyCursor busy(prompt);
      data = extract->Extract();
    }
    // Must follow Extract, which is what sets the proposals.
    const std::optional<ChartSettings> chosen = charts.ChooseChartOptions(extract->Proposals());
    // Comes before the test for cancel, so the area the dialog covered is redrawn either way and
    // before the slower drawing begins.
    page.Repaint();
    if (!chosen) return;
    ui::BusyCursor busy(prompt);
    show(*chosen, data);
  } catch (const core::ReportedFailure&) {
    // shown by the extraction already
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    if (ExtractionRefusal(info.number))
      ui::Warn(prompt, info.description, "Charting Error");
    else
      ui::Warn(prompt, "Charting Error: " + std::to_string(info.number) + " " + info.description, "");
  }
}

}  // namespace

void mnuToolsChart_Click(ui::Prompt& prompt, GridPage& page, ChartPort& charts) {
  // Capturing `charts` by reference is sound because ChartSelection calls the function before it
  // returns and does not keep it.
  ChartSelection(prompt, page, charts, "Chart",
                 [&charts](const auto& s, const auto& d) { charts.ShowChartWindow(s, d); });
}

void mnuToolsChartExcel_Click(ui::Prompt& prompt, GridPage& page, ChartPort& charts) {
  ChartSelection(prompt, page, charts, "Chart With Excel",
                 [&charts](const auto& s, const auto& d) { charts.ExcelChart(s, d); });
}

// Differs from the chart commands in that a missing selection leads to a question, and the whole
// grid may be exported. The rectangular test therefore applies just when a block is selected.
void mnuToolsExport_Click(ui::Prompt& prompt, GridPage& page, ChartPort& charts) {
  GridTarget* grid = ActiveGrid(page);
  if (!grid || !page.CurrentSelector()) return;
  try {
    std::unique_ptr<SpreadExtract> extract = charts.NewExtract(grid->id());
    bool wholeGrid = false;
    if (extract->IsBlockSelected()) {
      if (!extract->IsRectangularSelection()) {
        RefuseSelection(prompt, "Analyze With Excel");
        return;
      }
    } else if (prompt.Say("You have not made a selection, would you like to export the entire spread sheet?",
                          ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes) {
      wholeGrid = true;
    } else {
      // Leaves through the handler below, which returns on kExtractDeclined without a message, so
      // this text is not displayed there.
      throw dao::DbError(kExtractDeclined, "There is no data selected on the spread sheet!");
    }
    database::OpenModel& state = page.Model();
    // A reference into the open model: trade tabs and the other tabs keep separate modes, and the
    // assignment further down changes the set picked here.
    database::ExtractColumnModes& modes = page.CurrentSelector()->IsOnTradeTab() ? state.ExtractColumnDisplayModesTrade
                                                                             : state.ExtractColumnDisplayModes;
    // The dialog edits a copy, so cancelling leaves the model's modes as they were.
    database::ExtractColumnModes chosen = modes;
    const bool accepted = charts.ChooseColumnDisplay(ActiveGrid(page)->id(), chosen);
    page.Repaint();
    if (!accepted) return;
    // Stored before the export, so the choice is kept for the next one even if Excel then fails.
    modes = chosen;
    ui::BusyCursor busy(prompt);
    charts.ExcelSheet(extract->ExportExtract(modes, wholeGrid));
  } catch (const core::ReportedFailure&) {
    // shown by the extraction already
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    if (info.number == kExtractDeclined) return;
    if (info.number == 40001 || info.number == kExtractNoSelection)
      ui::Warn(prompt, info.description, "");
    else
      ui::Warn(prompt, "Export Error: " + std::to_string(info.number) + " " + info.description, "");
  }
}

}  // namespace selector
