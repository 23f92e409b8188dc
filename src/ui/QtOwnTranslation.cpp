/*
 * Loads the Qt translation that fits an interface language and keeps it installed in the
 * application from construction to destruction.
 */
#include "ui/QtOwnTranslation.h"

#include <QCoreApplication>

namespace trevik {

QLocale QtOwnTranslation::localeOf(const QString& language)
{
    if (language == QLatin1String("PT"))
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    if (language == QLatin1String("ES"))
        return QLocale(QLocale::Spanish, QLocale::Spain);
    if (language == QLatin1String("ID"))
        return QLocale(QLocale::Indonesian, QLocale::Indonesia);
    // "EN" and any unknown code end here.
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QtOwnTranslation::QtOwnTranslation(const QString& language, const QString& folder)
{
    // Qt's texts are English already.
    if (language == QLatin1String("EN"))
        return;
    // The locale lets Qt try the country's file before the plain language's, such as pt_BR before
    // pt. If loading fails, m_installed stays false and the destructor removes nothing.
    if (m_translator.load(localeOf(language), QStringLiteral("qtbase"), QStringLiteral("_"), folder))
        m_installed = QCoreApplication::installTranslator(&m_translator);
}

QtOwnTranslation::~QtOwnTranslation()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
}

} // namespace trevik
