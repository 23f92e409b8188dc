#include "loading/ConfGeral.h"

#include "app/TNewIniFile.h"

#include <QDir>
#include <QFileInfo>

namespace trevik {

std::optional<std::array<int, 3>> equipmentFlags(TTipoEquip tipo)
{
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
    case TTipoEquip::NONE_EQUIP:
    case TTipoEquip::MIRBELUSB:
    case TTipoEquip::WEXLORSCAN:
        break;
    }
    return std::nullopt;
}

void gravaConfGeral(const QString& file, const ConfGeral& conf)
{
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder))
        throw IniWriteError(folder);
    TNewIniFile ini(file);
    const QString configuracoes = QStringLiteral("Configuracoes");
    ini.WriteInteger(configuracoes, QStringLiteral("COM"), conf.com);
    ini.WriteString(configuracoes, QStringLiteral("Porta"), conf.porta);
    ini.WriteString(QStringLiteral("MultAdapter"), QStringLiteral("Comando"), conf.comando);
    const QString equipamento = QStringLiteral("Equipamento");
    if (const auto flags = equipmentFlags(conf.tipo)) {
        ini.WriteInteger(equipamento, QStringLiteral("Cuva"), (*flags)[0]);
        ini.WriteInteger(equipamento, QStringLiteral("Mirbel"), (*flags)[1]);
        ini.WriteInteger(equipamento, QStringLiteral("Prasko"), (*flags)[2]);
    }
    ini.WriteString(equipamento, QStringLiteral("Trevik"), conf.titulo);
}

} // namespace trevik
