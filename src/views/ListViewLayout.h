#pragma once

#include "app/InformationRecords.h"

#include <QList>
#include <QSize>

namespace trevik {

// Where the list view puts its description area and how wide its columns are, from the main window's
// size (portrait when narrower than high) and the view's own size.
struct ListViewLayout
{
    enum class Dock { Bottom, Right };
    Dock descriptionDock = Dock::Right;
    // Height when docked at the bottom, width when at the right: half the view's, truncated.
    int descriptionExtent = 0;
    QList<int> columnWidths;
};

ListViewLayout listViewLayout(TTipoInfo kind, const QSize& window, const QSize& view);

} // namespace trevik
