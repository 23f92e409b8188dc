#include "ui/ScreenText.h"
#include "views/CatalogueText.h"

#include <gtest/gtest.h>

namespace trevik {
namespace {

TEST(CatalogueText, LineMarksBreakLinesInATextAreaAndBecomeSpacesInAGridCell)
{
    struct Case
    {
        const char* stored;
        const char* area;
        const char* cell;
    };
    const Case cases[] = {
        {"Verifique as velas.¤Compare.", "Verifique as velas.\nCompare.", "Verifique as velas. Compare."},
        {"¤a¤", "\na\n", " a "},
        {"um\r\ndois", "um\r\ndois", "um dois"},
        {"um\rdois\ttrês\nquatro", "um\rdois\ttrês\nquatro", "um dois três quatro"},
        {"Meça <b>5 V</b>", "Meça <b>5 V</b>", "Meça <b>5 V</b>"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const QString stored = QString::fromUtf8(c.stored);
        EXPECT_EQ(catalogueText(stored), QString::fromUtf8(c.area)) << c.stored;
        EXPECT_EQ(catalogueCellText(stored), QString::fromUtf8(c.cell)) << c.stored;
    }
}

TEST(CatalogueText, OnlyTheGridCellIsCutToWhatAScreenShows)
{
    const QString stored = QString(kScreenTextLength, QLatin1Char('x')) + QString::fromUtf8("¤fim");
    EXPECT_EQ(catalogueCellText(stored), screenText(stored));
    EXPECT_TRUE(catalogueText(stored).endsWith(QStringLiteral("\nfim")));
}

} // namespace
} // namespace trevik
