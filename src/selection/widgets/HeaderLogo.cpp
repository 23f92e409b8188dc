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
        // Named first, so that the image plugins are not all loaded to recognise the usual PNG.
        if (!m_picture.loadFromData(bytes, "PNG"))
            m_picture.loadFromData(bytes);
    }
    return m_picture;
}

} // namespace trevik
