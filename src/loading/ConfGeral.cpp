/*
 * Turns a finished download's data into settings entries for the diagnostic program. The equipment
 * type is first mapped to three flags, which join the port, command and title in one list, and the
 * list goes to the ini file in a single write.
 */
#include "loading/ConfGeral.h"

#include "app/TNewIniFile.h"

#include <QDir>
#include <QFileInfo>

namespace trevik {

std::optional<std::array<int, 3>> equipmentFlags(TTipoEquip tipo)
{
    // The array order is Cuva, Mirbel, Prasko, and writeConfGeral picks the flags by index, so a
    // reordering must change both. SOLEN, for example, gives 0, 1, 1.
    switch (tipo) {
    case TTipoEquip::MIRBEL:
    case TTipoEquip::QX710:
        return std::array<int, 3>{0, 1, 0};
    case TTipoEquip::CUVA:
        return std::array<int, 3>{1, 0, 0};
    case TTipoEquip::PRASKO:
    case TTipoEquip::TANU:
    case TTipoEquip::SOLEN:
        return std::array<int, 3>{0, 1, 1};
    // These types have no flags, so writeConfGeral adds none of the three keys for them.
    case TTipoEquip::NONE_EQUIP:
    case TTipoEquip::MIRBELUSB:
    case TTipoEquip::WEXLORSCAN:
        break;
    }
    return std::nullopt;
}

void writeConfGeral(const QString& file, const ConfGeral& conf)
{
    const QString folder = QFileInfo(file).absolutePath();
    // The folder must exist before the write; a failure here names the folder, not the file.
    if (!QDir().mkpath(folder))
        throw IniWriteError(folder);
    const QString settingsSection = QStringLiteral("Configuracoes");
    const QString equipamento = QStringLiteral("Equipamento");
    QList<IniEntry> entries = {
        {settingsSection, QStringLiteral("COM"), QString::number(conf.com)},
        {settingsSection, QStringLiteral("Porta"), conf.porta},
        {QStringLiteral("MultAdapter"), QStringLiteral("Comando"), conf.comando},
    };
    if (const auto flags = equipmentFlags(conf.tipo)) {
        entries.append({equipamento, QStringLiteral("Cuva"), QString::number((*flags)[0])});
        entries.append({equipamento, QStringLiteral("Mirbel"), QString::number((*flags)[1])});
        entries.append({equipamento, QStringLiteral("Prasko"), QString::number((*flags)[2])});
    }
    entries.append({equipamento, QStringLiteral("Trevik"), conf.titulo});
    // One replace of the file: the diagnostic program never finds a new port beside old equipment flags.
    TNewIniFile(file).WriteEntries(entries);
}

} // namespace trevik
