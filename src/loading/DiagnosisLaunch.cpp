#include "loading/DiagnosisLaunch.h"

#include "app/ProgramPaths.h"
#include "app/TNewIniFile.h"
#include "app/TrevikError.h"
#include "catalogue/TvBdDezo.h"
#include "scanner/ScannerCommand.h"
#include "selection/TSelecao.h"
#include "ui/ChoiceDialogDefaults.h"
#include "ui/CustomMsgSettings.h"
#include "ui/DialogFlags.h"
#include "ui/GeneralErrorReport.h"
#include "ui/TDezoFlx.h"
#include "ui/TTipoEquip.h"
#include "ui/TraduzChave.h"
#include "ui/TranslationTable.h"
#include "ui/UserPrompts.h"
#include "loading/GravaInfoFalhas.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace trevik {

// isAvailable reads just the first row, so the ORDER BY makes the lowest value decide.
const QString DiagnosisLaunchSql::SistemaPorBloco =
    QStringLiteral("SELECT BLOCO_POR_VERSAO_CHAVE FROM SISTEMA_POR_BLOCO WHERE COD_SISTEMA = ? "
                   "AND COD_VEICULO = ? ORDER BY BLOCO_POR_VERSAO_CHAVE");
const QString DiagnosisLaunchSql::Associacao =
    QStringLiteral("SELECT CODIGO_MODELO_DEZO, CODIGO_FLX FROM ASSOCIACAO_MODELO_GRUPOS "
                   "WHERE CODIGO_MODELO = ? AND CODIGO_SISTEMA = ?");
const QString DiagnosisLaunchSql::InfoFlx =
    QStringLiteral("SELECT ARQUIVO_FLX FROM INFO_FLX WHERE CODIGO_FLX = ?");
// Programming 34 is filtered out here, so it is neither offered as an option nor counted when
// chooseMultiAdapter decides whether to ask.
const QString DiagnosisLaunchSql::ProgramacaoModeloSistema =
    QStringLiteral("SELECT PROGRAMACAO FROM PROGRAMACAO_MODELO_SISTEMA WHERE CODIGO_MODELO = ? "
                   "AND CODIGO_SISTEMA = ? AND PROGRAMACAO <> 34");
const QString DiagnosisLaunchSql::ProgramacaoMultiadaptador =
    QStringLiteral("SELECT COMANDO, ADAPTADOR FROM PROGRAMACAO_MULTIADAPTADOR WHERE PROGRAMACAO = ?");
const QString DiagnosisLaunchSql::Adaptadores =
    QStringLiteral("SELECT NOME_ADAPTADOR FROM ADAPTADORES WHERE CODIGO_ADAPTADOR = ?");

namespace {

const QString kSemMA = QString::fromLatin1(kNoMultiAdapter);

// Ends the launch after the program's shutdown has been asked for; what the user was told.
struct LaunchEnded
{
    QString error;
};



// Matches the adapter's name in any letter case; chooseMultiAdapter uses it to tell a CAN choice
// from an ordinary adapter choice.
bool usaCan(const QString& nome)
{
    const QString upper = nome.toUpper();
    return upper.contains(QLatin1String("CAN3")) || upper.contains(QLatin1String("CAN4"));
}

} // namespace

// The name is appended directly, so programFolder() has to end with a separator.
QString DiagnosisLaunch::programaDiagnostico(const ProgramPaths& paths)
{
#ifdef Q_OS_WIN
    return paths.programFolder() + QStringLiteral("Diagnostico.exe");
#else
    return paths.programFolder() + QStringLiteral("Diagnostico");
#endif
}

QString DiagnosisLaunch::text(const char* key) const
{
    return TraduzChave(m_s.table, QString::fromLatin1(key));
}

QString DiagnosisLaunch::historyText(const char* key) const
{
    return TraduzChave(TranslationTable(QStringLiteral("DiagnosisHistoryDialog")), QString::fromLatin1(key));
}

int DiagnosisLaunch::message(const char* key, const char* caption, const QString& picture, int flags)
{
    return userPrompts().MostraMensagem(text(key), text(caption), true, picture, flags);
}

void DiagnosisLaunch::btnDiagnosticoClick(const TSelecao& selection)
{
    const QDateTime when = QDateTime::currentDateTime();
    Ending ending;
    const auto failed = [&ending](const QString& error) {
        ending.result = DiagnosisRecord::Failed;
        ending.error = error;
    };
    try {
        ending = launch(selection);
    } catch (const LaunchEnded& ended) {
        failed(ended.error);
    } catch (const TrevikError& error) {
        failed(text("strFalhaCarga") + QLatin1Char(' ') + error.userMessage());
        reportGeneralError(ending.error);
    } catch (const std::exception& error) {
        failed(text("strFalhaCarga") + QLatin1Char(' ') + QString::fromLocal8Bit(error.what()));
        reportGeneralError(ending.error);
    }
    record(when, selection, ending);
}

void DiagnosisLaunch::record(const QDateTime& when, const TSelecao& selection, const Ending& ending)
{
    if (!m_s.history)
        return;
    const DownloadOutcome& download = ending.download;
    const DiagnosisHistory::Appending appended = m_s.history->append(
        {when, selection.Montadora.Nome, selection.Modelo.Nome, selection.Sistema.Nome,
         tipoEquipDisplayText(m_s.settings.GetTipoEquipFlx(), m_s.table), download.port, download.serialNumber,
         ending.result, ending.error});
    const auto tell = [this](const char* key, const QString& file) {
        userPrompts().MostraMensagem(historyText(key).replace(QLatin1String("%s"), QDir::toNativeSeparators(file)),
                                     historyText("strErro"), true, customMsgSettings().ImagemErro, 0);
    };
    if (!appended.setAside.isEmpty())
        tell("strHistoricoPostoDeLado", appended.setAside);
    // The launch has gone on; one word a run is enough for a history that cannot be written.
    if (!appended.written && m_s.history->failedAppends() == 1)
        tell("strHistoricoNaoGravado", m_s.history->file());
}

DiagnosisLaunch::Ending DiagnosisLaunch::launch(const TSelecao& selection)
{
    if (m_s.db.readOnly())
        return {DiagnosisRecord::Failed, refuseReadOnlyCatalogue(), {}};
    const int model = selection.Modelo.Codigo;
    const int system = selection.Sistema.Codigo;
    if (!confirmAirbag(system))
        return {};
    const TTipoEquip tipo = m_s.settings.GetTipoEquipFlx();
    if (tipo == TTipoEquip::MIRBEL || tipo == TTipoEquip::QX710) {
        if (!isAvailable(selection)) {
            message("strSistemaNaoDisponivel", "strInfo", customMsgSettings().ImagemInforma, 0);
            return {DiagnosisRecord::Failed, text("strSistemaNaoDisponivel"), {}};
        }
        message("strPressioneReset", "strInfo", customMsgSettings().ImagemInforma, 0);
    }

    QDir().mkpath(QFileInfo(m_s.paths.selectionIni()).absolutePath());
    TNewIniFile ini(m_s.paths.selectionIni());
    ini.WriteInteger(QStringLiteral("modelo"), QStringLiteral("cod_mont"), selection.Montadora.Codigo);
    GravaInfoFalhas(m_s.db, model, system);
    ini.WriteInteger(QStringLiteral("modelo"), QStringLiteral("cod"), model);
    ini.WriteString(QStringLiteral("sistema"), QStringLiteral("nome"), selection.Sistema.Nome);
    ini.WriteInteger(QStringLiteral("sistema"), QStringLiteral("cod"), system);

    TvBdDezo& db = m_s.db;
    db.ExecutaSql(&db.ibqAux, DiagnosisLaunchSql::Associacao, {model, system});
    if (db.ibqAux.Eof())
        failLookup(1);
    ini.WriteString(QStringLiteral("modelo"), QStringLiteral("cod_dezo"),
                    db.ibqAux.FieldByName(QStringLiteral("CODIGO_MODELO_DEZO")).AsString());
    const int flxCode = db.ibqAux.FieldByName(QStringLiteral("CODIGO_FLX")).AsInteger();
    db.ExecutaSql(&db.ibqAux, DiagnosisLaunchSql::InfoFlx, {flxCode});
    if (db.ibqAux.Eof())
        failLookup(2);
    ini.WriteString(QStringLiteral("assoc"), QStringLiteral("flx"),
                    db.ibqAux.FieldByName(QStringLiteral("ARQUIVO_FLX")).AsString());

    const QList<TMA> programmings = adapterProgrammings(selection);
    if (const std::optional<QString> ma = chooseMultiAdapter(programmings))
        ini.WriteString(QStringLiteral("assoc"), QStringLiteral("ma"), *ma);

    Ending ending{DiagnosisRecord::Failed, {}, m_s.download(selection)};
    if (ending.download.result != ExecutaCarga::OK) {
        ending.error = !ending.download.failure.isEmpty()
                           ? ending.download.failure
                           : historyText("strCargaNaoConcluida");
        return ending;
    }
    runDiagnosis();
    ending.result = DiagnosisRecord::Loaded;
    return ending;
}

QString DiagnosisLaunch::refuseReadOnlyCatalogue()
{
    const QString said = text("strCatalogueReadOnly")
                             .replace(QLatin1String("%s"), QDir::toNativeSeparators(m_s.db.catalogueFile()));
    userPrompts().MostraMensagem(said, text("strErro"), true, customMsgSettings().ImagemErro, 0);
    return said;
}

bool DiagnosisLaunch::confirmAirbag(int system)
{
    // Other systems pass without a question; for these two, any answer but Yes stops the launch.
    if (system != 324 && system != 325)
        return true;
    // Continuing can ruin the control unit, so an unthinking Enter answers No.
    const int yesNoFocusOnNo = dialogFlags(ButtonSet::YesNo, 2);
    return answered(message("strMsgAirbag", "strConfirma", customMsgSettings().ImagemConfirma, yesNoFocusOnNo),
                    ButtonKind::Yes);
}

bool DiagnosisLaunch::isAvailable(const TSelecao& selection)
{
    TvBdDezo& db = m_s.db;
    db.ExecutaSql(&db.ibqAux, DiagnosisLaunchSql::SistemaPorBloco,
                  {selection.Sistema.Codigo, selection.Modelo.Codigo});
    // No row counts as 0 and so as available. Only the last three digits are compared: 2016 gives
    // 16 and passes, 2017 gives 17 and is refused.
    const int chave = db.ibqAux.Eof() ? 0 : db.ibqAux.FieldByName(QStringLiteral("BLOCO_POR_VERSAO_CHAVE")).AsInteger();
    return chave % 1000 <= 16;
}

QList<TMA> DiagnosisLaunch::adapterProgrammings(const TSelecao& selection)
{
    TvBdDezo& db = m_s.db;
    db.ExecutaSql(&db.ibqAux, DiagnosisLaunchSql::ProgramacaoModeloSistema,
                  {selection.Modelo.Codigo, selection.Sistema.Codigo});
    QList<TMA> programmings;
    // Each nesting level needs its own slot: ibqAux is still being walked while ibqAux2 and
    // ibqAux3 run, and COMANDO is read from ibqAux2 after ibqAux3 has opened. A missing row throws
    // out of the walk, so no partial list is returned.
    forEachRow(db.ibqAux, [&](const QuerySlot& row) {
        db.ExecutaSql(&db.ibqAux2, DiagnosisLaunchSql::ProgramacaoMultiadaptador,
                      {row.FieldByName(QStringLiteral("PROGRAMACAO")).AsInteger()});
        if (db.ibqAux2.Eof())
            failLookup(4);
        db.ExecutaSql(&db.ibqAux3, DiagnosisLaunchSql::Adaptadores,
                      {db.ibqAux2.FieldByName(QStringLiteral("ADAPTADOR")).AsInteger()});
        if (db.ibqAux3.Eof())
            failLookup(5);
        programmings.append({db.ibqAux2.FieldByName(QStringLiteral("COMANDO")).AsString(),
                             db.ibqAux3.FieldByName(QStringLiteral("NOME_ADAPTADOR")).AsString().trimmed()});
    });
    return programmings;
}

std::optional<QString> DiagnosisLaunch::chooseMultiAdapter(const QList<TMA>& programmings)
{
    // With no programming or a single one there is nothing to choose, so no dialog appears.
    if (programmings.isEmpty())
        return kSemMA;
    if (programmings.size() == 1)
        return programmings.first().Prog;
    // Only the first name decides; the CAN choice has no option without an adapter.
    const bool can = programmings.size() == 2 && usaCan(programmings.first().Nome);
    // Both lists grow together, so an option's position is also the position of its command.
    QStringList options;
    QStringList commands;
    if (!can) {
        options << text("strSemMA");
        commands << kSemMA;
    }
    for (const TMA& ma : programmings) {
        options << ma.Nome;
        commands << ma.Prog;
    }
    // Subtracting optionResult(1) turns the dialog's result into a list index: the first option
    // gives 0, which is "no adapter" in the ordinary choice and the first programming in the CAN
    // choice.
    const int choice =
        userPrompts().MostraOpcoes(text(can ? "strSelecioneCan" : "strSelecioneMA"), text("strConfirma"),
                                   QString(), options.join(QLatin1Char('|')), kChoiceDefaultButton) -
        optionResult(1);
    // A result that matches no option yields nothing, and launch then skips writing "ma".
    if (choice < 0 || choice >= commands.size())
        return std::nullopt;
    return commands.at(choice);
}

void DiagnosisLaunch::runDiagnosis()
{
    const QString programa = programaDiagnostico(m_s.paths);
    m_s.setBusy(true);
    // The session holds the catalogue exclusively, so it must be released before the other program
    // starts. Closing also discards uncommitted changes.
    m_s.db.close();
    int resultado = -1;
    // The window comes back first: a catalogue that cannot be opened again must not leave it dead.
    const auto volta = [this] {
        m_s.setBusy(false);
        m_s.db.reopen();
    };
    try {
        resultado = m_s.runProgram(programa, m_s.language(), m_s.paths.programFolder());
    } catch (...) {
        // An exception from the runner still frees the window and reopens the catalogue before it
        // travels on to the button handler.
        volta();
        throw;
    }
    volta();
    // The launcher gives -1 for a program it could not start: say which file the shop must restore.
    if (resultado == -1 && !QFileInfo(programa).isExecutable())
        throw TrevikError(text("strProgramaAusente").replace(QLatin1String("%s"), programa));
}

void DiagnosisLaunch::failLookup(int codigo)
{
    const QString error = text("strFalhaBuscarInfo") + QLatin1Char(' ') + QString::number(codigo);
    reportGeneralError(error);
    m_s.quit();
    throw LaunchEnded{error};
}

} // namespace trevik
