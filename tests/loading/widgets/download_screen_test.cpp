/*
 * Tests the download dialog against a simulated scanner process, once in real time and once on a
 * stepped clock. The fixture builds the whole chain as members, from the temporary folder and its
 * selection file through the simulator and the protocol harness to the dialog. Both tests choose
 * system 1001, which the simulator holds, and block in ShowModal until the dialog has closed
 * itself with result 1.
 */
#include "app/TNewIniFile.h"
#include "loading/LoadingFakes.h"
#include "loading/widgets/TfrmDownload.h"
#include "selection/TSelecao.h"
#include "support/ProtocolHarness.h"
#include "support/WidgetTestSupport.h"
#include "ui/TraduzChave.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trevik {
namespace {

// The screen over a USB scanner that holds system 1001, with no multi-adapter to configure.
struct DownloadScreenTest : ::testing::Test
{
    // Runs from a member initialiser, before the dialog member is built. Qt demands an application
    // object before the first widget, so it is created here and not in SetUp, which would be too
    // late.
    static QString handOver(const QTemporaryDir& dir)
    {
        ensureApplication();
        TNewIniFile(dir.filePath("selecao.ini")).WriteString("assoc", "ma", "FFFFFFFF");
        return dir.filePath("selecao.ini");
    }

    // The order of these members matters: the dialog uses the folder, the selection path and the
    // harness, so it must stay last, which also makes it the first to be destroyed.
    QTemporaryDir dir;
    QString selecao = handOver(dir);
    test::ScannerSimProcess sim{{"--systems", "1001"}};
    test::ProtocolHarness h{TTipoEquip::MIRBELUSB, test::portsOf({&sim}, "SCANNER USBCDC")};
    test::InstalledPrompts prompts;
    TfrmDownload frm{{*h.protocolo, TTipoEquip::MIRBELUSB, selecao, dir.filePath("flx/"), dir.filePath("flx.ini"),
                      dir.filePath("comuns/conf_geral.ini"), "Norv / Trevik", {}, {}},
                     nullptr};
};

TEST_F(DownloadScreenTest, ShowsTheStepsOverTheSequenceAndClosesItselfWithTheResult)
{
    frm.setPauses({0, 0});

    EXPECT_EQ(frm.windowTitle(), "Download");
    EXPECT_EQ(frm.size(), QSize(559, 105));
    auto* label = frm.findChild<QLabel*>("lblMsgUsuario");
    auto* bar = frm.findChild<QProgressBar*>("ProgressBar");
    ASSERT_TRUE(label && bar);
    EXPECT_EQ(label->geometry(), QRect(10, 10, 539, 55));
    EXPECT_EQ(label->font().pixelSize(), 21);
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(bar->geometry(), QRect(10, 71, 538, 17));
    EXPECT_EQ(bar->maximum(), 65536);

    // While it runs the user cannot close it; it closes on its own after the sequence.
    bool refused = false;
    // Fires from the event loop while ShowModal blocks, so the close request meets a running
    // sequence. The outcome is kept in a flag because the dialog is already hidden when ShowModal
    // returns.
    QTimer::singleShot(200, &frm, [&] {
        QCloseEvent close;
        QCoreApplication::sendEvent(&frm, &close);
        refused = !close.isAccepted() && frm.isVisible();
    });
    TSelecao selecaoAtual;
    selecaoAtual.Sistema.Codigo = 1001;
    EXPECT_EQ(frm.ShowModal(selecaoAtual), 1) << test::shownDialogs(prompts).join('\n').toStdString();
    EXPECT_TRUE(refused);
    EXPECT_EQ(label->text(), TraduzChave(frm.translationTable(), "strCargaOK"));
    EXPECT_FALSE(frm.isVisible());
}

// The screen's two timers and the sequence's pauses, on a clock of the test's own.
TEST_F(DownloadScreenTest, StartsHalfASecondAfterItIsShownAndClosesOneAndAHalfAfterTheEnd)
{
    test::SteppingClock clock;
    auto* label = frm.findChild<QLabel*>("lblMsgUsuario");
    // Sampled when a pause is asked for. A hidden dialog gives a fixed marker in place of the
    // label text.
    clock.shownNow = [label, this] {
        return frm.isVisible() ? label->text() : QStringLiteral("(not shown)");
    };
    frm.setClock(clock);
    TSelecao selecaoAtual;
    selecaoAtual.Sistema.Codigo = 1001;
    EXPECT_EQ(frm.ShowModal(selecaoAtual), 1) << test::shownDialogs(prompts).join('\n').toStdString();
    const auto shown = [this](const char* key) { return TraduzChave(frm.translationTable(), key); };
    const auto pause = [](int ms, const QString& after) {
        return QStringLiteral("%1 ms after \"%2\"").arg(ms).arg(after);
    };
    ASSERT_FALSE(clock.pauses.isEmpty());
    EXPECT_EQ(clock.pauses.first(), pause(500, "(not shown)")) << "asked for as the screen is shown";
    // Entry 0 is the start delay, so entry 1 is the first pause after it.
    EXPECT_EQ(clock.pauses.at(1), pause(100, shown("strLocalizandoEquip")));
    EXPECT_EQ(clock.pauses.last(), pause(1500, shown("strCargaOK")));
}

} // namespace
} // namespace trevik
