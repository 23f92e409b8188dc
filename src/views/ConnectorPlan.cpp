/*
 * Decides which connector pages a selection gets and which picture files they show, without
 * touching a widget. MontaForm reads the system's programmings, fills either the multi-adapter or
 * the adapter tabs, then adds the location and connector pictures. The lists are read on ibqAux
 * and the adapter look-ups run on ibqAux2 and ibqAux3, so a look-up leaves the list's slot alone.
 * The plan's two "decided" flags are set as each part is reached, which lets a caller use a plan
 * that an error cut short.
 */
#include "views/ConnectorPlan.h"

#include "catalogue/TvBdDezo.h"
#include "scanner/ScannerCommand.h"
#include "selection/TSelecao.h"
#include "ui/uConversoes.h"
#include "ui/ScreenText.h"
#include "views/MediaPaths.h"

#include <optional>

namespace trevik {

// The inner join leaves out the programmings that have no row of their own.
const QString ConnectorSql::ProgramacaoModeloSistema =
    QStringLiteral("SELECT S.CODIGO_MODELO, S.CODIGO_SISTEMA, S.PROGRAMACAO, M.COMANDO "
                   "FROM PROGRAMACAO_MODELO_SISTEMA S JOIN PROGRAMACAO_MULTIADAPTADOR M "
                   "ON M.PROGRAMACAO = S.PROGRAMACAO "
                   "WHERE S.CODIGO_SISTEMA = ? AND S.CODIGO_MODELO = ? "
                   "AND COALESCE(M.COMANDO, '') <> ? ORDER BY S.rowid");
// The plain cable is excluded here, so a system that lists no other adapter yields no codes and
// gets no adapters page.
const QString ConnectorSql::SistemaAdaptador =
    QStringLiteral("SELECT CODIGO_ADAPTADOR FROM SISTEMA_ADAPTADOR WHERE CODIGO_SISTEMA = ? "
                   "AND CODIGO_MODELO = ? AND CODIGO_ADAPTADOR <> ? ORDER BY rowid");
const QString ConnectorSql::Adaptadores =
    QStringLiteral("SELECT NOME_ADAPTADOR, ARQUIVO_ADAPTADOR FROM ADAPTADORES WHERE CODIGO_ADAPTADOR = ?");
const QString ConnectorSql::ProgramacaoMultiadaptador =
    QStringLiteral("SELECT ADAPTADOR FROM PROGRAMACAO_MULTIADAPTADOR WHERE PROGRAMACAO = ?");
const QString ConnectorSql::Caracteristicas =
    QStringLiteral("SELECT ARQUIVO_CARAC1, ARQUIVO_CARAC2 FROM CARACTERISTICAS WHERE ID_CARACTERISTICA = ?");
const QString ConnectorSql::SemConfiguracao = QString::fromLatin1(kNoMultiAdapter);

namespace {

struct AdapterRow
{
    bool found = false;
    QString name;
    QString file;
};

// The caller picks the slot, and its former result is lost, so it must not be one whose rows the
// caller is still reading.
AdapterRow adapterRow(TvBdDezo& db, QuerySlot& slot, int codigo)
{
    db.ExecutaSql(&slot, ConnectorSql::Adaptadores, {codigo});
    if (slot.IsEmpty())
        return {};
    return {true, screenText(slot.FieldByName(QStringLiteral("NOME_ADAPTADOR")).AsString().trimmed()),
            slot.FieldByName(QStringLiteral("ARQUIVO_ADAPTADOR")).AsString()};
}

// The adapter code a programming names, as the catalogue's text; nothing when it has no row.
std::optional<int> programmingAdapter(TvBdDezo& db, int programming)
{
    db.ExecutaSql(&db.ibqAux2, ConnectorSql::ProgramacaoMultiadaptador, {programming});
    if (db.ibqAux2.IsEmpty())
        return std::nullopt;
    return db.ibqAux2.FieldByName(QStringLiteral("ADAPTADOR")).AsInteger();
}

// Goes in two steps: from programming to adapter code on ibqAux2, then from code to name and file
// on ibqAux3. If either row is missing, found is false and the texts are empty.
AdapterRow programmingAdapterRow(TvBdDezo& db, int programming)
{
    const std::optional<int> codigo = programmingAdapter(db, programming);
    return codigo ? adapterRow(db, db.ibqAux3, *codigo) : AdapterRow{};
}

// ARQUIVO_ADAPTADOR as the media folder holds it: upper-cased, its first ".JPG" made ".SWF".
QString adapterFile(const AdapterRow& row)
{
    // "Cable.jpg" gives "CABLE.SWF": upper-casing comes first, so a lower-case ending is replaced
    // too.
    return row.found ? SubstituiPrimeira(row.file.toUpper(), ".JPG", ".SWF") : QString();
}

QString adapterPath(const QString& programFolder, const AdapterRow& row)
{
    const QString name = adapterFile(row);
    // Without a file name the path stays empty, so the tab's file never points at the bare folder.
    return name.isEmpty() ? QString() : MediaPath(programFolder, MediaFolder::Adaptadores, 0, name);
}

void buildAdapters(TvBdDezo& db, const TSelecao& selection, const QString& programFolder, ConnectorPlan& plan)
{
    // Set before the statement runs: if that fails, the plan shows the adapters page without tabs.
    // Only a list read to its end and found empty hides it.
    plan.adaptersVisible = true;
    plan.multiAdapterVisible = false;
    db.ExecutaSql(&db.ibqAux, ConnectorSql::SistemaAdaptador,
                  {selection.Sistema.Codigo, selection.Modelo.Codigo, ConnectorSql::CaboDireto});
    QList<int> codes;
    forEachRow(db.ibqAux, [&codes](const QuerySlot& row) {
        codes.append(row.FieldByName(QStringLiteral("CODIGO_ADAPTADOR")).AsInteger());
    });
    if (codes.isEmpty()) {
        plan.adaptersVisible = false;
        return;
    }
    for (const int code : codes) {
        // An adapter without a row still gets its tab, with empty caption and file, so the tabs
        // match the codes one for one.
        const AdapterRow row = adapterRow(db, db.ibqAux2, code);
        plan.adapters.append({row.name, adapterPath(programFolder, row)});
    }
}

void buildCharacteristics(TvBdDezo& db, const TSistema& system, const QString& programFolder,
                          ConnectorPlan& plan)
{
    db.ExecutaSql(&db.ibqAux, ConnectorSql::Caracteristicas, {system.id_caracteristica});
    QString carac1;
    QString carac2;
    if (!db.ibqAux.IsEmpty()) {
        carac1 = db.ibqAux.FieldByName(QStringLiteral("ARQUIVO_CARAC1")).AsString();
        carac2 = db.ibqAux.FieldByName(QStringLiteral("ARQUIVO_CARAC2")).AsString();
    }
    // The system's own picture wins. Without one, or without a CARACTERISTICAS row at all, the
    // generic picture named by local_conect is used, unless that is empty or "--". The connectors
    // picture below has no such fallback.
    if (!carac1.isEmpty()) {
        plan.locationVisible = true;
        plan.locationFile =
            MediaPath(programFolder, MediaFolder::Caracteristicas, system.id_caracteristica, carac1);
    } else if (!system.local_conect.isEmpty() && system.local_conect != QLatin1String("--")) {
        plan.locationVisible = true;
        plan.locationFile = GenericLocationPath(programFolder, system.local_conect);
    }
    if (!carac2.isEmpty()) {
        plan.connectorsVisible = true;
        plan.connectorsFile =
            MediaPath(programFolder, MediaFolder::Caracteristicas, system.id_caracteristica, carac2);
    }
    // Set last, so an error in the statement above leaves it false and both pages count as
    // undecided.
    plan.characteristicsDecided = true;
}
} // namespace

QString ConnectorPlan::activeTab() const
{
    // The order of the tests is the priority. MontaForm makes at most one of the first two pages
    // visible.
    if (multiAdapterVisible)
        return QStringLiteral("tabMA");
    if (adaptersVisible)
        return QStringLiteral("tabAdap");
    if (locationVisible)
        return QStringLiteral("tabLocalizacao");
    if (connectorsVisible)
        return QStringLiteral("tabConectores");
    return {};
}

void MontaForm(TvBdDezo& db, const TSelecao& selecao, const QString& programFolder, ConnectorPlan& plan)
{
    // Clears what an earlier selection left, so after an error the plan holds only results of this
    // call.
    plan = {};
    // A programming whose COMANDO is NULL passes the COALESCE as an empty text; a bare <> would
    // drop it.
    db.ExecutaSql(&db.ibqAux, ConnectorSql::ProgramacaoModeloSistema,
                  {selecao.Sistema.Codigo, selecao.Modelo.Codigo, ConnectorSql::SemConfiguracao});
    QList<int> programmings;
    QString firstCommand;
    forEachRow(db.ibqAux, [&](const QuerySlot& row) {
        // The list is still empty only on the first row, so this keeps the command of the lowest
        // rowid.
        if (programmings.isEmpty())
            firstCommand = row.FieldByName(QStringLiteral("COMANDO")).AsString();
        programmings.append(row.FieldByName(QStringLiteral("PROGRAMACAO")).AsInteger());
    });
    plan.connectionDecided = true;
    // The first command alone chooses the page for all programmings: if it starts with "C4", the
    // adapters are shown even when later programmings have other commands.
    if (programmings.isEmpty() || firstCommand.startsWith(QLatin1String("C4"))) {
        buildAdapters(db, selecao, programFolder, plan);
    } else {
        plan.multiAdapterVisible = true;
        for (const int programming : programmings) {
            const AdapterRow row = programmingAdapterRow(db, programming);
            plan.multiAdapters.append({row.name, adapterPath(programFolder, row)});
        }
    }
    buildCharacteristics(db, selecao.Sistema, programFolder, plan);
}

// Each of these four functions runs its look-up anew, so asking for both name and file queries the
// catalogue twice.
QString NomeAdaptador(TvBdDezo& db, int adapterCode)
{
    return adapterRow(db, db.ibqAux2, adapterCode).name;
}

QString ArquivoAdaptador(TvBdDezo& db, int adapterCode)
{
    return adapterFile(adapterRow(db, db.ibqAux2, adapterCode));
}

QString NomeAdaptadorProgramacao(TvBdDezo& db, int programming)
{
    return programmingAdapterRow(db, programming).name;
}

QString ArquivoAdaptadorProgramacao(TvBdDezo& db, int programming)
{
    return adapterFile(programmingAdapterRow(db, programming));
}

} // namespace trevik
