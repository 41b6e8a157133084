#pragma once
// The second new workbook format from the generator: "Commodities" and "Processes" declaration
// sheets and "CommData" and "ProcData" grids, valid by construction from the model's parameter
// definitions, or valid but for one named fault, with the sidecar of what importing it gives.
//
// The grids carry year, pair, "0" (I/E code) and "TID" columns, bound and -I/-O suffixes, emission
// columns, PRC_ACTUNT marks, columns of one region (row 1), comment rows and comment columns. Every
// declared item is declared in every region of the workbook and named by exactly one data row
// (commodities) or one or two (processes), and no two cells of a row address the same data row
// unless a variant wants them to, so each combination is one record per region.
//
// Counting rules of the sidecar for a valid workbook: good is 3 per item and region declared plus 1
// per record and region written; bad is 0. The tables count the items, memberships, units, item
// comments and data rows added (the PCG groups' items and memberships included); the parameters
// count the data rows with their sums, and the TOP-IN, TOP-OUT, PRC_ACTUNT and COM_GMAP rows the
// process rows give.

#include <string>
#include <vector>

#include "scengen/generator.h"
#include "scengen/model_facts.h"

namespace scengen {

// The named faults of a generated second-new-format workbook.
const std::vector<std::string>& V2Variants();

Output GenerateV2(const ModelFacts& facts, const Options& options);

}  // namespace scengen
