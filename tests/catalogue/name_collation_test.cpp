/*
 * Checks the order of names in two places that have to agree: the compareNames function and the
 * NAME_ORDER collation that SQL statements use. Fixed examples pin down the rules for case,
 * accents, numbers and language, and random texts then hold the collation against compareNames.
 * The collation is given no language in the SQL, so the tests set it through the shared
 * dispatcher.
 */
#include "catalogue/NameCollation.h"
#include "catalogue/SqliteDatabase.h"
#include "catalogue/SqliteStatement.h"
#include "ui/LanguageDispatcher.h"

#include <QRandomGenerator>
#include <algorithm>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace trevik {
namespace {

// Reads table N sorted by NOME; order is pasted onto the end of the statement, so an empty text
// gives SQLite's default byte order.
QStringList orderedNames(SqliteDatabase& db, const char* order)
{
    sqlite3_stmt* statement = nullptr;
    const QByteArray sql = QByteArray("SELECT NOME FROM N ORDER BY NOME ") + order;
    EXPECT_EQ(sqlite3_prepare_v2(db.handle(), sql.constData(), -1, &statement, nullptr), SQLITE_OK)
        << db.errorMessage().toStdString();
    QStringList names;
    // A failed prepare is reported without ending the function and leaves statement null, so the
    // loop is skipped; finalizing a null statement does nothing.
    while (statement && sqlite3_step(statement) == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return names;
}

TEST(NameCollationTest, EveryConnectionOrdersNamesAsTheUserReadsThem)
{
    silDispatcher().setLanguage("PT");
    SqliteDatabase db = SqliteDatabase::inMemory();
    db.exec(QString::fromUtf8("CREATE TABLE N (NOME TEXT);"
                              "INSERT INTO N VALUES ('Zeta'), ('rovenza'), ('ÉLAN'), ('Alfa'), ('Ômega'), "
                              "('ELBA'), ('série 10'), ('Série 9'), ('ação'), ('Acura');"));
    // Accents and case give way to the letters: ÉLAN comes before ELBA because A precedes B in
    // third place. Digits count as numbers, so 9 comes before 10 even though the first letters
    // differ in case.
    const QStringList expected = {QString::fromUtf8("ação"),
                                  "Acura",
                                  "Alfa",
                                  QString::fromUtf8("ÉLAN"),
                                  "ELBA",
                                  QString::fromUtf8("Ômega"),
                                  "rovenza",
                                  QString::fromUtf8("Série 9"),
                                  QString::fromUtf8("série 10"),
                                  "Zeta"};
    EXPECT_EQ(orderedNames(db, "COLLATE NAME_ORDER"), expected);
    EXPECT_NE(orderedNames(db, ""), expected) << "SQLite's own order puts lower case and accents after Z";
}

TEST(NameCollationTest, ComparisonIsTotalAndFollowsTheLanguage)
{
    struct Case
    {
        const char* a;
        const char* b;
        const char* language;
        int sign;
    };
    // FIAT and Fiat differ only in case and still do not compare equal: capitals come first. In
    // Spanish Ñ is a letter after N, so NUÑEZ follows NUNO; under the unknown language XX it
    // counts as an N with an accent, and E before O decides the other way.
    const Case cases[] = {
        {"ÉLAN", "ELBA", "PT", -1}, {"rovenza", "SAVEIRO", "EN", -1}, {"FIAT", "Fiat", "PT", -1},
        {"Fiat", "Fiat", "ES", 0},  {"NUÑEZ", "NUNO", "ES", 1},       {"NUÑEZ", "NUNO", "XX", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b + " " + c.language);
        const int result =
            compareNames(QString::fromUtf8(c.a), QString::fromUtf8(c.b), QString::fromLatin1(c.language));
        // Only the sign is compared, reduced to -1, 0 or 1, since the size of the result carries
        // no meaning here.
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
        // Swapping the arguments must flip the sign, as sorting relies on it.
        const int reverse =
            compareNames(QString::fromUtf8(c.b), QString::fromUtf8(c.a), QString::fromLatin1(c.language));
        EXPECT_EQ((reverse > 0) - (reverse < 0), -c.sign);
    }
}

// The catalogue compares most names without the collator; any text, plain or not, must still sort as
// compareNames sorts it. Random texts over the characters where a shortcut could go wrong: case, digit runs
// with leading zeros, punctuation, spaces, a control character and accented letters.
TEST(NameCollationTest, CatalogueOrderIsTheOrderOfCompareNamesForAnyText)
{
    const QString alphabet = QString::fromUtf8("aAbBnNzZ0019 -._/(),&\x01\tçÉñ");
    // The fixed seed yields the same texts on every run, so a failure can be repeated.
    QRandomGenerator random(23);
    QStringList texts;
    for (int i = 0; i < 600; ++i) {
        QString text;
        // The upper bound is left out, so texts have 1 to 8 characters: short enough for many
        // pairs to share a beginning.
        const int length = random.bounded(1, 9);
        for (int c = 0; c < length; ++c)
            text += alphabet[random.bounded(int(alphabet.size()))];
        texts << text;
    }
    SqliteDatabase db = SqliteDatabase::inMemory();
    db.exec(QStringLiteral("CREATE TABLE N (NOME TEXT)"));
    SqliteStatement insert(db.handle(), QStringLiteral("INSERT INTO N VALUES (?)"));
    for (const QString& text : texts) {
        insert.bind({text});
        insert.step();
    }
    // The connection and its rows stay the same while the language changes, so the collation has
    // to follow the dispatcher on an open database.
    for (const char* language : {"PT", "EN", "ES"}) {
        SCOPED_TRACE(language);
        silDispatcher().setLanguage(QString::fromLatin1(language));
        QStringList expected = texts;
        // std::sort does not keep ties in place, so the two lists can only be relied on to match
        // if different texts do not compare equal.
        std::sort(expected.begin(), expected.end(), [language](const QString& a, const QString& b) {
            return compareNames(a, b, QString::fromLatin1(language)) < 0;
        });
        EXPECT_EQ(orderedNames(db, "COLLATE NAME_ORDER"), expected);
    }
    // Later tests in the same process expect the usual language.
    silDispatcher().setLanguage("PT");
}

} // namespace
} // namespace trevik
