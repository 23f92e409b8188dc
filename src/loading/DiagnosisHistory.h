#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace trevik {

// One diagnosis launch as the history keeps it.
struct DiagnosisRecord
{
    enum Result { Loaded, Cancelled, Failed };

    QDateTime when;
    QString make;
    QString model;
    QString system;
    QString equipment; // the type as the user is shown it ("Tanuvel")
    QString port;      // empty when no scanner was found
    QString serialNumber;
    Result result = Cancelled;
    QString error; // Failed: the text the user was shown

    bool operator==(const DiagnosisRecord&) const = default;
};

// The launches' history: a file of one line per launch, each line written whole by one write and synced,
// ending with a check of its own bytes. A line cut short by a crash is recognised and left out; a file that
// is not a history, or is damaged before its end, is renamed aside (never overwritten) and a new one begun.
class DiagnosisHistory
{
public:
    explicit DiagnosisHistory(const QString& file) : m_file(file) {}

    // diagnosis-history.txt in the user's data folder (TREVIK_DATA_DIR overrides the folder).
    static QString defaultFile();
    const QString& file() const { return m_file; }

    struct Appending
    {
        bool written = false;
        QString setAside; // the name an unrecognised file was given; empty when none was
    };
    // Adds the record after those there; never throws.
    Appending append(const DiagnosisRecord& record);
    // How many appends this object could not write.
    int failedAppends() const { return m_failedAppends; }

    struct Reading
    {
        QList<DiagnosisRecord> records; // newest first
        QString setAside;
        bool unreadable = false; // the file is there but cannot be read (a folder, no permission...)
    };
    Reading read();

    // One record's line, and back; nothing for a line that is not one whole record.
    static QByteArray encode(const DiagnosisRecord& record);
    static std::optional<DiagnosisRecord> decode(const QByteArray& line);
    // The file's first line.
    static const QByteArray kHeader;

private:
    Appending write(const DiagnosisRecord& record);
    QString setAside();

    QString m_file;
    int m_failedAppends = 0;
};

} // namespace trevik
