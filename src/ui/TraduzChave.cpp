#include "ui/TraduzChave.h"

#include "ui/LanguageCode.h"
#include "ui/TranslationTable.h"

namespace trevik {

QString TraduzChave(const TranslationTable& table, const QString& key)
{
    const TranslationRow* row = table.data().find(TranslationSection::Strings, key);
    QString text = key;
    if (row) {
        text = row->texts[table.column()];
        if (text.isEmpty())
            text = row->texts[kPortugueseColumn];
    }
    return text.replace(QChar(0x00A4), QChar(u'\r'));
}

} // namespace trevik
