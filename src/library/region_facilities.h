#pragma once
// The library-region facilities of a TIMES model database: the five tables the library region, its
// check and refresh and the operator parameters stand on, the one-to-one relation of operator
// parameter definitions to their map rows, the set P_OPERDATA, the set-selection rules of
// component P and the region _LIBRARY.

#include <string>

namespace modLibraryUtils {

// One step of the facilities: success, or the message of its failure.
struct FacilityStep {
  bool ok = true;
  std::string message;
};

// The steps in the order the facilities run them. Each makes its change whole or not at all, and
// leaves alone what exists already, so a run after a failure completes the rest.
FacilityStep CreateTblLibraryItemsTemp();
FacilityStep CreateTblMapOperatorParamsToMarkalParams();
FacilityStep CreateTblParamOperatorParams();
FacilityStep CreateOperatorParamsRelationship();
FacilityStep CreateTblMarkalToOperatorParameterTorTIDDataTemp(bool timeIndependent);
FacilityStep AddNewOperatorParamGroupToTblGroups();
FacilityStep EditParameterRowInTblCreateItem();
FacilityStep AddLibraryRegion();

// Runs the steps on the open database and stops at the first failure ("Abnormal exit from ..."
// with the step's message, the flag LibraryRegionDatabase False); after the last it reports
// success and sets LibraryRegionDatabase. Steps done before a failure stay.
void UpdateTablesForLibraryRegionFacilities();

// Run at open: gives a tblLibraryItemsTemp made before it had Description the field (text 50,
// required; rows there take an empty description). Failures are reported and the open goes on.
void UpdateTblLibraryItemsTempForDescription();

// "(tblPARAMDATA.Cluster6 = 41) " when true, "(tblPARAMDATA.Cluster6 <> 41) " when false.
std::string GetCluster6Condition(bool cluster6Is41);

}  // namespace modLibraryUtils
