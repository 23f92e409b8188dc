/*
 * Runs the choice of a program folder, the writing of a user's demo and the lookup of installed
 * modules and data against real folders on disk. The tests share a fixture whose scratch folder
 * holds every path they create, and the expected results are built from that same folder. The
 * choice test fills four candidate folders, asks for a choice and clears them again before the
 * next row. The demo test feeds its result back into the choice, so writing a demo and recognising
 * it later are checked together.
 */
#include "app/InstalledLayout.h"
#include "app/ProgramFolderChoice.h"
#include "support/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trevik {
namespace {

// An executable's folder, a shop folder, a user's demo and a shipped demo under one scratch folder, each
// made to hold nothing, a Database folder only, or a catalogue.
class ProgramFolderChoiceTest : public ::testing::Test
{
protected:
    // The middle level matters because the candidates are judged differently: a bare Database
    // folder is enough beside the program, but in the shop's or the user's folder only a catalogue
    // counts.
    enum Holds { Nothing, DatabaseFolder, Catalogue };

    // The folder is created even for Nothing, so that value means an existing empty folder and not
    // a missing one.
    QString make(const char* name, Holds holds)
    {
        const QString folder = dir.filePath(name);
        QDir().mkpath(folder);
        // Catalogue takes this step too, so the file written next finds its folder in place.
        if (holds != Nothing)
            QDir().mkpath(folder + "/Database");
        // The content is plain text and no database, so the choice has to work without opening the
        // catalogue.
        if (holds == Catalogue)
            test::writeFile(folder + "/Database/catalogo.db", "catalogue");
        return folder;
    }

    // Google Test builds a new fixture for each test, so each one starts with an empty scratch
    // folder, which is removed with the fixture.
    QTemporaryDir dir;
};

// Each row removes or weakens the winner of an earlier one. In the row with a demo cut short, exe
// and shop hold nothing and user has only a Database folder, so the shipped catalogue leads to the
// user's folder with NewUserDemo: the shipped folder is the source, not the choice.
TEST_F(ProgramFolderChoiceTest, ANamedFolderThenThePortableOneThenTheShopsThenTheUsersDemo)
{
    using Kind = ProgramFolderKind;
    const struct
    {
        const char* name;
        QStringList arguments;
        QString environment;
        Holds exe, shop, user, shipped;
        // Either an absolute path, expected as it stands, or the name of one of the four
        // candidates.
        const char* chosen;
        Kind kind;
    } cases[] = {
        {"--home wins",
         {"trevik", "--home", "/arg"},
         "/env",
         Catalogue,
         Catalogue,
         Catalogue,
         Catalogue,
         "/arg",
         Kind::Named},
        {"TREVIK_HOME next",
         {"trevik"},
         "/env",
         Catalogue,
         Catalogue,
         Catalogue,
         Catalogue,
         "/env",
         Kind::Named},
        {"a Database folder beside the program, even empty",
         {"trevik"},
         {},
         DatabaseFolder,
         Catalogue,
         Catalogue,
         Catalogue,
         "exe",
         Kind::BesideProgram},
        {"the shop's catalogue",
         {"trevik"},
         {},
         Nothing,
         Catalogue,
         Catalogue,
         Catalogue,
         "shop",
         Kind::Shop},
        {"a shop folder without a catalogue is passed over",
         {"trevik"},
         {},
         Nothing,
         DatabaseFolder,
         Catalogue,
         Catalogue,
         "user",
         Kind::UserDemo},
        {"the user's demo, written before",
         {"trevik"},
         {},
         Nothing,
         Nothing,
         Catalogue,
         Catalogue,
         "user",
         Kind::UserDemo},
        {"a user's demo cut short is written again",
         {"trevik"},
         {},
         Nothing,
         Nothing,
         DatabaseFolder,
         Catalogue,
         "user",
         Kind::NewUserDemo},
        {"the first start", {"trevik"}, {}, Nothing, Nothing, Nothing, Catalogue, "user", Kind::NewUserDemo},
        {"no demo shipped either: the executable's folder",
         {"trevik"},
         {},
         Nothing,
         Nothing,
         Nothing,
         Nothing,
         "exe",
         Kind::BesideProgram},
    };
    for (const auto& c : cases) {
        const ProgramFolderPlaces places{make("exe", c.exe), make("shop", c.shop), make("user", c.user),
                                         make("shipped", c.shipped)};
        const ProgramFolderChoice choice = chooseProgramFolder(c.arguments, c.environment, places);
        // "/arg" starts with a slash and is kept, while "shop" becomes the shop folder inside the
        // scratch folder.
        const QString expected =
            QString(c.chosen).startsWith('/') ? QString(c.chosen) : dir.filePath(c.chosen);
        EXPECT_EQ(choice.folder, expected) << c.name;
        // The folder alone would not do: "user" is expected both for a demo already there and for
        // one still to be written, and only the kind tells them apart.
        EXPECT_EQ(choice.kind, c.kind) << c.name;
        // The rows reuse the same four names and make() only adds, so a catalogue left by one row
        // would still be there when the next asks for Nothing.
        for (const char* name : {"exe", "shop", "user", "shipped"})
            QDir(dir.filePath(name)).removeRecursively();
    }
}

// The user's folder starts half filled, so one call has to show both what is copied in and what is
// left alone.
TEST_F(ProgramFolderChoiceTest, TheUsersDemoIsAWritableCopyWithTheStandinThatKeepsWhatTheUserHas)
{
    const QString shipped = make("shipped", Catalogue);
    test::writeFile(shipped + "/data/comum/software.ini", "edition");
    test::writeFile(shipped + "/glyph/erro_48.bmp", "picture");
    // An empty folder has no file that would bring it along, so the copy has to create folders in
    // their own right.
    QDir().mkpath(shipped + "/data/log");
    // QFile::copy carries permissions over, so a plain copy of these read-only files would be
    // read-only as well; the copies are expected to be writable.
    for (const QString& file : {shipped + "/Database/catalogo.db", shipped + "/glyph/erro_48.bmp"})
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const QString standin = dir.filePath("modules/Diagnostico");
    QDir().mkpath(dir.filePath("modules"));
    test::writeFile(standin, "program");
    QFile::setPermissions(standin, QFile::ReadOwner | QFile::ExeOwner);
    // What a user's earlier run left behind, without its catalogue.
    const QString user = dir.filePath("data/trevik/demo");
    // This file exists only on the user's side, whereas software.ini exists on both with different
    // text: "changed" must survive and "edition" must not replace it.
    test::writeFile(user + "/comport.ini", "mine");
    test::writeFile(user + "/data/comum/software.ini", "changed");

    writeUserDemo(shipped, standin, user);

    EXPECT_EQ(test::readFile(user + "/Database/catalogo.db"), "catalogue");
    EXPECT_EQ(test::readFile(user + "/glyph/erro_48.bmp"), "picture");
    EXPECT_EQ(test::readFile(user + "/Diagnostico"), "program");
    EXPECT_TRUE(QFileInfo(user + "/Diagnostico").isExecutable());
    EXPECT_TRUE(QFileInfo(user + "/data/log").isDir());
    EXPECT_TRUE(QFileInfo(user + "/Database/catalogo.db").isWritable());
    EXPECT_TRUE(QFileInfo(user + "/glyph/erro_48.bmp").isWritable());
    EXPECT_EQ(test::readFile(user + "/comport.ini"), "mine");
    EXPECT_EQ(test::readFile(user + "/data/comum/software.ini"), "changed");
    // No file under this name may remain beside the finished catalogue.
    EXPECT_FALSE(QFileInfo::exists(user + "/Database/catalogo.db.new"));
    // The user's folder now holds a catalogue, so the same choice yields UserDemo where it would
    // have yielded NewUserDemo before the copy.
    const ProgramFolderChoice next =
        chooseProgramFolder({"trevik"}, {}, {make("exe", Nothing), {}, user, shipped});
    EXPECT_EQ(next.kind, ProgramFolderKind::UserDemo) << "the notice is shown once";
}

TEST_F(ProgramFolderChoiceTest, ModulesAndDataAreFoundFromTheExecutablesFolder)
{
    // Unpacked anywhere: <root>/bin beside <root>/lib/<triplet>/trevik and <root>/share/trevik.
    const QString root = dir.filePath("root");
    QDir().mkpath(root + "/bin");
    // The macro is joined to its neighbours by the compiler, so it has to be a string literal.
    QDir().mkpath(root + "/" TREVIK_INSTALL_MODULE_DIR);
    QDir().mkpath(root + "/" TREVIK_INSTALL_DATA_DIR);
    // Only the bin folder is passed in; the expected results lie beside it under the root, not
    // below it.
    const InstalledLayout installed(root + "/bin");
    EXPECT_EQ(installed.viewerFolder(), root + "/" TREVIK_INSTALL_MODULE_DIR "/viewer");
    EXPECT_EQ(installed.standinProgram(), root + "/" TREVIK_INSTALL_MODULE_DIR "/Diagnostico");
    EXPECT_EQ(installed.shippedDemo(), root + "/" TREVIK_INSTALL_DATA_DIR "/demo");
    // A build folder keeps everything beside the executable.
    const InstalledLayout build(dir.filePath("build/bin"));
    // Nothing was created under build, so these paths come out even though the folders do not
    // exist.
    EXPECT_EQ(build.viewerFolder(), dir.filePath("build/bin/viewer"));
    EXPECT_EQ(build.shippedDemo(), dir.filePath("build/bin/demo"));
}

} // namespace
} // namespace trevik
