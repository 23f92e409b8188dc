/*
 * Measures message text and captions for the dialog layout, passing messages through the same
 * line-break conversion that the labels use, so measured and shown lines agree.
 */
#include "ui/widgets/DialogFontMetrics.h"

#include <QApplication>
#include <QFontMetrics>

namespace trevik {

DialogFontMetrics::DialogFontMetrics(const QFont& messageFont) : m_messageFont(messageFont) {}

QSize DialogFontMetrics::messageSize(const QString& text) const
{
    const QFontMetrics metrics(m_messageFont);
    // The box is over a million pixels wide, so lines break only at the text's own breaks. An
    // empty text still gets the height of one line.
    const QRect bounds = metrics.boundingRect(
        QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, displayText(text));
    return bounds.size().expandedTo(QSize(0, metrics.height()));
}

QSize DialogFontMetrics::wrappedMessageSize(const QString& text, int width) const
{
    const QFontMetrics metrics(m_messageFont);
    const QRect bounds = metrics.boundingRect(
        QRect(0, 0, width, 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextWordWrap,
        displayText(text));
    return bounds.size().expandedTo(QSize(0, metrics.height()));
}

int DialogFontMetrics::defaultFontWidth(const QString& caption) const
{
    QFont font = QApplication::font();
    font.setPointSize(8);
    return QFontMetrics(font).horizontalAdvance(caption);
}

QString DialogFontMetrics::displayText(const QString& text)
{
    QString shown = text;
    // CR LF goes first; replacing lone CRs before it would turn each pair into two breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

} // namespace trevik
