// Arbitrary bytes as a catalogue CSV file: the reader either returns records or stops on an error that
// names a line and field inside the text; it never crashes, loops or reads past the end.
#include "lib/CsvReader.h"

#include "FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <optional>

using trevik::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int lines = static_cast<int>(bytes.count('\n') + bytes.count('\r')) + 1;
    trevik::CsvReader reader(bytes);
    qsizetype lastPosition = -1;
    for (;;) {
        std::optional<trevik::CsvReader::Error> error;
        const std::optional<QStringList> record = reader.next(error);
        if (error) {
            check(!record);
            check(error->line >= 1 && error->line <= lines);
            check(error->field >= 1);
            break;
        }
        if (!record)
            break;
        // Every record moves on through the text.
        check(reader.position() > lastPosition && reader.position() <= bytes.size());
        check(reader.recordLine() >= 1 && reader.recordLine() <= lines);
        lastPosition = reader.position();
    }
    return 0;
}
