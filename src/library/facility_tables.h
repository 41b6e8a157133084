#pragma once
// The tables of the library-region facilities as the facilities create them in a model database,
// sized by its item-name and scenario-name widths: the items of the library region, the map of
// operator parameters to model parameters, and the two operator work tables (the time-series one
// with a column per model period). tblParamOperatorParams is a copy of tblPARAMDATA's structure.

#include <string>
#include <vector>

#include "platform/dao/tabledef.h"

namespace library {

inline constexpr const char* kLibraryItemsTemp = "tblLibraryItemsTemp";
inline constexpr const char* kMapOperatorParams = "tblMapOperatorParamsToTIMESParams";
inline constexpr const char* kParamOperatorParams = "tblParamOperatorParams";
inline constexpr const char* kOperatorTDataTemp = "tblTIMESToOperatorParameterTDataTemp";
inline constexpr const char* kOperatorTIDDataTemp = "tblTIMESToOperatorParameterTIDDataTemp";
inline constexpr const char* kLibraryChildItems = "tblLibraryChildItems";

dao::TableDef LibraryItemsTempDef(int itemNameWidth);
dao::TableDef MapOperatorParamsDef(int itemNameWidth);
// The items of the local regions that a copy from the library region wrote (Region, Item), related
// to tblITEMS so that they follow a renamed item and go with a deleted one.
dao::TableDef LibraryChildItemsDef(int itemNameWidth);
// `periodColumns` ("T<year>", in period order) follow the fixed fields of the time-series table;
// the time-independent table has Value instead.
dao::TableDef OperatorParameterDataTempDef(bool timeIndependent, int itemNameWidth, int scenarioNameWidth,
                                           const std::vector<std::string>& periodColumns);

}  // namespace library
