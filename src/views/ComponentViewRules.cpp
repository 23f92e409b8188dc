/*
 * Holds the decisions behind the component and detail views as plain functions over sizes and
 * records, without touching a widget. splitViewGeometry builds on splitDock, and the three
 * functions for a chosen component share componentFile, which places each file under its component
 * group. Only selectComponent looks at the disk; the others return paths they haven't checked.
 */
#include "views/ComponentViewRules.h"

#include "views/MediaPaths.h"

#include <algorithm>

namespace trevik {

namespace {
QString componentFile(const QString& programFolder, int group, const QString& name)
{
    return MediaPath(programFolder, MediaFolder::Componentes, group, name);
}
} // namespace

QString componentTypeKey(TTipoComp tipo)
{
    switch (tipo) {
    case TTipoComp::Sensor:
        return QStringLiteral("strSensor");
    case TTipoComp::Atuador:
        return QStringLiteral("strAtuador");
    case TTipoComp::Outros:
        break;
    }
    return QStringLiteral("strOutro");
}

SplitDock splitDock(const QSize& mainWindow, const QSize& view)
{
    // A square window counts as landscape and docks at the left.
    if (mainWindow.width() < mainWindow.height())
        return {true, view.height() / 2};
    return {false, view.width() / 2};
}

SplitViewGeometry splitViewGeometry(const QSize& mainWindow, const QSize& view)
{
    constexpr int kBar = 60;
    const int w = view.width();
    const int above = std::max(0, view.height() - kBar);
    SplitViewGeometry g;
    g.buttonBar = QRect(0, above, w, kBar);
    const SplitDock dock = splitDock(mainWindow, view);
    if (dock.top) {
        // The extent is half of the full view, bar included, so a low view needs the limit: at a
        // height of 100, 40 pixels lie above the bar and the half of 50 is cut to 40, leaving rest
        // with height 0 instead of -10.
        const int docked = std::min(dock.extent, above);
        g.docked = QRect(0, 0, w, docked);
        g.rest = QRect(0, docked, w, above - docked);
    } else {
        g.docked = QRect(0, 0, dock.extent, above);
        g.rest = QRect(dock.extent, 0, w - dock.extent, above);
    }
    return g;
}

GridColumns componentGridColumns(int gridWidth)
{
    // The kind column is fixed and the description takes what is left, less 30 pixels: a grid of
    // 500 gives 310 and 160.
    return {gridWidth - 190, 160};
}

ComponentSelection selectComponent(const TComponente& component, const QString& programFolder,
                                   const QString& mediaFolder, int componentGroup)
{
    ComponentSelection s;
    s.description = component.Texto;
    // A record without a photo name would name the group folder itself.
    if (!component.Imagem.isEmpty()) {
        const QString photo = componentFile(programFolder, componentGroup, component.Imagem);
        if (resolveMediaFile(mediaFolder, photo))
            s.photo = photo;
    }
    s.videoEnabled = !component.Video.isEmpty();
    s.detailEnabled = !component.Imagem_Verif.isEmpty();
    return s;
}

ComponentDetail detailOf(const TComponente& component, const QString& programFolder, int componentGroup)
{
    ComponentDetail d;
    d.description = component.Texto_Verif;
    // The path is built even from an empty Imagem_Verif, so detailEnabled from selectComponent
    // should hold before this is used.
    d.photo = componentFile(programFolder, componentGroup, component.Imagem_Verif);
    if (!component.Sinal.isEmpty())
        d.signal = componentFile(programFolder, componentGroup, component.Sinal);
    return d;
}

QString componentVideo(const TComponente& component, const QString& programFolder, int componentGroup)
{
    return componentFile(programFolder, componentGroup, component.Video);
}

} // namespace trevik
