/*
 * Holds one program-wide host pointer, null until set and not owned here.
 */
#include "diagram/diagram_host.h"

namespace diagram {

namespace {

DiagramHost* host = nullptr;

}  // namespace

void SetDiagramHost(DiagramHost* newHost) { host = newHost; }

DiagramHost* InstalledDiagramHost() { return host; }

}  // namespace diagram
