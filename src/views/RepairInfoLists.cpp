/*
 * Runs the catalogue queries behind the repair lists and copies their rows into records. The
 * readers execute into the shared slot db.ibqAux, so a result must be consumed before the next
 * query reuses that slot. readFaults makes two queries in turn, first the group look-up and then
 * the faults, while readVerifications nests a second query per row and uses db.ibqAux2 for it.
 * Columns are fetched by name, so the SQL aliases and the names in the readers must agree.
 */
#include "views/RepairInfoLists.h"

#include "catalogue/TvBdDezo.h"
#include "selection/TSelecao.h"

namespace trevik {

// Equal sort keys keep the order in which the catalogue stored the rows.
const QString RepairInfoSql::Associacao =
    QStringLiteral("SELECT CODIGO_GRUPO_FALHAS, USA_FALHAS_GENERICAS FROM ASSOCIACAO_MODELO_GRUPOS"
                   " WHERE CODIGO_SISTEMA = ? AND CODIGO_MODELO = ?");
// The description row of each fault comes with it (the first one the catalogue holds, as a look-up per
// fault would find): one statement instead of one per fault.
const QString RepairInfoSql::Falhas = QStringLiteral(
    "SELECT F.CODIGO_GRUPO_FALHAS AS grupo, F.CODIGO_FALHA_SCANNER AS scanner, F.CODIGO_FALHA_PC AS pc,"
    " COALESCE(T.CODIGO_IDIOMA, P.CODIGO_IDIOMA) AS CODIGO_IDIOMA,"
    " CASE WHEN T.CODIGO_IDIOMA IS NULL THEN P.TITULO_FALHA ELSE T.TITULO_FALHA END AS titulo,"
    " I.TEXTO_FALHA, I.ARQUIVO_FALHA"
    " FROM FALHAS F"
    " LEFT JOIN TRADUCAO_FALHAS T ON T.CODIGO_FALHA_SCANNER = F.CODIGO_FALHA_SCANNER"
    " AND T.CODIGO_GRUPO_FALHAS = F.CODIGO_GRUPO_FALHAS AND T.CODIGO_IDIOMA = ?"
    " LEFT JOIN TRADUCAO_FALHAS P ON T.CODIGO_IDIOMA IS NULL"
    " AND P.CODIGO_FALHA_SCANNER = F.CODIGO_FALHA_SCANNER"
    " AND P.CODIGO_GRUPO_FALHAS = F.CODIGO_GRUPO_FALHAS AND P.CODIGO_IDIOMA = 1"
    " LEFT JOIN INFO_FALHAS I ON I.rowid = (SELECT J.rowid FROM INFO_FALHAS J WHERE J.ID_GRUPO_INFO = ?"
    " AND J.CODIGO_FALHA_SCANNER = F.CODIGO_FALHA_SCANNER ORDER BY J.rowid LIMIT 1)"
    " WHERE F.CODIGO_GRUPO_FALHAS IN (?, ?) AND (T.CODIGO_IDIOMA IS NOT NULL OR P.CODIGO_IDIOMA IS NOT NULL)"
    " ORDER BY F.CODIGO_GRUPO_FALHAS, F.CODIGO_FALHA_PC, F.rowid");
// NAME_ORDER is not a collation built into SQLite, so the connection must have it registered
// before this statement can run.
const QString RepairInfoSql::Sintomas =
    QStringLiteral("SELECT TITULO_SINTOMA, TEXTO_SINTOMA FROM SINTOMAS WHERE ID_GRUPO_SINTOMAS = ?"
                   " ORDER BY TITULO_SINTOMA COLLATE NAME_ORDER, rowid");
const QString RepairInfoSql::Verificacoes = QStringLiteral(
    "SELECT CODIGO_VERIFICACAO, TITULO_VERIFICACAO, TEXTO_VERIFICACAO, ARQUIVO_VERIFICACAO,"
    " ARQUIVO_VIDEO_VERIFICACAO, TEXTO_VIDEO_VERIFICACAO FROM VERIFICACOES WHERE ID_GRUPO_VERIFICACOES = ?"
    " ORDER BY TITULO_VERIFICACAO COLLATE NAME_ORDER, rowid");
const QString RepairInfoSql::SinaisVerificacao =
    QStringLiteral("SELECT TEXTO_SINAL_VERIFICACAO, ARQUIVO_SINAL_VERIFICACAO FROM VERIFICACOES_SINAIS"
                   " WHERE ID_GRUPO_VERIFICACOES = ? AND CODIGO_VERIFICACAO = ? ORDER BY rowid");
const QString RepairInfoSql::Terminais = QStringLiteral(
    "SELECT CODIGO_TERMINAL, TITULO_TERMINAL, TEXTO_TERMINAL, ARQUIVO_SINAL_TERMINAL FROM TERMINAIS_SINAIS"
    " WHERE ID_GRUPO_TERMINAIS = ? ORDER BY rowid");

namespace {

QString text(const QuerySlot& slot, const char* column)
{
    return slot.FieldByName(QLatin1String(column)).AsString();
}

} // namespace

// The parameters come as model, system but are bound as system, model, the order of the
// placeholders. Only one association row is read.
FaultGroups readFaultGroups(TvBdDezo& db, int model, int system)
{
    db.ExecutaSql(&db.ibqAux, RepairInfoSql::Associacao, {system, model});
    FaultGroups groups;
    if (!db.ibqAux.IsEmpty()) {
        groups.group = db.ibqAux.FieldByName(QStringLiteral("CODIGO_GRUPO_FALHAS")).AsInteger();
        groups.generic = db.ibqAux.FieldByName(QStringLiteral("USA_FALHAS_GENERICAS")).AsInteger();
    }
    return groups;
}

int catalogueLanguageCode(const QString& language)
{
    // The whole string is compared in any letter case: "es" gives 2, while "es-AR" falls through
    // to 1.
    if (language.compare(QLatin1String("ES"), Qt::CaseInsensitive) == 0)
        return 2;
    if (language.compare(QLatin1String("EN"), Qt::CaseInsensitive) == 0)
        return 3;
    // This is also the code that the Falhas statement hard-wires for its fallback title.
    return 1;
}

// The statement joins the title in languageCode and looks for the Portuguese row only where that
// join found none; a fault with neither is left out. The fallback depends on the row being absent,
// so a translation row whose title is NULL keeps it and does not borrow the Portuguese one.
TListaFalhas readFaults(TvBdDezo& db, const TSelecao& selection, int languageCode)
{
    // The groups are returned by value, so they survive the reuse of ibqAux by the next query.
    const FaultGroups groups = readFaultGroups(db, selection.Modelo.Codigo, selection.Sistema.Codigo);
    // The language and information group come first because their placeholders stand in the joins,
    // ahead of the WHERE clause. IN tests membership, so equal group and generic values do not
    // list a fault twice.
    db.ExecutaSql(&db.ibqAux, RepairInfoSql::Falhas,
                  {languageCode, selection.Sistema.id_grupo_info_falhas, groups.group, groups.generic});
    TListaFalhas falhas;
    falhas.reserve(db.ibqAux.RecordCount());
    forEachRow(db.ibqAux, [&falhas](const QuerySlot& row) {
        TFalha falha;
        falha.Cod = row.FieldByName(QStringLiteral("scanner")).AsInteger();
        falha.CodPC = text(row, "pc");
        falha.Titulo = text(row, "titulo");
        falha.Texto = text(row, "TEXTO_FALHA");
        falha.Imagem = text(row, "ARQUIVO_FALHA");
        falhas.append(falha);
    });
    return falhas;
}

TListaSintomas readSymptoms(TvBdDezo& db, const TSistema& system)
{
    db.ExecutaSql(&db.ibqAux, RepairInfoSql::Sintomas, {system.id_grupo_sintomas});
    TListaSintomas sintomas;
    sintomas.reserve(db.ibqAux.RecordCount());
    forEachRow(db.ibqAux, [&sintomas](const QuerySlot& row) {
        sintomas.append({text(row, "TITULO_SINTOMA"), text(row, "TEXTO_SINTOMA")});
    });
    return sintomas;
}

TListaVerificacoes readVerifications(TvBdDezo& db, const TSistema& system)
{
    db.ExecutaSql(&db.ibqAux, RepairInfoSql::Verificacoes, {system.id_grupo_verificacoes});
    TListaVerificacoes verificacoes;
    verificacoes.reserve(db.ibqAux.RecordCount());
    forEachRow(db.ibqAux, [&](const QuerySlot& row) {
        const int codigo = row.FieldByName(QStringLiteral("CODIGO_VERIFICACAO")).AsInteger();
        TVerificacao v;
        v.Titulo = text(row, "TITULO_VERIFICACAO");
        v.Texto = text(row, "TEXTO_VERIFICACAO");
        v.Imagem = text(row, "ARQUIVO_VERIFICACAO");
        v.Video = text(row, "ARQUIVO_VIDEO_VERIFICACAO");
        v.Texto_Video = text(row, "TEXTO_VIDEO_VERIFICACAO");
        // Using ibqAux2 leaves the outer rows in ibqAux undisturbed. The first value is the
        // system's code, not the id_grupo_verificacoes of the outer query, although the column is
        // named after the group; exchanging them would select other signals wherever the two
        // differ.
        db.ExecutaSql(&db.ibqAux2, RepairInfoSql::SinaisVerificacao, {system.Codigo, codigo});
        forEachRow(db.ibqAux2, [&v](const QuerySlot& signal) {
            v.Sinais.append(
                {text(signal, "TEXTO_SINAL_VERIFICACAO"), text(signal, "ARQUIVO_SINAL_VERIFICACAO")});
        });
        // Appended after the inner loop, so the stored record includes its signals; a verification
        // without signals is still listed.
        verificacoes.append(v);
    });
    return verificacoes;
}

TListaTerminais readTerminals(TvBdDezo& db, const TSistema& system)
{
    db.ExecutaSql(&db.ibqAux, RepairInfoSql::Terminais, {system.id_grupo_terminais_sinais});
    TListaTerminais terminais;
    terminais.reserve(db.ibqAux.RecordCount());
    forEachRow(db.ibqAux, [&terminais](const QuerySlot& row) {
        TTerminalUCE t;
        t.Pino = text(row, "CODIGO_TERMINAL");
        t.Descricao = text(row, "TITULO_TERMINAL");
        // TEXTO_TERMINAL explains the signal and goes with its file; the terminal's own
        // description is the title column.
        t.Sinal = {text(row, "TEXTO_TERMINAL"), text(row, "ARQUIVO_SINAL_TERMINAL")};
        terminais.append(t);
    });
    return terminais;
}

} // namespace trevik
