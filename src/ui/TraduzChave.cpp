/*
 * Looks the key up in the strings section and falls back step by step; the mark replacement comes
 * last, so it also applies to a key returned as its own text.
 */
#include "ui/TraduzChave.h"

#include "ui/LanguageCode.h"
#include "ui/LineMark.h"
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
    return text.replace(kLineMark, QChar(u'\r'));
}

} // namespace trevik
