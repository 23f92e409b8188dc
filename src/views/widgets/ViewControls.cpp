#include "views/widgets/ViewControls.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <limits>

namespace trevik::view_controls {

QString buttonBarStyle(const QString& selectors)
{
    return selectors +
           QStringLiteral(" { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5a6e8c, stop:1 #26344a); }");
}

QWidget* styledPanel(QWidget* parent, const QString& name)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setAttribute(Qt::WA_StyledBackground);
    return panel;
}

QTextEdit* readOnlyText(QWidget* parent, const QString& name, const QFont& font)
{
    auto* text = new QTextEdit(parent);
    text->setObjectName(name);
    text->setReadOnly(true);
    text->setAcceptRichText(false);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setFont(font);
    return text;
}

QTextEdit* readOnlyText(QWidget* parent, const QString& name, int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return readOnlyText(parent, name, font);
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

int availableScreenHeight()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().height() : std::numeric_limits<int>::max();
}

QIcon printerIcon(int side)
{
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double u = side / 8.0;
    painter.setPen(QPen(QColor(40, 40, 40), u / 3));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(2 * u, 0.5 * u, 4 * u, 2.5 * u)); // paper in
    painter.setBrush(QColor(70, 80, 100));
    painter.drawRoundedRect(QRectF(0.5 * u, 2.5 * u, 7 * u, 3 * u), u / 2, u / 2); // body
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(2 * u, 4.5 * u, 4 * u, 3 * u)); // paper out
    return QIcon(picture);
}

} // namespace trevik::view_controls
