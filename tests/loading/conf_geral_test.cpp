#include "app/TNewIniFile.h"
#include "loading/ConfGeral.h"
#include "support/FileHelpers.h"
#include "support/WriteFaults.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trevik {
namespace {

// A launch on another port with an equipment type that adds its flags: the port, the command and the
// flags belong together, so a write that fails half-way must leave the last launch's file whole.
TEST(ConfGeralTest, AFailureInTheMiddleLeavesTheLastLaunchsFileWhole)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("comuns/conf_geral.ini"));
    writeConfGeral(file, {1, QStringLiteral("/dev/ttyS0"), QStringLiteral("FFFFFFFF"), TTipoEquip::MIRBELUSB,
                          QStringLiteral("Norv / Trevik")});
    const QByteArray before = test::readFile(file);
    const ConfGeral next{2, QStringLiteral("/dev/ttyS1"), QStringLiteral("0A1B2C3D"), TTipoEquip::TANU,
                         QStringLiteral("Norv / Trevik")};
    bool refused = false;
    {
        // The new port and command fit in the old file's size; the flags they go with do not.
        const test::FileSizeLimit limit(static_cast<rlim_t>(before.size()));
        try {
            writeConfGeral(file, next);
        } catch (const IniWriteError&) {
            refused = true;
        }
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(test::readFile(file), before);

    writeConfGeral(file, next);
    const TNewIniFile conf(file);
    EXPECT_EQ(conf.ReadInteger("Configuracoes", "COM", 0), 2);
    EXPECT_EQ(conf.ReadString("Configuracoes", "Porta", ""), "/dev/ttyS1");
    EXPECT_EQ(conf.ReadString("MultAdapter", "Comando", ""), "0A1B2C3D");
    EXPECT_EQ(conf.ReadInteger("Equipamento", "Prasko", 0), 1);
}

TEST(ConfGeralTest, EveryEquipmentTypeWritesItsFlagsOrNone)
{
    const struct
    {
        TTipoEquip tipo;
        const char* flags; // "Cuva Mirbel Prasko", empty when none is written
    } cases[] = {
        {TTipoEquip::MIRBEL, "0 1 0"}, {TTipoEquip::QX710, "0 1 0"}, {TTipoEquip::CUVA, "1 0 0"},
        {TTipoEquip::PRASKO, "0 1 1"}, {TTipoEquip::TANU, "0 1 1"},  {TTipoEquip::SOLEN, "0 1 1"},
        {TTipoEquip::NONE_EQUIP, ""},  {TTipoEquip::MIRBELUSB, ""},  {TTipoEquip::WEXLORSCAN, ""},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("comuns/conf_geral.ini"));
        writeConfGeral(file, {3, QStringLiteral("/dev/ttyACM0"), QStringLiteral("FFFFFFFF"), c.tipo,
                              QStringLiteral("Norv / Trevik")});
        const TNewIniFile conf(file);
        QStringList flags;
        for (const char* key : {"Cuva", "Mirbel", "Prasko"})
            if (const QString flag = conf.ReadString("Equipamento", key, "absent"); flag != "absent")
                flags << flag;
        EXPECT_EQ(flags.join(' '), QString::fromLatin1(c.flags)) << int(c.tipo);
        EXPECT_EQ(conf.ReadString("Equipamento", "Trevik", ""), "Norv / Trevik") << int(c.tipo);
    }
}

} // namespace
} // namespace trevik
