#pragma once

#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace trevik {

// Qt's own texts (a print preview's tools, a file dialog's buttons) in an interface language for as long as
// this lives. They come from Qt's translations package; English where it has none for the language.
class QtOwnTranslation
{
public:
    explicit QtOwnTranslation(const QString& language,
                              const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    ~QtOwnTranslation();
    QtOwnTranslation(const QtOwnTranslation&) = delete;
    QtOwnTranslation& operator=(const QtOwnTranslation&) = delete;

    bool installed() const { return m_installed; }

    // The locale whose Qt texts go with an interface language ("PT" is Brazilian Portuguese).
    static QLocale localeOf(const QString& language);

private:
    QTranslator m_translator;
    bool m_installed = false;
};

} // namespace trevik
