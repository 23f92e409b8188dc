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
#include "ui/TraduzChave.h"
#include "ui/UserPrompts.h"
#include "loading/GravaInfoFalhas.h"

#include <QDir>
#include <QFileInfo>

namespace trevik {

const QString DiagnosisLaunchSql::SistemaPorBloco =
    QStringLiteral("SELECT BLOCO_POR_VERSAO_CHAVE FROM SISTEMA_POR_BLOCO WHERE COD_SISTEMA = ? "
                   "AND COD_VEICULO = ? ORDER BY BLOCO_POR_VERSAO_CHAVE");
const QString DiagnosisLaunchSql::Associacao =
    QStringLiteral("SELECT CODIGO_MODELO_DEZO, CODIGO_FLX FROM ASSOCIACAO_MODELO_GRUPOS "
                   "WHERE CODIGO_MODELO = ? AND CODIGO_SISTEMA = ?");
const QString DiagnosisLaunchSql::InfoFlx =
    QStringLiteral("SELECT ARQUIVO_FLX FROM INFO_FLX WHERE CODIGO_FLX = ?");
const QString DiagnosisLaunchSql::ProgramacaoModeloSistema =
    QStringLiteral("SELECT PROGRAMACAO FROM PROGRAMACAO_MODELO_SISTEMA WHERE CODIGO_MODELO = ? "
                   "AND CODIGO_SISTEMA = ? AND PROGRAMACAO <> 34");
const QString DiagnosisLaunchSql::ProgramacaoMultiadaptador =
    QStringLiteral("SELECT COMANDO, ADAPTADOR FROM PROGRAMACAO_MULTIADAPTADOR WHERE PROGRAMACAO = ?");
const QString DiagnosisLaunchSql::Adaptadores =
    QStringLiteral("SELECT NOME_ADAPTADOR FROM ADAPTADORES WHERE CODIGO_ADAPTADOR = ?");

namespace {

constexpr int kYesNo = 4;
constexpr int kYes = 6;
const QString kSemMA = QString::fromLatin1(kNoMultiAdapter);

// Ends the launch after the program's shutdown has been asked for.
struct LaunchEnded
{
};

bool usaCan(const QString& nome)
{
    const QString upper = nome.toUpper();
    return upper.contains(QLatin1String("CAN3")) || upper.contains(QLatin1String("CAN4"));
}

} // namespace

QString DiagnosisLaunch::programaDiagnostico(const ProgramPaths& paths)
{
#ifdef Q_OS_WIN
    return paths.programFolder() + QStringLiteral("Diagnostico.exe");
#else
    return paths.programFolder() + QStringLiteral("Diagnostico");
#endif
}

QString DiagnosisLaunch::texto(const char* key) const
{
    return TraduzChave(m_s.table, QString::fromLatin1(key));
}

int DiagnosisLaunch::mensagem(const char* key, const char* caption, const QString& picture, int flags)
{
    return userPrompts().MostraMensagem(texto(key), texto(caption), true, picture, flags);
}

void DiagnosisLaunch::btnDiagnosticoClick(const TSelecao& selecao)
{
    try {
        executa(selecao);
    } catch (const LaunchEnded&) {
    } catch (const TrevikError& error) {
        reportGeneralError(texto("strFalhaCarga") + QLatin1Char(' ') + error.userMessage());
    } catch (const std::exception& error) {
        reportGeneralError(texto("strFalhaCarga") + QLatin1Char(' ') + QString::fromLocal8Bit(error.what()));
    }
}

void DiagnosisLaunch::executa(const TSelecao& selecao)
{
    const int modelo = selecao.Modelo.Codigo;
    const int sistema = selecao.Sistema.Codigo;
    if (!confirmaAirbag(sistema))
        return;
    const TTipoEquip tipo = m_s.settings.GetTipoEquipFlx();
    if (tipo == TTipoEquip::MIRBEL || tipo == TTipoEquip::QX710) {
        if (!disponivel(selecao)) {
            mensagem("strSistemaNaoDisponivel", "strInfo", customMsgSettings().ImagemInforma, 0);
            return;
        }
        mensagem("strPressioneReset", "strInfo", customMsgSettings().ImagemInforma, 0);
    }

    QDir().mkpath(QFileInfo(m_s.paths.selecaoIni()).absolutePath());
    TNewIniFile ini(m_s.paths.selecaoIni());
    ini.WriteInteger(QStringLiteral("modelo"), QStringLiteral("cod_mont"), selecao.Montadora.Codigo);
    GravaInfoFalhas(m_s.db, modelo, sistema);
    ini.WriteInteger(QStringLiteral("modelo"), QStringLiteral("cod"), modelo);
    ini.WriteString(QStringLiteral("sistema"), QStringLiteral("nome"), selecao.Sistema.Nome);
    ini.WriteInteger(QStringLiteral("sistema"), QStringLiteral("cod"), sistema);

    TvBdDezo& db = m_s.db;
    db.ExecutaSql(&db.ibqAux, DiagnosisLaunchSql::Associacao, {modelo, sistema});
    if (db.ibqAux.Eof())
        falhaBusca(1);
    ini.WriteString(QStringLiteral("modelo"), QStringLiteral("cod_dezo"),
                    db.ibqAux.FieldByName(QStringLiteral("CODIGO_MODELO_DEZO")).AsString());
    const int codigoFlx = db.ibqAux.FieldByName(QStringLiteral("CODIGO_FLX")).AsInteger();
    db.ExecutaSql(&db.ibqAux, DiagnosisLaunchSql::InfoFlx, {codigoFlx});
    if (db.ibqAux.Eof())
        falhaBusca(2);
    ini.WriteString(QStringLiteral("assoc"), QStringLiteral("flx"),
                    db.ibqAux.FieldByName(QStringLiteral("ARQUIVO_FLX")).AsString());

    const QList<TMA> lista = programacoes(selecao);
    if (const std::optional<QString> ma = escolheMA(lista))
        ini.WriteString(QStringLiteral("assoc"), QStringLiteral("ma"), *ma);

    if (m_s.download(selecao) == 1)
        rodaDiagnostico();
}

bool DiagnosisLaunch::confirmaAirbag(int sistema)
{
    if (sistema != 324 && sistema != 325)
        return true;
    return mensagem("strMsgAirbag", "strConfirma", customMsgSettings().ImagemConfirma, kYesNo) == kYes;
}

bool DiagnosisLaunch::disponivel(const TSelecao& selecao)
{
    TvBdDezo& db = m_s.db;
    db.ExecutaSql(&db.ibqAux, DiagnosisLaunchSql::SistemaPorBloco,
                  {selecao.Sistema.Codigo, selecao.Modelo.Codigo});
    const int chave = db.ibqAux.Eof() ? 0 : db.ibqAux.FieldByName(QStringLiteral("BLOCO_POR_VERSAO_CHAVE")).AsInteger();
    return chave % 1000 <= 16;
}

QList<TMA> DiagnosisLaunch::programacoes(const TSelecao& selecao)
{
    TvBdDezo& db = m_s.db;
    db.ExecutaSql(&db.ibqAux, DiagnosisLaunchSql::ProgramacaoModeloSistema,
                  {selecao.Modelo.Codigo, selecao.Sistema.Codigo});
    QList<TMA> lista;
    forEachRow(db.ibqAux, [&](const QuerySlot& row) {
        db.ExecutaSql(&db.ibqAux2, DiagnosisLaunchSql::ProgramacaoMultiadaptador,
                      {row.FieldByName(QStringLiteral("PROGRAMACAO")).AsInteger()});
        if (db.ibqAux2.Eof())
            falhaBusca(4);
        db.ExecutaSql(&db.ibqAux3, DiagnosisLaunchSql::Adaptadores,
                      {db.ibqAux2.FieldByName(QStringLiteral("ADAPTADOR")).AsInteger()});
        if (db.ibqAux3.Eof())
            falhaBusca(5);
        lista.append({db.ibqAux2.FieldByName(QStringLiteral("COMANDO")).AsString(),
                      db.ibqAux3.FieldByName(QStringLiteral("NOME_ADAPTADOR")).AsString().trimmed()});
    });
    return lista;
}

std::optional<QString> DiagnosisLaunch::escolheMA(const QList<TMA>& lista)
{
    if (lista.isEmpty())
        return kSemMA;
    if (lista.size() == 1)
        return lista.first().Prog;
    // Only the first name decides; the CAN choice has no option without an adapter.
    const bool can = lista.size() == 2 && usaCan(lista.first().Nome);
    QStringList opcoes;
    QStringList comandos;
    if (!can) {
        opcoes << texto("strSemMA");
        comandos << kSemMA;
    }
    for (const TMA& ma : lista) {
        opcoes << ma.Nome;
        comandos << ma.Prog;
    }
    const int escolha = userPrompts().MostraOpcoes(texto(can ? "strSelecioneCan" : "strSelecioneMA"),
                                                   texto("strConfirma"), QString(),
                                                   opcoes.join(QLatin1Char('|')), kChoiceDefaultButton) -
                        optionResult(1);
    if (escolha < 0 || escolha >= comandos.size())
        return std::nullopt;
    return comandos.at(escolha);
}

void DiagnosisLaunch::rodaDiagnostico()
{
    const QString programa = programaDiagnostico(m_s.paths);
    m_s.setBusy(true);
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
        volta();
        throw;
    }
    volta();
    // The launcher gives -1 for a program it could not start: say which file the shop must restore.
    if (resultado == -1 && !QFileInfo(programa).isExecutable())
        throw TrevikError(texto("strProgramaAusente").replace(QLatin1String("%s"), programa));
}

void DiagnosisLaunch::falhaBusca(int codigo)
{
    reportGeneralError(texto("strFalhaBuscarInfo") + QLatin1Char(' ') + QString::number(codigo));
    m_s.quit();
    throw LaunchEnded();
}

} // namespace trevik
