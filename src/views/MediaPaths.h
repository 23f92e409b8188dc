#pragma once

#include "app/CatalogueFileResolver.h"
#include "app/CatalogueFolderListing.h"

#include <QString>
#include <memory>
#include <optional>

namespace trevik {

// The numbered media folders under "swf/" and what each holds.
enum class MediaFolder {
    Caracteristicas = 1,   // connector location and connector pictures
    Componentes = 2,       // component photos, videos, traces and detail pictures
    EsquemaEletrico = 3,   // wiring diagram pages
    Falhas = 4,            // fault drawings
    SinaisVerificacao = 5, // signal traces of verifications (terminal-signal group)
    Verificacoes = 6,      // verification drawings and videos
    TerminaisUCE = 7,      // signal traces of ECU terminals
    Adaptadores = 8,       // adapter and multi-adapter pictures (no group folder)
};

// programFolder + "swf/0000n/" + group folder + "/" + fileName. The group folder is ZerosEsq of the
// identifier with width 5, except for the characteristics folder, which uses ZerosEsqInt (so an
// identifier of more than five digits gives "0" there). Adaptadores has no group folder.
QString MediaPath(const QString& programFolder, MediaFolder folder, qint64 groupId, const QString& fileName);
// The folder part of MediaPath, relative to the program folder: "swf/0000n/" + group folder + "/".
QString MediaGroupFolder(MediaFolder folder, qint64 groupId);
// The generic connector location picture, for characteristics without a location file.
QString GenericLocationPath(const QString& programFolder, const QString& localConect);
// An adapter picture: the catalogue's name upper-cased with its first ".JPG" replaced by ".SWF".
QString AdapterPath(const QString& programFolder, const QString& arquivoAdaptador);

// The existing regular file that fullPath names inside mediaFolder, matched as the catalogue's names are
// (any letter case, "\" or "/"); nothing for a path outside the folder or one that climbs out of it.
// miss, when given, says why nothing was found.
std::optional<QString> resolveMediaFile(const QString& mediaFolder, const QString& fullPath,
                                        FileMiss* miss = nullptr);
// For checking many files of one folder (folderPath ends with "/"): listing->holdsFile(name) answers as
// resolveMediaFile(mediaFolder, folderPath + name) would. Nothing when folderPath is not under mediaFolder.
// Listings are kept from one call to the next while their folders do not change.
std::shared_ptr<const CatalogueFolderListing> mediaFolderListing(const QString& mediaFolder,
                                                                 const QString& folderPath);

} // namespace trevik
