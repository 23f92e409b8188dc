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

TEST(DownloadScreen, ShowsTheStepsOverTheSequenceAndClosesItselfWithTheResult)
{
    ensureApplication();
    QTemporaryDir dir;
    TNewIniFile selecao(dir.filePath("selecao.ini"));
    selecao.WriteString("assoc", "ma", "FFFFFFFF");
    test::ScannerSimProcess sim({"--systems", "1001"});
    test::ProtocolHarness h(TTipoEquip::MIRBELUSB, test::portsOf({&sim}, "SCANNER USBCDC"));
    test::InstalledPrompts prompts;
    TfrmDownload frm({*h.protocolo, TTipoEquip::MIRBELUSB, dir.filePath("selecao.ini"), dir.filePath("flx/"),
                      dir.filePath("flx.ini"), dir.filePath("comuns/conf_geral.ini"), "Norv / Trevik", {}, {}},
                     nullptr);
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

} // namespace
} // namespace trevik
