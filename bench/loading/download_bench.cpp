// Figures of the whole program download as the shop sees it: the download screen over the program's
// download sequence, against the simulator throttled to 57600 baud, with the program's own pauses.
#include "BenchSimulator.h"
#include "app/EventPump.h"
#include "app/ProgramPaths.h"
#include "app/TNewIniFile.h"
#include "lib/FlxEncoder.h"
#include "loading/DecodificaFlx.h"
#include "loading/widgets/TfrmDownload.h"
#include "scanner/TProtocolo.h"
#include "selection/TSelecao.h"
#include "ui/TDezoFlx.h"
#include "ui/TraduzChave.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

using namespace trevik;

constexpr int kBootMs = 1000;
constexpr double kWireSeconds = 65536.0 * 10 / 57600;

class NoPorts final : public PortEnumerator
{
public:
    QList<SerialPortInfo> ports() const override { return {}; }
};

const FlxKey kKey{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 7};

// When each step message first showed, in seconds from ShowModal.
struct Timeline
{
    QElapsedTimer clock;
    QHash<QString, double> at;
    double streamStart = -1;
    double streamEnd = -1; // when the bar reached 65536
    qint64 lastTick = 0;
    qint64 longestStall = 0;
    qint64 longestStreamingStall = 0;

    double now() const { return double(clock.nsecsElapsed()) / 1e9; }
};

void writeProgramFolder(const QString& home)
{
    QDir().mkpath(home + "data/comum");
    QDir().mkpath(home + "flx");
    QFile key(home + "data/comum/flx.ini");
    key.open(QIODevice::WriteOnly);
    key.write(flxKeyIniText(kKey));
    key.close();
    QByteArray image(kFlxImageSize, '\0');
    for (int i = 0; i < image.size() - 1; ++i)
        image[i] = char(i * 31 + 7);
    QFile flx(home + "flx/BENCH.FLX");
    flx.open(QIODevice::WriteOnly);
    flx.write(CodificaFlx(image, kKey));
    flx.close();
    TNewIniFile selecao(home + "data/comum/selecao.ini");
    selecao.WriteString("assoc", "ma", QString::fromLatin1(kNoMultiAdapter));
    selecao.WriteString("assoc", "flx", "BENCH.FLX");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setEventPump([] { QCoreApplication::processEvents(); });
    QTemporaryDir dir;
    const QString home = dir.filePath("home/");
    writeProgramFolder(home);
    setProgramPaths(ProgramPaths(home));

    bench::BenchSimulator sim({"--baud", "57600", "--boot-ms", QString::number(kBootMs)});
    qputenv("TREVIK_EXTRA_PORTS", ("SCANNER USBCDC bench=" + sim.port()).toLocal8Bit());
    TDezoFlx settings(dir.filePath("settings.ini"));
    settings.SalvaTipoEquip(TTipoEquip::TANU);
    TProtocolo protocolo(std::make_unique<TSerial>(makePlatformSerialTransport(), std::make_unique<NoPorts>()),
                         std::make_unique<TComponentUSB>());
    protocolo.setSettingsStore(&settings);

    TfrmDownload frm({protocolo, TTipoEquip::TANU, home + "data/comum/selecao.ini", home + "flx/",
                      home + "data/comum/flx.ini", dir.filePath("comuns/conf_geral.ini"), "Norv / Trevik", {}, {}},
                     nullptr);
    auto* label = frm.findChild<QLabel*>("lblMsgUsuario");
    auto* bar = frm.findChild<QProgressBar*>("ProgressBar");
    Timeline t;
    QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) {
        if (value == 0 && t.streamStart < 0)
            t.streamStart = t.now();
        if (value == kFlxImageSize)
            t.streamEnd = t.now();
    });
    // A 1 ms timer that fires late shows how long the event loop was held.
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = t.clock.nsecsElapsed();
        t.longestStall = std::max(t.longestStall, now - t.lastTick);
        if (t.streamStart >= 0 && t.streamEnd < 0)
            t.longestStreamingStall = std::max(t.longestStreamingStall, now - t.lastTick);
        t.lastTick = now;
        const QString text = label->text();
        if (!text.isEmpty() && !t.at.contains(text))
            t.at.insert(text, t.now());
    });
    const auto when = [&](const char* key) {
        return t.at.value(TraduzChave(frm.translationTable(), key).replace('\r', '\n'), -1);
    };

    TSelecao selecao;
    selecao.Sistema.Codigo = 1001;
    t.clock.start();
    ticker.start();
    const int result = frm.ShowModal(selecao);
    const double total = t.now();
    ticker.stop();

    // What no program can shorten: the screen's 500 ms start, the pauses after steps 4, 5 and 6 and before
    // the load (100 ms each), the 2 s before the image, the image on the wire, and the scanner's own
    // answers: locating and the restart (measured between their step messages, less the pauses inside
    // those spans) and its start-up after the load (the simulator's boot time). The screen's 1.5 s close
    // is left out. The wire time is counted twice: at 57600 baud exactly, and as the simulated scanner
    // took the bytes (its log times the image from the first chunk it read).
    const double locate = when("strResetEquip") - when("strLocalizandoEquip") - 0.1;
    const double restart = when("strIniciandoCargaFlx") - when("strResetEquip") - 0.2;
    const double fixed = 0.5 + 4 * 0.1 + 2.0;
    const double answers = locate + restart + kBootMs / 1000.0;
    const double received = sim.eventSeconds("image");
    const double finished = when("strCargaOK");
    std::printf("whole download at 57600 baud: result %d, %.3f s from showing the screen to \"Carga realizada\"\n",
                result, finished);
    std::printf("  fixed pauses %.3f s + scanner answers %.3f s (locate %.3f, restart %.3f, start-up %.3f)\n", fixed,
                answers, locate, restart, kBootMs / 1000.0);
    std::printf("  + wire time %.3f s = %.3f s: ratio %.4f (target <= 1.02)\n", kWireSeconds,
                fixed + answers + kWireSeconds, finished / (fixed + answers + kWireSeconds));
    std::printf("  + the %.3f s the simulated scanner took for the image (%.4f x the wire time) = %.3f s: ratio %.4f "
                "(what the program adds)\n",
                received, received / kWireSeconds, fixed + answers + received, finished / (fixed + answers + received));
    std::printf("  longest event-loop stall %.1f ms over the whole download, %.1f ms while streaming (target <= 50 ms); "
                "progress bar %d of %d (target 65536); the screen closed %.3f s after it showed\n",
                double(t.longestStall) / 1e6, double(t.longestStreamingStall) / 1e6, bar->value(), bar->maximum(),
                total);
    return result == 1 ? 0 : 1;
}
