#pragma once

#include "catalogue/TvBdDezo.h"
#include "support/CatalogueTestFiles.h"
#include "support/FileHelpers.h"

#include <QDir>
#include <QTemporaryDir>

namespace trevik::test {

// A program folder in a temporary directory with a catalogue of the given rows and media files.
class ViewsCatalogue
{
public:
    explicit ViewsCatalogue(const QString& rows)
    {
        writeCatalogue(folder() + "Database/catalogo.db", rows);
        db.connect(folder() + "Database/catalogo.db");
    }

    QString folder() const { return m_dir.path() + '/'; }
    QString mediaFolder() const { return folder() + "swf/"; }
    // A media file under swf/ (relative path with "/").
    void addMedia(const QString& relative) const
    {
        QDir().mkpath(QFileInfo(mediaFolder() + relative).absolutePath());
        writeFile(mediaFolder() + relative, "FWS");
    }

    TvBdDezo db;

private:
    QTemporaryDir m_dir;
};

} // namespace trevik::test
