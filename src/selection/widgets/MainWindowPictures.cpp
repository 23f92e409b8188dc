#include "selection/widgets/MainWindowPictures.h"

#include <QHash>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <iterator>

namespace trevik::MainWindowPictures {
namespace {

const QColor kBlue(0x1f, 0x4e, 0x8c);
const QColor kDarkBlue(0x12, 0x2e, 0x55);
const QColor kOrange(255, 128, 0);

struct IconShape
{
    QString glyph;
    QColor colour;
};

// A symbol of the DejaVu font on a coloured disc: legible at 32 pixels and in every style.
const QHash<QString, IconShape>& shapes()
{
    static const QHash<QString, IconShape> table = {
        {QStringLiteral("smbMontadora"), {QString::fromUtf8("\u2691"), kBlue}},
        {QStringLiteral("smbModelo"), {QString::fromUtf8("\u2756"), kBlue}},
        {QStringLiteral("smbSistema"), {QString::fromUtf8("\u2699"), kBlue}},
        {QStringLiteral("btnDiagnostico"), {QString::fromUtf8("\u2695"), QColor(0x2e, 0x7d, 0x32)}},
        {QStringLiteral("btnEsquema"), {QString::fromUtf8("\u26A1"), kDarkBlue}},
        {QStringLiteral("btnFalhas"), {QString::fromUtf8("\u26A0"), QColor(0xc6, 0x28, 0x28)}},
        {QStringLiteral("btnConectores"), {QString::fromUtf8("\u2301"), kDarkBlue}},
        {QStringLiteral("btnComponentes"), {QString::fromUtf8("\u25A3"), kDarkBlue}},
        {QStringLiteral("btnCaracteristicas"), {QString::fromUtf8("\u2630"), kDarkBlue}},
        {QStringLiteral("btnVerificacoes"), {QString::fromUtf8("\u2714"), kDarkBlue}},
        {QStringLiteral("btnSintomas"), {QStringLiteral("?"), kDarkBlue}},
        {QStringLiteral("btnSinais"), {QString::fromUtf8("\u223F"), kDarkBlue}},
        {QStringLiteral("btnTools"), {QString::fromUtf8("\u2692"), QColor(0x55, 0x55, 0x55)}},
        {QStringLiteral("btnClose"), {QString::fromUtf8("\u2716"), QColor(0x8e, 0x1b, 0x1b)}},
    };
    return table;
}

QPixmap disc(const IconShape& shape, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(shape.colour);
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(size * 5 / 8);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, shape.glyph);
    return pixmap;
}

constexpr int kIconSides[] = {24, 32, 48};

// The button icons hold the discs of kIconSides but draw each only when it is first asked for (a
// button shows one of them), then answer as an icon of the three pictures would.
class DiscIconEngine : public QIconEngine
{
public:
    explicit DiscIconEngine(const QString& buttonName) : m_name(buttonName) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawnFor(size).pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return drawnAll().pixmap(size, scale, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize size = rect.size() * painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawnFor(size).actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (int side : kIconSides)
                sizes.append(QSize(side, side));
        }
        return sizes;
    }
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new DiscIconEngine(*this); }

private:
    // The picture an icon of all three would use: the smallest that covers the size, else the largest.
    static int sideFor(const QSize& size)
    {
        const qint64 area = qint64(size.width()) * size.height();
        for (int side : kIconSides) {
            if (qint64(side) * side >= area)
                return side;
        }
        return kIconSides[std::size(kIconSides) - 1];
    }
    const QIcon& drawnFor(const QSize& size)
    {
        draw(sideFor(size));
        return m_drawn;
    }
    const QIcon& drawnAll()
    {
        for (int side : kIconSides)
            draw(side);
        return m_drawn;
    }
    void draw(int side)
    {
        if (!m_sides.contains(side)) {
            m_sides.append(side);
            m_drawn.addPixmap(iconePicture(m_name, side));
        }
    }

    QString m_name;
    QIcon m_drawn;
    QList<int> m_sides;
};

} // namespace

QPixmap tituloBar(int height)
{
    QPixmap pixmap(256, std::max(1, height));
    QPainter p(&pixmap);
    QLinearGradient gradient(0, 0, 0, pixmap.height());
    gradient.setColorAt(0, kBlue);
    gradient.setColorAt(1, kDarkBlue);
    p.fillRect(pixmap.rect(), gradient);
    p.fillRect(QRect(0, pixmap.height() - 3, pixmap.width(), 3), kOrange);
    return pixmap;
}

QPixmap fundoBarraInferior(int height)
{
    QPixmap pixmap(256, std::max(1, height));
    QPainter p(&pixmap);
    QLinearGradient gradient(0, 0, 0, pixmap.height());
    gradient.setColorAt(0, QColor(0x3a, 0x3f, 0x47));
    gradient.setColorAt(1, QColor(0x1c, 0x1f, 0x24));
    p.fillRect(pixmap.rect(), gradient);
    p.fillRect(QRect(0, 0, pixmap.width(), 2), kOrange);
    return pixmap;
}

QPixmap inicio(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // A car in profile under an arc: the program's start picture.
    p.setPen(QPen(kOrange, s / 40, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(s * 0.08, s * 0.08, s * 0.84, s * 0.84), 20 * 16, 140 * 16);
    QPainterPath body;
    body.moveTo(s * 0.14, s * 0.64);
    body.lineTo(s * 0.14, s * 0.54);
    body.quadTo(s * 0.16, s * 0.48, s * 0.26, s * 0.47);
    body.lineTo(s * 0.36, s * 0.36);
    body.quadTo(s * 0.40, s * 0.33, s * 0.48, s * 0.33);
    body.lineTo(s * 0.62, s * 0.33);
    body.quadTo(s * 0.68, s * 0.33, s * 0.72, s * 0.38);
    body.lineTo(s * 0.80, s * 0.47);
    body.quadTo(s * 0.88, s * 0.49, s * 0.88, s * 0.56);
    body.lineTo(s * 0.88, s * 0.64);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2f, 0x6d, 0xb5));
    p.drawPath(body);
    p.setBrush(QColor(0x9c, 0xc3, 0xea));
    QPainterPath windows;
    windows.moveTo(s * 0.30, s * 0.47);
    windows.lineTo(s * 0.38, s * 0.38);
    windows.lineTo(s * 0.49, s * 0.38);
    windows.lineTo(s * 0.49, s * 0.47);
    windows.closeSubpath();
    windows.moveTo(s * 0.52, s * 0.47);
    windows.lineTo(s * 0.52, s * 0.38);
    windows.lineTo(s * 0.62, s * 0.38);
    windows.lineTo(s * 0.71, s * 0.47);
    windows.closeSubpath();
    p.drawPath(windows);
    for (qreal x : {0.30, 0.72}) {
        p.setBrush(QColor(0x22, 0x22, 0x22));
        p.drawEllipse(QPointF(s * x, s * 0.64), s * 0.075, s * 0.075);
        p.setBrush(QColor(0xbb, 0xbb, 0xbb));
        p.drawEllipse(QPointF(s * x, s * 0.64), s * 0.03, s * 0.03);
    }
    return pixmap;
}

QIcon icone(const QString& buttonName)
{
    if (!shapes().contains(buttonName))
        return {};
    return QIcon(new DiscIconEngine(buttonName));
}

QPixmap iconePicture(const QString& buttonName, int side)
{
    const auto it = shapes().constFind(buttonName);
    return it == shapes().constEnd() ? QPixmap() : disc(*it, side);
}

} // namespace trevik::MainWindowPictures
