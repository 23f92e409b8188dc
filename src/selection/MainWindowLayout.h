#pragma once

#include "selection/TTipoLista.h"

#include <QHash>
#include <QRect>
#include <QSize>
#include <QString>
#include <utility>
#include <vector>

namespace trevik {

struct MainWindowLayoutInput
{
    QSize client; // the window's client width W and height H
    // Geometries the controls have now, by objectName; a value the rules leave unchanged is taken from
    // here, or from the design when the control is missing.
    QHash<QString, QRect> current;
    bool logoLoaded = true; // false: the pass stops after the header's panel and title bar
    bool systemChosen = false;
    TTipoLista listOnDisplay = TTipoLista::None;
    bool menuBarsHidden = false; // the full view: the main area grows over both menu bars
};

// Where AjustaLayout puts each control. Regions (pnlTopo, pnlMenuTop, pnlMain, pnlMenuBottom) are in the
// window's client coordinates; every other control is in its region's coordinates.
struct MainWindowLayout
{
    std::vector<std::pair<QString, QRect>> controls; // in the order they are laid out
    QString focusControl;                            // empty: the focus stays where it is
    int titlePointSize = 0;                          // 0 when the pass stopped before the title
    bool complete = false;                           // false when the logo could not be loaded

    // QRect() when the pass did not place that control.
    QRect rect(const QString& name) const;
    bool places(const QString& name) const;
};

// The header picture's, title label's and logo's names; the rest are those of the window's controls.
inline constexpr const char* kTitleBarPicture = "imgBarraTitulo";
inline constexpr const char* kTitleLabel = "lblTitulo";
inline constexpr const char* kLogo = "imgLogo";
// The recent vehicles' button: in the header's strip under the title bar, beside the logo, so that it
// takes no room from the navigator.
inline constexpr const char* kRecentVehiclesButton = "btnRecentVehicles";

MainWindowLayout AjustaLayout(const MainWindowLayoutInput& input);

// The fault search field, in pnlTopo's coordinates: in the band under the title bar, right-aligned before
// the logo, where it covers none of the window's controls.
QRect faultSearchRect(const QSize& client);

// Below this the bottom bar's buttons would be too small for their captions: V's width, a short screen's
// height.
inline constexpr QSize kMinimumWindowSize(600, 480);

// A size asked for (the pop-up's V and H, a size on the command line) on a screen whose available area is
// `available`: never larger than that area (an empty area leaves the size as asked).
QSize windowSizeOnScreen(const QSize& wanted, const QSize& available);
// The window's minimum size on such a screen: kMinimumWindowSize, or the whole area of a smaller screen.
QSize minimumWindowSize(const QSize& available);

} // namespace trevik
