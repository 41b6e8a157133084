/*
 * Converts between lists of set names and the bit masks stored as GroupFlags, and checks a list
 * against the set tree. SetNames splits the text and NamesToFlags looks each name up in the groups
 * recordset and ORs its Flag; both SetListToGroupFlags functions share this path and differ in the
 * checks that follow. GroupFlagsToSetList goes the other way and also supplies the names in the
 * tree check's messages. The lookups move the current row of the caller's groups recordset and do
 * not put it back.
 */
#include "exchange/set_lists.h"

#include <optional>
#include <stdexcept>

#include "core/import_fields.h"
#include "core/line_break.h"
#include "core/set_flags.h"
#include "core/text_helpers.h"
#include "database/component_lookups.h"
#include "database/filter_criterion.h"

namespace ListUtils {

namespace {

void AddProblem(std::string& problems, const std::string& line) {
  if (!problems.empty()) problems += kLineBreak;
  problems += line;
}

// The names of the list, each trimmed and without enclosing quotes; a name whose quotes are out of
// place stays as read and is then not found.
std::vector<std::string> SetNames(std::string_view setList, char separator) {
  std::vector<std::string> fields;
  std::vector<int> misplacedQuotes;
  const int count = SplitFields(setList, fields, separator, misplacedQuotes);
  if (count > kMaxSetListNames)
    throw std::out_of_range("A set list holds " + std::to_string(count) + " names; at most " +
                            std::to_string(kMaxSetListNames) + " are allowed");
  return FieldList(fields, count);
}

// The flags of the names found; one problem per name that is not a set of the component.
std::int32_t NamesToFlags(const database::OpenModel& model, dao::Recordset& groups, std::string_view component,
                          std::string_view setList, char separator, std::string& problems, const std::string& column,
                          std::string_view linePrefix) {
  // The column name is spliced into the text because a name cannot be bound; it is one of the two
  // that SetNameColumnForFormat returns. The brackets are needed since Group is a reserved word in
  // SQL.
  const std::string criteria = "(Component = ?) AND ([" + column + "] = ?)";
  std::int32_t flags = 0;
  // Flags are ORed, so a name given twice does no harm: Flag 4 twice stays 4, where a sum would
  // give 8.
  for (const std::string& name : SetNames(setList, separator)) {
    groups.FindFirst(criteria, {dao::Value(component), dao::Value(name)});
    if (groups.NoMatch())
      AddProblem(problems, std::string(linePrefix) + "Unable to find set " + name + " in ZORVEL database for the " +
                               basGlob::GetComponentDescription(model, component) + " component.");
    else
      flags |= groups.Get("Flag").ToInt32();
  }
  return flags;
}

}  // namespace

std::string SetNameColumnForFormat(int format, bool newGroup) {
  return newGroup && (format == 3 || format == 4) ? "NewGroup" : "Group";
}

std::string GroupFlagsToSetList(dao::Recordset& groups, std::string_view component, std::int32_t flags,
                                std::string_view separator, bool useGroupNames, bool newGroup) {
  const std::string column = newGroup && !useGroupNames ? "NewGroup" : "Group";
  if (flags == 0) return "";
  // The sign bit makes a negative value unfit for splitting: -1 has all 32 bits set and would name
  // every set, so the whole value is looked up as one Flag.
  if (flags < 0) {
    groups.FindFirst("(Component = ?) AND (Flag = ?)", {dao::Value(component), dao::Value(flags)});
    return groups.NoMatch() ? "" : modUtilities::TrimBlanks(groups.Get(column).ToText());
  }
  return JoinSetNamesOfBits(groups, component, flags, column, separator);
}

std::int32_t GetAllFlagsSelectedForComponent(dao::Recordset& tree, std::string_view component) {
  std::optional<dao::Recordset::Bookmark> position;
  // Without a current row there is nothing to bookmark; position then stays empty and the restore
  // at the end is skipped.
  if (!tree.Bof() && !tree.Eof()) position = tree.GetBookmark();
  std::int32_t flags = 0;
  if (tree.RecordCount() > 0) {
    tree.MoveFirst();
    const dao::Params key = {dao::Value(component)};
    // Rows with FlagsSelected 1, 5 and 9 give 13: a bit counts as a tree set as soon as one row of
    // the component selects it.
    for (tree.FindFirst("Component = ?", key); !tree.NoMatch(); tree.FindNext("Component = ?", key))
      flags |= tree.Get("FlagsSelected").ToInt32();
  }
  if (position) tree.SetBookmark(*position);
  return flags;
}

std::int32_t SetListToGroupFlags(const database::OpenModel& model, dao::Recordset& groups, std::string_view component,
                                 std::string_view setList, char separator, std::string& problems, int format) {
  problems.clear();
  return NamesToFlags(model, groups, component, setList, separator, problems,
                      SetNameColumnForFormat(format, model.Flags.NewGroup), "");
}

std::int32_t SetListToGroupFlagsWithTree(const database::OpenModel& model, dao::Recordset& groups, dao::Recordset& tree,
                                         std::string_view component, std::string_view setList, char separator,
                                         std::string& problems, int format) {
  problems.clear();
  const bool newGroup = model.Flags.NewGroup;
  const std::int32_t flags = NamesToFlags(model, groups, component, setList, separator, problems,
                                          SetNameColumnForFormat(format, newGroup), "  ");
  // Splits the flags into tree sets and additional sets. With flags 13 and tree bits 5, leaf is 5
  // and extra is 8; the subtraction cannot borrow because leaf is a subset of flags.
  const std::int32_t leaf = flags & GetAllFlagsSelectedForComponent(tree, component);
  const std::int32_t extra = flags - leaf;
  const std::string description = basGlob::GetComponentDescription(model, component);
  const auto names = [&](std::int32_t bits, std::string_view separator) {
    return GroupFlagsToSetList(groups, component, bits, separator, false, newGroup);
  };
  const std::string treeName = " in the " + description + " Set Membership tree.";

  // A leaf is a row whose FlagsSelected equals the tree sets exactly and whose FlagsNext is 0. The
  // later checks read this same row, so without it the method stops here; building the messages
  // moves only the groups recordset.
  tree.FindFirst("(Component = ?) AND (FlagsSelected = ?)", {dao::Value(component), dao::Value(leaf)});
  if (tree.NoMatch() || tree.Get("FlagsNext").ToInt32() != 0) {
    AddProblem(problems, "  The set(s) " + names(leaf, "+") + " do not define a leaf node" + treeName);
    return flags;
  }
  const std::int32_t choice = tree.Get("FlagsNext3").ToInt32();
  // OR, not a sum: a choice set that is also an additional set must not carry into another bit.
  const std::int32_t allowed = tree.Get("FlagsNext2").ToInt32() | choice;
  // Keeps the additional sets that the leaf does not allow: extra 24 with allowed 8 leaves 16.
  const std::int32_t bad = extra - (extra & allowed);
  if (bad != 0) {
    AddProblem(problems, "  The set(s) " + names(bad, ",") +
                             " are not valid Additional Characterization sets for the leaf node " + names(leaf, "+") +
                             treeName);
    return flags;
  }
  if (choice != 0) {
    // With choice 24, extra 8 leaves the single bit 8 and passes, while extra 24 leaves two bits
    // and is reported.
    const std::int32_t chosen = choice & extra;
    if (!modUtilities::IsPowerOfTwo(chosen))
      AddProblem(problems, "  Exactly one of the sets " + names(choice, ",") + " must be specified for the leaf node " +
                               names(leaf, "+") + treeName + kLineBreak +
                               (chosen != 0 ? "  But two or more of these sets are specified: " + names(chosen, ",")
                                            : std::string("  But none of these sets is specified.")));
  }
  return flags;
}

void SplitCommaListIntoRecordFields(std::string_view text, exchange::ImportRecord& record) {
  std::vector<std::string> elements = SplitCommaList(text);
  // Index 0 is a filler and index 1 the empty keyword, so two elements A and B land at indexes 2
  // and 3 with a Count of 3.
  record.Fields.assign(2, "");
  record.Fields.insert(record.Fields.end(), elements.begin(), elements.end());
  record.Count = static_cast<int>(elements.size()) + 1;
  record.MisplacedQuotes.clear();
}

}  // namespace ListUtils
