#pragma once
// The data grids' widths per column kind (core::Settings::gdColWidths), shared by both grids of every
// tab and kept between runs in the settings section "Columns". Kinds: 0 row header, 1 scenario or
// case, 2 parameter, 3 details button, 4 region, 5 second region, 6 to 11 Item1 to Item6, 12 the
// period columns, 13 the time-independent value column, 14 the I/E option-code column.
//
// `model` is the open model, null while none is open: the scenario column's standard width follows
// its scenario names (0 while none is open), and it tells whether time-series rows carry an I/E
// option code.

#include <array>

#include "database/open_model.h"

namespace ListUtils {

// Source 1: every kind from its key of "Columns", the standard width as default and in place of a
// stored width that is not above 0 (it would hide the column for good); any other source:
// the standard widths (kind 14 only when time-series rows carry an I/E option code). Kind 0 is
// always 4.
void LoadGridColumnWidths(std::array<double, 18>& widths, const database::OpenModel* model, int source);

// Writes kinds 0 to 13, and 14 when time-series rows carry an I/E option code, to "Columns". A kind
// whose width is not above 0 (never loaded, or lost) is not written, so that it cannot replace a
// good stored width and hide its column in every later run.
void SaveGridColumnWidths(const std::array<double, 18>& widths, const database::OpenModel* model);

}  // namespace ListUtils
