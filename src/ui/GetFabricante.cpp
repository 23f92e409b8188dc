/*
 * Turns the maker's name in the software settings into the number that SelecionaEquipamento uses
 * to pick the types it offers.
 */
#include "ui/GetFabricante.h"

#include "app/ProgramPaths.h"
#include "app/TNewIniFile.h"

namespace trevik {

int GetFabricante()
{
    return GetFabricante(programPaths().softwareIni());
}

int GetFabricante(const QString& softwareIni)
{
    const QString maker =
        TNewIniFile(softwareIni).ReadString(QStringLiteral("software"), QStringLiteral("fabricante"), QString());
    if (maker == QStringLiteral("Dorvane"))
        return 1;
    if (maker == QStringLiteral("Wexlor"))
        return 2;
    // Unrecognised names end here too, so 0 does not prove which maker the file names.
    return 0;
}

} // namespace trevik
