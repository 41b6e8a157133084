#pragma once
// What the copy children share: the model database opened as the program opens it for a copy, and
// the copy of every process of the request's origin region, run as OK of the copy dialog runs it.

#include <cstdint>
#include <memory>
#include <string>

#include "copy/bulk_copy.h"
#include "copy_setup.h"
#include "database/component_lookups.h"
#include "platform/prompt/scripted_prompt.h"
#include "support/handed_model.h"
#include "support/killed_child.h"

namespace copytest {

inline std::unique_ptr<database::OpenModel> OpenForCopy(ui::Prompt& prompt, const std::string& path,
                                                        bool libraryRegionDatabase) {
  std::unique_ptr<database::OpenModel> openModel =
      testsupport::OpenModelOnDatabase(dao::Database::Open(path, dao::OpenMode::Exclusive));
  openModel->LibraryRegionDatabase = libraryRegionDatabase;
  SetUpForCopy(prompt, *openModel, true);
  basGlob::LoadComponentLookups(*openModel);
  return openModel;
}

// Puts every process of the origin region into the request, tells "begin" and runs the work: 0 when
// it committed without a message, else 1.
inline int RunCopyOfEveryProcess(const database::OpenModel& model, copyitems::BulkCopyRequest request,
                                 ui::ScriptedPrompt& prompt) {
  for (dao::Reader rows = database::DatabaseOf(model).OpenReader("SELECT Item FROM tblITEMS WHERE Region = ? AND Component = 'T'",
                                        {dao::Value(request.chosen.OriginRegionSelected)});
       rows.Next();)
    request.chosen.ItemList.push_back(rows.Get(0).TextOr());
  request.chosen.NoItemsInList = static_cast<std::int32_t>(request.chosen.ItemList.size());
  testsupport::TellPhase("begin");
  copyitems::CopyLog log;
  const copyitems::BulkCopyResult result =
      copyitems::RunBulkCopy(prompt, model, request, log, copyitems::SteadyCopyClock(), nullptr);
  return result.outcome == copyitems::BulkCopyOutcome::Committed && prompt.Messages().empty() ? 0 : 1;
}

}  // namespace copytest
