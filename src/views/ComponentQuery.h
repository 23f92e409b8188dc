#pragma once

#include "app/InformationRecords.h"

#include <QString>

namespace trevik {

class TvBdDezo;

// The statement, with its value bound to its "?" (the benchmarks run it too).
struct ComponentSql
{
    static const QString Componentes; // component group
};

// The components of a component group on ibqAux, actuators (code 1) before sensors (code 2), each kind
// by name. A catalogue error propagates to the option that asked.
TListaComponentes readComponents(TvBdDezo& db, int componentGroup);

} // namespace trevik
