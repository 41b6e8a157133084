#pragma once
// The schema work of the two period dialogs under a progress window that can cancel it.

#include <QWidget>

#include <functional>
#include <string>

#include "core/progress.h"
#include "newdb/period_change.h"

namespace newdb {

// Runs `beforeChange` (when given), then the work under a progress window over `owner` headed by
// `heading`; a failure is shown as newdb::RunPeriodChange shows it. True when the work was done.
bool RunPeriodChangeWithProgress(ui::Prompt& prompt, QWidget* owner, const PeriodChangeTexts& texts,
                                 const std::string& heading,
                                 const std::function<void()>& beforeChange,
                                 const std::function<bool(core::Progress&)>& work);

}  // namespace newdb
