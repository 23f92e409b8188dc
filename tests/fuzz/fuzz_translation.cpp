// Arbitrary bytes as a translation table: the loader either refuses them with a TranslationError or
// gives a table that every lookup and caption pass can use.
#include "ui/LanguageDispatcher.h"
#include "ui/TraduzChave.h"
#include "ui/TranslationError.h"
#include "ui/TranslationTable.h"

#include <QObject>
#include <QVariant>
#include <cstddef>
#include <cstdint>
#include <memory>

using namespace trevik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::shared_ptr<const TranslationTableData> parsed;
    try {
        // Only a TranslationError counts as a refusal. Any other exception leaves the function and
        // is reported as a finding.
        parsed = std::make_shared<const TranslationTableData>(TranslationTableData::parse(bytes, "fuzz.tsv"));
    } catch (const TranslationError&) {
        return 0;
    }
    TranslationTable table(parsed, "TfrmFuzz");
    QObject screen;
    // Every row gets an object named after its key, with a text property, so that apply has
    // something to match in each section. The objects belong to screen and go with it.
    for (int section = 0; section < kTranslationSectionCount; ++section) {
        for (const TranslationRow& row : parsed->rows(static_cast<TranslationSection>(section))) {
            auto* control = new QObject(&screen);
            control->setObjectName(row.key);
            control->setProperty("text", QString());
        }
    }
    table.apply(&screen);
    for (const QString& code : silDispatcher().languages()) {
        silDispatcher().setLanguage(code);
        // Upper-casing the key sends the lookup a spelling that may differ from the table's.
        for (const TranslationRow& row : parsed->rows(TranslationSection::Strings))
            TraduzChave(table, row.key.toUpper());
    }
    TraduzChave(table, QString::fromUtf8(bytes.left(64)));
    // The dispatcher outlives this call, so the language is put back to keep one input from
    // affecting the next.
    silDispatcher().setLanguage("PT");
    return 0;
}
