/*
 * Checks the reading of FLX files from disk: the size limit, and errors that name the file. Tests
 * write bytes to the fixture's one path and read them back with readFlxFile, or with readFlxImage,
 * which also decodes them.
 */
#include "loading/DecodificaFlx.h"
#include "loading/FlxError.h"
#include "loading/FlxFile.h"
#include "support/FileHelpers.h"
#include "support/FlxTestKey.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trevik {
namespace {

QByteArray programBytes(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i * 13 + i / 256);
    // The start value must not be below the test key's offset of 200, or decoding would refuse the
    // file.
    bytes[0] = char(205);
    return bytes;
}

class FlxFileTest : public ::testing::Test
{
protected:
    QString write(const QByteArray& bytes)
    {
        test::writeFile(m_path, bytes);
        return m_path;
    }

    // The message of the FlxError that reading the file throws.
    QString failure()
    {
        try {
            readFlxImage(m_path, test::flxTestKey());
        } catch (const FlxError& error) {
            return error.message();
        }
        // Marks the test as failed but carries on; the empty text returned then fails the caller's
        // check as well.
        ADD_FAILURE() << "no error";
        return {};
    }

    QTemporaryDir m_dir;
    // Built from m_dir, so it must be declared after it.
    QString m_path = m_dir.filePath("flx/00042.flx");
};

TEST_F(FlxFileTest, ReadsOnlyTheFirst65536Bytes)
{
    const QByteArray exact = programBytes(kFlxImageSize);
    EXPECT_EQ(readFlxFile(write(exact)), exact);
    EXPECT_EQ(readFlxFile(write(exact + QByteArray(1000, char(0xAB)))), exact);
    // The path still holds the longer file from the line above, so this shows that the 1000 extra
    // bytes do not reach the decoder either.
    EXPECT_EQ(readFlxImage(m_path, test::flxTestKey()), DecodificaFlx(exact, test::flxTestKey()));
}

TEST_F(FlxFileTest, AShortFileIsAnErrorNamingTheFileAndItsSize)
{
    write(programBytes(kFlxImageSize - 1));
    EXPECT_TRUE(failure().contains(m_path + " has 65535 bytes")) << failure().toStdString();
    write({});
    EXPECT_TRUE(failure().contains(m_path + " has 0 bytes")) << failure().toStdString();
}

TEST_F(FlxFileTest, AMissingFileOrAStartBelowTheOffsetIsAnErrorNamingTheFile)
{
    // Nothing has been written yet, so the path does not exist at this point.
    EXPECT_TRUE(failure().contains("cannot open the FLX file " + m_path)) << failure().toStdString();
    QByteArray bytes = programBytes(kFlxImageSize);
    // One below the offset of 200, the nearest value that must be refused.
    bytes[0] = char(199);
    write(bytes);
    EXPECT_TRUE(failure().contains(m_path)) << failure().toStdString();
    EXPECT_TRUE(failure().contains("below the key offset")) << failure().toStdString();
}

} // namespace
} // namespace trevik
