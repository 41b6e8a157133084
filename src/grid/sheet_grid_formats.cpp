/*
 * Resolves a cell's settings from stamped layers. Each Set call draws a new number from seq_ and
 * writes it beside the value into the grid, column, row or cell layers its block names; Cell and
 * RowHeader then take, attribute by attribute, the value with the highest number. A row rule has
 * one number for all it yields, drawn when it is installed, and its results are cached per row, so
 * InvalidateRow or InvalidateRows has to follow a change to cells the rule reads.
 */
#include "grid/sheet_grid_formats.h"

#include <algorithm>

#include "grid/sheet_grid_cell_text.h"

namespace grid {

namespace {

constexpr size_t kRuleCacheRows = 4096;

template <class T, class S>
void Take(T& out, std::uint64_t& best, const S& stamped) {
  // An unset layer has seq 0 and best starts at 0, so the strict comparison leaves the default in
  // out.
  if (stamped.seq > best) {
    best = stamped.seq;
    out = stamped.value;
  }
}

}  // namespace

std::string SheetGridRow::Text(int col) const { return PlainText(Value(col)); }

template <class Member, class T>
void SheetGridFormats::Set(const Block& block, Member member, const T& value) {
  const std::uint64_t seq = ++seq_;
  auto stamp = [&](Layer& layer) {
    (layer.*member).seq = seq;
    (layer.*member).value = value;
  };
  // The corners may come in either order, but a -1 in one of them makes the block span that whole
  // direction, since the minimum is tested.
  const int c1 = std::min(block.col1, block.col2), c2 = std::max(block.col1, block.col2);
  const int r1 = std::min(block.row1, block.row2), r2 = std::max(block.row1, block.row2);
  if (c1 < 0 && r1 < 0) {
    // Earlier stamps of this attribute could not win against the new one anyway; dropping them
    // lets rows and cells without other settings be freed.
    auto forget = [&](Layer& layer) { layer.*member = {}; };
    for (Layer& layer : columns_) forget(layer);
    for (auto& [row, layer] : rows_) forget(layer);
    for (auto& [key, layer] : cells_) forget(layer);
    std::erase_if(rows_, [](const auto& entry) { return IsEmpty(entry.second); });
    std::erase_if(cells_, [](const auto& entry) { return IsEmpty(entry.second); });
    stamp(grid_);
  } else if (c1 < 0) {
    for (int r = r1; r <= r2; ++r) stamp(rows_[r]);
  } else if (r1 < 0) {
    if (static_cast<int>(columns_.size()) <= c2) columns_.resize(static_cast<size_t>(c2) + 1);
    for (int c = c1; c <= c2; ++c) stamp(columns_[static_cast<size_t>(c)]);
  } else {
    for (int r = r1; r <= r2; ++r)
      for (int c = c1; c <= c2; ++c) stamp(cells_[Key(c, r)]);
  }
}

void SheetGridFormats::Apply(const Block& block, const FormatPatch& patch) {
  if (patch.locked) Set(block, &Layer::locked, *patch.locked);
  if (patch.backColour) Set(block, &Layer::backColour, *patch.backColour);
  if (patch.decimals) Set(block, &Layer::decimals, *patch.decimals);
  if (patch.kind) Set(block, &Layer::kind, *patch.kind);
  if (patch.buttonCaption) Set(block, &Layer::buttonCaption, *patch.buttonCaption);
  if (patch.centred) Set(block, &Layer::centred, *patch.centred);
  if (patch.bold) Set(block, &Layer::bold, *patch.bold);
}

void SheetGridFormats::SetComboList(const Block& block, const std::string& tabList) {
  Set(block, &Layer::comboList, tabList);
}

void SheetGridFormats::SetOpensOnClick(const Block& block, bool opens) { Set(block, &Layer::opensOnClick, opens); }

void SheetGridFormats::SetRowHeader(int row, const std::string& text) {
  Set(Block{-1, row, -1, row}, &Layer::header, text);
}

void SheetGridFormats::ForgetRowsFrom(int firstRow) {
  std::erase_if(rows_, [&](const auto& entry) { return entry.first >= firstRow; });
  std::erase_if(cells_, [&](const auto& entry) { return static_cast<int>(entry.first >> 32) >= firstRow; });
  std::erase_if(comboIndexes_, [&](const auto& entry) { return static_cast<int>(entry.first >> 32) >= firstRow; });
  std::erase_if(ruleCache_, [&](const auto& entry) { return entry.first >= firstRow; });
}

void SheetGridFormats::SetRowRule(RowRule rule) {
  rule_ = std::move(rule);
  // Shares the counter with Set: a rule installed at 7 beats a cell setting stamped 5 and loses to
  // one stamped 9.
  ruleSeq_ = ++seq_;
  ruleCache_.clear();
}

const RowFormat* SheetGridFormats::RuleFormat(int row) const {
  if (!rule_) return nullptr;
  if (auto it = ruleCache_.find(row); it != ruleCache_.end()) return &it->second;
  // The cache is emptied as a whole at 4096 rows, so a returned pointer may end with the next call
  // for another row or with an invalidation.
  if (ruleCache_.size() >= kRuleCacheRows) ruleCache_.clear();
  return &ruleCache_.emplace(row, rule_(SheetGridRow(reader_, row))).first->second;
}

CellFormat SheetGridFormats::Cell(int col, int row) const {
  const Layer* layers[4] = {&grid_, nullptr, nullptr, nullptr};
  if (col >= 0 && col < static_cast<int>(columns_.size())) layers[1] = &columns_[static_cast<size_t>(col)];
  if (!rows_.empty())
    if (auto it = rows_.find(row); it != rows_.end()) layers[2] = &it->second;
  if (!cells_.empty())
    if (auto it = cells_.find(Key(col, row)); it != cells_.end()) layers[3] = &it->second;

  CellFormat format;
  std::uint64_t locked = 0, back = 0, decimals = 0, kind = 0, caption = 0, list = 0, opens = 0, centred = 0, bold = 0;
  std::optional<Colour> backColour;
  const std::string* captionText = nullptr;
  const std::string* listText = nullptr;
  // Stamps decide, not the order of the layers: a column set bold at 5 overrides a cell set at 3.
  for (const Layer* layer : layers) {
    if (!layer) continue;
    Take(format.locked, locked, layer->locked);
    if (layer->backColour.seq > back) {
      back = layer->backColour.seq;
      backColour = layer->backColour.value;
    }
    Take(format.decimals, decimals, layer->decimals);
    Take(format.kind, kind, layer->kind);
    if (layer->buttonCaption.seq > caption) {
      caption = layer->buttonCaption.seq;
      captionText = &layer->buttonCaption.value;
    }
    if (layer->comboList.seq > list) {
      list = layer->comboList.seq;
      listText = &layer->comboList.value;
    }
    Take(format.opensOnClick, opens, layer->opensOnClick);
    Take(format.centred, centred, layer->centred);
    Take(format.bold, bold, layer->bold);
  }
  if (const RowFormat* rule = RuleFormat(row)) {
    for (const RowFormat::Span& span : rule->spans) {
      // A negative lastColumn leaves the span open: firstColumn 2 with -1 covers column 2 and
      // those after it.
      if (col < span.firstColumn || (span.lastColumn >= 0 && col > span.lastColumn)) continue;
      const FormatPatch& patch = span.patch;
      // The layers' stamps are not raised here, so where spans overlap the later one in the list
      // wins.
      if (patch.locked && ruleSeq_ > locked) format.locked = *patch.locked;
      if (patch.backColour && ruleSeq_ > back) backColour = *patch.backColour;
      if (patch.decimals && ruleSeq_ > decimals) format.decimals = *patch.decimals;
      if (patch.kind && ruleSeq_ > kind) format.kind = *patch.kind;
      if (patch.buttonCaption && ruleSeq_ > caption) captionText = &*patch.buttonCaption;
      if (patch.centred && ruleSeq_ > centred) format.centred = *patch.centred;
      if (patch.bold && ruleSeq_ > bold) format.bold = *patch.bold;
    }
  }
  format.backColour = backColour;
  // A later empty caption or list thus removes an earlier one. The pointers lead into the layers
  // or the rule cache and must not outlive a change to either.
  format.buttonCaption = captionText && !captionText->empty() ? captionText : nullptr;
  format.comboList = listText && !listText->empty() ? listText : nullptr;
  return format;
}

std::string SheetGridFormats::RowHeader(int row) const {
  std::uint64_t best = 0;
  std::string text;
  Take(text, best, grid_.header);
  // Column layers are not asked, as SetRowHeader passes -1 for both columns and so reaches just
  // the grid or a row.
  if (auto it = rows_.find(row); it != rows_.end()) Take(text, best, it->second.header);
  if (const RowFormat* rule = RuleFormat(row); rule && rule->header && ruleSeq_ > best) text = *rule->header;
  return text;
}

int SheetGridFormats::ComboIndex(int col, int row) const {
  auto it = comboIndexes_.find(Key(col, row));
  return it == comboIndexes_.end() ? -1 : it->second;
}

void SheetGridFormats::SetComboIndex(int col, int row, int index) {
  // Absence stands for -1, so a cleared choice takes no entry.
  if (index < 0) comboIndexes_.erase(Key(col, row));
  else comboIndexes_[Key(col, row)] = index;
}

}  // namespace grid
