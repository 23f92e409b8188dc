/*
 * Shows one check or one fault: a drawing with zoom buttons beside or above a text, and buttons
 * for signals and video. The caller's choice lies in FTipoInfo with _Verificacao or _Falha, which
 * must be set before the view is shown, because showEvent reads them and fills the controls. It
 * decides which panels are hidden, and layOut then divides the space by that. Button clicks work
 * on the check copied at that moment, and going back hides the view and returns the focus to the
 * list.
 */
#include "views/widgets/TfrmEsquemaDesc.h"

#include "app/ProgramPaths.h"
#include "selection/TSelecao.h"
#include "selection/widgets/MainWindowServices.h"
#include "selection/widgets/ViewHost.h"
#include "selection/widgets/ViewNames.h"
#include "ui/TraduzChave.h"
#include "views/CatalogueText.h"
#include "views/EsquemaDescLayout.h"
#include "views/EsquemaVariables.h"
#include "views/MediaPaths.h"
#include "views/MovieKeyCommands.h"
#include "views/widgets/MovieView.h"
#include "views/widgets/TfrmSinais.h"
#include "views/widgets/TfrmVideos.h"
#include "views/widgets/ViewButtonIcons.h"
#include "views/widgets/ViewControls.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

namespace trevik {

TfrmEsquemaDesc::TfrmEsquemaDesc(const ScreenContext& context, QWidget* parent)
    : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("frmEsquemaDesc"));
    // A QWidget subclass does not paint a style sheet background by itself; without this attribute
    // the white would be missing. The selectors in the sheet match object names, so renaming a
    // panel also means changing the sheet.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("#frmEsquemaDesc, #pnlEsquema { background: white; }") +
        view_controls::buttonBarStyle(QStringLiteral("#pnlBotoes, #pnlControles")));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(16);
    QFont heading = tahoma;
    heading.setBold(true);
    lblFalha = new QLabel(this);
    lblFalha->setObjectName(QStringLiteral("lblFalha"));
    lblFalha->setFont(heading);
    lblFalha->setContentsMargins(8, 0, 8, 0);
    // Titles are shown literally, even if they contain characters that could pass for markup.
    lblFalha->setTextFormat(Qt::PlainText);
    pnlEsquema = view_controls::styledPanel(this, QStringLiteral("pnlEsquema"));
    swfImagem = new MovieView(pnlEsquema);
    swfImagem->setObjectName(QStringLiteral("swfImagem"));
    pnlControles = view_controls::styledPanel(pnlEsquema, QStringLiteral("pnlControles"));
    smbZoomMais = view_controls::button(pnlControles, QStringLiteral("smbZoomMais"), 52, 52);
    smbZoomMenos = view_controls::button(pnlControles, QStringLiteral("smbZoomMenos"), 52, 52);
    smbCentraliza = view_controls::button(pnlControles, QStringLiteral("smbCentraliza"), 52, 52);
    smbZoomMais->setIcon(viewButtonIcon(ViewButtonIcon::ZoomMais));
    smbZoomMenos->setIcon(viewButtonIcon(ViewButtonIcon::ZoomMenos));
    smbCentraliza->setIcon(viewButtonIcon(ViewButtonIcon::Centraliza));
    for (QPushButton* b : {smbZoomMais, smbZoomMenos, smbCentraliza})
        b->setIconSize(QSize(36, 36));

    pnlDescricao = new QWidget(this);
    pnlDescricao->setObjectName(QStringLiteral("pnlDescricao"));
    redDetalhes = view_controls::readOnlyText(pnlDescricao, QStringLiteral("redDetalhes"), tahoma);
    pnlBotoes = view_controls::styledPanel(pnlDescricao, QStringLiteral("pnlBotoes"));
    smbSinais = view_controls::button(pnlBotoes, QStringLiteral("smbSinais"), 125, 52);
    smbVideos = view_controls::button(pnlBotoes, QStringLiteral("smbVideos"), 125, 52);
    smbVoltar = view_controls::button(pnlBotoes, QStringLiteral("smbVoltar"), 125, 52);
    smbZoom100 = view_controls::zoom100Button(pnlBotoes);

    connect(smbZoomMais, &QPushButton::clicked, this, &TfrmEsquemaDesc::smbZoomMaisClick);
    connect(smbZoomMenos, &QPushButton::clicked, this, &TfrmEsquemaDesc::smbZoomMenosClick);
    connect(smbCentraliza, &QPushButton::clicked, this, &TfrmEsquemaDesc::smbCentralizaClick);
    connect(smbSinais, &QPushButton::clicked, this, &TfrmEsquemaDesc::smbSinaisClick);
    connect(smbVideos, &QPushButton::clicked, this, &TfrmEsquemaDesc::smbVideosClick);
    connect(smbVoltar, &QPushButton::clicked, this, &TfrmEsquemaDesc::smbVoltarClick);
    connect(smbZoom100, &QPushButton::clicked, this, [this] {
        m_context.window.toggleFullView();
        repaint();
    });
    // Painted over the description panel, which reaches the top when there is no drawing beside it.
    lblFalha->raise();
    // Lets Escape work whichever child has the focus. The search is recursive but covers only the
    // children that exist now, so controls added to the constructor belong above this loop.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    silTradutor.apply(this);
}

void TfrmEsquemaDesc::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const TSistema& sistema = m_context.window.selection().Sistema;
    // Every kind other than a fault is treated as a check, and FTipoInfo is set to match.
    if (FTipoInfo != TTipoInfo::Falhas) {
        FTipoInfo = TTipoInfo::Verificacoes;
        // The signal and video buttons read this copy later, so changing _Verificacao has no
        // effect on them until the view is shown again.
        vVerificacaoInfo = _Verificacao;
        pnlEsquema->show();
        loadDrawing(MediaPath(m_context.paths.programFolder(), MediaFolder::Verificacoes,
                              sistema.id_grupo_verificacoes, vVerificacaoInfo.Imagem));
        redDetalhes->setPlainText(catalogueText(vVerificacaoInfo.Texto));
        // A button is usable only if the check names something to open.
        smbVideos->setEnabled(!vVerificacaoInfo.Video.isEmpty());
        smbSinais->setEnabled(!vVerificacaoInfo.Sinais.isEmpty());
        lblFalha->hide();
    } else {
        lblFalha->show();
        // The fault branch offers neither signals nor video, so both buttons are switched off,
        // whatever an earlier check left behind.
        smbVideos->setEnabled(false);
        smbSinais->setEnabled(false);
        // A fault without a picture hides the whole drawing panel, and layOut then gives its space
        // to the text.
        pnlEsquema->setVisible(!_Falha.Imagem.isEmpty());
        if (!_Falha.Imagem.isEmpty())
            loadDrawing(MediaPath(m_context.paths.programFolder(), MediaFolder::Falhas,
                                  sistema.id_grupo_info_falhas, _Falha.Imagem));
        redDetalhes->setPlainText(catalogueText(_Falha.Texto));
    }
    // Has to follow the show and hide calls above: a resize before this point was laid out with
    // the panels of the previous content.
    layOut();
    redDetalhes->setFocus();
}

// The variables are sent after LoadMovie so that they go to the drawing just opened. They are
// worked out from the current selection on each load, with their texts translated through this
// view's own table.
void TfrmEsquemaDesc::loadDrawing(const QString& path)
{
    swfImagem->LoadMovie(path);
    const auto variables = variaveisEsquema(
        m_context.window.selection(), [this](const QString& key) { return TraduzChave(silTradutor, key); });
    for (const auto& [name, value] : variables)
        swfImagem->SetVariable(name, value);
}

void TfrmEsquemaDesc::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

// Joins code and title, so code P0301 and title Misfire give "P0301 – Misfire"; without a code the
// title stands alone. The label must already have its geometry, because the text is cut to its
// width.
void TfrmEsquemaDesc::writeHeading()
{
    const QString whole = _Falha.CodPC.isEmpty() ? _Falha.Titulo
                                                 : _Falha.CodPC + QStringLiteral(" – ") + _Falha.Titulo;
    // The contents rectangle leaves out the side margins of 8: a label 800 wide has 784 for text.
    const int room = lblFalha->contentsRect().width();
    const QString shown = lblFalha->fontMetrics().elidedText(whole, Qt::ElideRight, room);
    lblFalha->setText(shown);
    // The tool tip carries the full heading only when it was shortened, and is cleared otherwise
    // so that an earlier one does not linger.
    lblFalha->setToolTip(shown == whole ? QString() : whole);
}

// Takes the heading first, then the drawing, and leaves the remainder to the description panel.
// Each step relies on the one before, and hidden parts take no space.
void TfrmEsquemaDesc::layOut()
{
    QRect rest = rect();
    // The description panel keeps the whole height beside a drawing (or alone) and its text starts below
    // the heading.
    int textTop = 0;
    // isHidden tells whether the label itself was hidden; isVisible would also be false while this
    // view is not yet on screen, and a layout made then would miss the heading.
    if (!lblFalha->isHidden()) {
        lblFalha->setGeometry(0, 0, width(), kEsquemaHeading);
        writeHeading();
        textTop = kEsquemaHeading;
    }
    if (!pnlEsquema->isHidden()) {
        const QRect below = rect().adjusted(0, textTop, 0, 0);
        const EsquemaDescLayout layout = esquemaDescLayout(below.size());
        QRect drawing = below;
        if (layout.dock == EsquemaDescLayout::Dock::Top) {
            drawing.setHeight(layout.extent);
            // QRect::bottom is the last row inside, hence the 1: a drawing with top 30 and height
            // 300 ends at 329, and the rest starts at 330. That is already below the heading, so
            // the text needs no further offset.
            rest.setTop(drawing.bottom() + 1);
            textTop = 0;
        } else {
            drawing.setWidth(layout.extent);
            rest.setLeft(drawing.right() + 1);
        }
        pnlEsquema->setGeometry(drawing);
        // These positions are relative to pnlEsquema, so they start at 0 even when the panel lies
        // below the heading. The movie gets the height above the zoom bar.
        pnlControles->setGeometry(0, drawing.height() - kEsquemaZoomBar, drawing.width(), kEsquemaZoomBar);
        swfImagem->setGeometry(0, 0, drawing.width(), drawing.height() - kEsquemaZoomBar);
        const int top = (kEsquemaZoomBar - 52) / 2;
        // Puts the three buttons at 6, 64 and 122: each is 52 wide with a gap of 6.
        int x = 6;
        for (QPushButton* b : {smbZoomMais, smbZoomMenos, smbCentraliza}) {
            b->move(x, top);
            x += 52 + 6;
        }
    }
    pnlDescricao->setGeometry(rest);
    // The order matters: widths and the returned rectangles are matched to the buttons by index.
    QPushButton* const buttons[] = {smbZoom100, smbVoltar, smbVideos, smbSinais};
    QList<int> widths;
    for (const QPushButton* b : buttons)
        widths.append(b->width());
    // The bar's height comes from the available width, so it must be known before the text can be
    // given what is left.
    const EsquemaButtonBar bar = esquemaButtonBar(rest.width(), widths);
    redDetalhes->setGeometry(0, textTop, rest.width(), rest.height() - bar.height - textTop);
    pnlBotoes->setGeometry(0, rest.height() - bar.height, rest.width(), bar.height);
    // Only the position is taken over; the buttons keep their own size.
    for (int i = 0; i < bar.buttons.size(); ++i)
        buttons[i]->move(bar.buttons.at(i).topLeft());
}

void TfrmEsquemaDesc::smbZoomMaisClick()
{
    swfImagem->SendKey(movie_keys::kZoomIn);
}

void TfrmEsquemaDesc::smbZoomMenosClick()
{
    swfImagem->SendKey(movie_keys::kZoomOut);
}

// Centring takes two keys, sent in this order.
void TfrmEsquemaDesc::smbCentralizaClick()
{
    swfImagem->SendKey(movie_keys::kCentreFirst);
    swfImagem->SendKey(movie_keys::kCentreSecond);
}

void TfrmEsquemaDesc::smbSinaisClick()
{
    // A disabled button emits no click, so this check matters for direct calls to the method.
    if (!smbSinais->isEnabled())
        return;
    // Owned by this view; the guard goes null should the view go first.
    QPointer<TfrmSinais> sinais =
        new TfrmSinais(m_context.window.selection().Sistema.id_grupo_terminais_sinais,
                       m_context.paths.programFolder(), this);
    sinais->ShowModal(vVerificacaoInfo.Sinais);
    // If the view went first, the guard is null and the delete does nothing. Nothing after
    // ShowModal may touch members, since this object could be gone by then.
    delete sinais;
}

void TfrmEsquemaDesc::smbVideosClick()
{
    if (!smbVideos->isEnabled())
        return;
    const TSistema& sistema = m_context.window.selection().Sistema;
    QPointer<TfrmVideos> video = new TfrmVideos(this);
    // The video lies in the same folder and group as the check's drawing.
    video->ShowModal(MediaPath(m_context.paths.programFolder(), MediaFolder::Verificacoes,
                               sistema.id_grupo_verificacoes, vVerificacaoInfo.Video),
                     vVerificacaoInfo.Texto_Video);
    delete video;
}

// The view is only hidden, and showing it again refills it through showEvent.
void TfrmEsquemaDesc::smbVoltarClick()
{
    hide();
    if (QWidget* list = m_context.window.views().view(view_names::kList))
        list->setFocus();
}

bool TfrmEsquemaDesc::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        smbVoltarClick();
        // Consumes the key, so the child does not act on it and it does not travel up to
        // keyPressEvent for a second handling.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Covers Escape when the view itself has the focus, as the event filter is installed on its
// children only.
void TfrmEsquemaDesc::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        smbVoltarClick();
    else
        QWidget::keyPressEvent(event);
}

} // namespace trevik
