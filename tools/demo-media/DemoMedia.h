#pragma once

#include <QString>

namespace trevik {

// Writes a real movie for every media file the demo catalogue names (the manifest embedded as
// ":/catalogue/demo-media.tsv") under swfFolder, making folders as needed and replacing older files.
// False, with a message in error, when the manifest is missing or wrong or a file cannot be written.
bool writeDemoMedia(const QString& swfFolder, QString* error);

// The same from a manifest's text.
bool writeDemoMediaFromManifest(const QString& manifestText, const QString& swfFolder, QString* error);

} // namespace trevik
