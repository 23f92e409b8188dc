#pragma once

#include <QIcon>

class QPushButton;

namespace trevik {

// The icons of the views' icon-only buttons, drawn as simple line pictures.
enum class ViewButtonIcon { VisaoTotal, ZoomMais, ZoomMenos, Centraliza };

QIcon viewButtonIcon(ViewButtonIcon kind);

// A flat button of the views' button bars (objectName name, fixed size), with an icon or a caption.
QPushButton* viewButton(QWidget* parent, const char* name, const QSize& size);

} // namespace trevik
