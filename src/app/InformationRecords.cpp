#include "app/InformationRecords.h"

namespace trevik {

TTipoComp tipoCompFromCatalogue(const QString& tipoComponente)
{
    const QString code = tipoComponente.trimmed();
    if (code == QStringLiteral("1"))
        return TTipoComp::Atuador;
    if (code == QStringLiteral("2"))
        return TTipoComp::Sensor;
    return TTipoComp::Outros;
}

} // namespace trevik
