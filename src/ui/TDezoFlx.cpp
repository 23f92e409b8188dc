#include "ui/TDezoFlx.h"

#include "app/TNewIniFile.h"
#include "app/UserFolder.h"

#include <QDir>

namespace trevik {
namespace {

const QString kSection = QStringLiteral("Settings");
const QString kLanguage = QStringLiteral("Idioma");
const QString kEquipment = QStringLiteral("TipoEquip");
const QString kLastPort = QStringLiteral("UltPortaComunicacao");
const QString kRecentVehicles = QStringLiteral("RecentVehicles");

constexpr int kMaxPortNumber = 255;

} // namespace

TDezoFlx::TDezoFlx() : TDezoFlx(defaultSettingsFile()) {}

TDezoFlx::TDezoFlx(const QString& settingsFile) : m_file(settingsFile) {}

QString TDezoFlx::defaultSettingsFile()
{
    const QString folder =
        userFolder("TREVIK_CONFIG_DIR", QStandardPaths::AppConfigLocation, QStringLiteral(".config/trevik"));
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
    save(kLanguage, QString::number(number));
}

QString TDezoFlx::GetIdiomaFlx() const
{
    switch (load(kLanguage)) {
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
    save(kEquipment, QString::number(static_cast<int>(type)));
}

TTipoEquip TDezoFlx::GetTipoEquipFlx() const
{
    return tipoEquipFromNumber(load(kEquipment));
}

void TDezoFlx::SalvaUltPortaComunicacao(int number)
{
    const int stored = number >= 1 && number <= kMaxPortNumber ? number : 0;
    save(kLastPort, QString::number(stored));
}

int TDezoFlx::GetUltPortaComunicacao() const
{
    const int number = load(kLastPort);
    // Checked again because the file may hold a number that was not written by the setter.
    return number >= 1 && number <= kMaxPortNumber ? number : 0;
}

void TDezoFlx::saveRecentVehicles(const QString& text)
{
    save(kRecentVehicles, text);
}

QString TDezoFlx::recentVehicles() const
{
    return loadText(kRecentVehicles);
}

QString TDezoFlx::takeWriteFailure()
{
    // The message stays in m_writeFailure after it is taken, so later refused saves neither
    // replace it nor get reported.
    if (m_failureTaken || m_writeFailure.isEmpty())
        return {};
    m_failureTaken = true;
    return m_writeFailure;
}

void TDezoFlx::save(const QString& key, const QString& value)
{
    try {
        TNewIniFile(m_file).WriteString(kSection, key, value);
        m_unsaved.remove(key);
    } catch (const IniWriteError& error) {
        m_unsaved.insert(key, value);
        if (m_writeFailure.isEmpty())
            m_writeFailure = error.message();
    }
}

int TDezoFlx::load(const QString& key) const
{
    const auto kept = m_unsaved.constFind(key);
    return kept != m_unsaved.cend() ? kept->toInt() : TNewIniFile(m_file).ReadInteger(kSection, key, 0);
}

QString TDezoFlx::loadText(const QString& key) const
{
    const auto kept = m_unsaved.constFind(key);
    return kept != m_unsaved.cend() ? *kept : TNewIniFile(m_file).ReadString(kSection, key, QString());
}

} // namespace trevik
