/*
 * Checks the list of recently chosen vehicles kept in the settings file and the names such
 * vehicles are shown by. RecentVehicles stores only codes, through a TDezoFlx on settings.ini, so
 * a second store on the same file shows what a later run would find. The names are not stored:
 * vehicleNames looks them up in the catalogue at each call, which is why a vehicle can have lost
 * its name since it was recorded.
 */
#include "catalogue/CatalogueError.h"
#include "catalogue/TvBdDezo.h"
#include "selection/RecentVehicles.h"
#include "selection/VehicleNames.h"
#include "support/FileHelpers.h"
#include "support/SelectionCatalogue.h"
#include "ui/LanguageDispatcher.h"
#include "ui/TDezoFlx.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trevik {
namespace {

class RecentVehiclesTest : public ::testing::Test
{
protected:
    QString file() const { return dir.filePath("settings.ini"); }
    // A fresh store and list stand for the next run.
    QList<VehicleCodes> nextRun() const
    {
        TDezoFlx store(file());
        return RecentVehicles(store).codes();
    }

    QTemporaryDir dir;
    // The order of these members matters: file() needs dir to exist, and recent works through
    // settings.
    TDezoFlx settings{file()};
    RecentVehicles recent{settings};
};

TEST_F(RecentVehiclesTest, NewestFirstARepeatMovesToTheFrontAndTheOldestGoBeyondTen)
{
    EXPECT_TRUE(recent.codes().isEmpty());
    recent.record({1, 10, 100});
    recent.record({1, 10, 101});
    recent.record({1, 10, 100});
    EXPECT_EQ(nextRun(), QList<VehicleCodes>({{1, 10, 100}, {1, 10, 101}}));

    // Twelve new vehicles push out the two recorded above and, of their own, systems 1 and 2; ten
    // remain, 12 down to 3.
    for (int system = 1; system <= 12; ++system)
        recent.record({2, 20, system});
    QList<VehicleCodes> expected;
    for (int system = 12; system >= 3; --system)
        expected << VehicleCodes{2, 20, system};
    EXPECT_EQ(nextRun(), expected);
    EXPECT_EQ(RecentVehicles::kCapacity, 10);

    // Nine vehicles are left after this. Those that fell off the end earlier do not come back to
    // fill the gap.
    recent.drop({2, 20, 7});
    recent.drop({9, 9, 9}); // not there: nothing changes
    expected.removeAll(VehicleCodes{2, 20, 7});
    EXPECT_EQ(nextRun(), expected);
}

TEST_F(RecentVehiclesTest, TheStoredFormRoundTripsAndADamagedOneReadsAsEmpty)
{
    // Zero, negative codes and the largest int are all valid, so none of them can serve as a mark
    // for a missing code.
    const QList<VehicleCodes> list{{1, 10, 100}, {0, -5, 2147483647}};
    EXPECT_EQ(RecentVehicles::toText(list), "1/10/100 0/-5/2147483647");
    EXPECT_EQ(RecentVehicles::fromText(RecentVehicles::toText(list)), list);

    const struct
    {
        const char* name;
        const char* text;
    } damaged[] = {
        {"not codes", "Fiat Palio"},
        {"two codes", "1/10"},
        {"four codes", "1/10/100/7"},
        {"a letter", "1/10/1x0"},
        {"an empty code", "1//100"},
        {"a plus sign", "1/+10/100"},
        {"beyond int", "1/10/2147483648"},
        {"two blanks between", "1/10/100  1/10/101"},
        {"a comma between", "1/10/100,1/10/101"},
        {"one bad among good ones", "1/10/100 1/10/x 1/11/101"},
        {"a repeat", "1/10/100 1/10/100"},
        {"eleven vehicles", "1/1/1 1/1/2 1/1/3 1/1/4 1/1/5 1/1/6 1/1/7 1/1/8 1/1/9 1/1/10 1/1/11"}};
    // One bad part spoils the whole text: of "1/10/100 1/10/x 1/11/101" not even the two good
    // vehicles are kept. 2147483648 is one more than an int holds.
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.name);
        // The file is replaced behind the open store. The previous pass recorded {1, 10, 101}, so
        // an empty answer shows that the text is read from the file again.
        test::writeFile(file(), QStringLiteral("[Settings]\r\nRecentVehicles=%1\r\n").arg(c.text).toUtf8());
        EXPECT_TRUE(recent.codes().isEmpty());
        // The next choice starts a list of its own over the damaged one.
        recent.record({1, 10, 101});
        EXPECT_EQ(nextRun(), (QList<VehicleCodes>{{1, 10, 101}}));
    }
}

TEST_F(RecentVehiclesTest, ARefusedSaveHoldsForThisRun)
{
    recent.record({1, 10, 100});
    // The file can be read but not written, so the next record cannot be saved. The running
    // program still has both vehicles and reports the failure through takeWriteFailure, while the
    // next run finds only the first.
    QFile::setPermissions(file(), QFile::ReadOwner);
    recent.record({1, 10, 101});
    EXPECT_EQ(recent.codes(), QList<VehicleCodes>({{1, 10, 101}, {1, 10, 100}}));
    EXPECT_FALSE(settings.takeWriteFailure().isEmpty());
    EXPECT_EQ(nextRun(), (QList<VehicleCodes>{{1, 10, 100}}));
    // Write permission is given back before the fixture removes its directory.
    QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner);
}

class VehicleNamesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        silDispatcher().setLanguage("PT");
        test::writeSelectionCatalogue(dir.filePath("catalogo.db"));
        db.connect(dir.filePath("catalogo.db"));
    }

    QTemporaryDir dir;
    TvBdDezo db;
};

TEST_F(VehicleNamesTest, NamesAreTheListsEntriesAndWhatTheListsLackHasNone)
{
    // The result has one place per vehicle, in the same order, and a missing vehicle leaves an
    // empty place instead of moving the rest up. System 101 appears under two models to show that
    // its years belong to the pair of model and system.
    const QList<VehicleCodes> vehicles{{1, 10, 101}, {1, 10, 100}, {1, 11, 101}, {4, 10, 101},
                                       {1, 12, 100}, {1, 10, 102}, {9, 10, 101}};
    const QList<std::optional<QString>> names = vehicleNames(db, false, vehicles);
    const QList<std::optional<QString>> expected{QStringLiteral("FIAT / PALIO / ABS (2005 - 2010)"),
                                                 QString::fromUtf8("FIAT / PALIO / INJEÇÃO MPFI (1997 ->)"),
                                                 QStringLiteral("FIAT / UNO / ABS ( - 2001)"),
                                                 std::nullopt,  // another company's make
                                                 std::nullopt,  // a model in development
                                                 std::nullopt,  // a system in development
                                                 std::nullopt}; // no such make
    EXPECT_EQ(names, expected);

    EXPECT_EQ(vehicleNames(db, true, {{1, 10, 101}}).at(0), std::nullopt)
        << "released: not in the lists in development";

    // Read now, not kept: a name changed in the catalogue shows changed.
    db.ExecutaSql(&db.ibqAux, "UPDATE MODELOS SET NOME_MODELO = 'Palio Weekend' WHERE CODIGO_MODELO = 10");
    EXPECT_EQ(vehicleNames(db, false, {{1, 10, 101}}).at(0), "FIAT / PALIO WEEKEND / ABS (2005 - 2010)");
}

TEST_F(VehicleNamesTest, ACatalogueErrorPropagates)
{
    db.ExecutaSql(&db.ibqAux, "DROP TABLE MODELOS");
    EXPECT_THROW(vehicleNames(db, false, {{1, 10, 101}}), CatalogueError);
    // The table is gone by now, so a look at the models for an empty request would throw.
    EXPECT_TRUE(vehicleNames(db, false, {}).isEmpty()) << "nothing to name reads nothing";
}

} // namespace
} // namespace trevik
