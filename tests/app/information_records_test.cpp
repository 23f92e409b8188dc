/*
 * Checks how a catalogue code becomes a component kind: surrounding white space is ignored, and
 * the rest must be exactly "1" or "2".
 */
#include "app/InformationRecords.h"

#include <gtest/gtest.h>

namespace trevik {
namespace {

TEST(TipoComp, CatalogueCodeOneIsActuatorAndTwoIsSensor)
{
    // "01" would pass if the code were read as a number, and "12" if only its first character
    // counted; both must give Outros.
    const struct
    {
        const char* code;
        TTipoComp type;
    } cases[] = {
        {"1", TTipoComp::Atuador}, {" 1", TTipoComp::Atuador}, {"1 ", TTipoComp::Atuador},
        {"\t2\n", TTipoComp::Sensor}, {"2", TTipoComp::Sensor},
        {"3", TTipoComp::Outros},  {"", TTipoComp::Outros},    {"A", TTipoComp::Outros},
        {"12", TTipoComp::Outros}, {"01", TTipoComp::Outros},
    };
    for (const auto& c : cases)
        EXPECT_EQ(componentKindFromCatalogue(QString::fromLatin1(c.code)), c.type) << '"' << c.code << '"';
}

} // namespace
} // namespace trevik
