#pragma once

#include <QIcon>

namespace trevik {

// The drawing's zoom bar icons, drawn as simple line pictures.
enum class ViewButtonIcon { ZoomMais, ZoomMenos, Centraliza };

QIcon viewButtonIcon(ViewButtonIcon kind);

} // namespace trevik
