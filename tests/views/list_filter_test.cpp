/*
 * Checks the filter that narrows a list while the user types. takeKey receives each key and
 * returns whether the filter used it; a false result leaves the key to the grid. accepts then
 * tells, for a row index from setRows, whether that row matches the text typed so far.
 */
#include "views/ListFilter.h"

#include <gtest/gtest.h>

namespace trevik {
namespace {

ListFilter filterOver(const QList<QStringList>& rows, const QString& typed)
{
    ListFilter f;
    f.setRows(rows);
    // Key code 0 stands for no particular key, so the character alone must be enough to extend the
    // filter.
    for (const QChar c : typed)
        f.takeKey(0, QString(c));
    return f;
}

QList<int> shown(const ListFilter& f, int rows)
{
    QList<int> on;
    for (int r = 0; r < rows; ++r) {
        if (f.accepts(r))
            on << r;
    }
    return on;
}

TEST(ListFilter, MatchesCodeOrTitleIgnoringCaseAndAccents)
{
    const QList<QStringList> rows = {{"P0100", QString::fromUtf8("INJEÇÃO ELETRÔNICA")},
                                     {"P0300", "Falha de combustão"},
                                     {"C0035", "Sensor da roda"}};
    struct Case
    {
        const char* typed;
        QList<int> rows;
    };
    // The text may match anywhere in a column, and a blank inside it counts: "a de c" is found in
    // "Falha de combustão". "0035" is found in the code and "combustao" in the title, without its
    // accent.
    const Case cases[] = {
        {"injecao", {0}}, {"INJEÇÃO", {0}}, {"combustao", {1}}, {"p0", {0, 1}},
        {"0035", {2}},    {"a de c", {1}},  {"x", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(filterOver(rows, QString::fromUtf8(c.typed)), 3), c.rows) << c.typed;
}

TEST(ListFilter, KeysEditTheText)
{
    ListFilter f;
    f.setRows({{"abc"}});
    EXPECT_FALSE(f.takeKey(Qt::Key_Space, " ")) << "a blank does not start a filter";
    EXPECT_FALSE(f.takeKey(Qt::Key_Minus, "-"));
    EXPECT_FALSE(f.takeKey(Qt::Key_Escape, QString(QChar(27)))) << "Escape with no filter is not ours";
    EXPECT_FALSE(f.takeKey(Qt::Key_Backspace, QString(QChar(8))));
    EXPECT_FALSE(f.takeKey(Qt::Key_Down, QString())) << "navigation keys stay with the grid";
    EXPECT_TRUE(f.takeKey(Qt::Key_A, "a"));
    EXPECT_TRUE(f.takeKey(Qt::Key_Space, " "));
    EXPECT_TRUE(f.takeKey(Qt::Key_1, "1"));
    EXPECT_EQ(f.text(), "a 1");
    // "a 1" occurs nowhere in "abc"; two Backspaces bring the text back to "a", which does.
    EXPECT_FALSE(f.accepts(0));
    EXPECT_TRUE(f.takeKey(Qt::Key_Backspace, QString(QChar(8))));
    EXPECT_TRUE(f.takeKey(Qt::Key_Backspace, QString(QChar(8))));
    EXPECT_EQ(f.text(), "a");
    EXPECT_TRUE(f.accepts(0));
    EXPECT_TRUE(f.takeKey(Qt::Key_Z, "z"));
    EXPECT_TRUE(f.takeKey(Qt::Key_Escape, QString(QChar(27))));
    // Escape drops the whole text at once, here "az", and an inactive filter accepts each row
    // again.
    EXPECT_FALSE(f.isActive());
    EXPECT_TRUE(f.accepts(0));
}

} // namespace
} // namespace trevik
