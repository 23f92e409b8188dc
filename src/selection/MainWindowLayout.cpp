/*
 * Computes where the main window's controls go, from the client size and a few state flags,
 * without touching a widget. AjustaLayout places the header, the panels, the bottom bar's buttons
 * and the navigator in turn, and Builder appends each name and rectangle to the result. The bottom
 * bar has three arrangements, chosen by width and by whether the window is taller than wide. Where
 * an arrangement leaves a top or height alone, Builder takes it from the control's present
 * geometry, so the result can depend on the layout before.
 */
#include "selection/MainWindowLayout.h"

#include <algorithm>
#include <array>

namespace trevik {
namespace {

constexpr int kHeaderHeight = 64;
constexpr int kTitleBarHeight = 40;
constexpr int kTopBarHeight = 65;
constexpr QSize kLogoSize(200, 64);
constexpr QSize kRecentVehiclesSize(132, 22);
constexpr int kHeaderGap = 8;
constexpr int kNavigatorTop = 2;
constexpr int kNavigatorHeight = 60;

// The bottom bar's buttons in layout order.
constexpr std::array<const char*, 11> kBottomButtons = {
    "btnDiagnostico",  "btnEsquema",  "btnFalhas", "btnConectores", "btnComponentes", "btnCaracteristicas",
    "btnVerificacoes", "btnSintomas", "btnSinais", "btnTools",      "btnClose"};

// Rounds down where C++ division rounds toward zero: -7 by 4 gives -2, not -1. Holds for a
// positive b, as all callers here pass.
int floorDiv(int a, int b)
{
    const int q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// A button's top and height where the small landscape case leaves them as they are.
struct Vertical
{
    int top;
    int height;
};

// The fallback for buttons whose present geometry was not handed in.
Vertical designVertical(const QString& name)
{
    if (name == QLatin1String("btnDiagnostico"))
        return {6, 89};
    if (name == QLatin1String("btnConectores") || name == QLatin1String("btnClose"))
        return {5, 91};
    return {6, 91};
}

class Builder
{
public:
    Builder(const MainWindowLayoutInput& input, MainWindowLayout& out) : m_input(input), m_out(out) {}

    void place(const QString& name, const QRect& rect) { m_out.controls.emplace_back(name, rect); }

    // Present geometry wins over the design. A button coming from the wide layout, for example,
    // keeps its top of 6 and height of 89 in the small landscape one.
    Vertical currentVertical(const QString& name, Vertical design) const
    {
        const auto it = m_input.current.constFind(name);
        if (it == m_input.current.constEnd())
            return design;
        return {it->top(), it->height()};
    }

    // Left and width are set; top and height stay as the button has them.
    void placeKeepingVertical(const QString& name, int left, int width)
    {
        const Vertical v = currentVertical(name, designVertical(name));
        place(name, QRect(left, v.top, width, v.height));
    }

    // Left, top and width are set; the height stays.
    void placeKeepingHeight(const QString& name, int left, int top, int width)
    {
        place(name, QRect(left, top, width, currentVertical(name, designVertical(name)).height));
    }

private:
    // Both are references, so a Builder must not outlive the input and the result it was made for.
    const MainWindowLayoutInput& m_input;
    MainWindowLayout& m_out;
};

// The fixed places of the small landscape case span 1020 of 1024 pixels. A narrower window (a small
// screen, or one the user made smaller) gets them scaled to its width, or Close and Tools would lie
// beyond its edge.
class Row
{
public:
    explicit Row(int w) : m_w(w) {}
    int x(int designX) const { return m_w >= kDesignWidth ? designX : designX * m_w / kDesignWidth; }
    // Scales both edges and takes the difference, so buttons that share an edge or gap in the
    // design round alike. At width 800, left 5 and width 126 give edges 3 and 102, hence a width
    // of 99, where scaling 126 alone would give 98.
    std::pair<int, int> span(int left, int width) const { return {x(left), x(left + width) - x(left)}; }

private:
    static constexpr int kDesignWidth = 1024;
    int m_w;
};

void layOutSmallLandscape(Builder& b, int w)
{
    const Row row(w);
    const auto keeping = [&](const char* name, int left, int width) {
        const auto [l, wd] = row.span(left, width);
        b.placeKeepingVertical(name, l, wd);
    };
    const auto fixed = [&](const char* name, int left, int top, int width, int height) {
        const auto [l, wd] = row.span(left, width);
        b.place(name, QRect(l, top, wd, height));
    };
    keeping("btnDiagnostico", 5, 126);
    keeping("btnEsquema", 137, 126);
    keeping("btnFalhas", 269, 126);
    keeping("btnConectores", 401, 126);
    fixed("btnComponentes", 533, 5, 134, 42);
    fixed("btnCaracteristicas", 673, 5, 134, 42);
    fixed("btnVerificacoes", 811, 5, 134, 42);
    fixed("btnSintomas", 533, 53, 134, 42);
    fixed("btnSinais", 673, 53, 134, 42);
    fixed("btnTools", 811, 53, 134, 42);
    const auto [closeLeft, closeWidth] = row.span(948, 72);
    // Close takes a fixed top but keeps its height, unlike the buttons before it, which keep both
    // or neither.
    b.placeKeepingHeight("btnClose", closeLeft, 5, closeWidth);
}

// Four columns with five gaps of 5 pixels, hence w - 25. At width 600 a column is 143 wide and
// they start at 5, 153, 301 and 449. The lowest button ends at 192, which is why this case needs
// the 200 pixel bar.
void layOutPortrait(Builder& b, int w)
{
    const int v = std::max(0, floorDiv(w - 25, 4));
    b.place("btnDiagnostico", QRect(5, 5, v, 91));
    b.place("btnEsquema", QRect(v + 10, 5, v, 91));
    b.place("btnFalhas", QRect(2 * v + 15, 5, v, 91));
    b.place("btnConectores", QRect(3 * v + 20, 5, v, 91));
    b.place("btnComponentes", QRect(5, 101, v, 42));
    b.place("btnCaracteristicas", QRect(5, 148, v, 42));
    b.place("btnVerificacoes", QRect(v + 10, 101, v, 42));
    b.place("btnSintomas", QRect(v + 10, 148, v, 42));
    b.place("btnSinais", QRect(2 * v + 15, 101, v, 42));
    b.place("btnTools", QRect(2 * v + 15, 148, v, 42));
    b.place("btnClose", QRect(3 * v + 20, 101, v, 91));
}

void layOutWide(Builder& b, int w)
{
    // Eleven buttons, each with a 5 pixel gap before it, take 55 pixels of gaps. At width 1920 a
    // button is 169 wide and the last one ends at 1914.
    const int v = std::max(0, floorDiv(w - 55, 11));
    int left = 5;
    for (const char* name : kBottomButtons) {
        b.place(name, QRect(left, 6, v, 89));
        left += v + 5;
    }
}

QString focusFor(TTipoLista list)
{
    switch (list) {
    case TTipoLista::Modelo:
        return QStringLiteral("smbModelo");
    case TTipoLista::Sistema:
        return QStringLiteral("smbSistema");
    // With no list on display the focus goes to the first navigator button, as for Montadora.
    case TTipoLista::Montadora:
    case TTipoLista::None:
        break;
    }
    return QStringLiteral("smbMontadora");
}

// The Recentes button: in the strip under the title bar, just left of the logo.
QRect recentVehiclesRect(int clientWidth)
{
    // Must match logoLeft in AjustaLayout, or the button and the logo drift apart. At width 1024
    // the logo starts at 823 and the button at 683, with its top at 41. In a very narrow window
    // the left edge stops at 8.
    const int logoLeft = clientWidth - kLogoSize.width() - 1;
    const int stripTop =
        kTitleBarHeight + (kHeaderHeight - kTitleBarHeight - kRecentVehiclesSize.height()) / 2;
    return QRect(QPoint(std::max(kHeaderGap, logoLeft - kHeaderGap - kRecentVehiclesSize.width()), stripTop),
                 kRecentVehiclesSize);
}

} // namespace

QRect MainWindowLayout::rect(const QString& name) const
{
    // A linear search that returns the first match; an empty rectangle can also be a placed
    // control of no size, which places() tells apart.
    for (const auto& [control, r] : controls) {
        if (control == name)
            return r;
    }
    return {};
}

bool MainWindowLayout::places(const QString& name) const
{
    return std::any_of(controls.begin(), controls.end(), [&](const auto& c) { return c.first == name; });
}

QRect faultSearchRect(const QSize& client)
{
    // Left of the Recentes button, in the same strip under the title bar.
    const int right = recentVehiclesRect(client.width()).left() - kHeaderGap;
    // At most 320 wide, with 12 pixels kept free on the left, and 0 when there is no room. At
    // width 1024 the field runs from 355 to 675.
    const int width = std::clamp(right - 12, 0, 320);
    return QRect(right - width, kTitleBarHeight + 1, width, kHeaderHeight - kTitleBarHeight - 3);
}

QSize windowSizeOnScreen(const QSize& wanted, const QSize& available)
{
    return available.isEmpty() ? wanted : wanted.boundedTo(available);
}

QSize minimumWindowSize(const QSize& available)
{
    return windowSizeOnScreen(kMinimumWindowSize, available);
}

MainWindowLayout AjustaLayout(const MainWindowLayoutInput& input)
{
    MainWindowLayout out;
    Builder b(input, out);
    const int w = input.client.width();
    const int h = input.client.height();

    b.place("pnlTopo", QRect(0, 0, w, kHeaderHeight));
    b.place(kTitleBarPicture, QRect(0, 0, w, kTitleBarHeight));
    // Everything below, the title included, is skipped, and complete stays false.
    if (!input.logoLoaded)
        return out;
    const int logoLeft = w - kLogoSize.width() - 1;
    b.place(kLogo, QRect(QPoint(logoLeft, 0), kLogoSize));
    b.place(kTitleLabel, QRect(10, 0, std::max(0, logoLeft - 10), kTitleBarHeight));
    out.titlePointSize = 18;
    b.place(kRecentVehiclesButton, recentVehiclesRect(w));

    // The same condition that leads to layOutPortrait below. The two must change together, or the
    // buttons no longer fit their bar.
    const int barHeight = (w <= 1024 && w < h) ? 200 : 100;
    b.place("pnlMenuTop", QRect(0, kHeaderHeight, w, kTopBarHeight));
    // With the bars hidden pnlMain covers their area, though both still get their usual
    // rectangles. At 1024 by 768 it runs from 129 to 668, or from 64 to 768 in the full view.
    const int mainTop = input.menuBarsHidden ? kHeaderHeight : kHeaderHeight + kTopBarHeight;
    const int mainBottom = input.menuBarsHidden ? h : h - barHeight;
    b.place("pnlMain", QRect(0, mainTop, w, std::max(0, mainBottom - mainTop)));
    b.place("pnlMenuBottom", QRect(0, h - barHeight, w, barHeight));
    if (w > 1024)
        layOutWide(b, w);
    else if (w >= h)
        layOutSmallLandscape(b, w);
    else
        layOutPortrait(b, w);

    // Three buttons with four gaps of 8 pixels. At width 1024 each is 330 wide and they start at
    // 8, 346 and 684.
    const int navWidth = std::max(0, floorDiv(w - 32, 3));
    const Vertical design{kNavigatorTop, kNavigatorHeight};
    // One top, taken from the first button, serves all three so that they stay in line; each keeps
    // its own height.
    const int top = b.currentVertical("smbMontadora", design).top;
    const int lefts[] = {8, navWidth + 16, 2 * navWidth + 24};
    const char* navigator[] = {"smbMontadora", "smbModelo", "smbSistema"};
    for (int i = 0; i < 3; ++i)
        b.place(navigator[i], QRect(lefts[i], top, navWidth, b.currentVertical(navigator[i], design).height));

    // Once a system is chosen focusControl stays empty, so a new layout does not pull the focus
    // away.
    if (!input.systemChosen)
        out.focusControl = focusFor(input.listOnDisplay);
    out.complete = true;
    return out;
}

} // namespace trevik
