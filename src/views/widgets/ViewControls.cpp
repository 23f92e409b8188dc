#include "views/widgets/ViewControls.h"

#include <QPushButton>
#include <QTextEdit>

namespace trevik::view_controls {

QWidget* panel(QWidget* parent, const QString& name)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    return widget;
}

QTextEdit* readOnlyText(QWidget* parent, const QString& name, int pixelSize)
{
    auto* text = new QTextEdit(parent);
    text->setObjectName(name);
    text->setReadOnly(true);
    text->setAcceptRichText(false);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    text->setFont(font);
    return text;
}

QPushButton* button(QWidget* parent, const QString& name, int width, int height)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setFixedSize(width, height);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QPushButton* zoom100Button(QWidget* parent)
{
    QPushButton* b = button(parent, QStringLiteral("smbZoom100"), 52, 52);
    QFont font = b->font();
    font.setPixelSize(26);
    b->setFont(font);
    return b;
}

QString catalogueText(const QString& text)
{
    return QString(text).replace(QStringLiteral("¤"), QStringLiteral("\n"));
}

} // namespace trevik::view_controls
