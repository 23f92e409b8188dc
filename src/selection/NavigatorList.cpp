/*
 * Fills the three selection lists by running one statement on the shared query slot ibqAux and
 * copying its rows into memory. Each list starts with two fixed entries, and from then on one
 * entry and one code (or system row) are appended per row, so the same index serves both
 * containers. Makes and models keep the order of their statement, while systems are reordered here
 * after reading. The slot is closed before a list is returned, since the next read uses it again.
 */
#include "selection/NavigatorList.h"

#include "catalogue/TvBdDezo.h"
#include "catalogue/UsableRows.h"
#include "selection/SystemEntryText.h"
#include "ui/LanguageDispatcher.h"
#include "ui/ScreenText.h"

#include <algorithm>
#include <numeric>

namespace trevik {
namespace {

// The column is qualified only when a table alias is given: filterLine("S", false) yields
// "S.LIBERADO = 'S'", where the second S is the stored flag value and not the alias. An empty
// table yields the bare column name.
QString filterLine(const QString& table, bool homologation)
{
    return QStringLiteral("%1%2 = 'S'")
        .arg(table.isEmpty() ? QString() : table + QLatin1Char('.'),
             homologation ? QStringLiteral("SIS_EM_DESENV") : QStringLiteral("LIBERADO"));
}

// Only the filter is inserted as text. The "?" stays in the statement for the make code, which is
// bound when it runs. The connection that runs it has to know the collation NAME_ORDER.
QString modelsQuery(bool homologation)
{
    return QStringLiteral("SELECT * FROM MODELOS WHERE CODIGO_MONTADORA = ? AND %1 "
                          "ORDER BY NOME_MODELO COLLATE NAME_ORDER")
        .arg(filterLine(QString(), homologation));
}

// As stored: the list puts them in the user's order by what it shows (sortSystems).
QString systemsQuery(bool homologation)
{
    // Both joined tables have a CODIGO_SISTEMA, so the columns are qualified. Ordering by A.rowid
    // gives the rows a defined sequence, which the stable sort in sortSystems later keeps for
    // entries that compare equal.
    return QStringLiteral(
               "SELECT A.CODIGO_MODELO, A.CODIGO_SISTEMA, A.ANO_DE, A.ANO_ATE, A.ID_CARACTERISTICA,"
               " A.ID_GRUPO_COMPONENTES, A.ID_GRUPO_EE, A.ID_GRUPO_INFO_FALHAS, A.CODIGO_GRUPO_FALHAS,"
               " A.ID_GRUPO_SINTOMAS, A.ID_GRUPO_TERMINAIS_SINAIS, A.CODIGO_GRUPO_PARAMETROS,"
               " A.CODIGO_GRUPO_VISUALGRAPH, A.CODIGO_GRUPO_ATUADORES, A.CODIGO_GRUPO_AJUSTES,"
               " A.ID_GRUPO_VERIFICACOES, A.LOCAL_CONECT, A.CODIGO_MODELO_DEZO,"
               " S.NOME_SISTEMA, S.LIBERADO, S.SIS_EM_DESENV"
               " FROM SISTEMAS S INNER JOIN ASSOCIACAO_MODELO_GRUPOS A ON S.CODIGO_SISTEMA = A.CODIGO_SISTEMA"
               " WHERE A.CODIGO_MODELO = ? AND %1"
               " ORDER BY A.rowid")
        .arg(filterLine(QStringLiteral("S"), homologation));
}

} // namespace

const QString NavigatorSql::MontadorasEmDesenvolvimento = QStringLiteral(
    "SELECT * FROM MONTADORAS WHERE SIS_EM_DESENV = 'S' ORDER BY NOME_MONTADORA COLLATE NAME_ORDER");
// The company's makes as a sub-query: a company without makes gives an empty list, not a broken statement.
const QString NavigatorSql::MontadorasLiberadas =
    QStringLiteral("SELECT * FROM MONTADORAS WHERE LIBERADO = 'S' AND CODIGO_MONTADORA IN "
                   "(SELECT id_montadora FROM assoc_empresa_montadora WHERE id_empresa = ?) "
                   "ORDER BY NOME_MONTADORA COLLATE NAME_ORDER");
// These four are built by function calls while the program's static objects are initialised, so a
// static object in another source file must not read them from its own constructor.
const QString NavigatorSql::ModelosEmDesenvolvimento = modelsQuery(true);
const QString NavigatorSql::ModelosLiberados = modelsQuery(false);
const QString NavigatorSql::SistemasEmDesenvolvimento = systemsQuery(true);
const QString NavigatorSql::SistemasLiberados = systemsQuery(false);

namespace {

// Gives the fixed entries their placeholders, so that index 2 is the first catalogue entry in
// every container in use. A systems list gets two default rows, whose id_sistema is -1, and leaves
// codes empty; the other kinds fill codes and leave systems empty.
NavigatorList startList(TTipoLista kind, const QString& voltar)
{
    NavigatorList list;
    list.kind = kind;
    list.entries = {voltar.toUpper(), QString()};
    if (kind == TTipoLista::Sistema)
        list.systems.resize(2);
    else
        list.codes = {-1, -1};
    return list;
}

void addNamedRows(QuerySlot& slot, const QString& nameColumn, const QString& codeColumn, NavigatorList& list)
{
    forEachUsableRow(slot, [&](const QuerySlot& row) {
        // The code is read before anything is appended: if the conversion throws, entries and
        // codes still have the same length.
        const int code = row.FieldByName(codeColumn).AsInteger();
        list.entries << screenText(row.FieldByName(nameColumn).AsString()).toUpper();
        list.codes << code;
    });
    slot.Close();
}

// Columns are looked up by name, so their order in systemsQuery does not matter, but each name
// used here must be among its selected columns.
TSistemaRec systemRow(const QuerySlot& slot)
{
    const auto number = [&](const char* column) {
        return slot.FieldByName(QLatin1String(column)).AsInteger();
    };
    TSistemaRec row;
    row.id_sistema = number("CODIGO_SISTEMA");
    row.id_caracteristica = number("ID_CARACTERISTICA");
    row.id_grupo_componentes = number("ID_GRUPO_COMPONENTES");
    row.id_grupo_ee = number("ID_GRUPO_EE");
    row.id_grupo_info_falhas = number("ID_GRUPO_INFO_FALHAS");
    row.id_grupo_sintomas = number("ID_GRUPO_SINTOMAS");
    row.id_grupo_terminais_sinais = number("ID_GRUPO_TERMINAIS_SINAIS");
    row.id_grupo_verificacoes = number("ID_GRUPO_VERIFICACOES");
    row.codigo_grupo_parametros = number("CODIGO_GRUPO_PARAMETROS");
    row.codigo_grupo_visualgraph = number("CODIGO_GRUPO_VISUALGRAPH");
    row.codigo_grupo_atuadores = number("CODIGO_GRUPO_ATUADORES");
    row.codigo_grupo_ajustes = number("CODIGO_GRUPO_AJUSTES");
    row.codigo_grupo_falhas = number("CODIGO_GRUPO_FALHAS");
    row.local_conect = slot.FieldByName(QStringLiteral("LOCAL_CONECT")).AsString();
    return row;
}

// The systems in the user's order, like the makes and models: by the name the list shows (the hidden
// "{…}" part does not count), a system fitted to several year ranges by age; equal ones as stored.
void sortSystems(NavigatorList& list, const std::vector<SystemListPlace>& places, const QString& language)
{
    // Positions are sorted instead of the entries themselves, so that one result can move both the
    // texts and the system rows. places has no element for the fixed entries: places[i] belongs to
    // entry i + 2.
    std::vector<int> order(places.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return comesBefore(places[a], places[b], language); });
    // The loop writes to slots it may still have to read, so it reads from copies. With shown
    // names B, A, C the order is 1, 0, 2: entry 2 takes the old entry 3, and entry 3 takes the old
    // entry 2, which has been overwritten by then.
    const QStringList entries = list.entries;
    const std::vector<TSistemaRec> systems = list.systems;
    for (size_t i = 0; i < order.size(); ++i) {
        const int from = NavigatorList::kFirstCatalogueEntry + order[i];
        list.entries[NavigatorList::kFirstCatalogueEntry + int(i)] = entries[from];
        list.systems[NavigatorList::kFirstCatalogueEntry + i] = systems[size_t(from)];
    }
}

} // namespace

// The search starts after the fixed entries, so looking for -1 does not find their placeholders.
// The first match wins: a system listed twice for two year ranges has one code, and the entry
// higher up in the list is returned.
int NavigatorList::indexOfCode(int code) const
{
    for (int i = kFirstCatalogueEntry; i < count(); ++i) {
        const int entryCode = kind == TTipoLista::Sistema ? systems.at(size_t(i)).id_sistema : codes.at(i);
        if (entryCode == code)
            return i;
    }
    return -1;
}

NavigatorList readMakes(TvBdDezo& db, bool homologation, const QString& voltar)
{
    NavigatorList list = startList(TTipoLista::Montadora, voltar);
    // The development statement has no "?", so it is run without a value; the released one needs
    // the company.
    if (homologation)
        db.ExecutaSql(&db.ibqAux, NavigatorSql::MontadorasEmDesenvolvimento);
    else
        db.ExecutaSql(&db.ibqAux, NavigatorSql::MontadorasLiberadas, {kCompanyMakes});
    addNamedRows(db.ibqAux, QStringLiteral("NOME_MONTADORA"), QStringLiteral("CODIGO_MONTADORA"), list);
    return list;
}

NavigatorList readModels(TvBdDezo& db, int makeCode, bool homologation, const QString& voltar)
{
    NavigatorList list = startList(TTipoLista::Modelo, voltar);
    db.ExecutaSql(&db.ibqAux,
                  homologation ? NavigatorSql::ModelosEmDesenvolvimento : NavigatorSql::ModelosLiberados,
                  {makeCode});
    addNamedRows(db.ibqAux, QStringLiteral("NOME_MODELO"), QStringLiteral("CODIGO_MODELO"), list);
    // A models list opens with its first entry, the one holding voltar, selected. Makes and
    // systems keep the default of -1.
    list.selected = 0;
    return list;
}

NavigatorList readSystems(TvBdDezo& db, int modelCode, bool homologation, const QString& voltar)
{
    return readSystems(db, modelCode, homologation, voltar, silDispatcher().language());
}

NavigatorList readSystems(TvBdDezo& db, int modelCode, bool homologation, const QString& voltar,
                          const QString& language)
{
    NavigatorList list = startList(TTipoLista::Sistema, voltar);
    db.ExecutaSql(&db.ibqAux,
                  homologation ? NavigatorSql::SistemasEmDesenvolvimento : NavigatorSql::SistemasLiberados,
                  {modelCode});
    std::vector<SystemListPlace> places;
    forEachUsableRow(db.ibqAux, [&list, &places](const QuerySlot& row) {
        // The numbers of the row are converted before any of the three containers grows, so a
        // failing conversion cannot leave entries, systems and places out of step.
        TSistemaRec system = systemRow(row);
        const QString name = row.FieldByName(QStringLiteral("NOME_SISTEMA")).AsString();
        const QString fromYear = row.FieldByName(QStringLiteral("ANO_DE")).AsString();
        list.entries << screenText(
            systemEntryText(name, fromYear, row.FieldByName(QStringLiteral("ANO_ATE")).AsString()));
        list.systems.push_back(std::move(system));
        places.push_back(systemListPlace(name, fromYear));
    });
    db.ibqAux.Close();
    // Sorting has to wait for the last row, and places must hold exactly one element per catalogue
    // entry, as its positions are used as offsets into the list.
    sortSystems(list, places, language);
    return list;
}

} // namespace trevik
