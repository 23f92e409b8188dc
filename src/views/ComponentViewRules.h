#pragma once

#include "app/InformationRecords.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace trevik {

// Translation key of a component's kind in the component grid.
QString componentTypeKey(TTipoComp tipo);

// Where the list area (component view) or the picture area (detail view) lies: at the top, half the
// view's height, when the main window is portrait (W < H); otherwise at the left, half its width.
struct SplitDock
{
    bool top = false;
    int extent = 0; // height when top, width otherwise
};
SplitDock splitDock(const QSize& mainWindow, const QSize& view);

// The component and detail views: a 60-pixel button bar at the bottom, the docked area (list or
// pictures) by splitDock, and the rest beside or under it.
struct SplitViewGeometry
{
    QRect docked;
    QRect rest;
    QRect buttonBar;
};
SplitViewGeometry splitViewGeometry(const QSize& mainWindow, const QSize& view);

// Widths of the component grid's two columns for a grid of that width.
struct GridColumns
{
    int description = 0;
    int type = 0;
};
GridColumns componentGridColumns(int gridWidth);

// What selecting one component shows in the component view. The photo is loaded only when its file
// exists in the media folder.
struct ComponentSelection
{
    QString description;
    std::optional<QString> photo;
    bool videoEnabled = false;
    bool detailEnabled = false;
};
ComponentSelection selectComponent(const TComponente& component, const QString& programFolder,
                                   const QString& mediaFolder, int componentGroup);

// The files the detail view loads: the check picture always, the signal trace only when there is one.
struct ComponentDetail
{
    QString description;
    QString photo;
    QString signal; // empty: the signal tab shows nothing
};
ComponentDetail detailOf(const TComponente& component, const QString& programFolder, int componentGroup);

// The video of a component, full path.
QString componentVideo(const TComponente& component, const QString& programFolder, int componentGroup);

} // namespace trevik
