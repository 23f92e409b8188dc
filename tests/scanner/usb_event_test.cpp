#include "ScannerFakes.h"
#include "app/TrevikError.h"
#include "scanner/UsbEvent.h"
#include "ui/UserPrompts.h"

#include <gtest/gtest.h>

namespace trevik {
namespace {

using Properties = QHash<QByteArray, QByteArray>;

TEST(UsbEventFrom, ReportsOnlyTheScannersOwnDevice)
{
    const Properties scanner{{"DEVTYPE", "usb_device"}, {"PRODUCT", "461/33/100"}};
    const struct
    {
        const char* name;
        QByteArray action;
        Properties properties;
        UsbEvent expected;
    } cases[] = {
        {"arrival", "add", scanner, UsbEvent::ScannerArrival},
        {"removal", "remove", scanner, UsbEvent::ScannerRemoval},
        {"udev ids when PRODUCT is missing",
         "remove",
         {{"DEVTYPE", "usb_device"}, {"ID_VENDOR_ID", "0461"}, {"ID_MODEL_ID", "0033"}},
         UsbEvent::ScannerRemoval},
        {"same vendor, other product",
         "remove",
         {{"DEVTYPE", "usb_device"}, {"PRODUCT", "461/34/100"}},
         UsbEvent::None},
        {"other vendor", "add", {{"DEVTYPE", "usb_device"}, {"PRODUCT", "1234/33/1"}}, UsbEvent::None},
        {"an interface of the scanner",
         "add",
         {{"DEVTYPE", "usb_interface"}, {"PRODUCT", "461/33/100"}},
         UsbEvent::None},
        {"other action", "change", scanner, UsbEvent::None},
        {"no ids", "add", {{"DEVTYPE", "usb_device"}}, UsbEvent::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(usbEventFrom(c.action, c.properties), c.expected) << c.name;
}

class RecordingPrompts final : public UserPrompts
{
public:
    int MostraMensagem(const QString& text, const QString&, bool, const QString&, int) override
    {
        messages.append(text);
        return 1;
    }
    int MostraOpcoes(const QString&, const QString&, const QString&, const QString&, int) override
    {
        return 0;
    }
    int MostraAguarde(const QString&, const QString&) override { return 0; }
    int FechaAguarde() override { return 0; }
    QStringList messages;
};

TEST(TComponentUSB, AnErrorInAHandlerGoesToTheErrorReportAndNotToTheWatcher)
{
    RecordingPrompts prompts;
    setUserPrompts(&prompts);
    test::FakeUsbWatcher watcher;
    int arrivals = 0;
    watcher.OnUSBArrival = [&] { ++arrivals; };
    watcher.OnUSBRemove = [] { throw TrevikError("port busy"); };
    watcher.plug();
    EXPECT_NO_THROW(watcher.unplug());
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(prompts.messages, QStringList{"port busy"});
    setUserPrompts(nullptr);
}

} // namespace
} // namespace trevik
