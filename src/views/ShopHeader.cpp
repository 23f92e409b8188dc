/*
 * Turns the shop header's three texts into settings entries and back. Writing tidies each text and
 * percent-encodes it; reading checks the stored characters, decodes them and tests the result.
 * Both directions use the same character rule and length limits, so a change to either must suit
 * both.
 */
#include "views/ShopHeader.h"

#include "app/TNewIniFile.h"
#include "ui/TDezoFlx.h"

#include <QStringDecoder>
#include <QUrl>
#include <cctype>
#include <optional>

namespace trevik {

namespace {

const QString kSection = QStringLiteral("Oficina");
const QString kName = QStringLiteral("Nome");
const QString kAddress = QStringLiteral("Endereco");
const QString kPhone = QStringLiteral("Telefone");

// The range test comes first because isxdigit is defined only for values that fit an unsigned
// char.
bool isAsciiHexDigit(QChar c)
{
    return c.unicode() < 0x80 && std::isxdigit(c.unicode());
}

// A line feed is itself a control character, so it has to be decided before the category test.
bool allowedCharacter(QChar c, bool multiline)
{
    return c == QLatin1Char('\n') ? multiline : !c.isNonCharacter() && c.category() != QChar::Other_Control;
}

// The field as stored, or nothing when it is damaged.
std::optional<QString> decoded(const QString& stored, qsizetype longest, bool multiline)
{
    // What write() leaves: unreserved ASCII and "%XX"; anything else was not written by us.
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QChar c = stored.at(i);
        if (c.unicode() > 0x7e || c.unicode() < 0x21)
            return std::nullopt;
        // The bounds test keeps at() inside the string: in "A%4" the "%" is at 1 and 1 + 2 reaches
        // the size 3, so the field is damaged.
        if (c == QLatin1Char('%') && (i + 2 >= stored.size() || !isAsciiHexDigit(stored.at(i + 1)) ||
                                      !isAsciiHexDigit(stored.at(i + 2))))
            return std::nullopt;
    }
    const QByteArray bytes = QByteArray::fromPercentEncoding(stored.toLatin1());
    // A leading byte-order mark is a letter of the field like any other, not to be dropped.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8.decode(bytes);
    // Length counts decoded UTF-16 units: "%C3%A7" is one, not six. An empty entry passes as empty
    // text.
    if (utf8.hasError() || text.size() > longest)
        return std::nullopt;
    for (const QChar c : text) {
        if (!allowedCharacter(c, multiline))
            return std::nullopt;
    }
    return text;
}

// A line feed becomes "%0A", so encoded text stays within the characters decoded() accepts.
QString encoded(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

QString tidy(const QString& text, qsizetype longest, bool multiline)
{
    QString lines = text;
    // Pairs go first; otherwise each "\r\n" would end as two line feeds.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString kept;
    for (const QChar c : lines) {
        if (allowedCharacter(c, multiline))
            kept.append(c);
        else if (c == QLatin1Char('\n') || c == QLatin1Char('\t'))
            kept.append(QLatin1Char(' '));
    }
    // Trimming precedes the cut, so leading blanks use up none of the limit.
    kept = kept.trimmed().left(longest);
    // Never half of a surrogate pair at the cut.
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    return kept;
}

} // namespace

ShopHeader ShopHeader::read(const TDezoFlx& settings)
{
    const TNewIniFile ini(settings.settingsFile());
    const auto name = decoded(ini.ReadString(kSection, kName, {}), kMaxName, false);
    const auto address = decoded(ini.ReadString(kSection, kAddress, {}), kMaxAddress, true);
    const auto phone = decoded(ini.ReadString(kSection, kPhone, {}), kMaxPhone, false);
    if (!name || !address || !phone)
        return {};
    return {*name, *address, *phone};
}

ShopHeader ShopHeader::tidied() const
{
    return {tidy(name, kMaxName, false), tidy(address, kMaxAddress, true), tidy(phone, kMaxPhone, false)};
}

void ShopHeader::write(TDezoFlx& settings) const
{
    const ShopHeader kept = tidied();
    TNewIniFile(settings.settingsFile())
        .WriteStrings(
            kSection,
            {{kName, encoded(kept.name)}, {kAddress, encoded(kept.address)}, {kPhone, encoded(kept.phone)}});
}

} // namespace trevik
