/*
 * Checks that a failed connection tells whether some port refused this user, as opposed to ports
 * that are merely gone. A fake transport settles each open by looking the name up in a set, a fake
 * enumerator supplies the port list, and RefusedSearch wires both into one TProtocolo. No open
 * ever succeeds, so each operation must end in something other than OK, and the tests then read
 * portPermissionRefused(). One test varies the ports on a fresh protocol, the other runs several
 * operations on the same protocol to show that the answer belongs to the latest one.
 */
#include "scanner/TProtocolo.h"
#include "support/ScannerFakes.h"
#include "ui/TDezoFlx.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trevik {
namespace {

// Ports that refuse this user open with NoPermission, every other one is gone: what a user outside the
// dialout group meets (the tests run as root, whom the kernel never refuses).
class RefusingTransport final : public SerialTransport
{
public:
    explicit RefusingTransport(QSet<QString> refused) : m_refused(std::move(refused)) {}

    OpenResult open(const QString& port, std::uint32_t) override
    {
        OpenResult result;
        // Both outcomes are failures and only the reason differs. With {"/dev/ttyS1"} refused,
        // /dev/ttyS1 gives NoPermission and /dev/ttyS0 gives NotFound.
        result.failure = m_refused.contains(port) ? PortFailure::NoPermission : PortFailure::NotFound;
        result.handle = invalidHandle();
        return result;
    }
    void close() override {}
    bool isOpen() const override { return false; }
    std::uintptr_t handle() const override { return 0; }
    IoResult readSome(std::uint8_t*, std::size_t, std::chrono::nanoseconds) override { return {}; }
    IoResult writeSome(const std::uint8_t*, std::size_t, std::chrono::nanoseconds) override { return {}; }
    bool purge() override { return false; }
    std::uintptr_t invalidHandle() const override { return ~std::uintptr_t(0); }

private:
    QSet<QString> m_refused;
};

QList<SerialPortInfo> portsNamed(const QStringList& names)
{
    QList<SerialPortInfo> ports;
    for (const QString& name : names)
        ports.append({name, QStringLiteral("Communications Port (%1)").arg(name)});
    return ports;
}

// A Tanuvel protocol over those ports, with a scratch settings store.
struct RefusedSearch
{
    RefusedSearch(const QStringList& ports, const QSet<QString>& refused)
        : settings(dir.filePath("settings.ini")),
          protocolo(std::make_unique<TSerial>(std::make_unique<RefusingTransport>(refused),
                                              std::make_unique<test::FakePortEnumerator>(portsNamed(ports))),
                    std::make_unique<test::FakeUsbWatcher>())
    {
        settings.SalvaTipoEquip(TTipoEquip::TANU);
        protocolo.setSettingsStore(&settings);
    }

    // Must stay the first member: settings takes its path from dir, and members are built in
    // declaration order. Destruction runs the other way round, so protocolo goes before the store
    // it was given a pointer to, and the directory goes last.
    QTemporaryDir dir;
    TDezoFlx settings;
    TProtocolo protocolo;
};

TEST(PortPermission, ASearchThatMetARefusingPortSaysSo)
{
    const struct
    {
        const char* name;
        QStringList ports;
        QSet<QString> refused;
        QString lastPort; // tried first
        // One refusal is enough, whatever the other ports answer. In the fourth case /dev/ttyS1
        // refuses first and /dev/ttyS0 is gone afterwards: the later NotFound must not wipe out
        // the refusal.
        bool permissionRefused;
    } cases[] = {
        {"the only port refuses", {"/dev/ttyS0"}, {"/dev/ttyS0"}, {}, true},
        {"every port is gone", {"/dev/ttyS0", "/dev/ttyS1"}, {}, {}, false},
        {"one of two refuses", {"/dev/ttyS0", "/dev/ttyS1"}, {"/dev/ttyS1"}, {}, true},
        {"the last port refuses, the others are gone",
         {"/dev/ttyS0", "/dev/ttyS1"},
         {"/dev/ttyS1"},
         "/dev/ttyS1",
         true},
        {"no port at all", {}, {}, {}, false},
    };
    for (const auto& c : cases) {
        RefusedSearch search(c.ports, c.refused);
        search.protocolo.setPortaCom(c.lastPort);
        EXPECT_NE(search.protocolo.Conecta(), TResposta::OK) << c.name;
        EXPECT_EQ(search.protocolo.portPermissionRefused(), c.permissionRefused) << c.name;
    }
}

TEST(PortPermission, EachSearchOrPortTestStartsAfresh)
{
    RefusedSearch search({"/dev/ttyS0"}, {"/dev/ttyS0"});
    TProtocolo& protocolo = search.protocolo;
    EXPECT_NE(protocolo.TestaComunicacao("/dev/ttyS0"), TResposta::OK);
    EXPECT_TRUE(protocolo.portPermissionRefused());
    // This port is not in the refused set, so its open ends in NotFound and the true left by the
    // previous port test has to be cleared.
    EXPECT_NE(protocolo.TestaComunicacao("/dev/ttyUSB9"), TResposta::OK);
    EXPECT_FALSE(protocolo.portPermissionRefused());
    // The search goes over the enumerated ports, here only the refusing /dev/ttyS0, so the flag
    // comes back.
    EXPECT_NE(protocolo.LocalizaEquipamento(), TResposta::OK);
    EXPECT_TRUE(protocolo.portPermissionRefused());
    // The tool's and the log's words name the group and the command.
    EXPECT_TRUE(protocolo.serial().failureReason().contains("sudo adduser $USER dialout"))
        << protocolo.serial().failureReason().toStdString();
}

} // namespace
} // namespace trevik
