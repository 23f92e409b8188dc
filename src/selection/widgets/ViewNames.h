#pragma once

#include <QString>

// The names the main area's views are known by in the view host: their class names.
namespace trevik::view_names {

inline const QString kList = QStringLiteral("TfrmListas");
inline const QString kComponents = QStringLiteral("TfrmComponentes");
inline const QString kConnectors = QStringLiteral("TfrmConectores");
inline const QString kCharacteristics = QStringLiteral("TfrmCarac");
inline const QString kWiringDiagram = QStringLiteral("TfrmEsquemaEletrico");
// The two views that lie over the main area's view.
inline const QString kDiagramDescription = QStringLiteral("TfrmEsquemaDesc");
inline const QString kComponentDetail = QStringLiteral("TfrmDetalheComponente");

} // namespace trevik::view_names
