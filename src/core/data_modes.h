#pragma once
// The data page's modes, as the page, its selectors and the data grid read them.

namespace core {

inline constexpr int kEditData = 1;
inline constexpr int kBrowseData = 2;
inline constexpr int kResults = 3;

}  // namespace core
