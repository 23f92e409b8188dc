#include "views/MediaPaths.h"

#include "support/FileHelpers.h"

#include <QDir>
#include <QTemporaryDir>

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
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(MediaPath("/p/", c.folder, c.group, c.name), QString(c.expected)) << c.expected;
}

TEST(MediaPathTest, GenericLocationAndAdapterNames)
{
    EXPECT_EQ(GenericLocationPath("/p/", "B3"), "/p/swf/00001/00000/LOC_GEN_B3.swf");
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

    const QString expected = QFileInfo(media + "/00004/00007/Falha.swf").canonicalFilePath();
    EXPECT_EQ(resolveMediaFile(media, media + "/00004/00007/Falha.swf").value_or(""), expected);
    EXPECT_EQ(resolveMediaFile(media + "/", media + "/00004\\00007\\FALHA.SWF").value_or(""), expected);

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

} // namespace
