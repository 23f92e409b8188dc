#pragma once

#include <QString>

namespace trevik {

class ProgramPaths;
class StartupScreen;
class TDezoFlx;
class TProtocolo;
class TranslationTable;
class TvBdDezo;
class UserPrompts;

// The main window's start-up, run once on its first show, and the close handling that writes the port
// back. The single-instance test happens in the program's entry, before any window exists.
class Startup
{
public:
    struct Context
    {
        const ProgramPaths& paths;
        TDezoFlx& settings;
        const TranslationTable& table; // the main window's
        TvBdDezo& db;
        UserPrompts& prompts;
        TProtocolo& protocol; // gets the restored port; its port is written back at close
        StartupScreen& screen;
    };

    explicit Startup(const Context& context) : m_c(context) {}

    // Runs the sequence; false when the catalogue could not be opened (the error box has been shown, the
    // header texts and the port are left alone).
    bool run();
    bool ran() const { return m_ran; }

    // Writes comport.ini back, only when start-up restored it: a run that never read the file must not
    // overwrite it. Throws IniWriteError.
    void closeDown();

private:
    void prepareLog();
    void chooseLanguage();
    void setDialogCaptions();
    // A settings store that refused a choice: said once, and the run goes on with the choice.
    void reportUnsavedChoices();
    bool connectCatalogue();
    void showError(const QString& message);

    Context m_c;
    bool m_ran = false;
    bool m_portRestored = false;
};

} // namespace trevik
