/*
 * Opens a program folder's catalogue and gathers what is wrong with it as lines of text. The check
 * runs in three stages that append to one list: schema, association rows, then media files. A gap
 * in the schema ends it there, because the later stages query those tables and columns by name. A
 * CatalogueError thrown on the way becomes the last line, so the caller gets a list rather than
 * that exception. An empty list means that no stage found a problem.
 */
#include "lib/CatalogueChecker.h"

#include "app/ProgramPaths.h"
#include "catalogue/CatalogueError.h"
#include "lib/CatalogueMediaReferences.h"
#include "catalogue/CatalogueOpener.h"
#include "catalogue/CatalogueSchema.h"
#include "catalogue/SqliteStatement.h"
#include "views/MediaPaths.h"

#include <QSet>

namespace trevik {
namespace {

// Association columns and the rows they must lead to.
struct Reference
{
    const char* column;
    const char* table;
    const char* key;
};

// An association row with ID_GRUPO_EE 7, for instance, needs at least one ESQUEMA_ELETRICO row
// whose CODIGO_GRUPO is 7. Both FALHAS entries look up the same key, from two different
// association columns.
const Reference kAssociationReferences[] = {
    {"CODIGO_MODELO", "MODELOS", "CODIGO_MODELO"},
    {"CODIGO_SISTEMA", "SISTEMAS", "CODIGO_SISTEMA"},
    {"ID_CARACTERISTICA", "CARACTERISTICAS", "ID_CARACTERISTICA"},
    {"ID_GRUPO_COMPONENTES", "COMPONENTES", "ID_GRUPO_COMPONENTES"},
    {"ID_GRUPO_EE", "ESQUEMA_ELETRICO", "CODIGO_GRUPO"},
    {"ID_GRUPO_INFO_FALHAS", "INFO_FALHAS", "ID_GRUPO_INFO"},
    {"CODIGO_GRUPO_FALHAS", "FALHAS", "CODIGO_GRUPO_FALHAS"},
    {"USA_FALHAS_GENERICAS", "FALHAS", "CODIGO_GRUPO_FALHAS"},
    {"ID_GRUPO_SINTOMAS", "SINTOMAS", "ID_GRUPO_SINTOMAS"},
    {"ID_GRUPO_TERMINAIS_SINAIS", "TERMINAIS_SINAIS", "ID_GRUPO_TERMINAIS"},
    {"ID_GRUPO_VERIFICACOES", "VERIFICACOES", "ID_GRUPO_VERIFICACOES"},
    {"CODIGO_GRUPO_PARAMETROS", "PARAMETROS_POR_GRUPO", "CODIGO_GRUPO_PARAMETROS"},
    {"CODIGO_GRUPO_VISUALGRAPH", "VISUALGRAPH", "CODIGO_GRUPO_VISUALGRAPH"},
    {"CODIGO_GRUPO_ATUADORES", "ASSOCIACAO_GRUPO_ATUADORES", "CODIGO_GRUPO_ATUADORES"},
    {"CODIGO_GRUPO_AJUSTES", "ASSOCIACAO_GRUPO_AJUSTES", "CODIGO_GRUPO_AJUSTES"},
    {"CODIGO_FLX", "INFO_FLX", "CODIGO_FLX"},
};

// Runs one query per reference, and each row that comes back is a link that leads nowhere. The > 0
// test leaves out NULL, 0 and negative identifiers, so these count as no group at all and are not
// reported.
void checkAssociations(sqlite3* db, QStringList& problems)
{
    for (const Reference& reference : kAssociationReferences) {
        // Only fixed identifiers are joined into these statements.
        const QString sql =
            QStringLiteral("SELECT a.CODIGO_MODELO, a.CODIGO_SISTEMA, a.%1 FROM ASSOCIACAO_MODELO_GRUPOS a"
                           " WHERE a.%1 > 0 AND NOT EXISTS (SELECT 1 FROM %2 t WHERE t.%3 = a.%1)")
                .arg(QString::fromLatin1(reference.column), QString::fromLatin1(reference.table),
                     QString::fromLatin1(reference.key));
        SqliteStatement statement(db, sql);
        statement.bind({});
        while (statement.step()) {
            problems.append(QStringLiteral("model %1, system %2: %3 %4 has no rows in %5")
                                .arg(statement.columnInt64(0))
                                .arg(statement.columnInt64(1))
                                .arg(QString::fromLatin1(reference.column))
                                .arg(statement.columnInt64(2))
                                .arg(QString::fromLatin1(reference.table)));
        }
    }
}

void checkMedia(sqlite3* db, const ProgramPaths& paths, QStringList& problems)
{
    // Holds whole report lines, so a file named by many rows of one column is reported once, while
    // the same file named from another column gets a line of its own.
    QSet<QString> reported;
    for (const MediaReference& media : CatalogueMediaReferences::list(db, paths.programFolder())) {
        QString problem;
        FileMiss miss = FileMiss::NotFound;
        // The name is judged before the path is resolved, so one that climbs out is reported as
        // such whether or not a file exists there. The value of miss matters only once resolving
        // has failed.
        if (CatalogueMediaReferences::leavesMediaFolder(media.catalogueName)) {
            problem = QStringLiteral("%1 \"%2\" names a file outside the media folder")
                          .arg(media.source, media.catalogueName);
        } else if (!resolveMediaFile(paths.mediaFolder(), media.path, &miss)) {
            // Drops the program folder from the front so that the line shows a relative path; this
            // counts on media.path beginning with that folder. With /srv/t/ (7 characters),
            // /srv/t/m/a.jpg becomes m/a.jpg.
            const QString file =
                media.path.mid(paths.programFolder().size()).replace(QLatin1Char('\\'), QLatin1Char('/'));
            const QString what = QStringLiteral(" (%1 \"%2\")").arg(media.source, media.catalogueName);
            switch (miss) {
            case FileMiss::LeavesFolder:
                problem =
                    QStringLiteral("media file %1 is a link that leads outside the media folder").arg(file);
                break;
            case FileMiss::NotRegularFile:
                problem = QStringLiteral("media file %1 is not a regular file").arg(file);
                break;
            case FileMiss::NotFound:
                problem = QStringLiteral("missing media file %1").arg(file);
                break;
            }
            problem += what;
        }
        if (!problem.isEmpty() && !reported.contains(problem)) {
            reported.insert(problem);
            problems.append(problem);
        }
    }
}

} // namespace

QStringList CatalogueChecker::check(const QString& programFolder)
{
    const ProgramPaths paths(programFolder);
    QStringList problems;
    try {
        SqliteDatabase db =
            CatalogueOpener::openExclusive(paths.catalogueFile(), CatalogueOpener::Verify::Nothing);
        for (const QString& item : CatalogueSchema::missingItems(db.handle()))
            problems.append(QStringLiteral("missing %1").arg(item));
        if (!problems.isEmpty())
            return problems;
        checkAssociations(db.handle(), problems);
        checkMedia(db.handle(), paths, problems);
    } catch (const CatalogueError& error) {
        // Problems found before the error stay in the list ahead of it.
        problems.append(error.message());
    }
    return problems;
}

} // namespace trevik
