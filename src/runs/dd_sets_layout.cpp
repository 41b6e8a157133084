#include "runs/dd_sets_layout.h"

#include "core/value_helpers.h"
#include "runs/dd_lines.h"

namespace runs {

namespace {

bool StartsWithEmpty(const std::string& group) {
  return group == "ADRATIO" || group == "TCH" || group == "REG_ADR" || group == "XARAT";
}

constexpr std::size_t kShortestSrcencpMember = 5;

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
  return row.component == "C" && (row.groupFlags & context_.ruleConstraintSetFlag) != 0;
}

void SetsLayout::EndBlock() {
  if (!blockArgs_) return;
  WriteBlockEnd(file_);
  if (*blockArgs_ == "SRCENCP") WriteSrcencpCompanion(file_, srcencpMembers_);
}

void SetsLayout::Add(const SetMemberRow& row) {
  if (row.gamsArgs != blockArgs_) {
    EndBlock();
    blockArgs_ = row.gamsArgs;
    srcencpMembers_.clear();
    WriteSetHeader(file_, modUtilities::StripParenthesisPart(row.gamsArgs));
    if (StartsWithEmpty(row.group)) WriteMember(file_, "EMPTY");
  }
  if (!IsLeftOut(row)) {
    if (context_.timesFamily && row.regionInDD)
      WriteRegionItemMember(file_, sectionRegion_, row.item);
    else
      WriteMemberWithDescription(file_, context_.itemNameWidth, row.item, row.description);
  }
  if (row.group == "SRCENCP" && row.item.size() >= kShortestSrcencpMember) srcencpMembers_.push_back(row.item);
}

void SetsLayout::Finish() {
  EndBlock();
  blockArgs_.reset();
}

}  // namespace runs
