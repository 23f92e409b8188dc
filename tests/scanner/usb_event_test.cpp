/*
 * Checks how udev properties become a UsbEvent and how a watcher contains what its handlers throw.
 * The first test is a table of action and properties against the expected event. The second plugs
 * and unplugs a fake watcher with throwing handlers, then reads the outcome from a recorder
 * installed as the user prompts.
 */
#include "app/TrevikError.h"
#include "scanner/UsbEvent.h"
#include "support/RecordingPrompts.h"
#include "support/ScannerFakes.h"
#include "ui/CustomMsgSettings.h"

#include <gtest/gtest.h>

namespace trevik {
namespace {

using Properties = QHash<QByteArray, QByteArray>;

TEST(UsbEventFrom, ReportsOnlyTheScannersOwnDevice)
{
    // PRODUCT holds vendor, product and release in hexadecimal without leading zeros, while
    // ID_VENDOR_ID and ID_MODEL_ID have four digits, so 461/33 and 0461/0033 must count as the
    // same device.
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

TEST(TComponentUSB, AnErrorInAHandlerGoesToTheErrorReportAndNotToTheWatcher)
{
    test::RecordingPrompts prompts;
    setUserPrompts(&prompts);
    customMsgSettings().ImagemErro = QStringLiteral("glyph/erro_48.bmp");
    test::FakeUsbWatcher watcher;
    int arrivals = 0;
    watcher.OnUSBArrival = [&] {
        if (++arrivals == 2)
            throw 42; // not an exception class: must not escape the watcher either
    };
    watcher.OnUSBRemove = [] { throw TrevikError("port busy"); };
    watcher.plug();
    // The first plug only raised arrivals to 1, so this unplug makes the first report; the next
    // plug brings arrivals to 2 and makes the second.
    EXPECT_NO_THROW(watcher.unplug());
    EXPECT_NO_THROW(watcher.plug());
    EXPECT_EQ(arrivals, 2);
    ASSERT_EQ(prompts.calls.size(), 2);
    EXPECT_EQ(prompts.calls[0].text, "port busy");
    for (const test::PromptCall& call : prompts.calls) {
        EXPECT_EQ(call.kind, test::PromptCall::Message);
        EXPECT_EQ(call.caption, "Erro") << "the one error report, not an empty caption";
        EXPECT_EQ(call.picture, "glyph/erro_48.bmp");
    }
    // Settings and prompts are shared by the whole program, and the recorder is a local that ends
    // with this test, so its pointer must not stay installed.
    customMsgSettings() = CustomMsgSettings();
    setUserPrompts(nullptr);
}

} // namespace
} // namespace trevik
