/*
 * Keeps the language codes in column order, so that a code's index is its column: "es" is
 * upper-cased, found at index 2 and gives column 2.
 */
#include "ui/LanguageCode.h"

namespace trevik {

const QStringList& languageCodes()
{
    static const QStringList codes{QStringLiteral("PT"), QStringLiteral("EN"), QStringLiteral("ES"),
                                   QStringLiteral("ID")};
    return codes;
}

std::optional<int> languageColumn(const QString& code)
{
    const auto index = languageCodes().indexOf(code.toUpper());
    if (index < 0)
        return std::nullopt;
    return static_cast<int>(index);
}

} // namespace trevik
