#include "catalogue/NameCollation.h"

#include "catalogue/CatalogueError.h"
#include "ui/LanguageDispatcher.h"

#include <QCollator>
#include <QHash>
#include <sqlite3.h>

namespace trevik {
namespace {

QLocale localeOf(const QString& language)
{
    if (language == QLatin1String("EN"))
        return QLocale(QLocale::English, QLocale::UnitedStates);
    if (language == QLatin1String("ES"))
        return QLocale(QLocale::Spanish, QLocale::Spain);
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

// One collator per language, built on first use: building one costs more than many comparisons.
const QCollator& collatorFor(const QString& language)
{
    static QHash<QString, QCollator> collators;
    auto it = collators.find(language);
    if (it == collators.end()) {
        QCollator collator(localeOf(language));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setNumericMode(true);
        it = collators.insert(language, collator);
    }
    return *it;
}

int compareUtf8(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    const QString left = QString::fromUtf8(static_cast<const char*>(a), lengthA);
    const QString right = QString::fromUtf8(static_cast<const char*>(b), lengthB);
    return compareNames(left, right, silDispatcher().language());
}

} // namespace

int compareNames(const QString& a, const QString& b, const QString& language)
{
    const int byLanguage = collatorFor(language).compare(a, b);
    if (byLanguage != 0)
        return byLanguage;
    // Equal to the reader ("Fiat" and "FIAT"): the plain order keeps the result repeatable.
    return a.compare(b);
}

void registerNameCollation(sqlite3* db)
{
    if (sqlite3_create_collation_v2(db, kNameCollation, SQLITE_UTF8, nullptr, &compareUtf8, nullptr) !=
        SQLITE_OK)
        throw CatalogueError(QString::fromUtf8(sqlite3_errmsg(db)), catalogueFailureText(db));
}

} // namespace trevik
