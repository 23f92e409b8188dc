/*
 * Shows one movie with its text in a frameless modal dialog. The constructor fixes the window size
 * and builds the controls, Prepare loads the movie and keeps the raw text, and the show event
 * places the movie and fills in the text just before the dialog appears. ShowModal runs these in
 * order and returns when the dialog is closed.
 */
#include "views/widgets/TfrmVideos.h"

#include "ui/widgets/ColouredPanel.h"
#include "views/CatalogueText.h"
#include "views/VideoViewLayout.h"
#include "views/widgets/MovieView.h"
#include "views/widgets/ViewControls.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

namespace trevik {

TfrmVideos::TfrmVideos(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName("frmVideos");
    const VideoViewLayout layout = videoViewLayout(view_controls::availableScreenHeight());
    setFixedSize(layout.client);
    setStyleSheet(QStringLiteral("#frmVideos { background: #808080; }") +
                  view_controls::buttonBarStyle(QStringLiteral("#pnlBotoes")));

    QFrame* white = colouredPanel(this, QStringLiteral("pnlFundo"), Qt::white);
    white->setGeometry(layout.whiteArea);

    m_videoArea = new QWidget(white);
    m_videoArea->setObjectName("pnlVideo");
    m_videoArea->setGeometry(layout.videoArea);
    m_video = new MovieView(m_videoArea);
    m_video->setObjectName("swfVideo");

    m_textArea = view_controls::readOnlyText(white, QStringLiteral("redDescricao"), 13);
    m_textArea->setGeometry(layout.textArea);
    m_textArea->setFrameShape(QFrame::NoFrame);

    auto* bar = view_controls::styledPanel(this, QStringLiteral("pnlBotoes"));
    bar->setGeometry(layout.buttonBar);
    m_close = new QPushButton(bar);
    m_close->setObjectName("smbClose");
    m_close->setGeometry(layout.sairButton);
    // Esc is routed to this same button below, so both ways of closing make exec() return 2.
    connect(m_close, &QPushButton::clicked, this, [this] { done(mrCancel); });
    view_controls::closeOnEscape(this, m_close);
    silTradutor.apply(this);
}

void TfrmVideos::Prepare(const QString& _Video, const QString& _Texto)
{
    m_video->LoadMovie(_Video);
    // Only stored here: the text area keeps its old content until showEvent converts and sets the
    // new text.
    m_text = _Texto;
}

int TfrmVideos::ShowModal(const QString& _Video, const QString& _Texto)
{
    Prepare(_Video, _Texto);
    return exec();
}

void TfrmVideos::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const VideoViewLayout layout = videoViewLayout(view_controls::availableScreenHeight());
    m_videoArea->setGeometry(layout.videoArea);
    // The movie control gets its own rectangle inside the video area, and this is the only place
    // that sets it.
    m_video->setGeometry(layout.videoControl);
    m_textArea->setPlainText(catalogueText(m_text));
    // Subtracting half the dialog from the screen's centre gives the top left corner: an 800 x 600
    // dialog on a 1920 x 1040 area at 0,0 goes to 959 - 399 = 560 and 519 - 299 = 220.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Without a window manager nothing else gives the view the keyboard.
    activateWindow();
}

} // namespace trevik
