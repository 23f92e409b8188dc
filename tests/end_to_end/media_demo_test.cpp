// trevik-swf: the demo catalogue's movies and the checks on its manifest.
#include "support/FileHelpers.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Returns the tool's exit code, or -1 after a timeout or a crash, so a crash cannot pass for the
// refusal code 1 that a test expects.
int runSwf(const QStringList& args)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(TREVIK_BINARY_DIR "/bin/trevik-swf"), args);
    if (!process.waitForFinished(120000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Reads four bytes, lowest first: 15 00 00 00 in hex gives 21. The casts to quint8 keep bytes
// above 0x7F from turning negative, and the top byte is widened before its shift because it may
// not fit a signed int. The caller sees to it that at + 3 is inside the data.
quint32 u32(const QByteArray& data, int at)
{
    return static_cast<quint8>(data[at]) | static_cast<quint8>(data[at + 1]) << 8 |
           static_cast<quint8>(data[at + 2]) << 16 | static_cast<quint32>(static_cast<quint8>(data[at + 3])) << 24;
}

// Tag codes of an uncompressed movie, in order; empty when the structure does not add up.
QList<int> tagCodes(const QByteArray& movie)
{
    if (!movie.startsWith("FWS") || movie.size() < 21 || u32(movie, 4) != static_cast<quint32>(movie.size()))
        return {};
    // The top five bits of the frame rectangle say how many bits each of its four coordinates
    // takes.
    const int rectBits = static_cast<quint8>(movie[8]) >> 3;
    // Rounds the rectangle up to whole bytes, then skips frame rate and frame count. With 15 bits
    // a coordinate that is 65 bits, so 9 bytes, and the tags start at 8 + 9 + 4 = 21.
    qsizetype at = 8 + (5 + 4 * rectBits + 7) / 8 + 4;
    QList<int> codes;
    while (at + 2 <= movie.size()) {
        // Upper ten bits are the code, lower six the length: 0x1144 is code 69 with 4 bytes of
        // data.
        const int header = static_cast<quint8>(movie[at]) | static_cast<quint8>(movie[at + 1]) << 8;
        qsizetype length = header & 0x3F;
        at += 2;
        // All six length bits set means that the real length follows in 32 bits.
        if (length == 0x3F) {
            length = u32(movie, static_cast<int>(at));
            at += 4;
        }
        codes.append(header >> 6);
        at += length;
        // Code 0 ends a movie and must be the last thing in it; bytes left over make the whole
        // list empty.
        if (header >> 6 == 0)
            return at == movie.size() ? codes : QList<int>{};
    }
    return {};
}

TEST(DemoMediaTest, EveryFileOfTheManifestIsAWellFormedMovie)
{
    QTemporaryDir swf;
    ASSERT_EQ(runSwf({"demo", swf.path()}), 0);
    // The tool embeds the manifest; the source copy says what to expect.
    const QString source = QStringLiteral(TREVIK_FIXTURES_DIR "/../../resources/catalogue/demo-media.tsv");
    const QStringList lines = QString::fromUtf8(trevik::test::readFile(source)).split('\n', Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 1);
    int checked = 0;
    // Skips the heading row.
    for (const QString& line : lines.mid(1)) {
        const QStringList fields = line.split('\t');
        const QByteArray movie = trevik::test::readFile(swf.filePath(fields[0]));
        const QList<int> codes = tagCodes(movie);
        // Must stop here on an empty list, because first() may not be called on one.
        ASSERT_FALSE(codes.isEmpty()) << fields[0].toStdString();
        EXPECT_EQ(codes.first(), 69) << "file attributes first: " << fields[0].toStdString();
        if (fields[1] == "video") {
            EXPECT_TRUE(codes.contains(60)) << "a video stream in " << fields[0].toStdString();
            EXPECT_GT(codes.count(61), 10) << "video frames in " << fields[0].toStdString();
        }
        if (fields[1] == "drawing" || fields[1] == "check" || fields[1] == "wiring") {
            EXPECT_TRUE(codes.contains(12)) << "the key script in " << fields[0].toStdString();
        }
        ++checked;
    }
    EXPECT_EQ(checked, lines.size() - 1);
}

TEST(DemoMediaTest, AManifestThatLeavesTheFolderOrIsMalformedWritesNothing)
{
    const char* manifests[] = {
        "../outside.swf\tdrawing\tx\n",
        "/abs/outside.swf\tdrawing\tx\n",
        "a/../../outside.swf\tphoto\tx\n",
        "ok.swf\tnosuchkind\tx\n",
        "just-a-path\n",
    };
    for (const char* text : manifests) {
        // A new folder for each manifest, so nothing left by one can spoil the checks of the next.
        QTemporaryDir home;
        trevik::test::writeFile(home.filePath("manifest.tsv"), text);
        EXPECT_EQ(runSwf({"demo", home.filePath("swf"), home.filePath("manifest.tsv")}), 1) << text;
        // Where the climbing paths would land: one level above the swf folder.
        EXPECT_FALSE(QFile::exists(home.filePath("outside.swf"))) << text;
        // Even the target folder must be missing, so the manifest has to be checked before
        // anything is created.
        EXPECT_FALSE(QFile::exists(home.filePath("swf"))) << text;
    }
}

} // namespace
