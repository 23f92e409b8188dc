/*
 * Runs a fixed list of queries over the catalogue and turns each file name found into a
 * MediaReference with its path, kind, caption and origin. The queries share one column layout, so
 * a single loop in list() serves them all, and the folder and label of each Source pick how the
 * path is built. The result keeps repeats and names that leave the media folder.
 * leavesMediaFolder() is the separate test for the latter, to be applied by the caller before it
 * follows a path.
 */
#include "lib/CatalogueMediaReferences.h"

#include "catalogue/SqliteStatement.h"
#include "lib/FaultDrawingCaptions.h"
#include "views/MediaPaths.h"

#include <QStringList>
#include <optional>
#include <sqlite3.h>

namespace trevik {
namespace {

// A query yielding (group, file name, caption) for one media folder and kind.
struct Source
{
    MediaFolder folder;
    const char* kind;
    // More than text for reports: list() finds the generic location pictures by the LOCAL_CONECT
    // ending.
    const char* label;
    // The fault query adds the scanner code as a fourth column.
    const char* sql;
};

// list() recognises the fault source by comparing this pointer, not the characters, so the
// kSources entry must use the constant itself; an equal literal might not match.
const char* const kFaultDrawings = "INFO_FALHAS.ARQUIVO_FALHA";

// The order of the entries is the order of the result. Queries that select 0 as the group are for
// adapters and generic location pictures, whose path functions take no group. The
// VERIFICACOES_SINAIS entry uses two different keys: with CODIGO_SISTEMA 5 and
// ID_GRUPO_TERMINAIS_SINAIS 8, it reads the signals stored under 5 but yields 8 as the group for
// the path.
const Source kSources[] = {
    {MediaFolder::Caracteristicas, "location", "CARACTERISTICAS.ARQUIVO_CARAC1",
     "SELECT ID_CARACTERISTICA, ARQUIVO_CARAC1, 'Localização do conector' FROM CARACTERISTICAS"},
    {MediaFolder::Caracteristicas, "location", "CARACTERISTICAS.ARQUIVO_CARAC2",
     "SELECT ID_CARACTERISTICA, ARQUIVO_CARAC2, 'Conectores' FROM CARACTERISTICAS"},
    {MediaFolder::Componentes, "photo", "COMPONENTES.ARQUIVO_IMAGEM_COMPONENTE",
     "SELECT ID_GRUPO_COMPONENTES, ARQUIVO_IMAGEM_COMPONENTE, TITULO_COMPONENTE FROM COMPONENTES"},
    {MediaFolder::Componentes, "video", "COMPONENTES.ARQUIVO_VIDEO_COMPONENTE",
     "SELECT ID_GRUPO_COMPONENTES, ARQUIVO_VIDEO_COMPONENTE, TITULO_COMPONENTE FROM COMPONENTES"},
    {MediaFolder::Componentes, "trace", "COMPONENTES.ARQUIVO_SINAL_COMPONENTE",
     "SELECT ID_GRUPO_COMPONENTES, ARQUIVO_SINAL_COMPONENTE, TITULO_COMPONENTE FROM COMPONENTES"},
    {MediaFolder::Componentes, "drawing", "COMPONENTES.ARQUIVO_VERIF_COMPONENTE",
     "SELECT ID_GRUPO_COMPONENTES, ARQUIVO_VERIF_COMPONENTE, TITULO_COMPONENTE FROM COMPONENTES"},
    {MediaFolder::EsquemaEletrico, "wiring", "ESQUEMA_ELETRICO.ARQUIVO_ESQ_ELETRICO",
     "SELECT CODIGO_GRUPO, ARQUIVO_ESQ_ELETRICO, 'Esquema elétrico ' || ARQUIVO_ESQ_ELETRICO FROM "
     "ESQUEMA_ELETRICO"},
    // The caption's fault comes from FaultDrawingCaptions; the fallback names the scanner code.
    {MediaFolder::Falhas, "drawing", kFaultDrawings,
     "SELECT ID_GRUPO_INFO, ARQUIVO_FALHA, 'Falha ' || CODIGO_FALHA_SCANNER, CODIGO_FALHA_SCANNER FROM INFO_FALHAS"
     " WHERE ID_GRUPO_INFO IS NOT NULL"},
    // Verification signals are keyed by the system's code and kept under its terminal-signal group.
    // The distinct groups first: the associations repeat them once per model.
    {MediaFolder::SinaisVerificacao, "trace", "VERIFICACOES_SINAIS.ARQUIVO_SINAL_VERIFICACAO",
     "WITH a AS MATERIALIZED (SELECT DISTINCT ID_GRUPO_TERMINAIS_SINAIS, ID_GRUPO_VERIFICACOES, CODIGO_SISTEMA"
     " FROM ASSOCIACAO_MODELO_GRUPOS WHERE ID_GRUPO_VERIFICACOES > 0)"
     " SELECT DISTINCT a.ID_GRUPO_TERMINAIS_SINAIS, s.ARQUIVO_SINAL_VERIFICACAO, v.TITULO_VERIFICACAO"
     " FROM a JOIN VERIFICACOES v ON v.ID_GRUPO_VERIFICACOES = a.ID_GRUPO_VERIFICACOES"
     " JOIN VERIFICACOES_SINAIS s ON s.ID_GRUPO_VERIFICACOES = a.CODIGO_SISTEMA"
     " AND s.CODIGO_VERIFICACAO = v.CODIGO_VERIFICACAO"},
    {MediaFolder::Verificacoes, "drawing", "VERIFICACOES.ARQUIVO_VERIFICACAO",
     "SELECT ID_GRUPO_VERIFICACOES, ARQUIVO_VERIFICACAO, TITULO_VERIFICACAO FROM VERIFICACOES"},
    {MediaFolder::Verificacoes, "video", "VERIFICACOES.ARQUIVO_VIDEO_VERIFICACAO",
     "SELECT ID_GRUPO_VERIFICACOES, ARQUIVO_VIDEO_VERIFICACAO, TITULO_VERIFICACAO FROM VERIFICACOES"},
    {MediaFolder::TerminaisUCE, "trace", "TERMINAIS_SINAIS.ARQUIVO_SINAL_TERMINAL",
     "SELECT ID_GRUPO_TERMINAIS, ARQUIVO_SINAL_TERMINAL, 'Terminal ' || CODIGO_TERMINAL || ' - ' || "
     "TITULO_TERMINAL"
     " FROM TERMINAIS_SINAIS"},
    {MediaFolder::Adaptadores, "adapter", "ADAPTADORES.ARQUIVO_ADAPTADOR",
     "SELECT 0, ARQUIVO_ADAPTADOR, TRIM(NOME_ADAPTADOR) FROM ADAPTADORES"},
    // The generic location picture stands in where the characteristics name no location file.
    {MediaFolder::Caracteristicas, "location", "ASSOCIACAO_MODELO_GRUPOS.LOCAL_CONECT",
     "SELECT DISTINCT 0, a.LOCAL_CONECT, 'Local do conector ' || a.LOCAL_CONECT FROM "
     "ASSOCIACAO_MODELO_GRUPOS a"
     " LEFT JOIN CARACTERISTICAS c ON c.ID_CARACTERISTICA = a.ID_CARACTERISTICA"
     " WHERE COALESCE(a.LOCAL_CONECT, '') NOT IN ('', '--') AND COALESCE(c.ARQUIVO_CARAC1, '') = ''"},
};

QString text(const SqliteStatement& statement, int column)
{
    return QString::fromUtf8(statement.columnBytes(column));
}

} // namespace

bool CatalogueMediaReferences::leavesMediaFolder(const QString& catalogueName)
{
    const QString name = catalogueName.trimmed();
    // Catches /x, \x and a drive such as C:x, with or without a slash after the colon.
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')) ||
        (name.size() >= 2 && name.at(1) == QLatin1Char(':')))
        return true;
    // Whole components are compared, so sub\..\a.jpg is caught and a..b.jpg is not. A ".." counts
    // even where the path would end up inside the folder again.
    return QString(name)
        .replace(QLatin1Char('\\'), QLatin1Char('/'))
        .split(QLatin1Char('/'))
        .contains(QStringLiteral(".."));
}

std::vector<MediaReference> CatalogueMediaReferences::list(sqlite3* db, const QString& programFolder)
{
    std::vector<MediaReference> references;
    // Filled when the loop reaches the fault source, so the captions are set up once and not for
    // each row.
    std::optional<FaultDrawingCaptions> faultCaptions;
    for (const Source& source : kSources) {
        const bool faultDrawings = source.label == kFaultDrawings;
        if (faultDrawings)
            faultCaptions.emplace(db);
        SqliteStatement statement(db, QString::fromUtf8(source.sql));
        statement.bind({});
        while (statement.step()) {
            const QString name = text(statement, 1);
            // A blank name means that the row names no file. The trimmed text serves this test
            // only; the name goes on as stored.
            if (name.trimmed().isEmpty())
                continue;
            QString path;
            if (source.folder == MediaFolder::Adaptadores)
                path = AdapterPath(programFolder, name);
            else if (QString::fromLatin1(source.label).endsWith(QLatin1String("LOCAL_CONECT")))
                path = GenericLocationPath(programFolder, name);
            else
                path = MediaPath(programFolder, source.folder, statement.columnInt64(0), name);
            QString caption;
            // The fourth column exists only in the fault query, so faultDrawings has to be tested
            // first. A NULL code leaves nothing to look up, and the caption stays null.
            if (faultDrawings && statement.columnType(3) != SQLITE_NULL)
                caption = faultCaptions->caption(statement.columnInt64(0), statement.columnInt64(3));
            // A null caption, the state for the sources other than the fault drawings, falls back
            // to the query's own. One that is empty but not null would stay.
            if (caption.isNull())
                caption = text(statement, 2);
            // simplified() turns line breaks and runs of spaces into single spaces, which keeps a
            // caption on one line.
            references.push_back({name, path, QString::fromLatin1(source.kind), caption.simplified(),
                                  QString::fromLatin1(source.label)});
        }
    }
    return references;
}

} // namespace trevik
