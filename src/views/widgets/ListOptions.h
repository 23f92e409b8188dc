#pragma once

#include <QString>
#include <functional>

namespace trevik {

class MainWindowServices;
class TvBdDezo;
class UserPrompts;

struct ListOptionServices
{
    MainWindowServices& principal;
    TvBdDezo& db;
    UserPrompts& prompts;
    QString programFolder;
};

// Where the handlers go: the main window's setOptionHandler.
using OptionHandlerSink = std::function<void(const QString& button, std::function<void()> handler)>;

// The options that show the list view: btnFalhas, btnSintomas, btnVerificacoes and btnSinais. A catalogue
// error leaves the handler (the window reports it); the list is then not shown and the wait message is
// closed.
void registerListOptions(const ListOptionServices& services, const OptionHandlerSink& setOptionHandler);

} // namespace trevik
