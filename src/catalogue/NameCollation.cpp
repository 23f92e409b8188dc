#include "catalogue/NameCollation.h"

#include "catalogue/CatalogueError.h"
#include "catalogue/NameCollationAscii.h"
#include "ui/LanguageDispatcher.h"

#include <cstring>
#include <iterator>
#include <memory>
#include <sqlite3.h>
#include <unicode/ucol.h>

namespace trevik {
namespace {

struct CollatorCloser
{
    void operator()(UCollator* collator) const { ucol_close(collator); }
};
using Collator = std::unique_ptr<UCollator, CollatorCloser>;

constexpr const char* kLocales[] = {"pt_BR", "en_US", "es_ES"};

int languageIndex(const QString& language)
{
    if (language.size() != 2 || language[0] != u'E')
        return 0;
    return language[1] == u'N' ? 1 : language[1] == u'S' ? 2 : 0;
}

// Blind to case, not to accents, and digits read as numbers ("Série 9" before "série 10").
Collator makeCollator(const char* locale)
{
    UErrorCode status = U_ZERO_ERROR;
    Collator collator(ucol_open(locale, &status));
    ucol_setAttribute(collator.get(), UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(collator.get(), UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ucol_setAttribute(collator.get(), UCOL_NUMERIC_COLLATION, UCOL_ON, &status);
    if (U_FAILURE(status))
        throw CatalogueError(QStringLiteral("no name order for %1: %2")
                                 .arg(QString::fromLatin1(locale), QString::fromLatin1(u_errorName(status))));
    return collator;
}

struct Language
{
    explicit Language(const char* locale) : collator(makeCollator(locale)), ascii(collator.get()) {}
    Collator collator;
    AsciiNameOrder ascii;
};

// Built when the first connection registers the order, so that a comparison inside SQLite never has to
// report a failure: building a collator costs more than many comparisons.
const Language* languages()
{
    static const Language built[] = {Language(kLocales[0]), Language(kLocales[1]), Language(kLocales[2])};
    return built;
}

const UCollator* collatorFor(const QString& language)
{
    return languages()[languageIndex(language)].collator.get();
}

int signOf(UCollationResult result)
{
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

int compareUtf8(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    const char* left = static_cast<const char*>(a);
    const char* right = static_cast<const char*>(b);
    // The identifier column sorts as Portuguese, as a code outside the three languages does.
    const int column = silDispatcher().columnOnAnyThread();
    const Language& language = languages()[column < int(std::size(kLocales)) ? column : 0];
    int byLanguage = language.ascii.compare(left, lengthA, right, lengthB);
    if (byLanguage == AsciiNameOrder::kNotAscii) {
        UErrorCode status = U_ZERO_ERROR;
        byLanguage =
            signOf(ucol_strcollUTF8(language.collator.get(), left, lengthA, right, lengthB, &status));
    }
    if (byLanguage != 0)
        return byLanguage;
    if (lengthA == lengthB && std::memcmp(left, right, size_t(lengthA)) == 0)
        return 0;
    // A tie between different spellings is rare; the texts are compared as every other caller does.
    return QString::fromUtf8(left, lengthA).compare(QString::fromUtf8(right, lengthB));
}

} // namespace

int compareNames(const QString& a, const QString& b, const QString& language)
{
    const int byLanguage =
        signOf(ucol_strcoll(collatorFor(language), reinterpret_cast<const UChar*>(a.utf16()), int(a.size()),
                            reinterpret_cast<const UChar*>(b.utf16()), int(b.size())));
    if (byLanguage != 0)
        return byLanguage;
    // Equal to the reader ("Fiat" and "FIAT"): the plain order keeps the result repeatable.
    return a.compare(b);
}

void registerNameCollation(sqlite3* db)
{
    languages();
    if (sqlite3_create_collation_v2(db, kNameCollation, SQLITE_UTF8, nullptr, &compareUtf8, nullptr) !=
        SQLITE_OK)
        throw CatalogueError(QString::fromUtf8(sqlite3_errmsg(db)), catalogueFailureText(db));
}

} // namespace trevik
