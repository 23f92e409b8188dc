#include "ui/LanguageDispatcher.h"

#include "app/TrevikError.h"
#include "ui/LanguageCode.h"
#include "ui/TranslationTable.h"

#include <algorithm>

namespace trevik {

LanguageDispatcher::LanguageDispatcher()
    : m_language(languageCodes()[kPortugueseColumn]), m_column(kPortugueseColumn), m_sharedColumn(kPortugueseColumn)
{
}

const QStringList& LanguageDispatcher::languages() const
{
    return languageCodes();
}

void LanguageDispatcher::setLanguage(const QString& code)
{
    const auto column = languageColumn(code);
    if (!column)
        throw TrevikError(QStringLiteral("Unknown language code \"%1\"").arg(code));
    if (*column == m_column)
        return;
    m_column = *column;
    m_sharedColumn.store(m_column, std::memory_order_relaxed);
    m_language = languageCodes()[m_column];
    // A screen may close while its captions change; only tables still linked are switched.
    const auto tables = m_tables;
    for (TranslationTable* table : tables) {
        if (std::find(m_tables.begin(), m_tables.end(), table) != m_tables.end())
            table->switchTo(m_column);
    }
    Q_EMIT languageChanged(m_language);
}

void LanguageDispatcher::link(TranslationTable* table)
{
    m_tables.push_back(table);
}

void LanguageDispatcher::unlink(TranslationTable* table)
{
    std::erase(m_tables, table);
}

LanguageDispatcher& silDispatcher()
{
    // Never destroyed, so tables of screens released late at exit can still unlink.
    static LanguageDispatcher* dispatcher = new LanguageDispatcher;
    return *dispatcher;
}

} // namespace trevik
