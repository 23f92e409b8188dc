/*
 * Runs the download sequence behind a modal dialog that is also the sequence's DownloadScreen.
 * ShowModal schedules the start, the sequence reports back through showMessage and showProgress,
 * and its end schedules the closing.
 */
#include "loading/widgets/TfrmDownload.h"

#include "loading/DecodificaFlx.h"
#include "selection/TSelecao.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>

namespace trevik {
TfrmDownload::TfrmDownload(const ExecutaCarga::Context& context, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TfrmDownload"));
    // Never translated.
    setWindowTitle(QStringLiteral("Download"));
    setFixedSize(559, 105);

    lblMsgUsuario = new QLabel(this);
    lblMsgUsuario->setObjectName(QStringLiteral("lblMsgUsuario"));
    lblMsgUsuario->setGeometry(10, 10, 539, 55);
    lblMsgUsuario->setAlignment(Qt::AlignCenter);
    lblMsgUsuario->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(21);
    font.setBold(true);
    lblMsgUsuario->setFont(font);

    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setGeometry(10, 71, 538, 17);
    // The range is the image size, so progress is given on that scale, not as a percentage.
    ProgressBar->setRange(0, kFlxImageSize);
    ProgressBar->setTextVisible(false);

    // DownloadScreen is a private base: the conversion has to happen inside this class, as
    // make_unique could not do it.
    DownloadScreen& screen = *this;
    m_load = std::make_unique<ExecutaCarga>(context, silTradutor, screen);
    m_load->onFinished = [this](int result) {
        setResult(result);
        // The delay leaves the last message readable. m_closing is set before done() so that a
        // close event raised by it is not refused.
        m_clock->after(kTmrCloseMs, [this] {
            m_closing = true;
            done(m_load->result());
        });
    };
}

// Call this before ShowModal: a delay already scheduled stays on the earlier clock.
void TfrmDownload::setClock(PauseClock& clock)
{
    m_clock = &clock;
    m_load->setClock(clock);
}

TfrmDownload::~TfrmDownload() = default;

int TfrmDownload::ShowModal(const TSelecao& selecao)
{
    m_system = selecao.Sistema.Codigo;
    lblMsgUsuario->clear();
    ProgressBar->setValue(0);
    m_closing = false;
    if (parentWidget()) {
        const QRect owner = parentWidget()->frameGeometry();
        // For an owner centred at (500, 400), the 559 by 105 window has its own centre at (279,
        // 52) and goes to (221, 348).
        move(owner.center() - rect().center());
    }
    // Scheduled before exec(), which blocks until the dialog ends; the delay runs out inside its
    // event loop.
    m_clock->after(kTmrDownloadMs, [this] { m_load->start(m_system); });
    return exec();
}

void TfrmDownload::closeEvent(QCloseEvent* event)
{
    if (m_closing)
        event->accept();
    else
        event->ignore();
}

void TfrmDownload::keyPressEvent(QKeyEvent* event)
{
    // Escape would reject the dialog in the middle of the download.
    event->accept();
}

void TfrmDownload::showMessage(const QString& text)
{
    // Carriage returns become the newlines the label breaks at; replace() works in place, hence
    // the copy.
    lblMsgUsuario->setText(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

void TfrmDownload::showProgress(int value)
{
    ProgressBar->setValue(value);
}

} // namespace trevik
