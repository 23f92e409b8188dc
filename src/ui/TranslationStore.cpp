/*
 * Maps a screen class to a resource path and keeps the parsed tables in one cache that lives as
 * long as the program. The start-up check uses the same lookup as the screens, so a table that
 * passes it is already parsed when its screen asks for it.
 */
#include "ui/TranslationStore.h"

#include "ui/TranslationError.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace trevik {

namespace {

const QString kFolder = QStringLiteral(":/translations");
const QString kSuffix = QStringLiteral(".tsv");

} // namespace

QString embeddedTranslationPath(const QString& screenClass)
{
    return kFolder + QLatin1Char('/') + screenClass + kSuffix;
}

QStringList embeddedTranslationScreens()
{
    QStringList screens;
    const auto files = QDir(kFolder).entryInfoList({QLatin1Char('*') + kSuffix}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files)
        screens << file.completeBaseName();
    return screens;
}

std::shared_ptr<const TranslationTableData> embeddedTranslationTable(const QString& screenClass)
{
    // The hash has no lock of its own, so calls have to come from one thread.
    static QHash<QString, std::shared_ptr<const TranslationTableData>> cache;
    if (const auto it = cache.constFind(screenClass); it != cache.cend())
        return *it;
    const QString path = embeddedTranslationPath(screenClass);
    if (!QFileInfo::exists(path))
        throw TranslationError(path, 0,
                               QStringLiteral("no translation table for the screen %1").arg(screenClass));
    // The insert follows a successful load, so a table that throws is not cached and is read again
    // at the next call.
    auto table = std::make_shared<const TranslationTableData>(TranslationTableData::load(path));
    cache.insert(screenClass, table);
    return table;
}

QStringList checkEmbeddedTranslationTables()
{
    QStringList errors;
    for (const QString& screen : embeddedTranslationScreens()) {
        try {
            embeddedTranslationTable(screen);
        } catch (const TranslationError& error) {
            // The error is caught inside the loop, so one bad table does not hide the messages of
            // the others.
            errors << error.message();
        }
    }
    return errors;
}

} // namespace trevik
