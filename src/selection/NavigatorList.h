#pragma once

#include "selection/TSistemaRec.h"
#include "selection/TTipoLista.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace trevik {

class TvBdDezo;

// The statements, each with its value bound to its "?" (the benchmarks run them too). The lists in
// development are read with homologation on, the released ones otherwise.
struct NavigatorSql
{
    static const QString MontadorasEmDesenvolvimento; // no value
    static const QString MontadorasLiberadas;         // the company (kCompanyMakes)
    static const QString ModelosEmDesenvolvimento;    // make
    static const QString ModelosLiberados;            // make
    static const QString SistemasEmDesenvolvimento;   // model
    static const QString SistemasLiberados;           // model
};

// One filled selection list: the entries as shown (upper case; entry 0 "Voltar", entry 1 empty, catalogue
// entries from 2) and, parallel to them, the make or model codes or the system rows (-1 for the fixed ones).
struct NavigatorList
{
    static constexpr int kFirstCatalogueEntry = 2;

    TTipoLista kind = TTipoLista::None;
    QStringList entries;
    QList<int> codes;
    std::vector<TSistemaRec> systems;
    int selected = -1; // the entry selected when the list opens; -1 for none

    int count() const { return int(entries.size()); }
    // The index of the catalogue entry with that make or model code, or that system code in a systems
    // list; -1 when the list does not hold it.
    int indexOfCode(int code) const;
};

// Fill the lists from the catalogue. With homologation on, only entries in development are listed,
// otherwise only released ones. Every number reaches the catalogue as a bound value. A row with a code
// out of range is left out and logged; engine errors propagate as CatalogueError.
NavigatorList readMakes(TvBdDezo& db, bool homologation, const QString& voltar);
NavigatorList readModels(TvBdDezo& db, int makeCode, bool homologation, const QString& voltar);
NavigatorList readSystems(TvBdDezo& db, int modelCode, bool homologation, const QString& voltar);
// The same, ordered for the language given (a reader off the interface's thread).
NavigatorList readSystems(TvBdDezo& db, int modelCode, bool homologation, const QString& voltar,
                          const QString& language);

// The company whose makes a released makes list shows.
inline constexpr int kCompanyMakes = 0;

} // namespace trevik
