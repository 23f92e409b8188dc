/*
 * Runs the fault search against a real SQLite catalogue in a temporary folder. The fixture writes
 * the catalogue, builds an index from it and opens that index; the search tests then pass typed
 * text to FaultSearch::find and compare the vehicles and codes that come back. The tests of
 * building and opening close the shared index first and, where they need a folder without one,
 * remove its file. A CatalogueIdentity ties an index to the state of the catalogue it was built
 * from.
 */
#include "FaultSearchCatalogue.h"
#include "catalogue/CatalogueError.h"
#include "support/NamedCase.h"
#include "views/CatalogueIdentity.h"
#include "views/FaultSearchBuild.h"
#include "views/FaultSearch.h"
#include "views/FaultSearchIndex.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace trevik {
namespace {

using test::CaseName;

// Language numbers of the TRADUCAO_FALHAS rows: P0171 has a title under both, P0300 under 1 alone.
constexpr int kPortuguese = 1;
constexpr int kEnglish = 3;

class FaultSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs on a
        // half-prepared index.
        ASSERT_TRUE(m_dir.isValid());
        test::writeFaultSearchCatalogue(catalogue());
        ASSERT_EQ(build(), FaultSearchIndex::Outcome::Complete);
        m_index = FaultSearchIndex::open(indexFile(), identity());
        ASSERT_TRUE(m_index.isOpen());
    }

    QString catalogue() const { return m_dir.filePath(QStringLiteral("catalogo.db")); }
    // Opens the catalogue anew on each call, so a row inserted between two calls gives another
    // identity.
    CatalogueIdentity identity() const
    {
        const SqliteDatabase db = SqliteDatabase::openReadOnly(catalogue());
        return CatalogueIdentity::of(db.handle());
    }
    // A cancel comes back as an Outcome, a failure as a CatalogueError. The one index built with
    // "PT" also answers the English searches.
    FaultSearchIndex::Outcome build(const FaultSearchIndex::Progress& progress = {})
    {
        return FaultSearchIndex::build(catalogue(), identity(), indexFile(), QStringLiteral("PT"), progress);
    }
    QString indexFile() const { return FaultSearchIndex::fileFor(m_dir.filePath(QStringLiteral("cache")), catalogue()); }

    // "MAKE/MODEL: code code" per vehicle, in the order found.
    QStringList find(const QString& text, bool homologation = false, int language = kPortuguese)
    {
        QStringList found;
        for (const FaultSearchVehicle& v : FaultSearch::find(m_index, text, language, homologation)) {
            QStringList codes;
            for (const FaultSearchFault& f : v.faults)
                codes << f.pc;
            found << v.make + QLatin1Char('/') + v.model + QStringLiteral(": ") + codes.join(QLatin1Char(' '));
        }
        return found;
    }

    // Declared before m_index and so destroyed after it: the index goes first, then the folder
    // with its file.
    QTemporaryDir m_dir;
    SqliteDatabase m_index;
};

struct FormCase
{
    const char* name;
    const char* typed;
    // In the format of find(), so the order of vehicles and codes is compared too.
    QStringList found;
};

class FaultSearchForms : public FaultSearchTest, public ::testing::WithParamInterface<FormCase>
{
};

TEST_P(FaultSearchForms, FindsTheFaultsOfTheListedVehicles)
{
    EXPECT_EQ(find(QString::fromUtf8(GetParam().typed)), GetParam().found);
}

const QStringList kLean = {QStringLiteral("FIAT/PALIO: P0171")};

// A code matches with or without its letter. For "01" the Palio gives P0100, from the generic
// group its row switches on, and P0171 from group 12, while P0300 does not begin that way. P0172
// lies in group 13, which here belongs to the unreleased Tipo.
INSTANTIATE_TEST_SUITE_P(
    CodesAndTitles, FaultSearchForms,
    ::testing::Values(FormCase{"code as printed", "P0171", kLean}, FormCase{"lower case", "p0171", kLean},
                      FormCase{"digits alone", "0171", kLean}, FormCase{"spaces around", "  P0171 ", kLean},
                      FormCase{"code prefix", "p03", {QStringLiteral("FIAT/PALIO: P0300")}},
                      FormCase{"digits prefix", "01", {QStringLiteral("FIAT/PALIO: P0100 P0171")}},
                      FormCase{"title words", "mistura pobre", kLean},
                      FormCase{"title upper case", "MISTURA POBRE", kLean},
                      FormCase{"title without accents", "combustao", {QStringLiteral("FIAT/PALIO: P0300")}},
                      FormCase{"title with accents", "Combustão", {QStringLiteral("FIAT/PALIO: P0300")}},
                      FormCase{"last word a prefix", "mistura po", kLean},
                      FormCase{"generic group", "fluxo", {QStringLiteral("FIAT/PALIO: P0100")}},
                      FormCase{"every word must match", "mistura azul", {}},
                      FormCase{"in development only", "P0172", {}}),
    CaseName());

TEST_F(FaultSearchTest, ExactCodesComeFirst)
{
    const QList<FaultSearchVehicle> found = FaultSearch::find(m_index, QStringLiteral("0171"), kPortuguese, false);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().codes, (VehicleCodes{1, 10, 100}));
    // Built from the name in capitals and the years 1997 and "--", where the open end leaves
    // nothing after the arrow.
    EXPECT_EQ(found.first().system, QStringLiteral("INJEÇÃO (1997 ->)")) << "as the list shows it";
    ASSERT_EQ(found.first().faults.size(), 1);
    EXPECT_TRUE(found.first().faults.first().exactCode);
    EXPECT_EQ(found.first().faults.first().scanner, 7);
    // P01 is a prefix of codes in two fault groups, yet they come back under one vehicle, in code
    // order.
    EXPECT_EQ(find(QStringLiteral("P01")), QStringList{QStringLiteral("FIAT/PALIO: P0100 P0171")});
}

TEST_F(FaultSearchTest, TitlesInTheInterfaceLanguageWithThePortugueseFallback)
{
    // "lean" stands in the English title alone, so the Portuguese search must not find it.
    EXPECT_EQ(find(QStringLiteral("lean"), false, kEnglish), kLean);
    EXPECT_EQ(find(QStringLiteral("lean"), false, kPortuguese), QStringList());
    const QList<FaultSearchVehicle> found = FaultSearch::find(m_index, QStringLiteral("P0300"), kEnglish, false);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().faults.first().title, QStringLiteral("Falha de combustão"));
}

// What the navigator hides stays hidden: another company's makes, and the other homologation state.
TEST_F(FaultSearchTest, ShowsWhatTheNavigatorLists)
{
    EXPECT_EQ(find(QStringLiteral("P0171"), true),
              (QStringList{QStringLiteral("CHERY/TIGGO: P0171")}));
    // "mistura" fits both "Mistura pobre" (P0171, group 12) and "Mistura rica" (P0172, group 13).
    // CHERY comes before FIAT although their make codes are 5 and 1.
    EXPECT_EQ(find(QStringLiteral("mistura"), true),
              (QStringList{QStringLiteral("CHERY/TIGGO: P0171"), QStringLiteral("FIAT/TIPO: P0172")}));
    EXPECT_FALSE(find(QStringLiteral("P0171")).join(QString()).contains(QStringLiteral("VOLVO")));
}

struct BadInputCase
{
    const char* name;
    // A QString, unlike the char pointer in FormCase, because fromUtf8 on a plain pointer would
    // stop at a NUL.
    QString typed;
    QStringList found;
};

class FaultSearchBadInput : public FaultSearchTest, public ::testing::WithParamInterface<BadInputCase>
{
};

// Syntax of SQL or of FTS5 is plain text: no error, and the words in it still match.
TEST_P(FaultSearchBadInput, IsMatchedAsPlainText)
{
    QStringList found;
    // Assigned inside the macro, so a throw is reported as a failure and the comparison below
    // still runs.
    EXPECT_NO_THROW(found = find(GetParam().typed));
    EXPECT_EQ(found, GetParam().found);
}

// Operators count as further words to match: "mistura OR combustao" finds nothing because no title
// holds all three. A star adds nothing, since the last word is a prefix anyway: P017 already finds
// P0171. A single "p" finds nothing, although codes begin with it.
INSTANTIATE_TEST_SUITE_P(
    Typed, FaultSearchBadInput,
    ::testing::Values(BadInputCase{"empty", QString(), {}}, BadInputCase{"one character", QStringLiteral("p"), {}},
                      BadInputCase{"ten thousand characters", QString(10000, QLatin1Char('x')), {}},
                      BadInputCase{"ten thousand words", QStringLiteral("mistura ").repeated(2000), kLean},
                      BadInputCase{"double quote", QStringLiteral("\"P0171"), kLean},
                      BadInputCase{"unbalanced quotes", QStringLiteral("P0171\"\"\""), kLean},
                      BadInputCase{"star", QStringLiteral("*"), {}},
                      BadInputCase{"star after", QStringLiteral("P017*"), kLean},
                      BadInputCase{"NEAR", QStringLiteral("NEAR(mistura pobre)"), {}},
                      BadInputCase{"minus", QStringLiteral("-P0171"), kLean},
                      BadInputCase{"OR", QStringLiteral("mistura OR combustao"), {}},
                      BadInputCase{"column filter", QStringLiteral("code:P0171"), {}},
                      BadInputCase{"unbalanced parentheses", QStringLiteral("((P0171"), kLean},
                      BadInputCase{"closing parenthesis", QStringLiteral(")"), {}},
                      BadInputCase{"SQL", QStringLiteral("'; DROP TABLE faults; --"), {}},
                      BadInputCase{"control characters", QStringLiteral("\x01P0171\x1b\t\n"), kLean},
                      BadInputCase{"NUL", QString(QChar(0)) + QStringLiteral("P0171"), kLean}),
    CaseName());

TEST_F(FaultSearchTest, EveryWordIsAQuotedString)
{
    const QStringList words = FaultSearch::words(QStringLiteral("Mistura \"pobre\" NEAR( x* -y"));
    EXPECT_EQ(words, (QStringList{"mistura", "pobre", "near", "x", "y"}));
    // Inside quotes FTS5 reads a word as text, even one like near; the star after the closing
    // quote asks for a prefix match. For language 1 the title column is words1.
    EXPECT_EQ(FaultSearch::matchExpression({QStringLiteral("p0171")}, kPortuguese),
              QStringLiteral("({code} : \"p0171\" *) OR ({words1} : (\"p0171\" *))"));
    // Equal words are not merged: a hundred of them still fill the limit.
    EXPECT_EQ(FaultSearch::words(QStringLiteral("a ").repeated(100)).size(), FaultSearch::kMaximumWords);
}

TEST_F(FaultSearchTest, AnIndexServesOnlyTheCatalogueItWasBuiltFrom)
{
    m_index.close();
    const CatalogueIdentity before = identity();
    EXPECT_TRUE(FaultSearchIndex::open(indexFile(), before).isOpen());
    {
        // The block ends this connection before the identity is read again.
        SqliteDatabase db = SqliteDatabase::openExisting(catalogue());
        db.exec(QStringLiteral("INSERT INTO FALHAS VALUES (12, 9, 'P0420')"));
    }
    EXPECT_NE(identity(), before);
    EXPECT_FALSE(FaultSearchIndex::open(indexFile(), identity()).isOpen()) << "the catalogue changed";
    EXPECT_FALSE(FaultSearchIndex::open(indexFile() + QStringLiteral(".none"), before).isOpen());
    EXPECT_THROW(FaultSearchIndex::build(catalogue(), before, indexFile(), QStringLiteral("PT"), {}), CatalogueError)
        << "a build from a catalogue that is not the one named";
}

TEST_F(FaultSearchTest, AnInterruptedBuildLeavesNoIndex)
{
    // SetUp has already built an index; left in place, its file would hide what this build leaves
    // behind.
    m_index.close();
    QFile::remove(indexFile());
    int calls = 0;
    // Returning false cancels: calls 1 and 2 go on, call 3 stops. The build must therefore report
    // at least three times.
    EXPECT_EQ(build([&](int) { return ++calls < 3; }), FaultSearchIndex::Outcome::Cancelled);
    EXPECT_FALSE(QFile::exists(indexFile()));
    const QDir cache(QFileInfo(indexFile()).absolutePath());
    EXPECT_EQ(cache.entryList(QDir::Files), QStringList()) << "the partial file is removed";

    // What a killed build leaves behind: never opened as an index, removed by the next build.
    const QString abandoned = indexFile() + QStringLiteral(".partial-999999999");
    ASSERT_TRUE(QFile::copy(catalogue(), abandoned));
    EXPECT_FALSE(FaultSearchIndex::open(indexFile(), identity()).isOpen());
    ASSERT_EQ(build(), FaultSearchIndex::Outcome::Complete);
    EXPECT_EQ(cache.entryList(QDir::Files), QStringList{QFileInfo(indexFile()).fileName()});
}

TEST_F(FaultSearchTest, ABuildOnItsThreadReportsItsEnd)
{
    m_index.close();
    QFile::remove(indexFile());
    FaultSearchBuild cancelled(catalogue(), identity(), indexFile(), QStringLiteral("PT"));
    // A cancel given before the start must not be lost.
    cancelled.cancel();
    cancelled.start();
    cancelled.wait();
    EXPECT_FALSE(cancelled.complete());
    EXPECT_EQ(cancelled.error(), QString()) << "a cancel is no error";
    EXPECT_FALSE(QFile::exists(indexFile()));

    // An empty identity does not fit the catalogue. A direct build would throw; here the failure
    // is read from error() after the thread ends.
    FaultSearchBuild wrong(catalogue(), CatalogueIdentity(), indexFile(), QStringLiteral("PT"));
    wrong.start();
    wrong.wait();
    EXPECT_FALSE(wrong.complete());
    EXPECT_FALSE(wrong.error().isEmpty());

    QList<int> percents;
    FaultSearchBuild build(catalogue(), identity(), indexFile(), QStringLiteral("PT"));
    // Without a context object Qt calls the lambda directly in the emitting thread, so percents is
    // read only after wait().
    QObject::connect(&build, &FaultSearchBuild::progressed, [&](int percent) { percents.append(percent); });
    build.start();
    build.wait();
    QCoreApplication::processEvents();
    EXPECT_TRUE(build.complete());
    ASSERT_FALSE(percents.isEmpty());
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_EQ(percents.last(), 100);
    EXPECT_TRUE(FaultSearchIndex::open(indexFile(), identity()).isOpen());
}

TEST_F(FaultSearchTest, AFailedBuildLeavesTheFolderAsItWas)
{
    m_index.close();
    QFile::remove(indexFile());
    // Only the path is wrong, as the identity is that of the real catalogue.
    EXPECT_THROW(FaultSearchIndex::build(m_dir.filePath(QStringLiteral("missing.db")), identity(), indexFile(),
                                         QStringLiteral("PT"), {}),
                 CatalogueError);
    EXPECT_EQ(QDir(QFileInfo(indexFile()).absolutePath()).entryList(QDir::Files), QStringList());
}

} // namespace
} // namespace trevik
