#pragma once

#include <QString>
#include <functional>

namespace trevik {

class MainWindowServices;
class ProgramPaths;
class TDezoFlx;
class TProtocolo;
class TvBdDezo;

// What the Diagnóstico option needs besides the main window.
struct DiagnosisOptionServices
{
    const ProgramPaths& paths;
    TDezoFlx& settings;
    TvBdDezo& db;
    TProtocolo& protocolo;
    QString titulo; // the main window's title, handed to the diagnostic program
};

// The handler of btnDiagnostico for the composition root to register with the main window.
std::function<void()> diagnosticoHandler(MainWindowServices& janela, const DiagnosisOptionServices& servicos);

} // namespace trevik
