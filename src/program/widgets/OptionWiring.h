#pragma once

namespace trevik {

struct ProgramServices;
class TfrmPrincipal;

// Hands the main window what it runs: the start-up and close sequences, the screens behind its buttons.
void wireMainWindow(TfrmPrincipal& window, const ProgramServices& services);

} // namespace trevik
