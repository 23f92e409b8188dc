#include "app/CatalogueFolderListing.h"

#include "app/CatalogueFileResolver.h"

#include <QDir>

namespace trevik {

namespace {
QString withSeparators(const QString& name)
{
    return QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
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
    m_entries = QDir(*m_folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        m_byName.insert(m_entries.at(i).fileName(), i);
}

bool CatalogueFolderListing::resolvedAlone(const QString& name) const
{
    const std::optional<QString> file = resolveCatalogueFile(m_base, m_folderName + name);
    return file && QFileInfo(*file).isFile();
}

const QFileInfo* CatalogueFolderListing::entryFor(const QString& name) const
{
    const auto exact = m_byName.constFind(name);
    if (exact != m_byName.constEnd())
        return &m_entries.at(exact.value());
    for (const QFileInfo& entry : m_entries) {
        if (entry.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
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
    const bool plainName = !name.isEmpty() && !name.back().isSpace() && !name.contains(QLatin1Char('/')) &&
                           !name.contains(QLatin1Char('\\'));
    const QString last =
        plainName ? name : (m_folderName + withSeparators(name)).trimmed().mid(m_folderName.size());
    if (last.isEmpty() || last.contains(QLatin1Char('/')) || last == QStringLiteral(".") ||
        last == QStringLiteral(".."))
        return resolvedAlone(name);
    const QFileInfo* entry = entryFor(last);
    if (!entry)
        return false;
    // A link may lead anywhere: checked on its own, as the resolver does.
    if (entry->isSymLink())
        return resolvedAlone(name);
    return m_folderInside && entry->isFile();
}

} // namespace trevik
