/*
 * Checks that media is told apart by its content. Heads of bytes go to sniffMedia, which gives a
 * type and a MIME type; files in a temporary folder go to sniffMediaFile, which judges what the
 * file holds whatever its name. For uncompressed Flash the file check is stricter: it also weighs
 * the length in the header against the file's size.
 */
#include "views/MediaType.h"

#include "support/FileHelpers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace trevik;

namespace {

TEST(MediaTypeTest, TellsTheKindByTheFirstBytes)
{
    // A head given with a length keeps its zero bytes; a plain literal ends at its first zero, so
    // the OggS entry is just those 4 bytes.
    const struct
    {
        QByteArray head;
        MediaType type;
        const char* mime;
    } cases[] = {
        {"FWS\x08rest", MediaType::Flash, "application/x-shockwave-flash"},
        {"CWS\x0arest", MediaType::Flash, "application/x-shockwave-flash"},
        {"ZWS\x0drest", MediaType::Flash, "application/x-shockwave-flash"},
        {QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), MediaType::Picture, "image/png"},
        {"\xff\xd8\xff\xe0", MediaType::Picture, "image/jpeg"},
        {"GIF89a..", MediaType::Picture, "image/gif"},
        {"BM\x36\x00", MediaType::Picture, "image/bmp"},
        {QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16), MediaType::Picture, "image/webp"},
        {"  <?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"/>", MediaType::Picture, "image/svg+xml"},
        {"<svg width=\"10\"></svg>", MediaType::Picture, "image/svg+xml"},
        {"\x1a\x45\xdf\xa3\x9f", MediaType::Video, "video/webm"},
        {"OggS\0\x02", MediaType::Video, "video/ogg"},
    };
    for (const auto& c : cases) {
        const MediaSniff sniff = sniffMedia(c.head);
        EXPECT_EQ(sniff.type, c.type) << c.mime;
        EXPECT_EQ(sniff.mimeType, QString(c.mime));
    }
}

TEST(MediaTypeTest, AnythingElseIsUnknown)
{
    // Near misses: a signature cut short or in lower case, XML whose root is not svg, and a RIFF
    // file marked WAVE instead of WEBP.
    const QByteArray others[] = {"", "FW", "fws", "<?xml version=\"1.0\"?><html/>",
                                 "%PDF-1.4", QByteArray(600, 'x'),
                                 QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16)};
    for (const QByteArray& head : others)
        EXPECT_EQ(sniffMedia(head).type, MediaType::Unknown) << head.left(20).toStdString();
}

TEST(MediaTypeTest, ReadsTheFileNotItsName)
{
    QTemporaryDir dir;
    test::writeFile(dir.filePath("picture.swf"), "\x89PNG\r\n\x1a\n");
    test::writeFile(dir.filePath("empty.swf"), "");
    // Bytes 4 to 7 hold the length, low byte first: 0x0c is 12, the size of whole.swf, while 0x0d
    // claims 13 bytes in a file of 12, so cut.swf is Unknown.
    test::writeFile(dir.filePath("whole.swf"), QByteArray("FWS\x08\x0c\0\0\0tail", 12));
    test::writeFile(dir.filePath("cut.swf"), QByteArray("FWS\x08\x0d\0\0\0tail", 12));
    EXPECT_EQ(sniffMediaFile(dir.filePath("picture.swf")).type, MediaType::Picture);
    EXPECT_EQ(sniffMediaFile(dir.filePath("empty.swf")).type, MediaType::Unknown);
    EXPECT_EQ(sniffMediaFile(dir.filePath("missing.swf")).type, MediaType::Unknown);
    EXPECT_EQ(sniffMediaFile(dir.filePath("whole.swf")).type, MediaType::Flash);
    EXPECT_EQ(sniffMediaFile(dir.filePath("cut.swf")).type, MediaType::Unknown);
}

} // namespace
