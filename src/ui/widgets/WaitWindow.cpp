/*
 * Builds a small captioned window with one centred text, sized by layoutWaitWindow, which stays on
 * top of other windows. It ignores close events, so its holder has to delete it.
 */
#include "ui/widgets/WaitWindow.h"

#include "ui/DialogGeometry.h"
#include "ui/widgets/DialogFontMetrics.h"
#include "ui/widgets/DialogStyle.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>

namespace trevik {

WaitWindow::WaitWindow(const QString& text, const QString& caption, QWidget* owner)
    : QWidget(owner, dialogWindowFlags(true))
{
    setObjectName(QStringLiteral("frmAguarde"));
    // Showing the window leaves the active window and its keyboard focus as they are.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(caption);
    setWindowColour(this,
                    owner ? owner->palette().color(QPalette::Window) : palette().color(QPalette::Button));

    auto* label = new QLabel(DialogFontMetrics::displayText(text), this);
    label->setObjectName(QStringLiteral("lblAguarde"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    applyDialogFont(label, customMsgSettings().FonteMensagem);
    // Measured after the font is applied, so the size fits what the label draws. The raw text will
    // do, as messageSize converts line breaks itself.
    const WaitWindowGeometry geometry = layoutWaitWindow(DialogFontMetrics(label->font()).messageSize(text));
    label->setGeometry(geometry.label);
    setFixedSize(geometry.client);
    m_bevel = geometry.bevel();
}

void WaitWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void WaitWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawLoweredBevel(painter, m_bevel, palette());
}

} // namespace trevik
