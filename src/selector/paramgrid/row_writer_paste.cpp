// The grid's paste of tab-separated lines as new rows of the edited scenario.
#include <exception>
#include <string>
#include <vector>

#include "core/error_text.h"
#include "database/fixed_labels.h"
#include "database/item_presence.h"
#include "database/scenario_lookups.h"
#include "selector/paramgrid/row_writer.h"
#include "grid/grid_table_columns.h"
#include "grid/sheet_grid.h"
#include "platform/dao/db_error.h"
#include "platform/dao/sql_text.h"
#include "platform/prompt/prompt.h"
#include "selector/selector_state.h"

namespace {

using grid::kDecimalsColumn;

// Why the database refused a pasted line; empty for an error that is no refusal of one line.
std::string RefusalReason(int number) {
  switch (number) {
    case dao::err::kDuplicateKey: return "the row exists already";
    case dao::err::kRelatedRecordRequired: return "a region or item the model does not have";
    case dao::err::kTypeMismatch:
    case dao::err::kFieldTooSmall:
    case dao::err::kValidationRule:
    case dao::err::kRequiredFieldNull:
    case dao::err::kZeroLengthString: return "a value a column cannot hold";
    default: return "";
  }
}

std::string ComponentDescription(dao::Database& db, const std::string& component) {
  return db.Scalar("SELECT Description FROM tblCOMPONENTS WHERE Component = ?", {dao::Value(component)})
      .TextOr(component);
}

// The first name of a pasted row that no grid would show it under, as the reason to refuse it: a
// parameter that `heldParameters` (a condition on tblPARAMDATA) leaves out, a region the model
// does not have, or, at a position where the parameter takes an item, an item that its region
// does not hold or holds as an item of another component, or a label that is no member of the set
// TIMES fixes there (a bound type, a side, ...). Empty when every name is known; empty names are
// left to the database's refusal. `fields` are the row's columns from the Scenario on.
std::string UnknownName(dao::Database& db, const dao::BoundSql& heldParameters, const database::FixedLabels& labels,
                        const std::vector<std::string>& fields) {
  const std::string& parameter = fields[1];
  if (parameter.empty()) return "";
  dao::Params params = {dao::Value(parameter)};
  params.insert(params.end(), heldParameters.params.begin(), heldParameters.params.end());
  dao::Reader definition = db.OpenReader("SELECT * FROM tblPARAMDATA WHERE (Parameter = ?) AND " + heldParameters.text,
                                         params);
  if (!definition.Next()) return "parameter " + parameter + ", which this tab does not hold";
  const std::string& region = fields[3];
  const std::string& region2 = fields[4];
  for (const std::string& name : {region, region2})
    if (!name.empty() &&
        db.Scalar("SELECT COUNT(*) FROM tblRegions WHERE Region = ?", {dao::Value(name)}).ToLong() == 0)
      return "region " + name + ", which the model does not have";
  for (int n = 1; n <= 6; ++n) {
    const std::string position = std::to_string(n);
    const std::string& item = fields[static_cast<size_t>(4 + n)];
    if (item.empty() || item == "-" || definition.Get("Component" + position).TextOr() == "X") continue;
    const std::string& itemRegion = definition.Get("Component" + position + "RegionNum").LongOr(1) == 2 ? region2 : region;
    const dao::Params params = {dao::Value(item), dao::Value(itemRegion)};
    if (!db.Scalar("SELECT " + database::ItemPresentInRegionSql("?1", "?2"), params).ToBool())
      return "item " + item + ", which region " + itemRegion + " does not hold";
    const std::string component = definition.Get("Component" + position).TextOr();
    if (!db.Scalar("SELECT " + database::ItemOfComponentPresentInRegionSql("?1", "?2", "?3"),
                   {params[0], params[1], dao::Value(component)})
             .ToBool())
      return "item " + item + ", which region " + itemRegion + " holds as no " + ComponentDescription(db, component);
    if (!labels.Fit(parameter, n, component, item))
      return "item " + item + ", which parameter " + parameter + " does not take at item position " + position;
  }
  return "";
}

}  // namespace

namespace paramgrid {

std::string RowWriter::SplitOff(std::string& sText, const std::string& sSeparator) {
  const size_t at = sText.find(sSeparator);
  if (at == std::string::npos) return std::exchange(sText, std::string());
  std::string part = sText.substr(0, at);
  sText.erase(0, at + sSeparator.size());
  return part;
}

void RowWriter::PasteClipboard() {
  const grid::ClipboardText& clipboard = m_clipboard != nullptr ? *m_clipboard : grid::SystemClipboard();
  std::optional<std::string> text = clipboard.Text();
  if (!text) {
    core::ShowWarning(grid_.Prompt(), "You can only paste text into the these rows", "Clipboard does not contain text");
    return;
  }
  // The hidden LibraryOperator and HasComment cells of copied rows are read past, not written:
  // a pasted row is a new row of the edited scenario without a comment.
  const int fieldsOfRow = grid_.m_nDataCols + 2;
  struct Pasted {
    std::string parameter, region;
    std::vector<std::string> items;
  };
  std::vector<Pasted> pasted;
  std::string refusals;
  // The parameters this grid shows: of its kind and, on an item tab, of its cluster.
  dao::BoundSql heldParameters{std::string("(TID = ") + (grid_.m_bTID ? "True" : "False") + ")", {}};
  if (!grid_.OnParameterTab()) {
    heldParameters.text += " AND (GroupFlags <> 0) AND (" + dao::QuoteIdent("Cluster" + grid_.m_sClusterItemPos) + " = ?)";
    heldParameters.params.emplace_back(grid_.m_nCluster);
  }
  {
    ui::BusyCursor busy(grid_.Prompt());
    try {
      const database::FixedLabels labels = database::FixedLabels::Read(grid_.Db());
      dao::TransactionGuard transaction(grid_.Db());
      for (int lineNumber = 1; !text->empty(); ++lineNumber) {
        std::string line = SplitOff(*text, "\n");
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        SplitOff(line, "\t");  // the row header
        std::vector<std::string> fields;
        while (!line.empty()) fields.push_back(SplitOff(line, "\t"));
        if (static_cast<int>(fields.size()) > fieldsOfRow) {
          refusals += "Line " + std::to_string(lineNumber) + ": more fields than the row has\n";
          continue;
        }
        const int given = static_cast<int>(fields.size());
        fields.resize(static_cast<size_t>(fieldsOfRow));
        if (const std::string unknown = UnknownName(grid_.Db(), heldParameters, labels, fields);
            !unknown.empty()) {
          refusals += "Line " + std::to_string(lineNumber) + ": " + unknown + "\n";
          continue;
        }
        grid::NamedValues values;
        for (int c = 1; c <= grid_.m_nDataCols; ++c) {
          if (c == kDecimalsColumn || (c > given && c > 1)) continue;  // fields not given take the defaults
          const std::string& field = fields[static_cast<size_t>(c - 1)];
          values.emplace_back(FieldOfDataColumn(c), field.empty() ? dao::Value::Null() : dao::Value(field));
        }
        values.front().second = grid_.m_inputs.selection.EditScenarioName();
        try {
          grid_.m_vasTable->AddNew(values);
        } catch (const std::exception& error) {
          const std::string reason = RefusalReason(core::ErrorOf(error).number);
          if (reason.empty()) throw;
          refusals += "Line " + std::to_string(lineNumber) + ": " + reason + "\n";
          continue;
        }
        pasted.push_back({fields[1], fields[3], std::vector<std::string>(fields.begin() + 5, fields.begin() + 11)});
      }
      if (!refusals.empty()) {
        transaction.Rollback();
      } else {
        transaction.Commit();
      }
    } catch (const std::exception& error) {
      core::ShowWarning(grid_.Prompt(), core::UnexpectedErrorText("CTable::PasteClipboard", error));
      hooks_.reload();
      return;
    }
  }
  if (!refusals.empty()) {
    core::ShowWarning(grid_.Prompt(), "Nothing was pasted. These lines were refused:\n\n" + refusals, "Paste");
    return;
  }
  if (pasted.empty()) return;
  if (grid_.m_inputs.selection.EditScenarioName() != "BASE")
    for (const Pasted& row : pasted) RegisterNewRecord(row.parameter, row.region, row.items);
  basGlob::StampScenarioModified(grid_.Db(), grid_.m_inputs.selection.EditScenarioName());
  grid_.m_cselParent->DisplayModifiedItemIndicators();
  hooks_.reload();
  grid_.m_cselParent->UpdateCombo2(true);
}

}  // namespace paramgrid
