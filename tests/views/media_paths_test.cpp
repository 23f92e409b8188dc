/*
 * Checks how media file paths are built and how they are matched to files on disk. MediaPath,
 * GenericLocationPath and AdapterPath only compose text from a folder, a group and a name.
 * resolveMediaFile then finds the real file for such a path and refuses whatever lies outside the
 * media folder. mediaFolderListing answers the same question for many names in one folder, and its
 * answers must agree with resolving each name alone.
 */
#include "views/MediaPaths.h"

#include "support/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <limits>

#include <gtest/gtest.h>

using namespace trevik;

namespace {

struct PathCase
{
    MediaFolder folder;
    qint64 group;
    const char* name;
    const char* expected;
};

TEST(MediaPathTest, BuildsEachFolderFromItsGroup)
{
    // The group is padded to five digits and a wider one is written in full, except in the
    // characteristics folder. Adapters share one folder, so their group is ignored. The smallest
    // qint64 has no positive counterpart, so code that negates it before padding would overflow.
    const PathCase cases[] = {
        {MediaFolder::Falhas, 7, "f.swf", "/p/swf/00004/00007/f.swf"},
        {MediaFolder::Falhas, 42, "f.swf", "/p/swf/00004/00042/f.swf"},
        {MediaFolder::Componentes, 123456, "c.swf", "/p/swf/00002/123456/c.swf"},
        {MediaFolder::EsquemaEletrico, 123456, "e.swf", "/p/swf/00003/123456/e.swf"},
        {MediaFolder::SinaisVerificacao, 3, "s.swf", "/p/swf/00005/00003/s.swf"},
        {MediaFolder::Verificacoes, 0, "v.swf", "/p/swf/00006/00000/v.swf"},
        {MediaFolder::TerminaisUCE, 99999, "t.swf", "/p/swf/00007/99999/t.swf"},
        {MediaFolder::Caracteristicas, 42, "l.swf", "/p/swf/00001/00042/l.swf"},
        // The characteristics folder gives "0" for an identifier wider than five digits.
        {MediaFolder::Caracteristicas, 123456, "l.swf", "/p/swf/00001/0/l.swf"},
        {MediaFolder::Adaptadores, 5, "A.SWF", "/p/swf/00008/A.SWF"},
        // A negative identifier keeps its sign before the padded digits.
        {MediaFolder::Falhas, -42, "f.swf", "/p/swf/00004/-00042/f.swf"},
        {MediaFolder::Falhas, std::numeric_limits<qint64>::min(), "f.swf",
         "/p/swf/00004/-9223372036854775808/f.swf"},
        {MediaFolder::Falhas, std::numeric_limits<qint64>::max(), "f.swf",
         "/p/swf/00004/9223372036854775807/f.swf"},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(MediaPath("/p/", c.folder, c.group, c.name), QString(c.expected)) << c.expected;
        // A path can also be composed from the group folder, which ends in a slash, plus the name;
        // both ways must give the same result.
        EXPECT_EQ("/p/" + MediaGroupFolder(c.folder, c.group) + c.name, QString(c.expected)) << c.expected;
    }
    // A program folder without its trailing slash gets one added.
    EXPECT_EQ(MediaPath("/p", MediaFolder::Falhas, 7, "f.swf"), QString("/p/swf/00004/00007/f.swf"));
}

TEST(MediaPathTest, GenericLocationAndAdapterNames)
{
    EXPECT_EQ(GenericLocationPath("/p/", "B3"), "/p/swf/00001/00000/LOC_GEN_B3.swf");
    // Adapter names are put in upper case and only the first ".jpg" turns into ".SWF"; a name
    // without it changes in case alone.
    const std::pair<const char*, const char*> adapters[] = {
        {"ma_can.jpg", "/p/swf/00008/MA_CAN.SWF"},
        {"x.jpg.jpg", "/p/swf/00008/X.SWF.JPG"},
        {"plain.swf", "/p/swf/00008/PLAIN.SWF"},
    };
    for (const auto& [stored, expected] : adapters)
        EXPECT_EQ(AdapterPath("/p/", stored), QString(expected)) << stored;
}

TEST(MediaPathTest, ResolvesOnlyFilesInsideTheMediaFolder)
{
    QTemporaryDir home;
    const QString media = home.filePath("swf");
    QDir().mkpath(media + "/00004/00007");
    test::writeFile(media + "/00004/00007/Falha.swf", "FWS");
    test::writeFile(home.filePath("secret.swf"), "FWS");

    // The expected path is canonical because the temporary folder may itself be reached through a
    // symbolic link.
    const QString expected = QFileInfo(media + "/00004/00007/Falha.swf").canonicalFilePath();
    EXPECT_EQ(resolveMediaFile(media, media + "/00004/00007/Falha.swf").value_or(""), expected);
    // Backslashes, another letter case and a trailing slash on the media folder still lead to the
    // file, and the result has the spelling found on disk.
    EXPECT_EQ(resolveMediaFile(media + "/", media + "/00004\\00007\\FALHA.SWF").value_or(""), expected);

    // secret.swf does exist, so the paths to it must be refused for where they lead and not
    // because nothing is there. A folder is refused too, as is an empty path.
    const QString outside[] = {
        media + "/00004/00007/missing.swf",
        media + "/../secret.swf",
        media + "/00004/../../secret.swf",
        home.filePath("secret.swf"),
        media + "/00004/00007",
        "",
    };
    for (const QString& path : outside)
        EXPECT_FALSE(resolveMediaFile(media, path)) << path.toStdString();
}

// A folder's listing answers for each name exactly as resolving the name alone does.
TEST(MediaPathTest, FolderListingAnswersAsEachFileResolvedAlone)
{
    QTemporaryDir home;
    const QString media = home.filePath("swf");
    const QString group = media + "/00003/00031/";
    QDir().mkpath(group + "sub");
    // A folder named like a media file, to show that a matching name is not enough.
    QDir().mkpath(group + "P03.swf");
    for (const char* name : {"P01.swf", "p02.SWF", "sub/P04.swf", " lead.swf", "Ação.swf", "\u212Aelvin.swf"})
        test::writeFile(group + QString::fromUtf8(name), "FWS");
    test::writeFile(home.filePath("secret.swf"), "FWS");
    // One link leads out of the media folder, one stays inside and one points to nothing; only the
    // second may count as a file.
    QFile::link(home.filePath("secret.swf"), group + "out.swf");
    QFile::link(group + "P01.swf", group + "in.swf");
    QFile::link(group + "gone.swf", group + "dangling.swf");

    // A name with ".." is refused even when it leads back to an existing file, as
    // "../00031/P01.swf" does. Trailing blanks are ignored but leading ones belong to the name: "
    // lead.swf" is found and "lead.swf" is not. Letter case is ignored for accented letters as
    // well, yet the accents count, so "acao.swf" does not find "Ação.swf".
    const std::pair<const char*, bool> names[] = {
        {"P01.swf", true},           {"p01.SWF", true},        {"P02.swf", true},
        {"P03.swf", false},          {"out.swf", false},       {"in.swf", true},
        {"dangling.swf", false},     {"sub/P04.swf", true},    {"sub\\p04.swf", true},
        {"../00031/P01.swf", false}, {"../../../secret.swf", false}, {".", false},
        {"..", false},               {"P01.swf  ", true},      {" lead.swf", true},
        {"lead.swf", false},         {"missing.swf", false},   {"  ", false},
        // Other letters in another case, and a sign that is a letter in any case (Kelvin for "k").
        {"AÇÃO.SWF", true},          {"kelvin.swf", true},     {"KELVIN.SWF", true},
        {"\u212Aelvin.swf", true},   {"ação.swf", true},       {"acao.swf", false},
    };
    // exists is false for the folder that is missing and for the one written with "..", although
    // the latter leads to a real folder. Both still give a listing, one that holds none of the
    // names. A closing backslash or a "." step makes no difference.
    const struct
    {
        QString folder;
        bool exists;
    } folders[] = {{group, true}, {media + "/00003/00031\\", true}, {media + "/00003/00032/", false},
                   {media + "/00003/./00031/", true}, {media + "/00003/../00003/00031/", false}};
    for (const auto& folder : folders) {
        const auto listing = mediaFolderListing(media, folder.folder);
        ASSERT_TRUE(listing) << folder.folder.toStdString();
        for (const auto& [name, held] : names) {
            const bool alone = resolveMediaFile(media, folder.folder + QString::fromUtf8(name)).has_value();
            // Compares the two ways with each other; the next check ties them to the expected
            // value, since both could be wrong in the same way.
            EXPECT_EQ(listing->holdsFile(QString::fromUtf8(name)), alone) << folder.folder.toStdString() << " " << name;
            EXPECT_EQ(alone, held && folder.exists) << folder.folder.toStdString() << " " << name;
        }
    }
    // Outside the media folder there is no listing; each path is checked alone.
    EXPECT_FALSE(mediaFolderListing(media, home.filePath("other/")));
    // The media folder itself, with no group folder below it, has no listing either.
    EXPECT_FALSE(mediaFolderListing(media, media + "/"));
}

} // namespace
