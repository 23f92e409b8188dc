#include "views/MediaPaths.h"

#include "app/CatalogueFileResolver.h"
#include "app/FolderListingCache.h"
#include "ui/uConversoes.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <climits>

namespace trevik {

namespace {
QString withSlash(const QString& folder)
{
    return folder.endsWith('/') ? folder : folder + '/';
}

// ZerosEsq of the number's decimal text with width 5, written without the intermediate texts; the
// characters written.
qsizetype writeGroupNumber(char* out, qint64 groupId)
{
    char digits[24];
    const quint64 magnitude = groupId < 0 ? 0 - quint64(groupId) : quint64(groupId);
    const char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    const qsizetype size = end - digits;
    qsizetype at = 0;
    if (groupId < 0)
        out[at++] = '-';
    for (qsizetype i = size; i < 5; ++i)
        out[at++] = '0';
    std::copy(digits, digits + size, out + at);
    return at + size;
}

void appendGroupFolder(QString& path, MediaFolder folder, qint64 groupId)
{
    // The folders are numbered 1 to 8: ZerosEsqInt of the number with width 5.
    char text[48] = "swf/0000";
    qsizetype size = 8;
    text[size++] = char('0' + static_cast<int>(folder));
    text[size++] = '/';
    if (folder == MediaFolder::Caracteristicas) {
        // Beyond int, the identifier cannot fit five digits either.
        const bool isInt = groupId >= INT_MIN && groupId <= INT_MAX;
        path += QLatin1String(text, size);
        path += ZerosEsqInt(isInt ? static_cast<int>(groupId) : 100000, 5);
        path += QLatin1Char('/');
        return;
    }
    if (folder != MediaFolder::Adaptadores) {
        size += writeGroupNumber(text + size, groupId);
        text[size++] = '/';
    }
    path += QLatin1String(text, size);
}

// The media folder as the resolver takes it. The views pass the same folder on every call, so its
// cleaned form is kept for the next.
QString cleanMediaFolder(const QString& mediaFolder)
{
    thread_local QString given;
    thread_local QString clean;
    if (clean.isEmpty() || mediaFolder != given) {
        given = mediaFolder;
        clean = withSlash(QDir::cleanPath(mediaFolder));
    }
    return clean;
}
} // namespace

QString MediaGroupFolder(MediaFolder folder, qint64 groupId)
{
    QString path;
    appendGroupFolder(path, folder, groupId);
    return path;
}

QString MediaPath(const QString& programFolder, MediaFolder folder, qint64 groupId, const QString& fileName)
{
    // Built in one buffer: the views make a path for every adapter, picture and page they show.
    QString path;
    path.reserve(programFolder.size() + 32 + fileName.size());
    path += programFolder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    appendGroupFolder(path, folder, groupId);
    path += fileName;
    return path;
}

QString GenericLocationPath(const QString& programFolder, const QString& localConect)
{
    return MediaPath(programFolder, MediaFolder::Caracteristicas, 0, "LOC_GEN_" + localConect + ".swf");
}

QString AdapterPath(const QString& programFolder, const QString& arquivoAdaptador)
{
    return MediaPath(programFolder, MediaFolder::Adaptadores, 0,
                     SubstituiPrimeira(arquivoAdaptador.toUpper(), ".JPG", ".SWF"));
}

std::shared_ptr<const CatalogueFolderListing> mediaFolderListing(const QString& mediaFolder,
                                                                 const QString& folderPath)
{
    const QString base = cleanMediaFolder(mediaFolder);
    const QString path = QString(folderPath).replace('\\', '/');
    // Longer than the media folder, so the folder alone decides whether a whole path starts inside it.
    // The exact start, the common case, is the cheaper comparison.
    if (path.size() <= base.size() ||
        !(path.startsWith(base) || path.startsWith(base, Qt::CaseInsensitive)))
        return nullptr;
    return FolderListingCache::shared().listing(base, path);
}

std::optional<QString> resolveMediaFile(const QString& mediaFolder, const QString& fullPath, FileMiss* miss)
{
    FileMiss ignored;
    FileMiss& why = miss ? *miss : ignored;
    why = FileMiss::LeavesFolder;
    const QString base = cleanMediaFolder(mediaFolder);
    const QString path = QString(fullPath).replace('\\', '/');
    if (!(path.startsWith(base) || path.startsWith(base, Qt::CaseInsensitive)))
        return std::nullopt;
    const std::optional<QString> file = resolveCatalogueFile(base, path.mid(base.size()), &why);
    if (!file)
        return std::nullopt;
    if (!QFileInfo(*file).isFile()) {
        why = FileMiss::NotRegularFile;
        return std::nullopt;
    }
    return file;
}

} // namespace trevik
