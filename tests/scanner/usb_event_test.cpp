#include "ScannerFakes.h"
#include "app/TrevikError.h"
#include "scanner/UsbEvent.h"
#include "ui/CustomMsgSettings.h"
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
    int MostraMensagem(const QString& text, const QString& caption, bool, const QString& picture, int) override
    {
        messages.append(text);
        captions.append(caption);
        pictures.append(picture);
        return 1;
    }
    int MostraOpcoes(const QString&, const QString&, const QString&, const QString&, int) override
    {
        return 0;
    }
    int MostraAguarde(const QString&, const QString&) override { return 0; }
    int FechaAguarde() override { return 0; }
    QStringList messages;
    QStringList captions;
    QStringList pictures;
};

TEST(TComponentUSB, AnErrorInAHandlerGoesToTheErrorReportAndNotToTheWatcher)
{
    RecordingPrompts prompts;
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
    EXPECT_NO_THROW(watcher.unplug());
    EXPECT_NO_THROW(watcher.plug());
    EXPECT_EQ(arrivals, 2);
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_EQ(prompts.messages[0], "port busy");
    EXPECT_EQ(prompts.captions, QStringList({"Erro", "Erro"})) << "the one error report, not an empty caption";
    EXPECT_EQ(prompts.pictures, QStringList({"glyph/erro_48.bmp", "glyph/erro_48.bmp"}));
    customMsgSettings() = CustomMsgSettings();
    setUserPrompts(nullptr);
}

} // namespace
} // namespace trevik
