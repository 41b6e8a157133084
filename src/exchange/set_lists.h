#pragma once
// Set lists and set-membership flags: an item's (or region's) set memberships are stored as
// GroupFlags, one bit per set of its component, and carried in files and cells as lists of set
// names. These routines convert between the two and check a list against the component's
// set-membership tree (tblCREATEITEM). They read the set tables through recordsets the caller
// keeps (a dynaset over tblGROUPS, a dynaset over tblCREATEITEM) and never write. Rows are found
// with bound values, so a quote in a set name is just a name that is not found.
//
// Problem texts hold one problem per line, lines joined by CR LF; empty when there is none.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/collections.h"
#include "database/open_model.h"
#include "exchange/import_record.h"
#include "platform/dao/recordset.h"

namespace ListUtils {

// A set list holds at most this many names; a longer list raises std::out_of_range.
inline constexpr int kMaxSetListNames = 30;

// The column of tblGROUPS that names sets in a list read under the layout `format`: NewGroup when
// the database has it (`newGroup`, the model's flag) and the layout is a new one (3 or 4), else Group.
std::string SetNameColumnForFormat(int format, bool newGroup);

// The names of the sets whose bits are in `flags`, in increasing bit order, joined by the
// separator; "" for 0. A negative value is not broken into bits: it names the one set of the
// component whose Flag is exactly that value, or nothing. Names come from NewGroup where the
// database has it (`newGroup`), unless `useGroupNames`.
std::string GroupFlagsToSetList(dao::Recordset& groups, std::string_view component, std::int32_t flags,
                                std::string_view separator, bool useGroupNames, bool newGroup);

// The union of FlagsSelected over the component's rows of the set tree (0 when it has none). The
// tree's current row is the same on return.
std::int32_t GetAllFlagsSelectedForComponent(dao::Recordset& tree, std::string_view component);

// The flags of the names of the list (split at `separator`) that are sets of the component; one
// problem line per name that is not. Names are matched in the column that `format` and the model's
// NewGroup flag choose (SetNameColumnForFormat).
std::int32_t SetListToGroupFlags(const database::OpenModel& model, dao::Recordset& groups, std::string_view component,
                                 std::string_view setList, char separator, std::string& problems, int format);

// As SetListToGroupFlags, then the tree sets among them must form a leaf of the component's tree,
// the others must be allowed with that leaf, and where the leaf demands exactly one of a choice of
// sets, exactly one must be given. The flags of every name found are returned, problems or not.
std::int32_t SetListToGroupFlagsWithTree(const database::OpenModel& model, dao::Recordset& groups, dao::Recordset& tree,
                                         std::string_view component, std::string_view setList, char separator,
                                         std::string& problems, int format);

// The elements of SplitCommaList (core/collections.h) as fields 2, 3, ... of the record, field 1
// (the keyword) empty and the count one more than the elements, so that a comma list of set names
// can go to CheckSetsRecord. The record's text is left as it was.
void SplitCommaListIntoRecordFields(std::string_view text, exchange::ImportRecord& record);

}  // namespace ListUtils
