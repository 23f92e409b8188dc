#include "views/CatalogueIdentity.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace trevik {

CatalogueIdentity CatalogueIdentity::of(const QString& file)
{
    CatalogueIdentity identity;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return identity;
    identity.header = QCryptographicHash::hash(f.read(4096), QCryptographicHash::Sha1);
    const QFileInfo info(file);
    identity.size = info.size();
    identity.modified = info.lastModified().toMSecsSinceEpoch();
    return identity;
}

} // namespace trevik
