/*
 * Shows signals in a frameless modal dialog, each as a movie with its text, either paging through
 * a list or showing a single one. Each ShowModal overload stores a copy of its data, sets the mode
 * and the matching window width, then enters exec(). The show event that follows sizes the movie
 * and calls MostraSinal(0), which does the loading. The mode, the stored data and the current
 * index are the state these steps share, so one of the prepare methods has to run before the
 * dialog is shown.
 */
#include "views/widgets/TfrmSinais.h"

#include "ui/widgets/ColouredPanel.h"
#include "views/CatalogueText.h"
#include "views/MediaPaths.h"
#include "views/SignalViewLayout.h"
#include "views/widgets/MovieView.h"
#include "views/widgets/ViewControls.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

namespace trevik {

TfrmSinais::TfrmSinais(int signalGroup, const QString& programFolder, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), m_group(signalGroup),
      m_programFolder(programFolder)
{
    setObjectName(QStringLiteral("frmSinais"));
    setStyleSheet(QStringLiteral("#frmSinais { background: #808080; }") +
                  view_controls::buttonBarStyle(QStringLiteral("#pnlBotoes")));
    pnlFundo = colouredPanel(this, QStringLiteral("pnlFundo"), Qt::white);
    pnlEsquema = new QWidget(pnlFundo);
    pnlEsquema->setObjectName(QStringLiteral("pnlEsquema"));
    swfImagem = new MovieView(pnlEsquema);
    swfImagem->setObjectName(QStringLiteral("swfImagem"));

    redDetalhes = view_controls::readOnlyText(pnlFundo, QStringLiteral("redDetalhes"), 13);
    redDetalhes->setFrameShape(QFrame::NoFrame);

    pnlBotoes = view_controls::styledPanel(this, QStringLiteral("pnlBotoes"));
    smbClose = new QPushButton(pnlBotoes);
    smbClose->setObjectName(QStringLiteral("smbClose"));
    smbAnterior = new QPushButton(pnlBotoes);
    smbAnterior->setObjectName(QStringLiteral("smbAnterior"));
    smbProximo = new QPushButton(pnlBotoes);
    smbProximo->setObjectName(QStringLiteral("smbProximo"));
    // done() ends exec() with 2, so ShowModal returns mrCancel and not QDialog's own rejected
    // value of 0.
    connect(smbClose, &QPushButton::clicked, this, [this] { done(mrCancel); });
    // click() works on a hidden button too, so visibility is tested first. isVisibleTo(this) asks
    // whether the button itself was hidden, and gives the same answer while the dialog is not on
    // screen.
    connect(smbAnterior, &QPushButton::clicked, this, [this] {
        if (smbAnterior->isVisibleTo(this))
            MostraSinal(vIndiceSinalSelecionado - 1);
    });
    connect(smbProximo, &QPushButton::clicked, this, [this] {
        if (smbProximo->isVisibleTo(this))
            MostraSinal(vIndiceSinalSelecionado + 1);
    });
    view_controls::closeOnEscape(this, smbClose);
    layOut(kSignalDesignWidth);
    silTradutor.apply(this);
}

void TfrmSinais::layOut(int width)
{
    const SignalViewLayout layout = signalViewLayout(width, view_controls::availableScreenHeight());
    setFixedSize(layout.client);
    pnlFundo->setGeometry(layout.whiteArea);
    pnlEsquema->setGeometry(layout.traceArea);
    redDetalhes->setGeometry(layout.textArea);
    pnlBotoes->setGeometry(layout.buttonBar);
    smbClose->setGeometry(layout.closeButton);
    smbAnterior->setGeometry(layout.anteriorButton);
    smbProximo->setGeometry(layout.proximoButton);
}

void TfrmSinais::prepareList(const TListaSinais& _ListaSinais)
{
    vListaSinais = _ListaSinais;
    vTipoSinal = TTipoSinal::Lista;
    // The width has to be set again here because an earlier prepareSignal may have left the dialog
    // at the single width.
    layOut(kSignalDesignWidth);
}

void TfrmSinais::prepareSignal(const TSinal& _Sinal)
{
    vSinal = _Sinal;
    vTipoSinal = TTipoSinal::Sinal;
    layOut(kSignalSingleWidth);
}

int TfrmSinais::ShowModal(const TListaSinais& _ListaSinais)
{
    prepareList(_ListaSinais);
    return exec();
}

int TfrmSinais::ShowModal(const TSinal& _Sinal)
{
    prepareSignal(_Sinal);
    return exec();
}

void TfrmSinais::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The movie fills its panel, whose size comes from the last layOut, so this has to follow the
    // prepare step.
    swfImagem->setGeometry(pnlEsquema->rect());
    // Each showing starts at the first signal, whatever index the previous one ended on.
    MostraSinal(0);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Without a window manager nothing else gives the view the keyboard.
    activateWindow();
}

void TfrmSinais::MostraSinal(int index)
{
    // Single mode ignores the index and leaves vIndiceSinalSelecionado as it was.
    if (vTipoSinal == TTipoSinal::Sinal) {
        swfImagem->LoadMovie(MediaPath(m_programFolder, MediaFolder::TerminaisUCE, m_group, vSinal.Imagem));
        redDetalhes->setPlainText(catalogueText(vSinal.Texto));
        smbAnterior->hide();
        smbProximo->hide();
        return;
    }
    // As a signed int, an empty list gives n - 1 = -1, so even index 0 returns below and nothing
    // is loaded.
    const int n = int(vListaSinais.size());
    if (index < 0 || index > n - 1)
        return;
    vIndiceSinalSelecionado = index;
    const TSinal& signal = vListaSinais.at(index);
    swfImagem->LoadMovie(MediaPath(m_programFolder, MediaFolder::SinaisVerificacao, m_group, signal.Imagem));
    redDetalhes->setPlainText(catalogueText(signal.Texto));
    // Of three signals, index 0 offers only the next button, 1 both and 2 only the previous one.
    // Setting both also brings back buttons that single mode hid.
    smbProximo->setVisible(index < n - 1);
    smbAnterior->setVisible(index > 0);
}

} // namespace trevik
