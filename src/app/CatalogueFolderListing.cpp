#include "app/CatalogueFolderListing.h"

#include "app/CatalogueFileResolver.h"

#include <QDir>

#include <algorithm>
#include <numeric>

namespace trevik {

namespace {
QString withSeparators(const QString& name)
{
    return QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

bool isAscii(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// Two ASCII names are equal in any letter case exactly when these are equal.
QString asciiLowered(const QString& text)
{
    QString lowered = text;
    for (QChar& c : lowered) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 0x20);
    }
    return lowered;
}

bool onlyCurrentFolder(const QString& folderName)
{
    for (const QString& part : folderName.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part != QStringLiteral("."))
            return false;
    }
    return true;
}
} // namespace

CatalogueFolderListing::CatalogueFolderListing(const QString& baseFolder, const QString& folderName)
    : m_base(baseFolder), m_folderName(withSeparators(folderName))
{
    // The whole name's trimming and its absolute-name test look at its start: folderName must decide them.
    m_plain = m_folderName.size() >= 2 && m_folderName.endsWith(QLatin1Char('/')) &&
              !m_folderName.front().isSpace() && !m_folderName.startsWith(QLatin1Char('/')) &&
              m_folderName.at(1) != QLatin1Char(':');
    if (!m_plain)
        return;
    m_folder = resolveCatalogueFile(baseFolder, m_folderName);
    if (!m_folder) {
        // A folder made of "." alone resolves to the base itself, which the resolver never returns.
        m_missing = !onlyCurrentFolder(m_folderName);
        m_plain = m_missing; // else every name is resolved on its own
        return;
    }
    const QString canonicalBase = QFileInfo(baseFolder).canonicalFilePath();
    const QString canonicalFolder = QFileInfo(*m_folder).canonicalFilePath();
    m_folderInside = !canonicalBase.isEmpty() && !canonicalFolder.isEmpty() &&
                     (canonicalFolder + QLatin1Char('/')).startsWith(canonicalBase + QLatin1Char('/'));
    // The resolver's own listing, in its order, so a name in another letter case finds the same entry.
    const QFileInfoList entries = QDir(*m_folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    m_entries.reserve(size_t(entries.size()));
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        const qsizetype at = qsizetype(m_entries.size());
        m_byName.insert(name, at);
        if (!isAscii(name))
            m_otherEntries.push_back(at);
        else if (const QString key = asciiLowered(name); !m_byAsciiLowered.contains(key))
            m_byAsciiLowered.insert(key, at);
        m_entries.push_back({name, entry.isSymLink(), entry.isFile()});
    }
}

bool CatalogueFolderListing::resolvedAlone(const QString& name) const
{
    const std::optional<QString> file = resolveCatalogueFile(m_base, m_folderName + name);
    return file && QFileInfo(*file).isFile();
}

const CatalogueFolderListing::Entry* CatalogueFolderListing::entryFor(const QString& name) const
{
    const auto exact = m_byName.constFind(name);
    if (exact != m_byName.constEnd())
        return &m_entries[size_t(exact.value())];
    // The first entry in order equal in any letter case. For an ASCII name the ASCII entries are looked
    // up; only the others (some fold to ASCII letters) are compared, those before that one.
    qsizetype first = qsizetype(m_entries.size());
    const std::vector<qsizetype>* compared = &m_otherEntries;
    std::vector<qsizetype> all;
    if (isAscii(name)) {
        first = m_byAsciiLowered.value(asciiLowered(name), first);
    } else {
        all.resize(m_entries.size());
        std::iota(all.begin(), all.end(), 0);
        compared = &all;
    }
    for (const qsizetype at : *compared) {
        if (at >= first)
            break;
        if (m_entries[size_t(at)].name.compare(name, Qt::CaseInsensitive) == 0)
            return &m_entries[size_t(at)];
    }
    return first < qsizetype(m_entries.size()) ? &m_entries[size_t(first)] : nullptr;
}

bool CatalogueFolderListing::holdsFile(const QString& name) const
{
    if (!m_plain)
        return resolvedAlone(name);
    // The folder's own parts are resolved first, whatever the name: none resolves when they do not.
    if (m_missing)
        return false;
    // The part of the trimmed whole name after the folder: only its end is ever trimmed. A plain file
    // name, the common case, is that part as it is.
    const bool plainName = !name.isEmpty() && !name.back().isSpace() &&
                           std::none_of(name.cbegin(), name.cend(), [](QChar c) {
                               return c == QLatin1Char('/') || c == QLatin1Char('\\');
                           });
    const QString last =
        plainName ? name : (m_folderName + withSeparators(name)).trimmed().mid(m_folderName.size());
    if (last.isEmpty() || (!plainName && last.contains(QLatin1Char('/'))) || last == QStringLiteral(".") ||
        last == QStringLiteral(".."))
        return resolvedAlone(name);
    const Entry* entry = entryFor(last);
    if (!entry)
        return false;
    // A link may lead anywhere: checked on its own, as the resolver does.
    if (entry->link)
        return resolvedAlone(name);
    return m_folderInside && entry->file;
}

} // namespace trevik
