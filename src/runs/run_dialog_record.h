#pragma once
// The fields of a stored case that the run dialog takes over when it proposes the case or the
// user starts from it ("Change Run..."), and the case's regions as a run uses them.

#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "runs/run_dialog_state.h"

namespace runs {

struct CaseFields {
  std::string Description;
  std::string Comment;
  std::string ModelDesc;
  RunModelSettings Model;
};

// Reads the case's tblCases row field by field into `fields`: Description, Comment, ModelName,
// ModelDesc, then the other settings. A Null comment or setting reads as empty text; a Null
// Description, ModelName or ModelDesc raises 94, leaving the fields read before it; a case not
// stored raises 3021.
void ReadCaseFields(dao::Database& db, const std::string& caseName, CaseFields& fields);

// The case's regions in region order, without the trade pseudo-region.
std::vector<std::string> RunRegionsOfCase(dao::Database& db, const std::string& caseName);

}  // namespace runs
