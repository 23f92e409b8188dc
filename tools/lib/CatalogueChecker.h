#pragma once

#include <QString>
#include <QStringList>

namespace trevik {

// Verifies the catalogue of a program folder: the tables and columns the program reads, association
// rows whose group identifiers lead nowhere, and media files named but missing under the media folder
// (or named outside it). Each problem is one readable line.
class CatalogueChecker
{
public:
    static QStringList check(const QString& programFolder);
};

} // namespace trevik
