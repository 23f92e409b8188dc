/*
 * Checks the job report at both ends: the PDF that JobReportPrint writes, and the list view in
 * which rows are marked for it. The PDF tests build a JobReport in code, save it in a temporary
 * folder and read its text back with pdftotext, then compare the order of the texts with
 * inOrder(). The list tests run the main window on the demo catalogue, open a list with open(),
 * send keys and clicks to its grid and read the boxes back with ticked(). The interface language
 * is shared state, so the PDF fixture sets it before and after each test.
 */
#include "MediaWidgetTestSupport.h"
#include "selection/widgets/ViewNames.h"
#include "support/MainWindowFixture.h"
#include "support/FileHelpers.h"
#include "support/ModalDriver.h"
#include "support/WriteFaults.h"
#include "views/JobMarks.h"
#include "views/JobReport.h"
#include "views/ListViewLayout.h"
#include "views/ShopHeader.h"
#include "views/widgets/JobMarking.h"
#include "views/widgets/JobReportPrint.h"
#include "views/widgets/ListOptions.h"
#include "views/widgets/TfrmListas.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>

namespace trevik::test {
namespace {

// The text of a PDF (of page `page` alone when given), as a reader of the file would find it.
QString pdfText(const QString& file, int page = 0)
{
    QStringList arguments;
    if (page > 0)
        arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
    arguments << file << "-";
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), arguments);
    // Also false when the program could not be started. The checks here don't stop the test; the
    // caller goes on with whatever text was read.
    EXPECT_TRUE(reader.waitForFinished(60000));
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// Where each of texts starts in text, in order; -1 for one that is missing or comes too early.
bool inOrder(const QString& text, const QStringList& texts, QString* missing)
{
    // Each search starts behind the end of the previous match, so a text that occurs only earlier
    // counts as missing. With "Rua" and then "Centro" in "Centro Rua", the first is found at 7,
    // the second is sought from 10 and fails. A text listed twice must therefore occur twice, and
    // an empty list succeeds.
    qsizetype from = 0;
    for (const QString& t : texts) {
        const qsizetype at = text.indexOf(t, from);
        if (at < 0) {
            *missing = t;
            // The caller's string is written only on this path, and the pointer must not be null.
            return false;
        }
        from = at + t.size();
    }
    return true;
}

TFalha fault(const QString& code, const QString& title, const QString& text)
{
    TFalha f;
    f.CodPC = code;
    f.Titulo = title;
    f.Texto = text;
    return f;
}

// Prints reports without a main window or a catalogue. Each test has its own temporary folder,
// which is removed with the fixture.
class JobReportPdfTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureMediaApplication();
        // Skipping leaves SetUp at once and the test body does not run, but TearDown still does.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) reads the PDF back";
        silDispatcher().setLanguage("PT");
    }
    // The language test ends in Spanish; without this the tests that follow would start in it.
    void TearDown() override { silDispatcher().setLanguage("PT"); }

    // A report with something in each part, so that each heading is printed. It also carries the
    // awkward cases: an address of two lines, accents, a fault text with the catalogue's line mark
    // and a fault with no text.
    static JobReport sample()
    {
        JobReport r;
        r.shop = {QString::fromUtf8("Auto Elétrica Zé"), "Rua das Flores, 12\nCentro", "(41) 3333-4444"};
        r.madeAt = QDateTime(QDate(2027, 1, 5), QTime(9, 30));
        r.make = "VOLTARA";
        r.model = "ARVO 1.6";
        r.system = QString::fromUtf8("INJEÇÃO MPFI (1997 ->)");
        // The notes hold "<" and "&", which would be taken for markup if they reached a rich text
        // page unescaped; the search for the whole sentence would then fail. The fields stand in
        // another order here than on the page, where the customer comes after the plate and the
        // odometer.
        r.details = {"Ana Souza", "ABC1D23", "123.456 km",
                     "Orçamento aprovado (R$ 350 < limite & prazo de 2 dias)\nDevolver as peças trocadas"};
        r.faults = {
            fault("P0100", "Sensor de fluxo de ar", QString::fromUtf8("Verifique o conector.¤Meça 5 V.")),
            fault("P0300", QString::fromUtf8("Falha de combustão"), "")};
        r.symptoms = {{"MARCHA LENTA IRREGULAR", "Limpe o corpo de borboleta."}};
        r.verifications = {{"BOBINA", QString::fromUtf8("Meça a resistência do primário."), {}, {}, {}, {}}};
        return r;
    }

    // With TREVIK_GALLERY_DIR set, the first page as the README's picture.
    static void saveForGallery(const QString& pdf)
    {
        const QString gallery = qEnvironmentVariable("TREVIK_GALLERY_DIR");
        if (gallery.isEmpty())
            return;
        QProcess render;
        // With -singlefile the picture gets no page number in its name, so it is written as
        // job-report.png.
        render.start(QStringLiteral("pdftoppm"),
                     {"-r", "80", "-png", "-singlefile", "-f", "1", pdf, gallery + "/job-report"});
        EXPECT_TRUE(render.waitForFinished(60000) && render.exitCode() == 0);
    }

    // Each call writes the same file name, so a report has to be read back before the next one is
    // saved.
    QString save(const JobReport& report)
    {
        const QString file = dir.filePath("report.pdf");
        EXPECT_TRUE(JobReportPrint::savePdf(report, file));
        return file;
    }

    QTemporaryDir dir;
};

TEST_F(JobReportPdfTest, EveryPartIsSearchableTextInTheOrderOfThePageAndInTheInterfaceLanguage)
{
    // The labels of each language stand in the order of the page, because inOrder() depends on it.
    const struct
    {
        const char* language;
        QStringList labels;
    } cases[] = {
        {"PT",
         {QString::fromUtf8("Relatório de serviço"), QString::fromUtf8("Veículo"), "Montadora", "Placa",
          "Quilometragem", "Cliente", "Falhas", QString::fromUtf8("Código"), "Sintomas",
          QString::fromUtf8("Verificações"), QString::fromUtf8("Observações"),
          QString::fromUtf8("Página 1 de 1")}},
        {"EN",
         {"Job report", "Vehicle", "Make", "Plate", "Odometer", "Customer", "Faults", "Code", "Symptoms",
          "Verifications", "Notes", "Page 1 of 1"}},
        {"ES",
         {"Informe de servicio", QString::fromUtf8("Vehículo"), "Marca", "Patente", "Kilometraje", "Cliente",
          "Fallas", QString::fromUtf8("Código"), QString::fromUtf8("Síntomas"), "Verificaciones",
          "Observaciones", QString::fromUtf8("Página 1 de 1")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Must come before save(): the sample is the same in each round, and the labels are taken
        // from the language in force while printing.
        silDispatcher().setLanguage(c.language);
        const QString file = save(sample());
        if (QLatin1String(c.language) == QLatin1String("PT"))
            saveForGallery(file);
        const QString text = pdfText(file);
        QString missing;
        EXPECT_TRUE(inOrder(text, c.labels, &missing)) << missing.toStdString() << "\n" << text.toStdString();
        // Data typed in or read from the catalogue is not translated, so one list serves the three
        // languages. Of the date only the year is sought, which leaves its format free. Labels and
        // contents are searched in two separate passes, so this does not check which label stands
        // beside which value.
        const QStringList content = {
            QString::fromUtf8("Auto Elétrica Zé"),
            "Rua das Flores, 12",
            "Centro",
            "(41) 3333-4444",
            "2027",
            "VOLTARA",
            "ARVO 1.6",
            QString::fromUtf8("INJEÇÃO MPFI (1997 ->)"),
            "ABC1D23",
            "123.456 km",
            "Ana Souza",
            "P0100",
            "Sensor de fluxo de ar",
            "Verifique o conector.",
            "5 V.",
            "P0300",
            QString::fromUtf8("Falha de combustão"),
            "MARCHA LENTA IRREGULAR",
            "Limpe o corpo de borboleta.",
            "BOBINA",
            QString::fromUtf8("Meça a resistência do primário."),
            QString::fromUtf8("Orçamento aprovado (R$ 350 < limite & prazo de 2 dias)"),
            QString::fromUtf8("Devolver as peças trocadas")};
        EXPECT_TRUE(inOrder(text, content, &missing)) << missing.toStdString() << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(QString::fromUtf8("¤"))) << "the catalogue's line marks are line breaks";
    }
}

TEST_F(JobReportPdfTest, EmptyFieldsAndAnEmptyShopLeaveNoLabelsBehind)
{
    JobReport bare;
    bare.madeAt = QDateTime(QDate(2027, 1, 5), QTime(9, 30));
    bare.make = "VOLTARA";
    bare.faults = {fault("P0100", "Sensor", "")};
    const QString text = pdfText(save(bare));
    // Shows that the text was really read; an empty one would pass the negative checks below.
    EXPECT_TRUE(text.contains("P0100"));
    for (const char* label : {"Telefone", "Cliente", "Placa", "Quilometragem", "Sintomas", "Observações"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(label))) << label;
}

TEST_F(JobReportPdfTest, TwoHundredFaultsFlowOverPagesEachWithItsFooterAndTheTableHeading)
{
    JobReport big = sample();
    big.faults.clear();
    // One fault in three has a description, 67 of the 200, so rows of different heights meet the
    // page breaks.
    for (int i = 0; i < 200; ++i)
        big.faults << fault(QStringLiteral("X%1").arg(i, 4, 10, QLatin1Char('0')),
                            QStringLiteral("Fault title %1").arg(i),
                            i % 3 == 0 ? QStringLiteral("Description line of fault %1.").arg(i) : QString());
    const QString file = save(big);
    const QString all = pdfText(file);
    QStringList codes;
    // The padding to four digits keeps a code from being the beginning of another: "X1" would also
    // be found in "X10", and the count of one below would fail.
    for (int i = 0; i < 200; ++i)
        codes << QStringLiteral("X%1").arg(i, 4, 10, QLatin1Char('0'));
    QString missing;
    EXPECT_TRUE(inOrder(all, codes, &missing)) << missing.toStdString();
    for (const QString& code : codes)
        EXPECT_EQ(all.count(code), 1) << code.toStdString();

    const QRegularExpression lastFooter(QString::fromUtf8("Página (\\d+) de (\\d+)"));
    // The total is read from the first footer found. Without any footer this is 0, and the
    // assertion below ends the test before the loop.
    const int pages = lastFooter.match(all).captured(2).toInt();
    ASSERT_GE(pages, 4) << "200 rows do not fit on a few A4 pages";
    EXPECT_EQ(all.count(lastFooter), pages);
    // The last page is held to the same checks, so it has to carry faults beside the
    // verifications. Another number of faults or other row heights could push the last fault onto
    // the page before and fail here.
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const QString text = pdfText(file, page);
        EXPECT_TRUE(text.contains(QString::fromUtf8("Página %1 de %2").arg(page).arg(pages)));
        EXPECT_TRUE(text.contains(QString::fromUtf8("Código"))) << "the heading of the fault table";
        EXPECT_TRUE(text.contains(QRegularExpression("X\\d{4}"))) << "each page carries faults";
    }
    EXPECT_TRUE(pdfText(file, pages).contains("BOBINA")) << "the verifications follow the last fault";
}

TEST_F(JobReportPdfTest, AFileThatCannotBeWrittenIsSaidSo)
{
    // The folder does not exist: savePdf has to return false, neither throwing nor counting the
    // report as saved.
    EXPECT_FALSE(JobReportPrint::savePdf(sample(), dir.filePath("no/such/folder/report.pdf")));
}

TEST_F(JobReportPdfTest, AFullDiskKeepsTheEarlierReportAsItWasAndIsSaidSo)
{
    test::FullFileSystem disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    const QString file = disk.filePath("report.pdf");
    // The earlier report has to be written while there is still room. After the failed save its
    // content is compared in full, so a save that emptied or overwrote the file in place would be
    // noticed.
    test::writeFile(file, "earlier report");
    disk.fill();
    EXPECT_FALSE(JobReportPrint::savePdf(sample(), file));
    EXPECT_EQ(test::readFile(file), "earlier report");
}

// ---- the list view, on the real main window and the demo catalogue

class JobReportListTest : public MainWindowTest
{
protected:
    // The order matters: the application comes before the window, the window before the list
    // handlers given to it, and the choice of system last, since the lists opened by the tests are
    // those of the chosen system.
    void SetUp() override
    {
        ensureMediaApplication();
        MainWindowTest::SetUp();
        ASSERT_TRUE(startOnTheDemoCatalogue());
        registerListOptions(
            {{paths, settings, db, port, prompts}, *window},
            [this](const QString& b, std::function<void()> h) { window->setOptionHandler(b, h); });
        pickInjection();
    }
    // Make, model and system are picked from the outside in, as each list depends on the choice
    // before. The marks test calls this again, because picking even the same system has to start a
    // new job.
    void pickInjection()
    {
        pick("smbMontadora", "VOLTARA");
        pick("smbModelo", "ARVO 1.6");
        pick("smbSistema", QString::fromUtf8("INJEÇÃO MPFI"));
    }
    // The cast is not checked, so the view under kList has to be a TfrmListas. The helpers below
    // use the result at once, which is why open() must have come first.
    TfrmListas* lista() const { return static_cast<TfrmListas*>(window->views().view(view_names::kList)); }
    QTableWidget* grid() const { return lista()->findChild<QTableWidget*>("stgListas"); }
    QPushButton* button(const char* name) const { return lista()->findChild<QPushButton*>(name); }
    // Rows count from 0 here, while linhaSelecionada() counts from 1: a mark on the third row is 2
    // here and 3 there.
    QList<int> ticked() const
    {
        QList<int> rows;
        for (int r = 0; r < grid()->rowCount(); ++r) {
            if (grid()->item(r, 0)->checkState() == Qt::Checked)
                rows << r;
        }
        return rows;
    }
    // Goes to the grid whatever has the focus. The text matters beside the code, as it is what a
    // filter would take in.
    void key(int code, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(grid(), &press);
    }
    // Handles digits, blanks and the letters a to z only, since the key code is calculated: "P" is
    // 15 letters after "a" and gives Key_A + 15, which is Key_P. The text keeps its original case.
    void type(const QString& text)
    {
        for (const QChar c : text)
            key(c.isDigit()             ? Qt::Key_0 + c.digitValue()
                : c == QLatin1Char(' ') ? int(Qt::Key_Space)
                                        : Qt::Key_A + (c.toLower().unicode() - 'a'),
                c);
    }
    // The style is asked where it draws the box, so the click lands on it in any style. Without
    // the check indicator in the features it would reserve no place for one. The row has to be in
    // sight, as the position is relative to the viewport.
    void clickBox(int row)
    {
        QStyleOptionViewItem option;
        option.initFrom(grid());
        option.rect = grid()->visualItemRect(grid()->item(row, 0));
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box =
            grid()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, grid());
        // Item views receive the mouse on their viewport and need the release as well as the
        // press. On release no button is held any more, hence NoButton for the state.
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(
                type, box.center(), grid()->viewport()->mapToGlobal(box.center()), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(grid()->viewport(), &event);
        }
    }
    // Pending events are handled before returning, so that the tests read the list after its
    // delayed layout work.
    void open(const char* option)
    {
        control(option)->click();
        ASSERT_NE(lista(), nullptr);
        QApplication::processEvents();
    }
};

TEST_F(JobReportListTest, SpaceAndAClickOnTheBoxMarkRowsAndLeaveTheSelectionAsItWas)
{
    open("btnFalhas");
    grid()->setFocus();
    key(Qt::Key_Space, " ");
    EXPECT_EQ(ticked(), QList<int>({0}));
    EXPECT_EQ(lista()->linhaSelecionada(), 1);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Space, " ");
    EXPECT_EQ(ticked(), QList<int>({0, 2}));
    EXPECT_EQ(lista()->linhaSelecionada(), 3) << "Space moves nothing";
    key(Qt::Key_Space, " ");
    EXPECT_EQ(ticked(), QList<int>({0}));
    clickBox(4);
    EXPECT_EQ(ticked(), QList<int>({0, 4}));
    // The box takes its room inside the first column, whose width stays what the layout gives
    // without it.
    EXPECT_EQ(grid()->columnWidth(0),
              listViewLayout(TTipoInfo::Falhas, window->size(), {}).columnWidths.at(0));
}

TEST_F(JobReportListTest, TypingToFilterStillWorksAndASpaceInsideTheFilterIsText)
{
    open("btnFalhas");
    grid()->setFocus();
    // The blank comes after text has been typed, so it belongs to the filter. With no filter the
    // same key marks the row, as the end of the test shows once Escape has cleared it.
    type("P0 1");
    EXPECT_TRUE(ticked().isEmpty()) << "the blank went to the filter";
    auto* line = lista()->findChild<QLabel*>("lblFiltro");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->text().endsWith("P0 1"));
    key(Qt::Key_Escape);
    key(Qt::Key_Space, " ");
    EXPECT_EQ(ticked().size(), 1);
}

TEST_F(JobReportListTest, MarksStayWhileMovingBetweenTheListsOfTheSystemAndGoWhenASystemIsChosen)
{
    open("btnFalhas");
    grid()->setFocus();
    key(Qt::Key_Space, " ");
    open("btnSintomas");
    // Marks belong to their own list: the first fault being marked must not mark the first
    // symptom.
    EXPECT_TRUE(ticked().isEmpty());
    grid()->setFocus();
    key(Qt::Key_Down);
    key(Qt::Key_Space, " ");
    open("btnSinais");
    // ticked() could not tell this apart, because an item without a box also reads as unchecked;
    // only the missing value shows that there is none.
    EXPECT_FALSE(grid()->item(0, 0)->data(Qt::CheckStateRole).isValid()) << "terminals have no box";
    EXPECT_FALSE(button("smbRelatorio")->isVisible());
    open("btnFalhas");
    EXPECT_EQ(ticked(), QList<int>({0}));
    open("btnSintomas");
    EXPECT_EQ(ticked(), QList<int>({1}));

    pickInjection();
    open("btnFalhas");
    EXPECT_TRUE(ticked().isEmpty()) << "a new choice of system starts a new job";
}

TEST_F(JobReportListTest, TheReportButtonSitsClearOfTheListsControlsAtBothSmallSizes)
{
    for (const QSize size : {QSize(1024, 768), QSize(800, 600)}) {
        window->resize(size);
        waitForWidth(size.width());
        for (const char* option : {"btnFalhas", "btnVerificacoes"}) {
            SCOPED_TRACE(std::string(option) + " at " + std::to_string(size.width()));
            open(option);
            QPushButton* report = button("smbRelatorio");
            QPushButton* detail = button("smbDetalhar");
            QPushButton* zoom = button("smbZoom100");
            ASSERT_TRUE(report->isVisible());
            EXPECT_EQ(report->text(), QString::fromUtf8("Relatório"));
            // Reached with Tab but not focused by a click, so a click on it leaves the keyboard
            // with the grid.
            EXPECT_EQ(report->focusPolicy(), Qt::TabFocus);
            // The bar's buttons where the list puts them, anchored at its right.
            const int bar = lista()->width();
            // From the right: a margin of 4, the zoom button of 52, a gap of 4, then the detail
            // button of 125, which starts at bar - 185. The report button ends at 4 + 125 = 129,
            // so the two stay apart while the bar is at least 314 wide.
            EXPECT_EQ(zoom->geometry(), QRect(bar - 56, 4, 52, 52));
            EXPECT_EQ(detail->geometry(), QRect(bar - 56 - 129, 4, 125, 52));
            EXPECT_FALSE(report->geometry().intersects(detail->geometry()));
            EXPECT_EQ(report->geometry(), QRect(4, 4, 125, 52));
        }
    }
}

// Tab goes from the grid to the report's button, then on to the detail; Enter there presses it.
TEST_F(JobReportListTest, NothingMarkedSaysHowToMarkAndTheButtonIsReachedInReadingOrder)
{
    open("btnFalhas");
    grid()->setFocus();
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button("smbRelatorio"));
    // No row has been marked, so the press has to end in the single message read from prompts
    // below.
    withoutModal([&] {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(button("smbRelatorio"), &enter);
        return 0;
    });
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // Sent to whatever has the focus, so this step also fails if Enter moved it away from the
    // report button.
    QApplication::sendEvent(QApplication::focusWidget(), &tab);
    EXPECT_EQ(QApplication::focusWidget(), button("smbDetalhar"));
    const QList<PromptCall> shown = prompts.of(PromptCall::Message);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.at(0).text.startsWith(QString::fromUtf8("Marque na lista")))
        << shown.at(0).text.toStdString();
}

TEST_F(JobReportListTest, TheFormLeadsToThePreviewOfTheWholePageAndRemembersWhatWasTyped)
{
    // The form's title is compared in Portuguese below, so the language is fixed before the list
    // is opened.
    settings.SalvaIdioma("PT");
    ShopHeader{"Oficina Boa", "Rua A", "1234"}.write(settings);
    open("btnFalhas");
    grid()->setFocus();
    key(Qt::Key_Space, " ");
    // Starts at 0, so a preview that never opened fails the check of one page.
    int previewPages = 0;
    // Made before the click, because the click returns only when the dialogs are closed. The steps
    // are taken in turn, one for each dialog: the first fills in the form and confirms it, the
    // second examines the preview and closes it.
    ModalDriver driver({[](QDialog* form) {
                            EXPECT_EQ(form->objectName(), "JobReportForm");
                            EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Relatório"));
                            form->findChild<QLineEdit*>("edtCliente")->setText("Ana");
                            form->findChild<QLineEdit*>("edtPlaca")->setText("ABC1D23");
                            form->findChild<QPlainTextEdit*>("memObservacoes")->setPlainText("Trocar vela");
                            form->findChild<QPushButton*>("btnVisualizar")->click();
                        },
                        [&](QDialog* preview) {
                            EXPECT_EQ(preview->objectName(), "frmJobReportPreview");
                            EXPECT_EQ(preview->frameGeometry(),
                                      QGuiApplication::primaryScreen()->availableGeometry());
                            auto* pages = preview->findChild<QPrintPreviewWidget*>();
                            ASSERT_NE(pages, nullptr);
                            // The whole page has to be in sight when the preview opens, without
                            // scrolling.
                            EXPECT_EQ(pages->zoomMode(), QPrintPreviewWidget::FitInView);
                            previewPages = pages->pageCount();
                            preview->reject();
                        }});
    button("smbRelatorio")->click();
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(previewPages, 1);

    // Cancelled the second time: no preview, and the form offered what was typed before.
    ModalDriver again({[](QDialog* form) {
        EXPECT_EQ(form->findChild<QLineEdit*>("edtCliente")->text(), "Ana");
        EXPECT_EQ(form->findChild<QPlainTextEdit*>("memObservacoes")->toPlainText(), "Trocar vela");
        form->findChild<QPushButton*>("btnCancelar")->click();
    }});
    button("smbRelatorio")->click();
    EXPECT_TRUE(again.finished());
    // With the form cancelled nothing modal may be left open, which would be the case if the
    // preview had followed.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace trevik::test
