#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>

namespace trevik {

// The header's logo, read from its file at every layout pass; the picture is decoded again only when the
// file's bytes have changed.
class HeaderLogo
{
public:
    // A null picture when the file is missing, empty or not a picture.
    QPixmap read(const QString& file);

private:
    QByteArray m_bytes;
    QPixmap m_picture;
};

} // namespace trevik
