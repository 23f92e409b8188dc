/*
 * Turns the catalogue's component code into its enum value by exact comparison after trimming, so
 * "01" gives Outros.
 */
#include "app/InformationRecords.h"

namespace trevik {

TTipoComp componentKindFromCatalogue(const QString& catalogueKind)
{
    const QString code = catalogueKind.trimmed();
    if (code == QStringLiteral("1"))
        return TTipoComp::Atuador;
    if (code == QStringLiteral("2"))
        return TTipoComp::Sensor;
    return TTipoComp::Outros;
}

} // namespace trevik
