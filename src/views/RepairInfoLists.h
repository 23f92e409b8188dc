#pragma once

#include "app/InformationRecords.h"

#include <QString>

namespace trevik {

class TvBdDezo;
class TSelecao;
struct TSistema;

// The lists of the fault, symptom, verification and signal options, read from the catalogue in the order
// the screens show them. Catalogue errors propagate to the option that asked.

// The fault group of a model and system (g) and the second group it uses (u, the generic group or 0);
// both 0 without an association row.
struct FaultGroups
{
    int group = 0;
    int generic = 0;
};
FaultGroups readFaultGroups(TvBdDezo& db, int model, int system);

// The statements, each with its values bound in the order of its "?" (the benchmarks run them too).
struct RepairInfoSql
{
    static const QString Associacao;        // system, model
    static const QString Falhas;            // language, information group, g, u
    static const QString Sintomas;          // symptom group
    static const QString Verificacoes;      // verification group
    static const QString SinaisVerificacao; // system code, verification code
    static const QString Terminais;         // terminal-signal group
};

// Catalogue language code of an interface language: PT 1, ES 2, EN 3, any other 1.
int catalogueLanguageCode(const QString& language);

// Faults of the groups g and u, ordered by group and PC code, with the title in languageCode (the
// Portuguese title where that language has none) and the system's description row when there is one
// (the first, when the catalogue holds several).
TListaFalhas readFaults(TvBdDezo& db, const TSelecao& selection, int languageCode);
// Symptoms of the system's group, in title order.
TListaSintomas readSymptoms(TvBdDezo& db, const TSistema& system);
// Verifications in title order, each with its signals: those stored under the system's own code.
TListaVerificacoes readVerifications(TvBdDezo& db, const TSistema& system);
// Terminals of the system's terminal-signal group, in catalogue order.
TListaTerminais readTerminals(TvBdDezo& db, const TSistema& system);

} // namespace trevik
