/*
 * Parses the manifest text line by line into entries and stops at the first line it cannot accept,
 * returning the error with the entries read so far.
 */
#include "DemoMediaManifest.h"

#include <QStringList>

namespace trevik::swf {

namespace {
bool isSafeRelative(const QString& path)
{
    // Splitting keeps empty parts, so "a//b" and a trailing "/" are refused too; ":" rules out
    // drive letters.
    if (path.isEmpty() || path.startsWith('/') || path.contains(':'))
        return false;
    const QStringList parts = path.split('/');
    for (const QString& part : parts)
        if (part.isEmpty() || part == "." || part == "..")
            return false;
    return true;
}
} // namespace

DemoMediaManifest parseDemoMediaManifest(const QString& text)
{
    DemoMediaManifest manifest;
    const QStringList lines = text.split('\n');
    for (qsizetype number = 0; number < lines.size(); ++number) {
        const QString line = lines[number].trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // Splits the untrimmed line: a leading tab then leaves an empty path, which is an error,
        // instead of moving the kind into the path's place.
        const QStringList fields = lines[number].split('\t');
        const QString path = fields.value(0).trimmed().replace('\\', '/');
        if (number == 0 && path.compare("path", Qt::CaseInsensitive) == 0)
            continue;
        const auto kind = demoKindFromName(fields.value(1));
        if (fields.size() < 2 || !kind || !isSafeRelative(path)) {
            manifest.error = QStringLiteral("line %1: expected \"path<TAB>kind<TAB>caption\" with a relative "
                                            "path and a known kind: %2")
                                 .arg(number + 1)
                                 .arg(line);
            return manifest;
        }
        // Further tabs belong to the caption.
        manifest.entries.append({path, *kind, fields.mid(2).join('\t').trimmed()});
    }
    return manifest;
}

} // namespace trevik::swf
