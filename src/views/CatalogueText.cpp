/*
 * Prepares stored text for display, either as lines of limited length or as a single line for a
 * cell. Both work on copies and leave the stored string unchanged.
 */
#include "views/CatalogueText.h"

#include "ui/LineMark.h"
#include "ui/ScreenText.h"

namespace trevik {
namespace {

// What ends a line in a text area's plain text.
bool endsLine(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator;
}

QString withShortLines(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / kTextAreaLineLength + 1);
    qsizetype lineStart = 0;
    qsizetype afterBlank = -1; // where the current line may break, after its last blank
    for (const QChar c : text) {
        // The limit is tested before appending. With a limit of 5, "ab cdef" is cut when "e"
        // arrives: the break goes in after the blank, giving "ab " and "cdef".
        if (out.size() - lineStart == kTextAreaLineLength) {
            qsizetype cut = afterBlank > lineStart ? afterBlank : out.size();
            // A cut between the halves of a surrogate pair would destroy the character, so the
            // high half moves to the next line too.
            if (cut == out.size() && c.isLowSurrogate())
                --cut;
            out.insert(cut, QLatin1Char('\n'));
            lineStart = cut + 1;
            afterBlank = -1;
        }
        out.append(c);
        if (endsLine(c)) {
            lineStart = out.size();
            afterBlank = -1;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            afterBlank = out.size();
        }
    }
    return out;
}

} // namespace

QString catalogueText(const QString& stored)
{
    return withShortLines(QString(stored).replace(kLineMark, QLatin1Char('\n')));
}

QString catalogueCellText(const QString& stored)
{
    QString line = screenText(stored);
    // Replaced as a pair first, so that CR LF leaves one blank instead of two.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (const QChar mark : {kLineMark, QChar('\r'), QChar('\n'), QChar('\t')})
        line.replace(mark, QLatin1Char(' '));
    return line;
}

} // namespace trevik
