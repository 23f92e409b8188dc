#pragma once

#include "loading/DownloadScreen.h"
#include "loading/ExecutaCarga.h"
#include "ui/TranslationTable.h"

#include <QDialog>
#include <memory>

class QLabel;
class QProgressBar;

namespace trevik {

class TSelecao;

// The program download window: a step message and a progress bar over the core's download sequence.
// It has no button and refuses to be closed; it closes itself once the sequence has ended.
class TfrmDownload : public QDialog, private DownloadScreen
{
public:
    TfrmDownload(const ExecutaCarga::Context& context, QWidget* owner);
    ~TfrmDownload() override;

    // Shows the window modally and runs the download; 1 when the program was loaded, 2 otherwise.
    int ShowModal(const TSelecao& selecao);
    // How the last download ended.
    DownloadOutcome outcome() const { return m_load->outcome(); }
    void setPauses(const ExecutaCarga::Pauses& pauses) { m_load->setPauses(pauses); }
    // The clock of the screen's timers and of the sequence's pauses (the event loop's unless told).
    void setClock(PauseClock& clock);
    const TranslationTable& translationTable() const { return silTradutor; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showMessage(const QString& text) override;
    void showProgress(int value) override;

    TranslationTable silTradutor{QStringLiteral("TfrmDownload")};
    QLabel* lblMsgUsuario;
    QProgressBar* ProgressBar;
    // The design's tmrDownload and tmrClose, single shots on the clock: the sequence starts once the
    // screen has been shown a while, and the screen closes itself a while after the sequence's end.
    static constexpr int kTmrDownloadMs = 500;
    static constexpr int kTmrCloseMs = 1500;
    EventLoopClock m_eventLoop;
    PauseClock* m_clock = &m_eventLoop;
    std::unique_ptr<ExecutaCarga> m_load;
    bool m_closing = false;
    int m_system = 0;
};

} // namespace trevik
