#pragma once
// The library-region facilities of a TIMES model database: the five tables the library region, its
// check and refresh and the operator parameters stand on, the one-to-one relation of operator
// parameter definitions to their map rows, the set P_OPERDATA, the set-selection rules of
// component P and the region _LIBRARY.

#include <string>

#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace modLibraryUtils {

// One step of the facilities: success, or the message of its failure.
struct FacilityStep {
  bool ok = true;
  std::string message;
};

// The steps in the order the facilities run them. Each makes its change whole or not at all, and
// leaves alone what exists already, so a run after a failure completes the rest.
FacilityStep CreateTblLibraryItemsTemp(const database::OpenModel& model);
FacilityStep CreateTblMapOperatorParamsToMarkalParams(const database::OpenModel& model);
FacilityStep CreateTblParamOperatorParams(const database::OpenModel& model);
FacilityStep CreateOperatorParamsRelationship(const database::OpenModel& model);
FacilityStep CreateTblMarkalToOperatorParameterTorTIDDataTemp(const database::OpenModel& model, bool timeIndependent);
FacilityStep AddNewOperatorParamGroupToTblGroups(const database::OpenModel& model);
FacilityStep EditParameterRowInTblCreateItem(const database::OpenModel& model);
FacilityStep AddLibraryRegion(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily);

// Runs the steps on the model and stops at the first failure ("Abnormal exit from ..."
// with the step's message, the flag LibraryRegionDatabase False); after the last it reports
// success and sets LibraryRegionDatabase. Steps done before a failure stay.
void UpdateTablesForLibraryRegionFacilities(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily);

// Run at open: gives a tblLibraryItemsTemp made before it had Description the field (text 50,
// required; rows there take an empty description). Failures are reported and the open goes on.
void UpdateTblLibraryItemsTempForDescription(ui::Prompt& prompt, const database::OpenModel& model);

// "(tblPARAMDATA.Cluster6 = 41) " when true, "(tblPARAMDATA.Cluster6 <> 41) " when false.
std::string GetCluster6Condition(bool cluster6Is41);

}  // namespace modLibraryUtils
