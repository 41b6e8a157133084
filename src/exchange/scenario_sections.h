#pragma once
// The section keywords of a scenario file, by layout, in the order of their indexes; SCENARIO and
// REGIONS are compulsory.

#include "exchange/import_run.h"

namespace exchange {

SectionHeaderTable ScenarioFileSections(int format);

}  // namespace exchange
