// The Debian package, built with its documented command: its control fields and contents, lintian's
// verdict, and the program and tools run from an unpacked copy, which find their modules and data from
// their own folder.
#include "TrevikVersion.h"
#include "support/FileHelpers.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace trevik {
namespace {

// The macros are string literals that join onto "usr/". Neither path starts with a slash, which is
// the form checkContents compares and the form to append after root + "/".
const QString kModules = QStringLiteral("usr/" TREVIK_INSTALL_MODULE_DIR);
const QString kData = QStringLiteral("usr/" TREVIK_INSTALL_DATA_DIR);

struct Finished
{
    // Any value but 0 counts as failure for the callers, so a result that was never filled in
    // cannot pass for success.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Waits for the program to end and hands back its exit code and both output streams. A timeout is
// a non-fatal failure: the caller still gets a result and goes on to its own checks.
Finished run(const QString& program, const QStringList& args, int timeoutMs,
             const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
             const QString& workFolder = QString())
{
    QProcess process;
    process.setProcessEnvironment(env);
    if (!workFolder.isEmpty())
        process.setWorkingDirectory(workFolder);
    process.start(program, args);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // kill() only sends the signal. This second wait lets the process really end, so that its
        // exit status and output are final before they are read below.
        process.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not end";
    }
    Finished finished;
    // QProcess gives a meaningful exitCode() only after a normal exit, so a crashed or killed
    // program is reported as -1.
    finished.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // QProcess collects both streams while it waits, so even a whole tar archive does not block
    // the child on a full pipe.
    finished.out = process.readAllStandardOutput();
    finished.err = process.readAllStandardError();
    return finished;
}

QString packageFile()
{
    using namespace version;
    return QStringLiteral(TREVIK_BINARY_DIR "/trevik_%1.%2.%3.%4_amd64.deb")
        .arg(kMajor)
        .arg(kMinor)
        .arg(kRelease)
        .arg(kBuild);
}

// A failing ASSERT leaves only this function, as in the other check functions, and the test goes
// on with the next one. ASSERT also requires the return type to be void.
void checkControlFields(const QString& deb)
{
    SCOPED_TRACE("control fields");
    const Finished fields = run("dpkg-deb", {"-f", deb}, 30000);
    ASSERT_EQ(fields.exitCode, 0) << fields.err.toStdString();
    const QString text = QString::fromUtf8(fields.out);
    const QString versionText = QFileInfo(deb).fileName().section('_', 1, 1);
    const QStringList lines = {"Package: trevik", "Version: " + versionText, "Architecture: amd64"};
    for (const QString& line : lines)
        EXPECT_TRUE(text.contains(line + '\n')) << line.toStdString();
    // Keeps the rest of the Depends line only. If the field is absent the text is empty, and each
    // package below is reported as missing.
    const QString depends = text.section("Depends: ", 1).section('\n', 0, 0);
    // The fonts and platform plugins by name, the libraries from the binaries.
    for (const char* package : {"fonts-liberation2", "fonts-dejavu-core", "qt6-qpa-plugins", "libqt6core6",
                                "libqt6widgets6", "libqt6webenginewidgets6", "libsqlite3-0", "libudev1"})
        EXPECT_TRUE(depends.contains(package)) << package << " missing from " << depends.toStdString();
    // Prints the script from the package without running it. If it cannot be extracted, the output
    // lacks both commands and the two checks fail.
    const Finished postinst = run("dpkg-deb", {"-I", deb, "postinst"}, 30000);
    EXPECT_TRUE(postinst.out.contains("chown root:dialout")) << "the shop's folder is the scanner users'";
    EXPECT_TRUE(postinst.out.contains("udevadm control --reload-rules"));
}

// Checks in two directions: each expected file is in the archive, and no entry of the archive lies
// where it should not.
void checkContents(const QString& deb)
{
    SCOPED_TRACE("contents");
    // Writes the package's file tree as a plain tar stream to standard output. It is held in
    // memory and then fed to tar, which lists the names.
    const Finished listing = run("dpkg-deb", {"--fsys-tarfile", deb}, 60000);
    ASSERT_EQ(listing.exitCode, 0);
    QProcess tar;
    tar.start("tar", {"-t"});
    tar.write(listing.out);
    // Tells tar that no more input follows once the buffered archive has been written.
    tar.closeWriteChannel();
    ASSERT_TRUE(tar.waitForFinished(60000));
    QStringList paths;
    for (const QString& line : QString::fromUtf8(tar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        paths.append(line.mid(2)); // "./usr/..." -> "usr/..."
    // Names are compared whole. tar lists a folder with a trailing slash, so these entries match
    // files and not folders of the same name.
    QStringList expected = {"usr/bin/trevik",
                            "usr/bin/trevik-catalogue",
                            "usr/bin/trevik-scanner",
                            "usr/bin/trevik-flx",
                            "usr/bin/trevik-media",
                            kModules + "/Diagnostico",
                            kModules + "/viewer/libtrevik_webviewer.so",
                            kModules + "/viewer/ruffle/ruffle.js",
                            kData + "/demo/Database/catalogo.db",
                            kData + "/demo/data/comum/software.ini",
                            kData + "/demo/glyph/erro_48.bmp",
                            kData + "/demo/png/logo_quelvar_200x64.png",
                            "usr/share/applications/trevik.desktop",
                            "usr/share/metainfo/trevik.metainfo.xml",
                            "usr/share/icons/hicolor/scalable/apps/trevik.svg",
                            "usr/lib/udev/rules.d/60-trevik-scanner.rules",
                            "usr/share/doc/trevik/copyright",
                            "usr/share/doc/trevik/changelog.gz"};
    // arg() replaces both %1 markers at once, so "16" gives the folder 16x16.
    for (const char* size : {"16", "22", "24", "32", "48", "64", "128", "256"})
        expected.append(QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/trevik.png").arg(size));
    // Only %1 is a marker and the .1 after it is the manual section: "trevik" gives trevik.1.gz.
    for (const char* page : {"trevik", "trevik-catalogue", "trevik-scanner", "trevik-flx", "trevik-media"})
        expected.append(QStringLiteral("usr/share/man/man1/%1.1.gz").arg(page));
    for (const QString& path : expected)
        EXPECT_TRUE(paths.contains(path)) << path.toStdString();
    for (const QString& path : paths) {
        // The archive's root entry "./" became an empty string above, and the folder "usr/" keeps
        // its slash, so both pass.
        EXPECT_TRUE(path.isEmpty() || path.startsWith("usr/")) << path.toStdString() << " is outside /usr";
        // The program is required under kModules; this catches a further copy, for example one
        // left in the demo's data.
        EXPECT_FALSE(path.startsWith("usr/share/") && path.endsWith("/Diagnostico"))
            << "no executable among the read-only data: " << path.toStdString();
    }
}

void checkLintian(const QString& deb)
{
    SCOPED_TRACE("lintian");
    const Finished lint = run("lintian", {"--fail-on", "error", deb}, 120000);
    EXPECT_EQ(lint.exitCode, 0) << lint.out.toStdString() << lint.err.toStdString();
    // Gives each error its own failure message. Warnings start with "W: " and do not fail the
    // test.
    for (const QByteArray& line : lint.out.split('\n'))
        EXPECT_FALSE(line.startsWith("E: ")) << line.toStdString();
}

void checkDesktopFiles(const QString& root)
{
    SCOPED_TRACE("desktop integration");
    const QString entry = QString::fromUtf8(test::readFile(root + "/usr/share/applications/trevik.desktop"));
    // The newline in front ties each key to the start of a line, so GenericName=Trevik would not
    // count as Name=Trevik. A text that ends in "=" asks only that the key is there.
    for (const char* line : {"Name=Trevik", "Exec=trevik", "Icon=trevik", "Comment=", "Comment[pt]=",
                             "Comment[es]=", "Keywords=", "Keywords[pt]=", "Keywords[es]="})
        EXPECT_TRUE(entry.contains(QStringLiteral("\n") + line)) << line;
    const QByteArray metainfo = test::readFile(root + "/usr/share/metainfo/trevik.metainfo.xml");
    EXPECT_TRUE(metainfo.contains("<screenshot"));
    // Software centres join the metainfo to the menu entry by this id, so it has to equal the
    // installed desktop file's name.
    EXPECT_TRUE(metainfo.contains("<launchable type=\"desktop-id\">trevik.desktop</launchable>"));
}

void checkToolsHelp(const QString& root)
{
    SCOPED_TRACE("--help");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The help must not lean on an X display or a Qt platform that the test run itself was given.
    env.remove("DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    for (const char* tool : {"trevik", "trevik-catalogue", "trevik-scanner", "trevik-flx", "trevik-media"}) {
        const Finished help = run(root + "/usr/bin/" + tool, {"--help"}, 30000, env);
        EXPECT_EQ(help.exitCode, 0) << tool << ": " << help.err.toStdString();
        // The space after the name matters: "usage: trevik-media" must not pass as the help of
        // trevik.
        EXPECT_TRUE(help.out.startsWith(QByteArray("usage: ") + tool + " ")) << help.out.toStdString();
    }
}

// The unpacked program on a fresh user's account: it copies the demo, says so once, and shows it.
void checkProgramRuns(const QString& root, const QTemporaryDir& scratch)
{
    SCOPED_TRACE("the unpacked program");
    // Unlike the config, runtime and work folders, this one is not created here, so the first
    // start finds no user data, as on a new account.
    const QString data = scratch.filePath("data");
    QDir().mkpath(scratch.filePath("config"));
    test::writeFile(scratch.filePath("config/settings.ini"), "[Settings]\r\nIdioma=1\r\nTipoEquip=1\r\n");
    QDir().mkpath(scratch.filePath("runtime"));
    // The XDG rules ask for a runtime folder that its owner alone can enter, mode 0700.
    QFile::setPermissions(scratch.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A value from the tester's own environment would otherwise be passed on to the program.
    env.remove("TREVIK_HOME");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", data);
    env.insert("TREVIK_CONFIG_DIR", scratch.filePath("config"));
    env.insert("TREVIK_CACHE_DIR", scratch.filePath("cache"));
    env.insert("XDG_RUNTIME_DIR", scratch.filePath("runtime"));
    const QString work = scratch.filePath("work");
    QDir().mkpath(work);

    // A light pixel in the middle of the window's left part is the notice over the black main area.
    QColor middleLeft[2];
    // Starts the program twice with the same folders and keeps one pixel from each start; only
    // what the first start left behind can make the second differ.
    for (QColor& pixel : middleLeft) {
        const QString shot = scratch.filePath("shot.png");
        // Without this, the second round could read the first round's picture and pass although no
        // new one was written.
        QFile::remove(shot);
        env.insert("TREVIK_SCREENSHOT", shot);
        const Finished program = run(root + "/usr/bin/trevik", {"--windowed", "1024x768"}, 90000, env, work);
        ASSERT_EQ(program.exitCode, 0) << program.err.toStdString();
        const QImage image(shot);
        ASSERT_FALSE(image.isNull());
        const QColor header = image.pixelColor(image.width() / 2, 10);
        // Asks for a clearly blue tone rather than one exact shade: with red at 20, blue must be
        // at least 61.
        EXPECT_GT(header.blue(), header.red() + 40) << header.name().toStdString();
        // In a 1024x768 picture this is the point 128, 384.
        pixel = image.pixelColor(image.width() / 8, image.height() / 2);
    }
    EXPECT_GT(middleLeft[0].lightness(), 150) << "the first start tells that the demo is shown";
    EXPECT_EQ(middleLeft[1], QColor(Qt::black)) << "once";

    const QString demo = data + "/trevik/demo";
    EXPECT_TRUE(QFileInfo(demo + "/Database/catalogo.db").isFile());
    // The package keeps this program outside the demo data, so finding it here shows that the
    // start also puts it into the user's copy.
    EXPECT_TRUE(QFileInfo(demo + "/Diagnostico").isExecutable());
    // The log goes below the working folder, not into the demo folder.
    EXPECT_TRUE(QFileInfo(work + "/data/log/dados.log").isFile());
}

void checkViewerModule(const QString& root, const QTemporaryDir& scratch)
{
    SCOPED_TRACE("the viewer module");
    // QDirIterator promises no order, so the movie used can differ from one machine to the next.
    QDirIterator movies(root + "/" + kData + "/demo/swf", {"*.swf"}, QDir::Files,
                        QDirIterator::Subdirectories);
    ASSERT_TRUE(movies.hasNext());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    const QString shot = scratch.filePath("movie.png");
    // The web engine's first start on a loaded machine can take a while.
    const Finished media = run(root + "/usr/bin/trevik-media",
                               {"snapshot", movies.next(), shot, "--size", "320x240"}, 180000, env);
    EXPECT_EQ(media.exitCode, 0) << media.err.toStdString();
    // Asks only for a picture that loads; what it shows is not compared.
    EXPECT_FALSE(QImage(shot).isNull());
    // Run as root (as the tests are in CI), the engine's sandbox is off and one line says so.
    if (geteuid() == 0)
        EXPECT_EQ(media.err.count("runs without its sandbox"), 1) << media.err.toStdString();
}

// Builds the package, unpacks it once and runs the checks on that one tree. Linting comes last
// because GTEST_SKIP leaves the test at once, and an earlier skip would drop the other checks.
TEST(DebianPackage, BuildsCleanAndRunsUnpacked)
{
    if (QStandardPaths::findExecutable("dpkg-deb").isEmpty())
        GTEST_SKIP() << "dpkg-deb is missing: no Debian package can be built here";
    const QString deb = packageFile();
    // Removes the package of an earlier build, so that the file found after the build is the new
    // one.
    QFile::remove(deb);
    const Finished build = run(QStandardPaths::findExecutable("cmake"),
                               {"--build", TREVIK_BINARY_DIR, "--target", "deb"}, 600000);
    ASSERT_EQ(build.exitCode, 0) << build.out.toStdString() << build.err.toStdString();
    ASSERT_TRUE(QFileInfo::exists(deb)) << deb.toStdString();

    checkControlFields(deb);
    checkContents(deb);
    QTemporaryDir scratch;
    const QString root = scratch.filePath("root");
    // Only extracts the files: the package is not installed and its postinst does not run. The
    // checks below need this tree, so a failure ends the test.
    ASSERT_EQ(run("dpkg-deb", {"-x", deb, root}, 120000).exitCode, 0);
    checkDesktopFiles(root);
    checkToolsHelp(root);
    checkProgramRuns(root, scratch);
    checkViewerModule(root, scratch);
    // A skip does not hide failures recorded above; the test still counts as failed then.
    if (QStandardPaths::findExecutable("lintian").isEmpty())
        GTEST_SKIP()
            << "lintian is not installed (scripts/packages.txt lists it): the package was not linted";
    checkLintian(deb);
}

} // namespace
} // namespace trevik
