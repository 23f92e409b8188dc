#pragma once

#include <QString>
#include <functional>

namespace trevik {

class MainWindowServices;
class ProgramPaths;
class TDezoFlx;
class TProtocolo;
class TvBdDezo;
class UserPrompts;

// The objects that live for the whole run, as the program hands them to its main window.
struct ProgramServices
{
    const ProgramPaths& paths;
    TDezoFlx& settings;
    TvBdDezo& db;
    TProtocolo& protocol;
    UserPrompts& prompts;
};

// What every screen of the main window is built with: the program's objects and the window's services.
struct ScreenContext : ProgramServices
{
    MainWindowServices& window;
};

// Where an option's handler goes: the main window's setOptionHandler.
using OptionSink = std::function<void(const QString& button, std::function<void()> handler)>;

} // namespace trevik
