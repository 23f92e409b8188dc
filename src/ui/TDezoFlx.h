#pragma once

#include "ui/TTipoEquip.h"

#include <QHash>
#include <QString>

namespace trevik {

// The settings kept from one run to the next: language, equipment type, last serial port and the recent
// vehicles.
// They live in settings.ini in the user's configuration folder (TREVIK_CONFIG_DIR overrides it);
// every save is written at once. A save the system refuses keeps the value for this run only: the
// program goes on with the user's choice, and the first such failure waits in takeWriteFailure().
class TDezoFlx
{
public:
    // Opens the store in its default place.
    TDezoFlx();
    // Opens the store in the given file (tests, tools).
    explicit TDezoFlx(const QString& settingsFile);

    static QString defaultSettingsFile();
    const QString& settingsFile() const { return m_file; }

    // "PT" -> 1, "EN" -> 2, "ES" -> 3, anything else -> 0 (none).
    void SalvaIdioma(const QString& code);
    // "PT", "EN", "ES", or empty when none is stored.
    QString GetIdiomaFlx() const;

    void SalvaTipoEquip(TTipoEquip type);
    TTipoEquip GetTipoEquipFlx() const;

    // A port number 1..255; 0 stores "none".
    void SalvaUltPortaComunicacao(int number);
    int GetUltPortaComunicacao() const;

    // The recent vehicles as RecentVehicles writes them; empty when none are stored.
    void saveRecentVehicles(const QString& text);
    QString recentVehicles() const;

    // The message of the first refused save ("Unable to write to …"), once; empty afterwards and when
    // every save reached the file.
    QString takeWriteFailure();

private:
    void save(const QString& key, const QString& value);
    int load(const QString& key) const;
    QString loadText(const QString& key) const;

    QString m_file;
    QHash<QString, QString> m_unsaved; // values kept for this run because the file refused them
    QString m_writeFailure;
    bool m_failureTaken = false;
};

} // namespace trevik
