#pragma once

#include "ui/TranslationTableData.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

namespace trevik {

// One screen's translation table. A screen owns one for as long as it lives; it is linked to
// silDispatcher() from construction to destruction, starts in the dispatcher's current language and
// follows every later switch. Texts by key: TraduzChave(table, key).
class TranslationTable
{
public:
    // The screen's embedded table; throws TranslationError when it is missing or malformed.
    explicit TranslationTable(const QString& screenClass);
    TranslationTable(std::shared_ptr<const TranslationTableData> data, const QString& screenClass);
    ~TranslationTable();
    TranslationTable(const TranslationTable&) = delete;
    TranslationTable& operator=(const TranslationTable&) = delete;

    const QString& screenClass() const { return m_screenClass; }
    const TranslationTableData& data() const { return *m_data; }
    // Column in use (see LanguageCode.h) and its code.
    int column() const { return m_column; }
    QString language() const;

    // Sets the captions of root and of every object under it, matched by objectName, and keeps doing so
    // at every language switch while root lives. The screen's own title row is matched by objectName or
    // by class name. A cell that is empty in the current language gives the Portuguese design caption
    // here; at a switch it leaves the caption as it is. Call it once the screen has built its controls,
    // and again with a control that is created later.
    void apply(QObject* root);

private:
    friend class LanguageDispatcher;
    void switchTo(int column);

    std::shared_ptr<const TranslationTableData> m_data;
    QString m_screenClass;
    int m_column;
    std::vector<QPointer<QObject>> m_roots;
};

} // namespace trevik
