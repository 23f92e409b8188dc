#include "loading/DiagnosisHistory.h"

#include "app/DurableWrite.h"
#include "app/UserFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trevik {

const QByteArray DiagnosisHistory::kHeader = QByteArrayLiteral("trevik diagnosis history 1\n");

namespace {

constexpr int kFields = 9;
// No shop makes this many launches; a file that big is not a history, and is not read into memory.
constexpr qsizetype kLargestHistory = 64 * 1024 * 1024;

const char* const kResultWords[] = {"loaded", "cancelled", "error"};

QByteArray check(const QByteArray& body)
{
    return QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex().left(16);
}

// A field holds no tab and no line break of its own, so that each line is one record.
QByteArray escaped(const QString& text)
{
    QByteArray out;
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::optional<QString> unescaped(const QByteArray& field)
{
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field.at(i) != '\\') {
            out += field.at(i);
            continue;
        }
        if (++i == field.size())
            return std::nullopt;
        switch (field.at(i)) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return QString::fromUtf8(out);
}

// A line's fields when its check holds and it has as many as a record has.
std::optional<QList<QByteArray>> checkedFields(const QByteArray& line)
{
    const qsizetype tab = line.lastIndexOf('\t');
    if (tab < 0 || line.mid(tab + 1) != check(line.left(tab)))
        return std::nullopt;
    QList<QByteArray> fields = line.left(tab).split('\t');
    if (fields.size() != kFields)
        return std::nullopt;
    return fields;
}

struct Parsed
{
    enum Kind { Empty, History, Unrecognised } kind = Empty;
    QList<DiagnosisRecord> records; // in the file's order
    qsizetype whole = 0;            // the bytes of the header and the whole records
};

// An append only needs each line's check; the screen needs the records too.
enum class Depth { Lines, Records };

Parsed parse(const QByteArray& bytes, Depth depth)
{
    Parsed parsed;
    // A record's line ends with its only line break: what follows the last one is a record cut short.
    const qsizetype whole = bytes.lastIndexOf('\n') + 1;
    if (whole == 0) {
        // Nothing whole yet: an empty file, or a first write cut short within the header.
        if (!DiagnosisHistory::kHeader.startsWith(bytes))
            parsed.kind = Parsed::Unrecognised;
        return parsed;
    }
    const QList<QByteArray> lines = bytes.left(whole - 1).split('\n');
    if (lines.first() + '\n' != DiagnosisHistory::kHeader)
        return {Parsed::Unrecognised, {}, 0};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (depth == Depth::Lines) {
            if (!checkedFields(lines.at(i)))
                return {Parsed::Unrecognised, {}, 0};
            continue;
        }
        std::optional<DiagnosisRecord> record = DiagnosisHistory::decode(lines.at(i));
        if (!record)
            return {Parsed::Unrecognised, {}, 0};
        parsed.records.append(std::move(*record));
    }
    parsed.kind = Parsed::History;
    parsed.whole = whole;
    return parsed;
}

// The history's descriptor, only when the name is a regular file (a FIFO must not block the open).
int openHistory(const QString& file, int flags)
{
    const int fd =
        ::open(QFile::encodeName(file).constData(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    struct stat info = {};
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// What the descriptor's file holds; nothing when it cannot be read. A file over the largest history is
// not read at all: it is not one.
std::optional<Parsed> readParsed(int fd, Depth depth)
{
    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        return std::nullopt;
    if (info.st_size > kLargestHistory)
        return Parsed{Parsed::Unrecognised, {}, 0};
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return parse(bytes, depth);
        bytes.append(buffer, got);
    }
}

// A new name survives a power cut only once its folder is on the disk too.
void syncFolder(const QString& file)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        syncFile(fd);
        ::close(fd);
    }
}

} // namespace

QString DiagnosisHistory::defaultFile()
{
    const QString folder =
        userFolder("TREVIK_DATA_DIR", QStandardPaths::AppDataLocation, QStringLiteral(".local/share/trevik"));
    return QDir(folder).filePath(QStringLiteral("diagnosis-history.txt"));
}

QByteArray DiagnosisHistory::encode(const DiagnosisRecord& record)
{
    const QDateTime when = record.when.toOffsetFromUtc(record.when.offsetFromUtc());
    const QList<QByteArray> fields = {when.toString(Qt::ISODateWithMs).toLatin1(),
                                      escaped(record.make),
                                      escaped(record.model),
                                      escaped(record.system),
                                      escaped(record.equipment),
                                      escaped(record.port),
                                      escaped(record.serialNumber),
                                      kResultWords[record.result],
                                      escaped(record.error)};
    const QByteArray body = fields.join('\t');
    return body + '\t' + check(body) + '\n';
}

std::optional<DiagnosisRecord> DiagnosisHistory::decode(const QByteArray& line)
{
    const std::optional<QList<QByteArray>> fields = checkedFields(line);
    if (!fields)
        return std::nullopt;
    QStringList texts;
    for (const QByteArray& field : *fields) {
        const std::optional<QString> text = unescaped(field);
        if (!text)
            return std::nullopt;
        texts << *text;
    }
    const QDateTime when = QDateTime::fromString(texts.at(0), Qt::ISODate);
    const auto word = std::find(std::begin(kResultWords), std::end(kResultWords), fields->at(7));
    if (!when.isValid() || word == std::end(kResultWords))
        return std::nullopt;
    return DiagnosisRecord{
        when,        texts.at(1), texts.at(2), texts.at(3),
        texts.at(4), texts.at(5), texts.at(6), DiagnosisRecord::Result(word - std::begin(kResultWords)),
        texts.at(8)};
}

QString DiagnosisHistory::setAside()
{
    const QString base = m_file + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n < 100; ++n) {
        const QString name = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
        if (!QFileInfo::exists(name))
            return QFile::rename(m_file, name) ? name : QString();
    }
    return {};
}

DiagnosisHistory::Appending DiagnosisHistory::append(const DiagnosisRecord& record)
{
    Appending appending = write(record);
    if (!appending.written)
        ++m_failedAppends;
    return appending;
}

DiagnosisHistory::Appending DiagnosisHistory::write(const DiagnosisRecord& record)
{
    Appending appending;
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    const bool existed = QFileInfo::exists(m_file);
    int fd = openHistory(m_file, O_RDWR | O_CREAT);
    if (fd < 0)
        return appending;
    std::optional<Parsed> contents = readParsed(fd, Depth::Lines);
    if (!contents) {
        ::close(fd);
        return appending;
    }
    Parsed parsed = std::move(*contents);
    if (parsed.kind == Parsed::Unrecognised) {
        ::close(fd);
        appending.setAside = setAside();
        if (appending.setAside.isEmpty())
            return appending;
        fd = openHistory(m_file, O_RDWR | O_CREAT | O_EXCL);
        if (fd < 0)
            return appending;
        parsed = {};
    }
    // A record cut short by a crash goes first, so that the new one starts a line of its own; the new
    // record is one write, and a disk that takes only part of it gets the part taken back.
    const off_t keep = off_t(parsed.whole);
    const QByteArray line = (parsed.kind == Parsed::History ? QByteArray() : kHeader) + encode(record);
    bool written = ::ftruncate(fd, keep) == 0 && ::lseek(fd, keep, SEEK_SET) == keep && writeAll(fd, line) &&
                   syncFile(fd);
    if (!written && ::ftruncate(fd, keep) == 0)
        syncFile(fd);
    written = ::close(fd) == 0 && written;
    if (written && (!existed || !appending.setAside.isEmpty()))
        syncFolder(m_file);
    appending.written = written;
    return appending;
}

DiagnosisHistory::Reading DiagnosisHistory::read()
{
    Reading reading;
    if (!QFileInfo::exists(m_file))
        return reading;
    const int fd = openHistory(m_file, O_RDONLY);
    std::optional<Parsed> contents = fd >= 0 ? readParsed(fd, Depth::Records) : std::nullopt;
    if (fd >= 0)
        ::close(fd);
    if (!contents) {
        reading.unreadable = true;
        return reading;
    }
    Parsed& parsed = *contents;
    if (parsed.kind == Parsed::Unrecognised) {
        reading.setAside = setAside();
        reading.unreadable = reading.setAside.isEmpty();
        return reading;
    }
    std::reverse(parsed.records.begin(), parsed.records.end());
    reading.records = std::move(parsed.records);
    return reading;
}

} // namespace trevik
