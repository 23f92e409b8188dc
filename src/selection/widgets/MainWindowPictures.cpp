#include "selection/widgets/MainWindowPictures.h"

#include <QFileInfo>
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

QString iconFile(const QString& buttonName, int side)
{
    return QStringLiteral(":/icons/%1_%2.png").arg(buttonName).arg(side);
}

constexpr int kIconSides[] = {24, 32, 48};

// The button icons hold the pictures of kIconSides but read each only when it is first asked for (a
// button shows one of them; decoding all of them up front would slow every start), then answer as an
// icon of the three pictures would.
class LazyIconEngine : public QIconEngine
{
public:
    explicit LazyIconEngine(const QString& buttonName) : m_name(buttonName) {}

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
    QIconEngine* clone() const override { return new LazyIconEngine(*this); }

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


// A vertical gradient with a 3-pixel (header) or 2-pixel (bottom bar) orange line, drawn at the size it is
// shown: the same look as stretching a narrow picture, without scaling one at every start.
QPixmap bar(const QSize& size, const QColor& top, const QColor& bottom, const QRect& line)
{
    QPixmap pixmap(size.expandedTo(QSize(1, 1)));
    QPainter p(&pixmap);
    QLinearGradient gradient(0, 0, 0, pixmap.height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.fillRect(pixmap.rect(), gradient);
    p.fillRect(line, kOrange);
    return pixmap;
}

} // namespace

QPixmap titleBar(const QSize& size)
{
    return bar(size, kBlue, kDarkBlue, QRect(0, size.height() - 3, size.width(), 3));
}

QPixmap fundoBarraInferior(const QSize& size)
{
    return bar(size, QColor(0x3a, 0x3f, 0x47), QColor(0x1c, 0x1f, 0x24), QRect(0, 0, size.width(), 2));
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
    if (!QFileInfo::exists(iconFile(buttonName, kIconSides[0])))
        return {};
    return QIcon(new LazyIconEngine(buttonName));
}

QPixmap iconePicture(const QString& buttonName, int side)
{
    const QString file = iconFile(buttonName, side);
    return QFileInfo::exists(file) ? QPixmap(file, "PNG") : QPixmap();
}

} // namespace trevik::MainWindowPictures
