/*
 * Maps the two settings to two keys of one INI section, with reading and writing sharing the same
 * key constants.
 */
#include "app/ComportSettings.h"

#include "app/TNewIniFile.h"

namespace trevik {
namespace {

const QString kSection = QStringLiteral("COMM");
const QString kPort = QStringLiteral("PORT");
const QString kType = QStringLiteral("TYPE");

} // namespace

ComportSettings ComportSettings::read(const QString& fileName)
{
    const TNewIniFile ini(fileName);
    // The values fill the members in declaration order, port before type.
    return {ini.ReadString(kSection, kPort, QString()), ini.ReadInteger(kSection, kType, -1)};
}

void ComportSettings::write(const QString& fileName) const
{
    TNewIniFile ini(fileName);
    ini.WriteString(kSection, kPort, port);
    ini.WriteInteger(kSection, kType, type);
}

} // namespace trevik
