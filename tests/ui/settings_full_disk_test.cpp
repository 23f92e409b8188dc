#include "support/FileHelpers.h"
#include "support/WriteFaults.h"
#include "ui/TDezoFlx.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace trevik {
namespace {

// Portuguese is stored; the user picks English on a disk that takes no more. The choice holds for this
// run, the failure waits to be shown, and the next start still finds Portuguese instead of asking again.
void expectTheChoiceKeptForTheRun(const QString& file, const std::function<void(TDezoFlx&)>& pickEnglish)
{
    TDezoFlx store(file);
    const QByteArray before = test::readFile(file);
    pickEnglish(store);
    EXPECT_EQ(store.takeWriteFailure().toStdString(), ("Unable to write to " + file).toStdString());
    EXPECT_EQ(store.GetIdiomaFlx().toStdString(), "EN");
    EXPECT_EQ(test::readFile(file), before);
    EXPECT_EQ(TDezoFlx(file).GetIdiomaFlx().toStdString(), "PT");
}

TEST(SettingsFullDisk, ALanguageChosenOnAFullFileSystemHoldsForTheRunOnly)
{
    test::FullFileSystem disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    const QString file = disk.filePath(QStringLiteral("settings.ini"));
    TDezoFlx(file).SalvaIdioma("PT");
    disk.fill();
    expectTheChoiceKeptForTheRun(file, [](TDezoFlx& store) { store.SalvaIdioma("EN"); });
}

TEST(SettingsFullDisk, ALanguageChosenWhenTheWriteIsCutShortHoldsForTheRunOnly)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    TDezoFlx(file).SalvaIdioma("PT");
    TDezoFlx(file).SalvaTipoEquip(TTipoEquip::TANU);
    expectTheChoiceKeptForTheRun(file, [](TDezoFlx& store) {
        // Less than the file already holds: nothing of the new contents fits.
        const test::FileSizeLimit limit(8);
        store.SalvaIdioma("EN");
    });
}

} // namespace
} // namespace trevik
