#pragma once
// The fuzz targets of the readers of outside files other than scenario files and workbooks. `dd`
// (a model folder of data-dictionary files, read, then made into a new database by
// `zor_ddimport newdb`, which the install folder holds), `results` (a run's results file), `chart` (a saved chart) and
// `ts-settings` (the time-slice settings files of a folder) read; `filters` (an items filter
// file), `operator-params` (an operator parameter file) and `update-workbook` (the command rows of
// the system table update) write into the fuzzing database, where a refused input must leave the
// tables as they were.

namespace xchg {

void RegisterReaderFuzzTargets();
void RegisterImportFuzzTargets();

}  // namespace xchg
