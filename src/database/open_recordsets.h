#pragma once
// The four table recordsets that stay open while a model database is open (tblParamData,
// tblINPUT_OUTPUT_PARAMS, tblParamResults and tblUniversal, each on "PrimaryKey"), and the index
// widths of the data parameters built from the first of them.

#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace basGlob {

// Opens the model's four recordsets and builds the index widths. A step that fails is reported and
// the next one runs. Needs the model's database open and ItemNameWidth set.
void OpenRecordsets(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily);

// Closes the model's recordsets that are open and releases the index widths; harmless when none is
// open.
void CloseRecordsets(database::OpenModel& model);

// For every parameter of tblParamData (in parameter order): the width in characters of its index
// text in data-dictionary lines, each index position taking ItemNameWidth + 3 characters but the
// last one 1 less; 0 for a parameter without index positions. A failure is reported and ends the
// walk, keeping the parameters done so far.
void BuildDataParamArgCountCollection(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily);

}  // namespace basGlob
