/*
 * Follows a port's name from raw device attributes to the list a user picks from. portProduct()
 * turns the attributes into a product name, friendlyNameFor() joins that with the device path, and
 * filterPorts() picks ports by that text and returns the bare paths. The attributes are filled in
 * by hand, so the results don't depend on the devices of the machine.
 */
#include "scanner/PortNames.h"
#include "scanner/PortProduct.h"

#include <gtest/gtest.h>

namespace trevik {
namespace {

// The model defaults to empty so that a case can leave out both names and reach the last fallback.
TtyDeviceAttributes usbPort(const char* sysName, const char* vendor, const char* product,
                            const char* productString, const char* model = "")
{
    TtyDeviceAttributes device;
    device.sysName = QString::fromLatin1(sysName);
    device.parentSubsystem = QStringLiteral("usb");
    device.onUsb = true;
    device.vendorId = QString::fromLatin1(vendor);
    device.productId = QString::fromLatin1(product);
    device.productString = QString::fromLatin1(productString);
    device.model = QString::fromLatin1(model);
    return device;
}

TtyDeviceAttributes plainPort(const char* sysName, const char* subsystem, const char* uartType)
{
    TtyDeviceAttributes device;
    device.sysName = QString::fromLatin1(sysName);
    device.parentSubsystem = QString::fromLatin1(subsystem);
    device.uartType = QString::fromLatin1(uartType);
    return device;
}

// The names discovery gives each kind of device, on any machine: no scanner or udev needed.
TEST(PortProductTest, EachKindOfDeviceGetsItsName)
{
    // The scanner is known by both ids together, and they match without their leading zeros too:
    // 461/33 equals 0461/0033, while 0461/0034 keeps its own string. Its fixed name wins over the
    // product string. Other USB devices show the product string, failing that the model, failing
    // that a fixed text. An empty result means the port is not worth offering.
    const struct
    {
        const char* what;
        TtyDeviceAttributes device;
        const char* product;
    } cases[] = {
        {"the scanner", usbPort("ttyACM0", "0461", "0033", "Some CDC Device"), "SCANNER USBCDC"},
        {"the scanner, ids without zeros", usbPort("ttyACM1", "461", "33", ""), "SCANNER USBCDC"},
        {"same vendor, other product", usbPort("ttyACM2", "0461", "0034", "Other"), "Other"},
        {"another USB adapter", usbPort("ttyUSB0", "0403", "6001", "FT232R USB UART"), "FT232R USB UART"},
        {"a USB device without a product string", usbPort("ttyUSB1", "067b", "2303", "", "USB-Serial"),
         "USB-Serial"},
        {"a USB device without any name", usbPort("ttyUSB2", "1a86", "7523", ""), "USB Serial Device"},
        {"a Bluetooth serial link", plainPort("rfcomm0", "", ""), "Standard Serial over Bluetooth link"},
        {"a fitted serial port", plainPort("ttyS0", "pnp", "4"), "Communications Port"},
        {"an unfitted 8250 slot", plainPort("ttyS3", "platform", "0"), ""},
        {"a console or pseudo-terminal", plainPort("tty1", "", ""), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(portProduct(c.device), QString::fromLatin1(c.product)) << c.what;
}

TEST(PortProductTest, TheScannerFilterFindsTheScannerByItsName)
{
    const QStringList names = {
        friendlyNameFor(portProduct(plainPort("ttyS0", "pnp", "4")), "/dev/ttyS0"),
        friendlyNameFor(portProduct(plainPort("rfcomm0", "", "")), "/dev/rfcomm0"),
        friendlyNameFor(portProduct(usbPort("ttyUSB0", "0403", "6001", "FT232R USB UART")), "/dev/ttyUSB0"),
    };
    // With no scanner in the list, the new type settles for the Bluetooth link and leaves out the
    // fitted port and the USB adapter.
    EXPECT_EQ(filterPorts(names, TTipo::tsNEW), QStringList{"/dev/rfcomm0"});
    // The old type takes all three, in the order of the list.
    EXPECT_EQ(filterPorts(names, TTipo::tsOLD), QStringList({"/dev/ttyS0", "/dev/rfcomm0", "/dev/ttyUSB0"}));
    const QString scanner =
        friendlyNameFor(portProduct(usbPort("ttyACM0", "0461", "0033", "")), "/dev/ttyACM0");
    EXPECT_EQ(scanner, "SCANNER USBCDC (/dev/ttyACM0)");
    // /dev/rfcomm0 passed this filter a moment ago; it drops out now because a name with the
    // scanner's product is present.
    EXPECT_EQ(filterPorts(names + QStringList{scanner}, TTipo::tsNEW), QStringList{"/dev/ttyACM0"})
        << "the scanner's port alone once it is found";
}

} // namespace
} // namespace trevik
