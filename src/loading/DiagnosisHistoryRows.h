#pragma once

#include "loading/DiagnosisHistory.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace trevik {

class TranslationTable;

// The history as its screen and its CSV file show it, in the table's language: the columns' headings, and
// one row of texts per record (date and time, make, model, system, equipment, port, serial number, result).
QStringList historyHeadings(const TranslationTable& table);
QStringList historyRow(const DiagnosisRecord& record, const TranslationTable& table);
// The CSV file: UTF-8, the headings on the first line, then the rows.
QByteArray historyCsv(const QStringList& headings, const QList<QStringList>& rows);

} // namespace trevik
