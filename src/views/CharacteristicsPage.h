#pragma once

#include "views/TextRun.h"

#include <QLocale>
#include <QString>

namespace trevik {

class FieldValue;
class TranslationTable;
class TvBdDezo;
struct TSistema;

// The statements, each with its value bound to its "?" (the benchmarks run them too).
struct CharacteristicsSql
{
    static const QString Ajustes;            // adjustment group
    static const QString Atuadores;          // actuator group
    static const QString VisualGraph;        // graph group
    static const QString ParametrosPorGrupo; // parameter group
};

// EscreveTextoParam: the characteristics page of the system's four capability groups, as text runs. Its
// headings and explanations come from texts (TfrmCarac's table, Portuguese in every language).
// The page is appended to runs step by step on the qry slot, so when a catalogue error stops it (the
// error propagates) the runs written before it stay.
void EscreveTextoParam(TvBdDezo& db, const TSistema& sistema, const QLocale& locale,
                       const TranslationTable& texts, TextRuns& runs);

// A graph limit: a whole number as read, anything else as "#.00" (two decimals, rounded half away
// from zero, the locale's decimal separator, no digit before it when the integer part is 0).
QString limitText(const FieldValue& limit, const QLocale& locale);
QString limitText(double value, const QLocale& locale);

} // namespace trevik
