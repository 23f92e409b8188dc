#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <vector>

namespace trevik {

class TranslationTable;

// Holds the language of the whole program and tells every translation table when it changes.
// Tables link themselves for as long as they live, so a screen created later starts in the current
// language. Starts in "PT".
class LanguageDispatcher : public QObject
{
    Q_OBJECT

public:
    // "PT", "EN", "ES", "ID", in column order.
    const QStringList& languages() const;
    const QString& language() const { return m_language; }
    int column() const { return m_column; }
    // The column for code running off the interface thread (the catalogue's name order on a worker's
    // connection), which must not read the language text while a switch replaces it.
    int columnOnAnyThread() const { return m_sharedColumn.load(std::memory_order_relaxed); }

    // Switches every linked table (and their screens' captions) to the code's column; nothing happens when
    // the code is already current. A code outside the four throws TrevikError and changes nothing.
    void setLanguage(const QString& code);

Q_SIGNALS:
    // After the tables have switched: screens rewrite here the texts their code wrote, if they wish.
    void languageChanged(const QString& code);

private:
    friend class TranslationTable;
    friend LanguageDispatcher& silDispatcher();
    LanguageDispatcher();
    void link(TranslationTable* table);
    void unlink(TranslationTable* table);

    QString m_language;
    int m_column;
    std::atomic<int> m_sharedColumn;
    std::vector<TranslationTable*> m_tables;
};

// The program's one dispatcher.
LanguageDispatcher& silDispatcher();

} // namespace trevik
