/*
 * Checks which rows of a system's lists stay marked for a job. The tests mark rows through mark(),
 * which hands JobMarks the three fixed lists, and then read the marked entries back by kind. Marks
 * last while follow() sees the same systemChoice, and renewFaults() checks the fault marks against
 * a list read again.
 */
#include "selection/TSelecao.h"
#include "views/JobMarks.h"

#include <gtest/gtest.h>

namespace trevik {
namespace {

// Sets the three fields these tests use and leaves the others at their defaults.
TFalha fault(int cod, const QString& pc, const QString& title)
{
    TFalha f;
    f.Cod = cod;
    f.CodPC = pc;
    f.Titulo = title;
    return f;
}

// Marks go by row, counted from 0, not by Cod: row 2 is the fault with Cod 3.
const TListaFalhas kFaults = {fault(1, "P0100", "Fluxo de ar"), fault(2, "P0115", "Temperatura"),
                              fault(3, "P0300", "Falha de combustão")};
const TListaSintomas kSymptoms = {{"Marcha lenta irregular", "Verifique o corpo de borboleta"},
                                  {"Não pega", ""}};
const TListaVerificacoes kVerifications = {{"Bobina", "Meça a resistência", {}, {}, {}, {}}};

// The kind picks which of the three lists the row belongs to.
void mark(JobMarks& marks, TTipoInfo kind, int row, bool on = true)
{
    marks.setMarked(kind, row, on, kFaults, kSymptoms, kVerifications);
}

QStringList codes(const TListaFalhas& faults)
{
    QStringList out;
    for (const TFalha& f : faults)
        out << f.CodPC;
    return out;
}

TEST(JobMarks, KeepsEachKindInTheOrderOfItsListWhateverTheOrderOfMarking)
{
    JobMarks marks;
    EXPECT_TRUE(marks.isEmpty());
    // Rows 2 and 0 are marked in that order and row 1 is marked and unmarked again, so rows 0 and
    // 2 remain, in list order.
    mark(marks, TTipoInfo::Falhas, 2);
    mark(marks, TTipoInfo::Falhas, 0);
    mark(marks, TTipoInfo::Sintomas, 1);
    mark(marks, TTipoInfo::Verificacoes, 0);
    mark(marks, TTipoInfo::Falhas, 1);
    mark(marks, TTipoInfo::Falhas, 1, false);
    EXPECT_EQ(codes(marks.faults()), QStringList({"P0100", "P0300"}));
    ASSERT_EQ(marks.symptoms().size(), 1);
    EXPECT_EQ(marks.symptoms().at(0).Titulo, QString::fromUtf8("Não pega"));
    ASSERT_EQ(marks.verifications().size(), 1);
    EXPECT_EQ(marks.verifications().at(0).Texto, QString::fromUtf8("Meça a resistência"));
    EXPECT_TRUE(marks.isMarked(TTipoInfo::Falhas, 2));
    EXPECT_FALSE(marks.isMarked(TTipoInfo::Falhas, 1));
    EXPECT_FALSE(marks.isMarked(TTipoInfo::Sintomas, 0))
        << "a row of one kind is not the same row of another";
}

TEST(JobMarks, RowsOutsideTheListAndTerminalsAreNeverMarked)
{
    JobMarks marks;
    // The fault list has rows 0 to 2, so 3 is the first row past its end, as row 1 is for the
    // single verification below.
    for (const int row : {-1, 3, 1000})
        mark(marks, TTipoInfo::Falhas, row);
    mark(marks, TTipoInfo::Sinais, 0);
    mark(marks, TTipoInfo::Verificacoes, 1);
    EXPECT_TRUE(marks.isEmpty());
    EXPECT_FALSE(marks.isMarked(TTipoInfo::Sinais, 0));
}

TEST(JobMarks, ANewChoiceOfSystemForgetsTheMarksAndTheDetails)
{
    TSelecao selection;
    selection.systemChoice = 4;
    JobMarks marks;
    // Makes choice 4 the current one before anything is marked; the later step to 5 is what clears
    // the marks.
    marks.follow(selection);
    mark(marks, TTipoInfo::Falhas, 0);
    mark(marks, TTipoInfo::Sintomas, 0);
    marks.details.customer = "Ana";

    // Moving between the lists of the same system keeps everything.
    marks.follow(selection);
    EXPECT_EQ(marks.faults().size(), 1);
    EXPECT_EQ(marks.details.customer, "Ana");

    // The same system chosen again is a new job too.
    ++selection.systemChoice;
    marks.follow(selection);
    EXPECT_TRUE(marks.isEmpty());
    EXPECT_EQ(marks.details.customer, QString());
}

TEST(JobMarks, TheFaultListReadAgainRenewsTheMarkedTextsAndDropsRowsThatHoldAnotherFault)
{
    JobMarks marks;
    mark(marks, TTipoInfo::Falhas, 0);
    mark(marks, TTipoInfo::Falhas, 2);
    // Row 0 still holds P0100 and takes the new title. Row 2 held P0300 and now holds P0420, so
    // its mark goes instead of passing to another fault.
    const TListaFalhas english = {fault(1, "P0100", "Mass air flow"), fault(2, "P0115", "Coolant"),
                                  fault(9, "P0420", "Catalyst")};
    marks.renewFaults(english);
    ASSERT_EQ(marks.faults().size(), 1);
    EXPECT_EQ(marks.faults().at(0).Titulo, "Mass air flow");
    marks.renewFaults({});
    EXPECT_TRUE(marks.isEmpty());
}

} // namespace
} // namespace trevik
