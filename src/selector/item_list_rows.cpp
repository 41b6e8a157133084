/*
 * Turns the rows of a list query into display rows, one per item or item-region, each ending in
 * its mark. ReadDataKeys gathers the keys that have data, ReadItemListRows looks its own keys up
 * in that set, and MarkAfterPass later corrects a single mark. Both readers must build keys alike,
 * or no "M" would be found.
 */
#include "selector/item_list_rows.h"

#include "regions/item_region_key.h"
#include "selector/data_modes.h"
#include "selector/item_list_query.h"

namespace selector {

namespace {

// The texts before the mark, by the kind of tab.
std::vector<std::string> RowTexts(TabKind kind, const std::string& item, const std::string& region,
                                  const std::string& description) {
  switch (kind) {
    case TabKind::Global:
      return {region, description};
    case TabKind::Parameter:
    case TabKind::Trade:
      return {item, description};
    case TabKind::Ordinary:
      break;
  }
  return {item, region, description};
}

// Under "Items: Modified" a row without a mark is dropped, except in Results, where MarksComputed
// says rows get none.
bool Shown(const std::string& mark, const ItemListInputs& inputs) {
  return !mark.empty() || inputs.itemsDisplayOption != kModifiedItems || inputs.dataMode == kResults;
}

}  // namespace

KeySet ReadDataKeys(dao::Database& db, const dao::BoundSql& query, TabKind kind) {
  KeySet keys;
  for (dao::Reader rows = db.OpenReader(query.text, query.params); rows.Next();) {
    const std::string item = rows.Get(0).TextOr();
    // The parameter query returns a single column, so column 1 is read only for the other kinds.
    keys.insert(kind == TabKind::Parameter ? item
                                           : modMultiRegion::MakeItemRegionKey(item, rows.Get(1).TextOr()));
  }
  return keys;
}

std::vector<ItemListRow> ReadItemListRows(dao::Recordset& items, const ItemListInputs& inputs, const KeySet* dataKeys) {
  const TabKind kind = TabKindOf(inputs.component);
  const bool scenarioColumn = items.FieldIndex("ScenarioName") >= 0;
  std::vector<ItemListRow> rows;
  std::string previousKey;
  bool first = true;
  if (!(items.Bof() && items.Eof())) items.MoveFirst();
  for (; !items.Eof(); items.MoveNext()) {
    const std::string item = items.Get("Item").TextOr();
    const bool itemAlone = kind == TabKind::Parameter || kind == TabKind::Trade;
    const std::string region = itemAlone ? "" : items.Get("Region").TextOr();
    const std::string key = itemAlone ? item : modMultiRegion::MakeItemRegionKey(item, region);
    // Only neighbouring duplicates are caught, so the query must sort by key. The first row of a
    // run supplies the texts and the scenario, and `first` lets even an empty key through once.
    if (!first && key == previousKey) continue;
    first = false;
    previousKey = key;
    std::string mark;
    // Without a key set there is no mark at all, not even "S". The trade tab has no data query, so
    // it needs a set, if only an empty one, to get its "S".
    if (dataKeys) {
      if (kind != TabKind::Parameter && scenarioColumn && items.Get("ScenarioName").TextOr() != "BASE") mark = "S";
      if (kind != TabKind::Trade && dataKeys->contains(key)) mark += "M";
    }
    if (!Shown(mark, inputs)) continue;
    ItemListRow row{key, RowTexts(kind, item, region, items.Get("Description").TextOr())};
    row.texts.push_back(mark);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string MarkAfterPass(const std::string& mark, bool hasData) {
  // "S" with data becomes "SM" and "SM" without data goes back to "S"; adding "M" twice is
  // avoided, and the other letters stay.
  if (hasData) return mark.find('M') == std::string::npos ? mark + "M" : mark;
  std::string without;
  for (char letter : mark)
    if (letter != 'M') without += letter;
  return without;
}

}  // namespace selector
