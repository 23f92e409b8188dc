#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace trevik {

// One run of formatted text, appended at the end of a rich-text page (EscreverRichEdit).
struct TextRun
{
    QString text;
    QColor colour;
    QString font;
    int size = 12; // points
    bool bold = false;
    bool newLine = false; // a line break goes before the text

    bool operator==(const TextRun&) const = default;
};

using TextRuns = QList<TextRun>;

} // namespace trevik
