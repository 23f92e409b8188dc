#pragma once

#include "app/InformationRecords.h"

#include <QHash>
#include <QString>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace trevik {
class TSelecao;
}

namespace trevik::bench {

// The statements of the list options run straight on SQLite: each prepared once, then bound, stepped and
// its columns read by index into the same records.
class RawLists
{
public:
    explicit RawLists(sqlite3* db) : m_db(db) {}
    ~RawLists();
    RawLists(const RawLists&) = delete;
    RawLists& operator=(const RawLists&) = delete;

    TListaFalhas falhas(const TSelecao& s, int idioma);
    TListaVerificacoes verificacoes(const TSelecao& s);
    TListaTerminais terminais(const TSelecao& s);
    TListaSintomas sintomas(const TSelecao& s);

private:
    sqlite3_stmt* bound(const QString& sql, const QVariantList& values);
    sqlite3* m_db;
    QHash<QString, sqlite3_stmt*> m_prepared;
};

} // namespace trevik::bench
