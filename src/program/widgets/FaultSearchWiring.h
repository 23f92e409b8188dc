#pragma once

namespace trevik {

struct ProgramServices;
class TfrmPrincipal;

// Puts the fault search in the main window: its index follows the catalogue the start-up opened, and a
// result chosen picks its vehicle as the navigator would and opens the fault list on that fault.
void wireFaultSearch(TfrmPrincipal& window, const ProgramServices& services);

} // namespace trevik
