/*
 * Shows a list of drawings one page at a time, with a button bar, a page label and shortcuts that
 * move a zoomed drawing. CarregaEsquemas stores the list and LerSwf then loads a page from it, so
 * a caller needs both, in that order. LerSwf keeps vIndAtual, from which the paging buttons step
 * and showPageNumber writes its text. Showing and resizing both lead to layOutButtons, which
 * places the movie before the label that hangs on its corner.
 */
#include "views/widgets/TfrmEsquemaEletrico.h"

#include "app/ProgramPaths.h"
#include "selection/widgets/MainWindowServices.h"
#include "selection/widgets/ViewNames.h"
#include "ui/LanguageDispatcher.h"
#include "ui/TraduzChave.h"
#include "ui/widgets/ColouredPanel.h"
#include "views/WiringPages.h"
#include "views/widgets/CapturaTela.h"
#include "views/widgets/MovieView.h"
#include "views/widgets/TfrmRpt.h"
#include "views/widgets/ViewControls.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace trevik {

using namespace view_controls;

TfrmEsquemaEletrico::TfrmEsquemaEletrico(const ScreenContext& context, QWidget* parent)
    : QWidget(parent), m_context(context)
{
    setObjectName(view_names::kWiringDiagram);
    fillBackground(this, Qt::white);
    pnlBotoes = colouredPanel(this, QStringLiteral("pnlBotoes"), Qt::white);
    const auto iconButton = [this](const char* name) {
        QPushButton* b = keyButton(pnlBotoes, QLatin1String(name));
        QFont font = b->font();
        font.setPixelSize(24);
        b->setFont(font);
        return b;
    };
    smbAnterior = iconButton("smbAnterior");
    smbProximo = iconButton("smbProximo");
    smbZoomMais = iconButton("smbZoomMais");
    smbZoomMenos = iconButton("smbZoomMenos");
    smbZoom100 = iconButton("smbZoom100");
    smbImprime = iconButton("smbImprime");
    smbImprime->setIcon(printerIcon(32));
    smbImprime->setIconSize(QSize(32, 32));
    smbWholePage = iconButton("smbWholePage");
    m_movie = new MovieView(this);
    m_movie->setObjectName(QStringLiteral("swfEsqEletrico"));
    // The one view whose movies may play full screen.
    m_movie->setFullScreenAllowed(true);
    // Over the drawing's corner, where the pan can uncover what it hides.
    lblPage = new QLabel(this);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    lblPage->setStyleSheet(
        QStringLiteral("color: #1c3557; background: rgba(255, 255, 255, 210); padding: 2px 6px;"));
    // Clicks and drags on the label go to the drawing beneath it, as if the label were not there.
    lblPage->setAttribute(Qt::WA_TransparentForMouseEvents);

    connect(smbAnterior, &QPushButton::clicked, this, [this] { LerSwf(vIndAtual - 1); });
    connect(smbProximo, &QPushButton::clicked, this, [this] { LerSwf(vIndAtual + 1); });
    connect(smbZoomMais, &QPushButton::clicked, this, [this] { run(wiringZoomIn()); });
    connect(smbZoomMenos, &QPushButton::clicked, this, [this] { run(wiringZoomOut()); });
    connect(smbZoom100, &QPushButton::clicked, this, [this] { m_context.window.toggleFullView(); });
    // The temporary report lives until the end of this statement, and Preview returns only after
    // the dialog closes, so the report outlasts its preview.
    connect(smbImprime, &QPushButton::clicked, this, [this] { preparePrint()->Preview(); });
    connect(smbWholePage, &QPushButton::clicked, m_movie, &MovieView::ShowWholePage);

    // An arrow shows more of its side: the drawing moves the other way by an eighth of the area.
    const struct
    {
        Qt::Key key;
        int dx, dy;
    } arrows[] = {{Qt::Key_Left, 1, 0}, {Qt::Key_Right, -1, 0}, {Qt::Key_Up, 0, 1}, {Qt::Key_Down, 0, -1}};
    for (const auto& [key, dx, dy] : arrows) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        // The size is read when the key is pressed, so the step follows a resize. With a drawing
        // 800 wide, Left calls Pan(100, 0) and Right calls Pan(-100, 0).
        connect(shortcut, &QShortcut::activated, m_movie,
                [this, dx, dy] { m_movie->Pan(dx * m_movie->width() / 8, dy * m_movie->height() / 8); });
        m_zoomedKeys << shortcut;
    }
    auto* home = new QShortcut(QKeySequence(Qt::Key_Home), this);
    connect(home, &QShortcut::activated, m_movie, &MovieView::ShowWholePage);
    m_zoomedKeys << home;
    // A window shortcut fires wherever the focus is in the window and would take the arrows and
    // Home from other widgets, so these start disabled and follow zoomedChanged.
    for (QShortcut* shortcut : m_zoomedKeys) {
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setEnabled(false);
    }
    connect(m_movie, &MovieView::zoomedChanged, this, [this](bool zoomed) {
        for (QShortcut* shortcut : m_zoomedKeys)
            shortcut->setEnabled(zoomed);
    });
    // The page text has numbers filled into it, so a language change has to build it again from
    // the key.
    connect(&silDispatcher(), &LanguageDispatcher::languageChanged, this,
            &TfrmEsquemaEletrico::showPageNumber);
    silTradutor.apply(this);
    // The list is still empty here, so this call sets the paging buttons and hides the label
    // without loading a movie.
    LerSwf(0);
}

TfrmEsquemaEletrico::~TfrmEsquemaEletrico() = default;

void TfrmEsquemaEletrico::run(const QList<MovieCommand>& commands)
{
    for (const MovieCommand& command : commands) {
        if (command.kind == MovieCommand::RelativeZoom)
            m_movie->Zoom(command.value);
        else
            m_movie->SendKey(command.value);
    }
}

// The page on show and vIndAtual stay as they were until LerSwf is called.
void TfrmEsquemaEletrico::CarregaEsquemas(const TArrayStr& _Lista)
{
    vListaEsquemas = _Lista;
}

// Takes a 0-based index. One outside the list still updates the buttons and the label, but keeps
// vIndAtual and the loaded movie, so an empty list is accepted too.
void TfrmEsquemaEletrico::LerSwf(int _Ind)
{
    const int count = int(vListaEsquemas.size());
    const PagingButtons buttons = pagingButtons(_Ind, count);
    smbAnterior->setEnabled(buttons.anterior);
    smbProximo->setEnabled(buttons.proximo);
    if (_Ind >= 0 && _Ind < count)
        vIndAtual = _Ind;
    showPageNumber();
    if (_Ind < 0 || _Ind >= count)
        return;
    const QString& page = vListaEsquemas[_Ind];
    // A missing page is a blank page in its place.
    m_movie->LoadMovie(page.isEmpty() ? QString() : m_context.paths.programFolder() + page);
}

void TfrmEsquemaEletrico::showPageNumber()
{
    const int count = int(vListaEsquemas.size());
    lblPage->setVisible(count > 0);
    lblPage->setText(TraduzChave(silTradutor, QStringLiteral("strPagina")).arg(vIndAtual + 1).arg(count));
    lblPage->adjustSize();
    // Aligns the right edges. QRect's right edge is inclusive: with the movie ending at x 796 and
    // a label 60 wide, the label starts at 796 - 59 = 737 and also ends at 796.
    lblPage->move(m_movie->geometry().topRight() - QPoint(lblPage->width() - 1, 0));
    lblPage->raise();
}

std::unique_ptr<TfrmRpt> TfrmEsquemaEletrico::preparePrint()
{
    // The screen is captured here, before a preview exists, so the preview window is not in its
    // own picture.
    auto report = std::make_unique<TfrmRpt>(m_context.window.ownerWindow());
    report->setPicture(CapturaTela().toImage());
    return report;
}

void TfrmEsquemaEletrico::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    layOutButtons();
}

void TfrmEsquemaEletrico::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOutButtons();
}

void TfrmEsquemaEletrico::layOutButtons()
{
    const WiringButtonLayout layout = wiringButtonLayout(size());
    QRect movie;
    if (layout.bottomBar) {
        pnlBotoes->setGeometry(0, height() - layout.barExtent, width(), layout.barExtent);
        movie = QRect(0, 0, width(), height() - layout.barExtent);
    } else {
        pnlBotoes->setGeometry(0, 0, layout.barExtent, height());
        movie = QRect(layout.barExtent, 0, width() - layout.barExtent, height());
    }
    // Leaves a 3-pixel rim around the drawing. A 1024 x 700 view with a bottom bar of 60 gives an
    // area of 1024 x 640 and a movie of 1018 x 634 at (3, 3).
    m_movie->setGeometry(movie.adjusted(3, 3, -3, -3));
    QPushButton* buttons[] = {smbAnterior, smbProximo, smbZoomMais, smbZoomMenos, smbZoom100, smbImprime};
    for (int i = 0; i < 6; ++i)
        buttons[i]->setGeometry(layout.buttons[i]);
    smbWholePage->setGeometry(layout.wholePage);
    // The label's place is derived from the movie's geometry, so this has to follow the
    // setGeometry above.
    showPageNumber();
    // The new layout is painted at once (without running other pending events inside a resize).
    if (pnlBotoes->isVisible())
        pnlBotoes->repaint();
}

} // namespace trevik
