#include "ui/TDezoFlx.h"

#include "app/TNewIniFile.h"

#include <QDir>
#include <QStandardPaths>

namespace trevik {
namespace {

const QString kSection = QStringLiteral("Settings");
const QString kLanguage = QStringLiteral("Idioma");
const QString kEquipment = QStringLiteral("TipoEquip");
const QString kLastPort = QStringLiteral("UltPortaComunicacao");

constexpr int kMaxPortNumber = 255;

} // namespace

TDezoFlx::TDezoFlx() : TDezoFlx(defaultSettingsFile()) {}

TDezoFlx::TDezoFlx(const QString& settingsFile) : m_file(settingsFile) {}

QString TDezoFlx::defaultSettingsFile()
{
    QString folder = qEnvironmentVariable("TREVIK_CONFIG_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.config/trevik");
    // The INI engine never creates folders, and a first start must be able to save the choices.
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("settings.ini"));
}

void TDezoFlx::SalvaIdioma(const QString& code)
{
    int number = 0;
    if (code == QStringLiteral("PT"))
        number = 1;
    else if (code == QStringLiteral("EN"))
        number = 2;
    else if (code == QStringLiteral("ES"))
        number = 3;
    TNewIniFile(m_file).WriteInteger(kSection, kLanguage, number);
}

QString TDezoFlx::GetIdiomaFlx() const
{
    switch (TNewIniFile(m_file).ReadInteger(kSection, kLanguage, 0)) {
    case 1:
        return QStringLiteral("PT");
    case 2:
        return QStringLiteral("EN");
    case 3:
        return QStringLiteral("ES");
    default:
        return {};
    }
}

void TDezoFlx::SalvaTipoEquip(TTipoEquip type)
{
    TNewIniFile(m_file).WriteInteger(kSection, kEquipment, static_cast<int>(type));
}

TTipoEquip TDezoFlx::GetTipoEquipFlx() const
{
    return tipoEquipFromNumber(TNewIniFile(m_file).ReadInteger(kSection, kEquipment, 0));
}

void TDezoFlx::SalvaUltPortaComunicacao(int number)
{
    const int stored = number >= 1 && number <= kMaxPortNumber ? number : 0;
    TNewIniFile(m_file).WriteInteger(kSection, kLastPort, stored);
}

int TDezoFlx::GetUltPortaComunicacao() const
{
    const int number = TNewIniFile(m_file).ReadInteger(kSection, kLastPort, 0);
    return number >= 1 && number <= kMaxPortNumber ? number : 0;
}

} // namespace trevik
