#include "views/MediaPaths.h"

#include "app/CatalogueFileResolver.h"
#include "scanner/uConversoes.h"

#include <QDir>
#include <QFileInfo>
#include <climits>

namespace trevik {

namespace {
QString folderName(MediaFolder folder)
{
    return ZerosEsqInt(static_cast<int>(folder), 5);
}

QString withSlash(const QString& folder)
{
    return folder.endsWith('/') ? folder : folder + '/';
}
} // namespace

QString MediaPath(const QString& programFolder, MediaFolder folder, qint64 groupId, const QString& fileName)
{
    // Built in one buffer: the views make a path for every adapter, picture and page they show.
    QString path;
    path.reserve(programFolder.size() + 24 + fileName.size());
    path += programFolder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    path += QLatin1String("swf/");
    path += folderName(folder);
    path += QLatin1Char('/');
    if (folder == MediaFolder::Caracteristicas) {
        // Beyond int, the identifier cannot fit five digits either.
        const bool isInt = groupId >= INT_MIN && groupId <= INT_MAX;
        path += ZerosEsqInt(isInt ? static_cast<int>(groupId) : 100000, 5);
        path += QLatin1Char('/');
    } else if (folder != MediaFolder::Adaptadores) {
        path += ZerosEsq(QString::number(groupId), 5);
        path += QLatin1Char('/');
    }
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

std::optional<CatalogueFolderListing> mediaFolderListing(const QString& mediaFolder, const QString& folderPath)
{
    const QString base = withSlash(QDir::cleanPath(mediaFolder));
    const QString path = QString(folderPath).replace('\\', '/');
    // Longer than the media folder, so the folder alone decides whether a whole path starts inside it.
    if (path.size() <= base.size() || !path.startsWith(base, Qt::CaseInsensitive))
        return std::nullopt;
    return CatalogueFolderListing(base, path.mid(base.size()));
}

std::optional<QString> resolveMediaFile(const QString& mediaFolder, const QString& fullPath, FileMiss* miss)
{
    FileMiss ignored;
    FileMiss& why = miss ? *miss : ignored;
    why = FileMiss::LeavesFolder;
    const QString base = withSlash(QDir::cleanPath(mediaFolder));
    const QString path = QString(fullPath).replace('\\', '/');
    if (!path.startsWith(base, Qt::CaseInsensitive))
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
