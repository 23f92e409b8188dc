/*
 * Copies a text one UTF-16 unit at a time and replaces control characters with visible escapes;
 * surrogate pairs pass unchanged. A backslash already in the text is not doubled, so the result is
 * for reading and cannot be turned back with certainty.
 */
#include "TerminalText.h"

namespace trevik {

QString terminalText(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        const bool control = unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
        if (!control) {
            shown.append(character);
        } else if (unit == 0) {
            shown.append(QStringLiteral("\\0"));
        } else if (unit == u'\t') {
            shown.append(QStringLiteral("\\t"));
        } else if (unit == u'\n') {
            shown.append(QStringLiteral("\\n"));
        } else if (unit == u'\r') {
            shown.append(QStringLiteral("\\r"));
        } else {
            shown.append(QStringLiteral("\\x%1").arg(unsigned(unit), 2, 16, QLatin1Char('0')));
        }
    }
    return shown;
}

} // namespace trevik
