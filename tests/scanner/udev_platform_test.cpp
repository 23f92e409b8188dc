/*
 * Lists the serial ports and starts the USB watcher on the real machine, without fakes, so the
 * checks have to hold whether or not a device is attached.
 */
#include "scanner/PortNames.h"
#include "scanner/TComponentUSB.h"
#include "scanner/UdevPortEnumerator.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace trevik {
namespace {

// What this machine has varies; what must hold is the shape of every entry.
TEST(UdevPortEnumerator, NamesEveryPortItListsAfterItsPath)
{
    for (const SerialPortInfo& info : UdevPortEnumerator().ports()) {
        SCOPED_TRACE(info.friendlyName.toStdString());
        EXPECT_TRUE(info.port.startsWith("/dev/"));
        EXPECT_EQ(portFromFriendlyName(info.friendlyName), info.port);
    }
}

TEST(UdevUsbWatcher, StartsAndStopsQuietlyWithOrWithoutAnApplication)
{
    // No QCoreApplication exists yet, so this covers a watcher created and destroyed without an
    // event loop.
    makePlatformUsbWatcher().reset();
    int argc = 1;
    char name[] = "udev_platform_test";
    // QCoreApplication keeps using argc and argv, so both have to outlive app.
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    auto watcher = makePlatformUsbWatcher();
    bool fired = false;
    watcher->OnUSBRemove = [&] { fired = true; };
    QCoreApplication::processEvents();
    EXPECT_FALSE(fired);
}

} // namespace
} // namespace trevik
