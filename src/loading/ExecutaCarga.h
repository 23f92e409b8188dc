#pragma once

#include "loading/PauseClock.h"
#include "scanner/TResposta.h"
#include "ui/TTipoEquip.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

namespace trevik {

class DownloadScreen;
class TProtocolo;
class TranslationTable;

struct DownloadOutcome;

// The download of the selected system's program into the scanner, one step at a time on the event loop:
// between steps (and between the 16-byte writes of the image) the interface paints, and the fixed pauses
// are timer delays, not sleeps. The screen and the technician's tool run this same sequence.
class ExecutaCarga
{
public:
    enum Result { OK = 1, Cancel = 2 };

    struct Context
    {
        TProtocolo& protocol;
        TTipoEquip type;
        QString selectionIni; // where "ma" and "flx" are read
        QString flxFolder;    // where the FLX file is looked for
        QString flxKeyIni;    // the installation's key setting
        QString handOverIni;  // written for the diagnostic program after success
        QString title;        // the main window's title, for the diagnostic program
        QByteArray image;     // an image given as it is (the tool's): no FLX file is read
        QString port;         // the tool's --port: only this port is tried instead of every one
    };

    struct Pauses
    {
        int afterMessageMs = 100;
        int beforeImageMs = 2000;
    };

    // table: the download screen's, for every message.
    ExecutaCarga(const Context& context, const TranslationTable& table, DownloadScreen& screen);
    ExecutaCarga(const ExecutaCarga&) = delete;
    ExecutaCarga& operator=(const ExecutaCarga&) = delete;

    void setPauses(const Pauses& pauses) { m_pauses = pauses; }
    // The clock the pauses are timed on (the event loop's unless told); it outlives the sequence.
    void setClock(PauseClock& clock) { m_clock = &clock; }
    // Called once when the sequence has ended, the scanner disconnected, every message shown.
    std::function<void(int result)> onFinished;

    // Starts the sequence on the event loop for the selected system (its code goes to the USB types'
    // stored-program selection); returns at once.
    void start(int system);
    // Starts it and waits in a local event loop until it ends; for callers without a modal screen.
    int run(int system);
    bool running() const { return m_step != nullptr; }
    int result() const { return m_result; }
    // The last device result; what a tool prints.
    TResposta deviceReply() const { return m_reply; }
    DownloadOutcome outcome() const;

private:
    using Step = int (ExecutaCarga::*)();
    static constexpr int kEnd = -1;

    void advanceAfter(int ms);
    void advance();
    void finish();
    int failWith(const QString& key, const QString& arg = {});
    // Shows the error and keeps it for the outcome; an empty text shows nothing.
    void report(const QString& text);
    void showMessage(const QString& key);

    // The image of the FLX file; throws after the message (if any) has been shown.
    QByteArray readImage(const QString& file);
    int readSelection();
    int locate();
    int connectScanner();
    int restartScanner();
    int afterRestart();
    int configureMultiAdapter();
    int startLoad();
    int loadBySystem();
    int startImage();
    int sendImage();
    int awaitStartup();
    int conclude();

    Context m_context;
    const TranslationTable& m_table;
    DownloadScreen& m_screen;
    Pauses m_pauses;
    EventLoopClock m_eventLoop;
    PauseClock* m_clock = &m_eventLoop;
    Step m_step = nullptr;
    int m_result = Cancel;
    TResposta m_reply;
    QString m_failure;
    QString m_port;
    bool m_connected = false;
    QString m_multiAdapter;
    QByteArray m_image;
    int m_offset = 0;
    int m_system = 0;
};

// How a download ended, as the diagnosis history keeps it.
struct DownloadOutcome
{
    int result = ExecutaCarga::Cancel;
    QString failure;      // the error the user was shown; empty when none was
    QString port;         // the scanner's port, once found
    QString serialNumber; // when read from that scanner this run
};

} // namespace trevik
