#pragma once
// The four table recordsets that stay open while a model database is open (tblParamData,
// tblINPUT_OUTPUT_PARAMS, tblParamResults and tblUniversal, each on "PrimaryKey"), and the index
// widths of the data parameters built from the first of them.

namespace basGlob {

// Opens the four recordsets and builds the index widths. A step that fails is reported and the
// next one runs. Needs the model database open and ItemNameWidth set.
void OpenRecordsets();

// Closes the recordsets that are open and releases the index widths; harmless when nothing is open.
void CloseRecordsets();

// For every parameter of tblParamData (in parameter order): the width in characters of its index
// text in data-dictionary lines, each index position taking ItemNameWidth + 3 characters but the
// last one 1 less; 0 for a parameter without index positions. A failure is reported and ends the
// walk, keeping the parameters done so far.
void BuildDataParamArgCountCollection();

}  // namespace basGlob
