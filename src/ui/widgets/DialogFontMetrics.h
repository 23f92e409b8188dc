#pragma once

#include "ui/DialogGeometry.h"

#include <QFont>

namespace trevik {

// Measures with the fonts the dialog's controls will really use.
class DialogFontMetrics final : public DialogTextMetrics
{
public:
    explicit DialogFontMetrics(const QFont& messageFont);

    QSize messageSize(const QString& text) const override;
    QSize wrappedMessageSize(const QString& text, int width) const override;
    int defaultFontWidth(const QString& caption) const override;

    // The text as a label shows it: CR LF and lone CR become line breaks.
    static QString displayText(const QString& text);

private:
    QFont m_messageFont;
};

} // namespace trevik
