#include "selection/widgets/HeaderLogo.h"

#include <QFile>

namespace trevik {

QPixmap HeaderLogo::read(const QString& file)
{
    QFile logo(file);
    const QByteArray bytes = logo.open(QIODevice::ReadOnly) ? logo.readAll() : QByteArray();
    if (bytes != m_bytes || bytes.isEmpty()) {
        m_bytes = bytes;
        m_picture = QPixmap();
        m_picture.loadFromData(bytes);
    }
    return m_picture;
}

} // namespace trevik
