#pragma once

#include "app/InformationRecords.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace trevik {

class TvBdDezo;

// The statement, with its value bound to its "?" (the benchmarks run it too).
struct WiringSql
{
    static const QString EsquemaEletrico; // wiring diagram group
};

// The pages of a wiring diagram group on ibqAux, ordered by file name: one relative path per page
// ("swf/00003/<group>/<file>"), empty where the file is missing from mediaFolder.
TArrayStr readWiringPages(TvBdDezo& db, int wiringGroup, const QString& programFolder,
                          const QString& mediaFolder);

// One command to the movie control: a relative zoom (factor in percent) or a key (virtual key code).
struct MovieCommand
{
    enum Kind { RelativeZoom, Key } kind;
    int value;
    bool operator==(const MovieCommand&) const = default;
};
// The zoom buttons of the wiring view, in order: relative zoom 80 then the zoom-in key; the zoom-out
// key then relative zoom 180. Not reciprocal: a zoom in and out leaves the drawing smaller.
QList<MovieCommand> wiringZoomIn();
QList<MovieCommand> wiringZoomOut();

// LerSwf's paging buttons for page index of count pages.
struct PagingButtons
{
    bool anterior = false;
    bool proximo = false;
    bool operator==(const PagingButtons&) const = default;
};
PagingButtons pagingButtons(int index, int count);

// The wiring view's button bar and its six buttons (smbAnterior, smbProximo, smbZoomMais,
// smbZoomMenos, smbZoom100, smbImprime), then the whole-page button in the seventh place the steps
// leave, for a view of that size: at the bottom, 60 high, in a row when portrait (W < H); otherwise at the
// left, as wide as a button plus 2, in a column. A view too small for them to stand apart gets more rows
// (or columns) and a bar as high (or wide) as they need.
struct WiringButtonLayout
{
    bool bottomBar = false;
    int barExtent = 0; // bar height at the bottom, width at the left
    QList<QRect> buttons; // the six, in the bar's coordinates
    QRect wholePage;      // the seventh
};
WiringButtonLayout wiringButtonLayout(const QSize& view);

} // namespace trevik
