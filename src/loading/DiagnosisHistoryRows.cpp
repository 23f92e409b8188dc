#include "loading/DiagnosisHistoryRows.h"

#include "app/CsvLine.h"
#include "ui/TraduzChave.h"

namespace trevik {

QStringList historyHeadings(const TranslationTable& table)
{
    QStringList headings;
    for (const char* key : {"strDataHora", "strMontadora", "strModelo", "strSistema", "strEquipamento",
                            "strPorta", "strNrSerie", "strResultado"})
        headings << TraduzChave(table, QString::fromLatin1(key));
    return headings;
}

QStringList historyRow(const DiagnosisRecord& record, const TranslationTable& table)
{
    QString result;
    switch (record.result) {
    case DiagnosisRecord::Loaded:
        result = TraduzChave(table, QStringLiteral("strCarregado"));
        break;
    case DiagnosisRecord::Cancelled:
        result = TraduzChave(table, QStringLiteral("strCancelado"));
        break;
    case DiagnosisRecord::Failed:
        // The error's text may run over lines; a row has one.
        result = record.error.simplified();
        break;
    }
    return {record.when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            record.make,
            record.model,
            record.system,
            record.equipment,
            record.port,
            record.serialNumber,
            result};
}

QByteArray historyCsv(const QStringList& headings, const QList<QStringList>& rows)
{
    QByteArray csv = csvLine(headings);
    for (const QStringList& row : rows)
        csv += csvLine(row);
    return csv;
}

} // namespace trevik
