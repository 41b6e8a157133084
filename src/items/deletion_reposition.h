#pragma once
// Where the item list's selection goes after a deletion, while the list still shows the entries
// as they were. Entries and the start index (the entry current when the command began) count
// from 1; 0 means that no entry is left to make current.

#include <vector>

namespace items {

// The first entry not selected after the start index (forward) or before it (backward), in that
// direction; 0 when every entry looked at is selected or there is none.
int FindNearestUnselectedListItem(const std::vector<bool>& selected, int startIndex, bool forward);

// The nearest entry that was not selected: forward from the start index, then backward; only
// backward when the start index is the last entry (or beyond).
int NearestUnselectedEntry(const std::vector<bool>& selected, int startIndex);

// The entry after the start index; the one before it when the start index is the last entry;
// none when the list has fewer than two entries.
int NextEntry(int entryCount, int startIndex);

}  // namespace items
