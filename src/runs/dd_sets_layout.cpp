#include "runs/dd_sets_layout.h"

#include "core/text_helpers.h"
#include "core/value_helpers.h"
#include "runs/dd_lines.h"

namespace runs {

namespace {

bool StartsWithEmpty(const std::string& group) {
  return group == "ADRATIO" || group == "TCH" || group == "REG_ADR" || group == "XARAT";
}

constexpr std::size_t kShortestSrcencpMember = 5;

// A commodity-type set: a set of commodities named COM_<type>, without a template.
bool IsCommodityType(const SetMemberRow& row) {
  return row.component == "E" && row.gamsArgs.size() > 4 && modUtilities::StartsWithText(row.gamsArgs, "COM_") &&
         row.gamsArgs.find('(') == std::string::npos;
}

// NSEP_SRCEP: each member of SRCENCP split into its first three characters, the characters up to
// its last, and its last character.
void WriteSrcencpCompanion(RunFileWriter& file, const std::vector<std::string>& members) {
  WriteSetHeader(file, "NSEP_SRCEP");
  WriteMember(file, "EMPTY.EMPTY.EMPTY.EMPTY");
  for (const std::string& m : members) {
    const std::size_t last = m.size() - 1;
    WriteMember(file, "'" + m + "'.'" + m.substr(0, 3) + "'.'" + m.substr(3, last - 3) + "'.'" + m.substr(last) + "'");
  }
  WriteBlockEnd(file);
}

}  // namespace

SetsLayout::SetsLayout(RunFileWriter& file, const DdContext& context, std::string sectionRegion)
    : file_(file), context_(context), sectionRegion_(std::move(sectionRegion)) {}

bool SetsLayout::IsLeftOut(const SetMemberRow& row) const {
  if (row.group == "TCH" && (row.groupFlags & context_.srcencpSetFlag) != 0) return true;
  // The other family leaves a rule-based constraint to the rules file. In the TIMES family the trade
  // file, which GAMS reads before the rules files, may name one: it is declared here too.
  return !context_.timesFamily && row.component == "C" && (row.groupFlags & context_.ruleConstraintSetFlag) != 0;
}

SetsLayout::Block SetsLayout::BlockOf(const SetMemberRow& row) const {
  Block block{row.gamsArgs, modUtilities::StripParenthesisPart(row.gamsArgs), {}};
  if (!context_.timesFamily) return block;
  if (IsCommodityType(row)) {
    block.name = "COM_TMAP";
    block.layout = core::ParseGamsTemplate("COM_TMAP(R,'" + row.gamsArgs.substr(4) + "',2)");
  } else if (core::GamsTemplate layout = core::ParseGamsTemplate(row.gamsArgs); layout.Has(core::GamsTemplateToken::Kind::Constant)) {
    block.layout = std::move(layout);
  }
  return block;
}

void SetsLayout::EndBlock() {
  if (!block_) return;
  WriteBlockEnd(file_);
  if (block_->gamsArgs == "SRCENCP") WriteSrcencpCompanion(file_, srcencpMembers_);
}

void SetsLayout::Add(const SetMemberRow& row) {
  if (!block_ || row.gamsArgs != block_->gamsArgs) {
    Block next = BlockOf(row);
    const bool continues = block_ && block_->layout.HasTemplate() && next.layout.HasTemplate() &&
                           block_->name == next.name;
    if (!continues) {
      EndBlock();
      WriteSetHeader(file_, next.name);
      if (StartsWithEmpty(row.group)) WriteMember(file_, "EMPTY");
    }
    block_ = std::move(next);
    srcencpMembers_.clear();
  }
  if (!IsLeftOut(row)) WriteMemberLine(row);
  if (row.group == "SRCENCP" && row.item.size() >= kShortestSrcencpMember) srcencpMembers_.push_back(row.item);
}

void SetsLayout::WriteMemberLine(const SetMemberRow& row) {
  if (block_->layout.HasTemplate()) {
    core::TemplateRowView member{sectionRegion_, {}, {}, {}, {}, {}, {}};
    member.items.fill(row.item);
    std::string line;
    AppendQuotedLabels(line, block_->layout, member, false);
    WriteMember(file_, line);
  } else if (context_.timesFamily && row.regionInDD) {
    WriteRegionItemMember(file_, sectionRegion_, row.item);
  } else {
    WriteMemberWithDescription(file_, context_.itemNameWidth, row.item, row.description);
  }
}

void SetsLayout::Finish() {
  EndBlock();
  block_.reset();
}

}  // namespace runs
