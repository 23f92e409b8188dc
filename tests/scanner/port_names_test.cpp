/*
 * Checks how port names are filtered, numbered and read from the extra-ports setting, then all of
 * it together through TSerial. A friendly name carries the port in brackets at its end, and the
 * filters judge by that text. The last test uses a fake list of discovered ports, so no real
 * hardware is needed.
 */
#include "scanner/PortNames.h"
#include "scanner/TSerial.h"
#include "support/ScannerFakes.h"

#include <gtest/gtest.h>

namespace trevik {
namespace {

const QString kUsb = "SCANNER USBCDC (COM5)";
const QString kBluetooth = "Standard Serial over Bluetooth link (COM9)";
const QString kPlain = "Communications Port (COM1)";
const QString kPrinter = "ECP Printer Port (LPT1)";

// The old filter drops just the printer port. The new one returns a USB port alone wherever it
// stands in the list, and falls back to Bluetooth links if there is none. COM names come out in
// upper case, while device paths stay as written because their case matters.
TEST(FilterPorts, AppliesTheOldAndNewFiltersInEnumerationOrder)
{
    const struct
    {
        const char* name;
        QStringList friendlyNames;
        TTipo tipo;
        QStringList expected;
    } cases[] = {
        {"old keeps every COM port",
         {kUsb, kBluetooth, kPlain, kPrinter},
         TTipo::tsOLD,
         {"COM5", "COM9", "COM1"}},
        {"new stops at the USB port", {kUsb, kBluetooth, kPlain, kPrinter}, TTipo::tsNEW, {"COM5"}},
        {"new drops what came before the USB port", {kBluetooth, kPlain, kUsb}, TTipo::tsNEW, {"COM5"}},
        {"new keeps Bluetooth without a USB port", {kBluetooth, kPlain, kPrinter}, TTipo::tsNEW, {"COM9"}},
        {"lower case is matched", {"scanner usbcdc (com4)"}, TTipo::tsNEW, {"COM4"}},
        {"device paths keep their case",
         {"SCANNER USBCDC (/dev/ttyACM0)", "Communications Port (/dev/ttyS0)"},
         TTipo::tsOLD,
         {"/dev/ttyACM0", "/dev/ttyS0"}},
        {"Bluetooth device path",
         {"Standard Serial over Bluetooth link (/dev/rfcomm0)", "Communications Port (/dev/ttyS0)"},
         TTipo::tsNEW,
         {"/dev/rfcomm0"}},
        {"no ports", {}, TTipo::tsNEW, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(filterPorts(c.friendlyNames, c.tipo), c.expected);
    }
}

// Device indexes start at 0 and 0 means no number, so one is added: /dev/ttyS3 gives 4. A name
// without a usable number gives 0, and so does the index 300.
TEST(PortNumber, ReadsComNamesAndDevicePaths)
{
    const struct
    {
        QString port;
        int number;
    } cases[] = {{"COM12", 12},       {"COM7", 7},         {"", 0},
                 {"COMX", 0},         {"/dev/ttyACM0", 1}, {"/dev/ttyS3", 4},
                 {"/dev/rfcomm1", 2}, {"/dev/scanner", 0}, {"/dev/ttyUSB300", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(portNumber(c.port), c.number) << c.port.toStdString();
}

// Entries are split at semicolons and trimmed. Empty ones and a lone equals sign are dropped, and
// a bare path gets a general name.
TEST(ParseExtraPorts, ReadsNamedAndBarePaths)
{
    const QList<SerialPortInfo> ports = parseExtraPorts(" Scanner simulator = /dev/pts/7 ;;/tmp/port;=");
    ASSERT_EQ(ports.size(), 2);
    EXPECT_EQ(ports[0].port, "/dev/pts/7");
    EXPECT_EQ(ports[0].friendlyName, "Scanner simulator (/dev/pts/7)");
    EXPECT_EQ(ports[1].port, "/tmp/port");
    EXPECT_EQ(ports[1].friendlyName, "Serial port (/tmp/port)");
}

TEST(BuscaPortasDisponiveis, FiltersDiscoveredAndExtraPortsWithoutOpeningThem)
{
    qputenv("TREVIK_EXTRA_PORTS", "SCANNER USBCDC simulator=/nonexistent/sim");
    TSerial serial(makePlatformSerialTransport(),
                   std::make_unique<test::FakePortEnumerator>(QList<SerialPortInfo>{
                       {"/dev/rfcomm0", "Standard Serial over Bluetooth link (/dev/rfcomm0)"},
                       {"/dev/ttyS0", "Communications Port (/dev/ttyS0)"}}));
    serial.BuscaPortasDisponiveis();
    // Extra ports come after the discovered ones. This path does not exist, so listing it shows
    // that the search opens nothing.
    EXPECT_EQ(serial.PortasDisp(), QStringList({"/dev/rfcomm0", "/dev/ttyS0", "/nonexistent/sim"}));
    EXPECT_EQ(serial.portsSeen().size(), 3);
    serial.setTipo(TTipo::tsNEW);
    // The new filter takes effect with a fresh search. The extra port's name marks it as USB, so
    // it displaces the Bluetooth link.
    serial.BuscaPortasDisponiveis();
    EXPECT_EQ(serial.PortasDisp(), QStringList({"/nonexistent/sim"}));
    EXPECT_FALSE(serial.PortaAberta());
    // The environment belongs to the whole process, so the variable would otherwise reach later
    // tests.
    qunsetenv("TREVIK_EXTRA_PORTS");
}

} // namespace
} // namespace trevik
