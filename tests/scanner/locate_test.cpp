/*
 * Checks the order in which the protocol tries serial ports, which ones it passes over, and what
 * it keeps afterwards. Simulators stand for the scanners, portsUsed lists the ports that were
 * opened, and the frames each simulator took show whether it was spoken to. The saved port number
 * changes only when a scanner is found.
 */
#include "ScannerLogFile.h"
#include "support/ProtocolHarness.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace trevik {
namespace {

using test::framesTaken;
using test::ProtocolHarness;
using test::ScannerSimProcess;

// Another program holding a port: flock(1) keeps an exclusive lock on it until the test ends.
class PortHolder
{
public:
    explicit PortHolder(const QString& port)
    {
        // The shell prints its line once flock has the lock, so the first output proves the port
        // is held.
        m_process.start("flock", {"--exclusive", port, "sh", "-c", "echo locked; exec sleep 300"});
        EXPECT_TRUE(m_process.waitForReadyRead(30000)) << "flock did not take the port";
    }
    ~PortHolder()
    {
        m_process.kill();
        m_process.waitForFinished(10000);
    }

private:
    QProcess m_process;
};

// Both presence probes of the two-probe types get the error frame, but only the first time.
const QStringList kFailsOnce{"--error-first", "80,6A"};

TEST(LocalizaEquipamento, TriesTheLastPortFirst)
{
    ScannerSimProcess a;
    ScannerSimProcess b;
    ProtocolHarness h(TTipoEquip::TANU, test::portsOf({&a, &b}));
    h.protocolo->setPortaCom(b.port());
    EXPECT_EQ(h.protocolo->Conecta(), TResposta::OK);
    EXPECT_EQ(h.portsUsed, QStringList{b.port()});
    EXPECT_TRUE(framesTaken(a).isEmpty());
    EXPECT_EQ(h.protocolo->PortaConectada(), b.port());
}

// Port b gets the first try and answers with errors, then a does the same in list order. When the
// list reaches b again its errors are used up, so it is found: b, a, b.
TEST(LocalizaEquipamento, TriesTheLastPortAgainAtItsPlaceInTheList)
{
    ScannerSimProcess a(kFailsOnce);
    ScannerSimProcess b(kFailsOnce);
    ProtocolHarness h(TTipoEquip::SOLEN, test::portsOf({&a, &b}));
    h.protocolo->setPortaCom(b.port());
    EXPECT_EQ(h.protocolo->LocalizaEquipamento(), TResposta::OK);
    EXPECT_EQ(h.portsUsed, QStringList({b.port(), a.port(), b.port()}));
    EXPECT_EQ(h.protocolo->PortaCom(), b.port());
    EXPECT_EQ(h.settings().GetUltPortaComunicacao(), portNumber(b.port()));
}

TEST(LocalizaEquipamento, APortHeldByAnotherProgramIsSkipped)
{
    test::ScannerLogFile log;
    ScannerSimProcess held;
    ScannerSimProcess free;
    const PortHolder holder(held.port());
    // The Bluetooth name lets both ports through the new filter, which keeps such links when no
    // USB port is listed. The held port comes first, so the free one is reached only by skipping
    // it.
    ProtocolHarness h(TTipoEquip::MIRBELUSB,
                      test::portsOf({&held}, "Standard Serial over Bluetooth link") +
                          test::portsOf({&free}, "Standard Serial over Bluetooth link"));
    EXPECT_EQ(h.protocolo->Conecta(), TResposta::OK);
    EXPECT_EQ(h.protocolo->PortaCom(), free.port());
    EXPECT_EQ(h.portsUsed, QStringList{free.port()});
    EXPECT_TRUE(log.contains("Handle invalida " + held.port()));
    EXPECT_TRUE(log.contains("in use by another program"));

    ProtocolHarness alone(TTipoEquip::TANU, test::portsOf({&held}));
    // A listed port that cannot be opened gives NONE; NENHUMA_PORTA is for an empty list.
    EXPECT_EQ(alone.protocolo->Conecta(), TResposta::NONE);
    EXPECT_FALSE(alone.protocolo->Localizado());
}

// The port opens but its probes get error frames, so that error becomes the result, the port is
// closed and the saved number stays 0.
TEST(LocalizaEquipamento, TheLastPortTriedGivesTheResult)
{
    ScannerSimProcess a(kFailsOnce);
    ProtocolHarness h(TTipoEquip::TANU, test::portsOf({&a}));
    EXPECT_EQ(h.protocolo->Conecta(), TResposta::FRAME_ERROR);
    EXPECT_FALSE(h.protocolo->Localizado());
    EXPECT_FALSE(h.protocolo->serial().PortaAberta());
    EXPECT_EQ(h.settings().GetUltPortaComunicacao(), 0);
}

// The remembered port is not tried when it is missing from the list, yet the name is kept.
TEST(LocalizaEquipamento, NoPortMeansNoneFoundAndNothingSaved)
{
    ProtocolHarness h(TTipoEquip::TANU);
    h.protocolo->setPortaCom("COM5");
    EXPECT_EQ(h.protocolo->Conecta(), TResposta::NENHUMA_PORTA);
    EXPECT_FALSE(h.protocolo->Localizado());
    EXPECT_EQ(h.settings().GetUltPortaComunicacao(), 0);
    EXPECT_EQ(h.protocolo->PortaCom(), "COM5");
}

TEST(LocalizaEquipamento, UsbTypesLookOnlyAtTheScannersOwnPort)
{
    ScannerSimProcess plain;
    ScannerSimProcess usb;
    ProtocolHarness h(TTipoEquip::WEXLORSCAN,
                      test::portsOf({&plain}) + test::portsOf({&usb}, "SCANNER USBCDC"));
    EXPECT_EQ(h.protocolo->Conecta(), TResposta::OK);
    EXPECT_EQ(h.portsUsed, QStringList{usb.port()});
    EXPECT_TRUE(framesTaken(plain).isEmpty());
    // The type given to the harness also sets the port filter in the serial object.
    EXPECT_EQ(h.protocolo->serial().Tipo(), TTipo::tsNEW);
}

} // namespace
} // namespace trevik
