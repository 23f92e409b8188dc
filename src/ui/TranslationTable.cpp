/*
 * Ties one parsed table to the live object trees that show it. apply writes the captions at once
 * and remembers the root, and switchTo, reached through the dispatcher, writes them again in the
 * new column. Roots are held as weak pointers, and those already destroyed are dropped at the next
 * apply or switch.
 */
#include "ui/TranslationTable.h"

#include "ui/LanguageDispatcher.h"
#include "ui/TranslationCaptions.h"
#include "ui/TranslationStore.h"

#include <algorithm>

namespace trevik {

TranslationTable::TranslationTable(const QString& screenClass)
    : TranslationTable(embeddedTranslationTable(screenClass), screenClass)
{
}

TranslationTable::TranslationTable(std::shared_ptr<const TranslationTableData> data,
                                   const QString& screenClass)
    : m_data(std::move(data)), m_screenClass(screenClass), m_column(silDispatcher().column())
{
    // Linked last, when the members that switchTo uses are all set.
    silDispatcher().link(this);
}

TranslationTable::~TranslationTable()
{
    silDispatcher().unlink(this);
}

QString TranslationTable::language() const
{
    return languageCodes()[m_column];
}

void TranslationTable::apply(QObject* root)
{
    if (!root)
        return;
    applyCaptions(*m_data, m_screenClass, m_column, root, EmptyCaption::UseDesignText);
    std::erase_if(m_roots, [](const QPointer<QObject>& kept) { return kept.isNull(); });
    // A root applied again is stored once, so a switch does not walk it twice.
    if (std::find(m_roots.begin(), m_roots.end(), root) == m_roots.end())
        m_roots.emplace_back(root);
}

void TranslationTable::switchTo(int column)
{
    m_column = column;
    std::erase_if(m_roots, [](const QPointer<QObject>& kept) { return kept.isNull(); });
    const auto roots = m_roots; // a caption change may run code that applies to a new root
    for (const QPointer<QObject>& root : roots) {
        // A root can have become null since the clean-up above, if writing an earlier root's
        // captions destroyed it.
        if (root)
            applyCaptions(*m_data, m_screenClass, m_column, root, EmptyCaption::KeepCurrent);
    }
}

} // namespace trevik
