#pragma once

#include "loading/DiagnosisHistory.h"
#include "loading/ExecutaCarga.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace trevik {

class ProgramPaths;
class TDezoFlx;
class TNewIniFile;
class TSelecao;
class TranslationTable;
class TvBdDezo;

// The launch's statements, each with its values bound in the order of its "?" (the benchmarks run them too).
struct DiagnosisLaunchSql
{
    static const QString SistemaPorBloco;           // system, model
    static const QString Associacao;                // model, system
    static const QString InfoFlx;                   // FLX code
    static const QString ProgramacaoModeloSistema;  // model, system
    static const QString ProgramacaoMultiadaptador; // programming
    static const QString Adaptadores;               // adapter code
};

// A multi-adapter programming of the selected system.
struct TMA
{
    QString Prog; // the command, hexadecimal text
    QString Nome; // the adapter's name, trimmed
};

// What Diagnóstico does: the questions, the hand-over in selecao.ini, the download, then the diagnostic
// program with the catalogue closed. Everything it needs of the window comes in as functions, so the
// whole launch runs in tests with fakes.
class DiagnosisLaunch
{
public:
    struct Services
    {
        const ProgramPaths& paths;
        TDezoFlx& settings; // the equipment type
        TvBdDezo& db;
        const TranslationTable& table; // the main window's
        // The download screen, shown modally for the selection: its result 1 when the program was loaded.
        std::function<DownloadOutcome(const TSelecao&)> download;
        // Runs the diagnostic program with the language code and waits: ExecutaPrograma.
        std::function<int(const QString& file, const QString& language, const QString& folder)> runProgram;
        // The current language code, "PT", "EN" or "ES".
        std::function<QString()> language;
        // The program's normal shutdown, after the codes 1, 2, 4 and 5.
        std::function<void()> quit;
        // While the diagnostic program runs the main window refuses clicks: true, then false.
        std::function<void(bool)> setBusy;
        // Where every launch adds its record; none is kept without one.
        DiagnosisHistory* history = nullptr;
    };

    explicit DiagnosisLaunch(const Services& services) : m_s(services) {}

    // btnDiagnosticoClick, after the window has highlighted the button.
    void btnDiagnosticoClick(const TSelecao& selection);

    // The diagnostic program: Diagnostico plus the platform's executable suffix, in the program folder.
    static QString programaDiagnostico(const ProgramPaths& paths);

private:
    // How a launch ended, for its record.
    struct Ending
    {
        DiagnosisRecord::Result result = DiagnosisRecord::Cancelled;
        QString error;
        DownloadOutcome download;
    };

    Ending launch(const TSelecao& selection);
    // The diagnostic program reads its fault texts from the catalogue, which this launch copies there
    // first: on a catalogue that can only be read the launch stops, before anything is written or sent.
    // Returns what the user was told.
    QString refuseReadOnlyCatalogue();
    bool confirmAirbag(int system);
    bool isAvailable(const TSelecao& selection);
    QList<TMA> adapterProgrammings(const TSelecao& selection);
    // The command written as "ma"; nothing when the choice dialog failed.
    std::optional<QString> chooseMultiAdapter(const QList<TMA>& lista);
    void runDiagnosis();
    [[noreturn]] void failLookup(int codigo);
    // The launch's one record, and the user told should the history refuse it.
    void record(const QDateTime& when, const TSelecao& selection, const Ending& ending);
    QString text(const char* key) const;
    // The history's own texts.
    QString historyText(const char* key) const;
    int message(const char* key, const char* caption, const QString& picture, int flags);

    Services m_s;
};

} // namespace trevik
