#pragma once
// Parents and children of the library region on a copy of the demonstration model, with problems
// for the library check to find, so that its dialog and log can be looked at.

namespace dao {
class Database;
}
namespace ui {
class Prompt;
}

namespace formview {

// On a database with the library-region facilities: the processes PPCOAL, PPGAS and CHPBIO of
// REGION1 become parents (their item, BASE memberships and BASE data rows copied into _LIBRARY)
// and their namesakes of REGION1 and REGION2 children. REGION1's children take their rows as
// their parents' ("L"); REGION2's keep their own rows tagged "N", PPGAS there gets a description
// and a PRC_CAPACT of its own, and PPCOAL's POLICY bound there is tagged "L" though no parent has it.
// A failed copy has said so through `prompt`.
void PlantLibraryChildren(ui::Prompt& prompt, dao::Database& db);

}  // namespace formview
