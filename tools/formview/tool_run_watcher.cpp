/*
 * Gives the watcher the context's prompt and this object as window.
 */
#include "formview/tool_run_watcher.h"

namespace formview {

ToolRunWatcher::ToolRunWatcher(FormContext& context) : context_(context), watcher_(context.services.Prompt(), *this) {}

}  // namespace formview
