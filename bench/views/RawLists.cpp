/*
 * Reads the lists of a selection through the SQLite C API. Each list method gets its statement
 * from bound(), which prepares it on first use and reuses it afterwards, and copies the rows into
 * records before returning. The statements belong to the object but the connection does not, so
 * the object must be destroyed before the connection closes. There is one statement per SQL text,
 * so a query must not be started again while its rows are still being read.
 */
#include "RawLists.h"

#include "selection/TSelecao.h"
#include "views/RepairInfoLists.h"

#include <sqlite3.h>
#include <stdexcept>

namespace trevik::bench {

namespace {
QString text(sqlite3_stmt* s, int column)
{
    // The text is fetched before its length, so that the byte count is that of the UTF-8 form.
    // NULL gives a null QString.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return bytes ? QString::fromUtf8(bytes, sqlite3_column_bytes(s, column)) : QString();
}
} // namespace

RawLists::~RawLists()
{
    for (sqlite3_stmt* s : std::as_const(m_prepared))
        sqlite3_finalize(s);
}

sqlite3_stmt* RawLists::bound(const QString& sql, const QVariantList& values)
{
    // A new key starts as null, and a failed prepare leaves it null, so the next call tries again.
    sqlite3_stmt*& s = m_prepared[sql];
    if (!s) {
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &s,
                               nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
    }
    // SQLite refuses new values on a statement that is still being stepped, hence the reset first.
    // Parameters count from 1: values.at(0) goes to parameter 1.
    sqlite3_reset(s);
    for (int i = 0; i < values.size(); ++i)
        sqlite3_bind_int64(s, i + 1, values.at(i).toLongLong());
    return s;
}

TListaFalhas RawLists::falhas(const TSelecao& sel, int idioma)
{
    sqlite3_stmt* a = bound(RepairInfoSql::Associacao, {sel.Sistema.Codigo, sel.Modelo.Codigo});
    // Without an association row both stay 0, and the fault query still runs with them.
    int g = 0, u = 0;
    if (sqlite3_step(a) == SQLITE_ROW) {
        g = sqlite3_column_int(a, 0);
        u = sqlite3_column_int(a, 1);
    }
    TListaFalhas list;
    sqlite3_stmt* f = bound(RepairInfoSql::Falhas, {idioma, sel.Sistema.id_grupo_info_falhas, g, u});
    while (sqlite3_step(f) == SQLITE_ROW)
        list.append({sqlite3_column_int(f, 1), text(f, 2), text(f, 4), text(f, 5), text(f, 6)});
    return list;
}

TListaVerificacoes RawLists::verificacoes(const TSelecao& sel)
{
    TListaVerificacoes list;
    sqlite3_stmt* v = bound(RepairInfoSql::Verificacoes, {sel.Sistema.id_grupo_verificacoes});
    while (sqlite3_step(v) == SQLITE_ROW) {
        TVerificacao r{text(v, 1), text(v, 2), text(v, 3), text(v, 4), text(v, 5), {}};
        // The signals have their own statement, so stepping it leaves v on its current row.
        sqlite3_stmt* s =
            bound(RepairInfoSql::SinaisVerificacao, {sel.Sistema.Codigo, sqlite3_column_int(v, 0)});
        while (sqlite3_step(s) == SQLITE_ROW)
            r.Sinais.append({text(s, 0), text(s, 1)});
        list.append(r);
    }
    return list;
}

TListaTerminais RawLists::terminais(const TSelecao& sel)
{
    TListaTerminais list;
    sqlite3_stmt* t = bound(RepairInfoSql::Terminais, {sel.Sistema.id_grupo_terminais_sinais});
    while (sqlite3_step(t) == SQLITE_ROW)
        list.append({text(t, 0), text(t, 1), {text(t, 2), text(t, 3)}});
    return list;
}

TListaSintomas RawLists::sintomas(const TSelecao& sel)
{
    TListaSintomas list;
    sqlite3_stmt* t = bound(RepairInfoSql::Sintomas, {sel.Sistema.id_grupo_sintomas});
    while (sqlite3_step(t) == SQLITE_ROW)
        list.append({text(t, 0), text(t, 1)});
    return list;
}

} // namespace trevik::bench
