#pragma once

namespace trevik {

class ProgramPaths;
class TDezoFlx;
class TfrmPrincipal;
class TProtocolo;
class TvBdDezo;
class UserPrompts;

// The objects that live for the whole run, as the program hands them to its screens.
struct ProgramServices
{
    const ProgramPaths& paths;
    TDezoFlx& settings;
    TvBdDezo& db;
    TProtocolo& protocolo;
    UserPrompts& prompts;
};

// Hands the main window what it runs: the start-up and close sequences, the screens behind its buttons.
void wireMainWindow(TfrmPrincipal& window, const ProgramServices& services);

} // namespace trevik
