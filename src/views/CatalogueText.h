#pragma once

#include <QString>

namespace trevik {

// Catalogue texts mark their line breaks with "¤"; the screens show them as plain text, never as markup.

// For a text area: every "¤" a line break.
QString textoDeArea(const QString& stored);
// For one grid cell: line marks and line breaks become spaces, so the row keeps its height.
QString textoDeLinha(const QString& stored);

} // namespace trevik
