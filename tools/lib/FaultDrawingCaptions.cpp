#include "lib/FaultDrawingCaptions.h"

#include "catalogue/SqliteStatement.h"

#include <sqlite3.h>

#include <QSet>
#include <algorithm>

namespace trevik {
namespace {

// A fault's PC code and the row that holds it; rows of one fault are met in the index's order.
struct PcCode
{
    QByteArray text; // UTF-8, compared as SQL compares text
    bool null = false;
    qint64 row = 0;
    bool taken = false; // its caption is made: a later title of the fault is not the first

    // SQL orders a missing code first, then by its text (binary), then by row.
    bool before(const PcCode& other) const
    {
        if (null != other.null)
            return null;
        if (text != other.text)
            return text < other.text;
        return row < other.row;
    }
};

} // namespace

const QString FaultDrawingCaptionsSql::Associacao = QStringLiteral(
    "SELECT ID_GRUPO_INFO_FALHAS, CODIGO_GRUPO_FALHAS, USA_FALHAS_GENERICAS FROM ASSOCIACAO_MODELO_GRUPOS"
    " WHERE ID_GRUPO_INFO_FALHAS IS NOT NULL ORDER BY rowid");
const QString FaultDrawingCaptionsSql::Falhas =
    QStringLiteral("SELECT CODIGO_GRUPO_FALHAS, CODIGO_FALHA_SCANNER, CODIGO_FALHA_PC, rowid"
                   " FROM FALHAS WHERE CODIGO_FALHA_SCANNER IS NOT NULL");
const QString FaultDrawingCaptionsSql::TraducaoFalhas =
    QStringLiteral("SELECT CODIGO_GRUPO_FALHAS, CODIGO_FALHA_SCANNER, TITULO_FALHA"
                   " FROM TRADUCAO_FALHAS WHERE CODIGO_IDIOMA = 1 ORDER BY rowid");

FaultDrawingCaptions::FaultDrawingCaptions(sqlite3* db)
{
    SqliteStatement groups(db, FaultDrawingCaptionsSql::Associacao);
    groups.bind({});
    while (groups.step()) {
        QList<qint64> pair;
        for (int column : {1, 2}) {
            if (groups.columnType(column) != SQLITE_NULL && !pair.contains(groups.columnInt64(column)))
                pair.append(groups.columnInt64(column));
        }
        std::sort(pair.begin(), pair.end());
        QList<qint64>& list = m_faultGroups[groups.columnInt64(0)];
        for (qint64 group : pair) {
            if (!list.contains(group))
                list.append(group);
        }
    }

    QSet<qint64> wanted;
    for (const QList<qint64>& list : std::as_const(m_faultGroups))
        wanted.unite(QSet<qint64>(list.cbegin(), list.cend()));

    // Of two rows for one fault, the one a look-up by the fault-group index meets first wins: the
    // lower PC code, then the older row. Plain scans: a join here costs a look-up per fault.
    QHash<QPair<qint64, qint64>, PcCode> pcCodes;
    SqliteStatement faults(db, FaultDrawingCaptionsSql::Falhas);
    faults.bind({});
    while (faults.step()) {
        if (!wanted.contains(faults.columnInt64(0)))
            continue;
        const bool null = faults.columnType(2) == SQLITE_NULL;
        const PcCode code{null ? QByteArray() : faults.columnBytes(2).toByteArray(), null, faults.columnInt64(3)};
        const QPair<qint64, qint64> key(faults.columnInt64(0), faults.columnInt64(1));
        const auto at = pcCodes.find(key);
        if (at == pcCodes.end())
            pcCodes.insert(key, code);
        else if (code.before(*at))
            *at = code;
    }

    SqliteStatement titles(db, FaultDrawingCaptionsSql::TraducaoFalhas);
    titles.bind({});
    while (titles.step()) {
        const QPair<qint64, qint64> key(titles.columnInt64(0), titles.columnInt64(1));
        const auto code = pcCodes.find(key);
        if (code == pcCodes.end() || code->taken)
            continue;
        code->taken = true;
        // The catalogue's text of "code || ' ' || title": nothing when either is missing.
        m_captions.insert(key, code->null || titles.columnType(2) == SQLITE_NULL
                                   ? QString()
                                   : QString::fromUtf8(code->text) + QLatin1Char(' ') +
                                         QString::fromUtf8(titles.columnBytes(2)));
    }
}

QString FaultDrawingCaptions::caption(qint64 descriptionGroup, qint64 scannerCode) const
{
    const auto groups = m_faultGroups.constFind(descriptionGroup);
    if (groups == m_faultGroups.cend())
        return {};
    for (qint64 group : *groups) {
        const auto found = m_captions.constFind({group, scannerCode});
        if (found != m_captions.cend())
            return *found;
    }
    return {};
}

} // namespace trevik
