#include "formview/form_settings.h"

#include "core/program_state.h"

namespace formview {

core::Settings& FormSettings() { return core::State(); }

}  // namespace formview
