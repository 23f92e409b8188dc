#include "loading/DiagnosisHistory.h"
#include "program/widgets/DiagnosisHistoryDialog.h"
#include "support/FileHelpers.h"
#include "support/RecordingPrompts.h"
#include "support/WidgetTestSupport.h"
#include "ui/LanguageDispatcher.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trevik {
namespace {

using test::PromptCall;

DiagnosisRecord launch(int minute, const char* make, const char* model, DiagnosisRecord::Result result,
                       const char* error = "")
{
    return {QDateTime(QDate(2027, 1, 4), QTime(9, minute)),
            QString::fromUtf8(make),
            QString::fromUtf8(model),
            QStringLiteral("INJEÇÃO MPFI"),
            QStringLiteral("Tanuvel"),
            QStringLiteral("/dev/ttyUSB0"),
            QStringLiteral("123456"),
            result,
            QString::fromUtf8(error)};
}

class DiagnosisHistoryDialogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    void SetUp() override
    {
        silDispatcher().setLanguage("PT");
        DiagnosisHistory history(file);
        for (const DiagnosisRecord& r : {launch(1, "VOLTARA", "ARVO 1.6 8V", DiagnosisRecord::Loaded),
                                         launch(2, "MARCON", "TREVO 2.0", DiagnosisRecord::Cancelled),
                                         launch(3, "VOLTARA", "ARVO \"Sport\", 1.8", DiagnosisRecord::Failed,
                                                "Equipamento não localizado.")})
            ASSERT_TRUE(history.append(r).written);
    }

    QTableWidget* grid() { return dialog.findChild<QTableWidget*>("stgHistorico"); }
    QLabel* filterLine() { return dialog.findChild<QLabel*>("lblFiltro"); }
    QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(name); }

    QStringList shownColumn(int column)
    {
        QStringList texts;
        for (int r = 0; r < grid()->rowCount(); ++r) {
            if (!grid()->isRowHidden(r))
                texts << grid()->item(r, column)->text();
        }
        return texts;
    }

    void type(const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(grid(), &key);
        }
    }

    void press(Qt::Key k)
    {
        QKeyEvent key(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : grid(), &key);
    }

    QTemporaryDir dir;
    QString file = dir.filePath("data/diagnosis-history.txt");
    test::RecordingPrompts prompts;
    DiagnosisHistoryDialog dialog{file, prompts};
};

TEST_F(DiagnosisHistoryDialogTest, ShowsTheLaunchesNewestFirstAndTypingFiltersThemAsTheListsDo)
{
    dialog.load();
    dialog.show();
    QApplication::processEvents();
    ASSERT_EQ(grid()->columnCount(), 8);
    EXPECT_EQ(grid()->horizontalHeaderItem(7)->text(), "Resultado");
    EXPECT_EQ(shownColumn(0),
              QStringList({"2027-01-04 09:03:00", "2027-01-04 09:02:00", "2027-01-04 09:01:00"}));
    EXPECT_EQ(shownColumn(7), QStringList({"Equipamento não localizado.", "Cancelado", "Carregado"}));
    EXPECT_EQ(QApplication::focusWidget(), grid());
    EXPECT_EQ(dialog.findChild<QLabel*>("lblResultado")->text(), "Equipamento não localizado.")
        << "the selected launch's result in full";

    type("arvo");
    EXPECT_EQ(shownColumn(2), QStringList({"ARVO \"Sport\", 1.8", "ARVO 1.6 8V"}));
    EXPECT_TRUE(filterLine()->isVisible());
    EXPECT_EQ(filterLine()->text(), "Filtro: arvo");
    type(" \"s");
    EXPECT_EQ(shownColumn(2), QStringList({"ARVO \"Sport\", 1.8"}));
    press(Qt::Key_Escape);
    EXPECT_EQ(shownColumn(2).size(), 3) << "Esc clears the filter first";
    EXPECT_FALSE(filterLine()->isVisible());
    EXPECT_TRUE(dialog.isVisible());
    press(Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible()) << "then closes";
}

TEST_F(DiagnosisHistoryDialogTest, SavesWhatTheGridShowsAsCsvWithTheColumnsNamedFirst)
{
    dialog.load();
    dialog.show();
    const QString csv = dir.filePath("history");
    dialog.chooseCsvFile = [&] { return csv; };
    type("voltara");
    button("btnSalvarCsv")->click();
    EXPECT_EQ(test::readFile(csv + ".csv"),
              QString::fromUtf8(
                  "Data e hora,Montadora,Modelo,Sistema,Equipamento,Porta,Número de série,Resultado\r\n"
                  "2027-01-04 09:03:00,VOLTARA,\"ARVO \"\"Sport\"\", 1.8\",INJEÇÃO MPFI,Tanuvel,"
                  "/dev/ttyUSB0,123456,Equipamento não localizado.\r\n"
                  "2027-01-04 09:01:00,VOLTARA,ARVO 1.6 8V,INJEÇÃO MPFI,Tanuvel,/dev/ttyUSB0,"
                  "123456,Carregado\r\n")
                  .toUtf8());
    EXPECT_TRUE(prompts.calls.isEmpty());

    dialog.chooseCsvFile = [&] { return dir.filePath("no-such-folder/history.csv"); };
    button("btnSalvarCsv")->click();
    const QList<PromptCall> messages = prompts.of(PromptCall::Message);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(
        messages[0].text.contains(QDir::toNativeSeparators(dir.filePath("no-such-folder/history.csv"))))
        << messages[0].text.toStdString();
    EXPECT_EQ(messages[0].caption, "Erro");
}

TEST_F(DiagnosisHistoryDialogTest, ADamagedHistoryIsSetAsideAndSaidAndTheScreenOpensEmpty)
{
    test::writeFile(file, test::readFile(file).replace("MARCON", "MARCONI"));
    dialog.load();
    const QList<PromptCall> messages = prompts.of(PromptCall::Message);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].text.contains("diagnosis-history.txt.damaged-"))
        << messages[0].text.toStdString();
    EXPECT_EQ(grid()->rowCount(), 0);
    EXPECT_FALSE(button("btnSalvarCsv")->isEnabled());
    dialog.show();
    EXPECT_TRUE(dialog.findChild<QLabel*>("lblVazio")->isVisible());
}

TEST_F(DiagnosisHistoryDialogTest, FitsTheScreenAndTabReachesEveryControlInEveryLanguage)
{
    dialog.load();
    for (const char* language : {"PT", "EN", "ES"}) {
        silDispatcher().setLanguage(language);
        dialog.show();
        QApplication::processEvents();
        const QRect screen = dialog.screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(dialog.frameGeometry())) << language;
        for (const char* name : {"btnSalvarCsv", "btnFechar"}) {
            QPushButton* b = button(name);
            EXPECT_TRUE(dialog.rect().contains(b->geometry())) << name;
            EXPECT_GE(b->width(), b->sizeHint().width())
                << language << " " << name << " shows its whole caption";
        }
        EXPECT_EQ(dialog.windowTitle(),
                  QString::fromUtf8(language == std::string("EN")   ? "Diagnosis history"
                                    : language == std::string("ES") ? "Historial de diagnósticos"
                                                                    : "Histórico de diagnósticos"));
        grid()->setFocus();
        QStringList reached;
        for (int i = 0; i < 3; ++i) {
            press(Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
        }
        EXPECT_EQ(reached, QStringList({"btnSalvarCsv", "btnFechar", "stgHistorico"})) << language;
    }
    silDispatcher().setLanguage("PT");
}

} // namespace
} // namespace trevik
