/*
 * Checks the modal message and option dialogs from the outside: which buttons appear, what they
 * return, how keys and focus behave and how the window is laid out. Tests that answer a dialog
 * pass two lambdas to withModal: one makes the blocking call, the other gets the open dialog,
 * inspects it and ends it with a click or a key, after which the call's result is compared. Tests
 * of geometry, wrapping and option images build a CustomMsgDialog directly and find its labels by
 * object name. They all share the settings behind customMsgSettings(), which the fixture resets
 * before and after each test.
 */
#include "app/ProgramPaths.h"
#include "support/WidgetTestSupport.h"
#include "ui/CustomMsgSettings.h"
#include "ui/DialogGeometry.h"
#include "ui/widgets/CustomMsg.h"
#include "ui/widgets/CustomMsgDialog.h"
#include "ui/widgets/DialogFontMetrics.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

namespace trevik {
namespace {

class CustomMsgDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ensureApplication();
        // The accessor hands out one shared object, so assigning a fresh value drops the captions
        // that an earlier test set or caused to be filled in.
        customMsgSettings() = CustomMsgSettings();
        // The folder is one that should not exist, which keeps the appearance independent of files
        // on the machine running the test.
        customMsgSettings().setStartupAppearance(ProgramPaths(QStringLiteral("/nonexistent/")));
    }
    void TearDown() override { customMsgSettings() = CustomMsgSettings(); }
};

// Lists the button texts in index order, with the "&" of the shortcut kept. The cast is unchecked,
// so the dialog passed in must really be a CustomMsgDialog.
QStringList captions(QDialog* dialog)
{
    QStringList result;
    auto* msg = static_cast<CustomMsgDialog*>(dialog);
    for (int i = 0; i < msg->buttonCount(); ++i)
        result << msg->button(i)->text();
    return result;
}

// Delivers the key at once to the widget that has the focus, as a real keyboard would, or to the
// dialog when nothing has it. A key the button does not accept travels on to its parent, which is
// how Escape can reach the dialog. No release event follows.
void press(QDialog* dialog, int key)
{
    QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
}

// Uses EXPECT_NE because gtest's ASSERT macros can't be used in a function that returns a value. A
// wrong name is therefore reported, but null is still returned to the caller.
QPushButton* buttonNamed(QDialog* dialog, const char* name)
{
    auto* b = dialog->findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(b, nullptr) << name;
    return b;
}

// Blocks until the dialog is answered and returns the code of the chosen button, so it has to run
// inside withModal unless no dialog is expected.
int showFlags(int flags)
{
    DialogRequest request;
    request.text = QStringLiteral("Mensagem");
    request.caption = QStringLiteral("Teste");
    request.flags = flags;
    request.silent = true;
    return MontaDialogo(request);
}

// The low four bits of the flags pick the button set: 0x24 gives the buttons of set 4 and 0x35
// those of set 5. For flags 2 the names and results pair up by index, so clicking btnRetry, the
// second, must return 4.
TEST_F(CustomMsgDialogTest, ButtonSetsCaptionsAndResults)
{
    customMsgSettings().CaptionSim = QStringLiteral("&Yes");
    const struct
    {
        int flags;
        QStringList captions;
        std::vector<const char*> names;
        std::vector<int> results;
    } cases[] = {
        {0, {"&OK"}, {"btnOK"}, {1}},
        {1, {"&OK", "&Avbryt"}, {"btnOK", "btnCancel"}, {1, 2}},
        {2,
         {"&Avbryt", QString::fromUtf8("&Nytt forsøk"), "Ignorere"},
         {"btnAbort", "btnRetry", "btnIgnore"},
         {3, 4, 5}},
        {3, {"&Yes", QString::fromUtf8("&Não"), "&Avbryt"}, {"btnYes", "btnNo", "btnCancel"}, {6, 7, 2}},
        {0x24, {"&Yes", QString::fromUtf8("&Não")}, {"btnYes", "btnNo"}, {6, 7}},
        {0x35, {QString::fromUtf8("&Nytt forsøk"), "&Avbryt"}, {"btnRetry", "btnCancel"}, {4, 2}},
    };
    for (const auto& c : cases) {
        // A click ends the dialog, so it is opened anew for each button: the six rows have 1, 2,
        // 3, 3, 2 and 2 buttons, which makes 13 dialogs.
        for (size_t i = 0; i < c.names.size(); ++i) {
            SCOPED_TRACE(testing::Message() << c.flags << " " << c.names[i]);
            const int result = withModal([&] { return showFlags(c.flags); },
                                         [&](QDialog* d) {
                                             EXPECT_EQ(captions(d), c.captions);
                                             buttonNamed(d, c.names[i])->click();
                                         });
            EXPECT_EQ(result, c.results[i]);
        }
    }
    // CaptionOK was left alone and got its default while the dialogs were shown; CaptionSim was
    // set beforehand and must not be overwritten by a default.
    EXPECT_EQ(customMsgSettings().CaptionOK, QStringLiteral("&OK")) << "a default, once taken, stays";
    EXPECT_EQ(customMsgSettings().CaptionSim, QStringLiteral("&Yes"));
}

// Sets 0 to 5 exist. The other values that fit in four bits, 6 to 15, must return 0 without
// opening a dialog.
TEST_F(CustomMsgDialogTest, UnknownButtonSetsShowNothing)
{
    for (int flags = 6; flags <= 15; ++flags)
        EXPECT_EQ(withoutModal([&] { return showFlags(flags); }), 0) << flags;
}

// Return and Enter answer with the focused button, while Escape looks for a cancelling answer: 2
// in sets 1 and 3, and 7 (No) in set 4, which has no cancel button. Adding 0x100 moves the
// starting focus to the second button, so Return on 0x104 gives 7. In the two-button set 1, 0x200
// leaves the focus on btnOK.
TEST_F(CustomMsgDialogTest, EnterAndEscape)
{
    const struct
    {
        int flags;
        const char* focused;
        int key;
        int result;
    } cases[] = {
        {0x24, "btnYes", Qt::Key_Return, 6}, {0x24, "btnYes", Qt::Key_Escape, 7},
        {0x124, "btnNo", Qt::Key_Enter, 7},  {0x23, "btnYes", Qt::Key_Escape, 2},
        {0, "btnOK", Qt::Key_Return, 1},     {0x201, "btnOK", Qt::Key_Escape, 2},
        {0x201, "btnOK", Qt::Key_Return, 1}, {0x104, "btnNo", Qt::Key_Return, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags << " key " << c.key);
        const int result = withModal([&] { return showFlags(c.flags); },
                                     [&](QDialog* d) {
                                         ASSERT_NE(d->focusWidget(), nullptr);
                                         EXPECT_EQ(d->focusWidget()->objectName(), QLatin1String(c.focused));
                                         press(d, c.key);
                                     });
        EXPECT_EQ(result, c.result);
    }
}

// With 0x124 the focus starts on btnNo, and Enter there would return 7. Once the focus is cleared,
// the same key must return 6, so the default flag counts only through the focus.
TEST_F(CustomMsgDialogTest, EnterWithoutAFocusedButtonPressesOkOrYes)
{
    const int result = withModal([] { return showFlags(0x124); },
                                 [](QDialog* d) {
                                     d->focusWidget()->clearFocus();
                                     QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                                     // Sent straight to the dialog, so no button sees the key
                                     // first.
                                     QApplication::sendEvent(d, &enter);
                                 });
    EXPECT_EQ(result, 6);
}

// Neither Escape nor a close request may end a dialog that offers no way to cancel; it has to stay
// visible until a button is clicked. Option results are 10 plus the option's position, so
// btnOpcao3 gives 13. Button set 2 ignores Escape too, and btnIgnore then returns 5.
TEST_F(CustomMsgDialogTest, EscapeDoesNothingInAnOptionDialogOrWithoutCancel)
{
    const int choice = withModal(
        [] {
            return MostraOpcoes(QStringLiteral("Escolha"), QStringLiteral("Confirmação"), {}, {},
                                DialogPosition::MainWindowCenter, QStringLiteral("A|B|C"), {}, false, false,
                                5);
        },
        [](QDialog* d) {
            press(d, Qt::Key_Escape);
            EXPECT_TRUE(d->isVisible());
            d->close(); // the window manager's close
            EXPECT_TRUE(d->isVisible());
            buttonNamed(d, "btnOpcao3")->click();
        });
    EXPECT_EQ(choice, 13);

    const int abort = withModal([] { return showFlags(2); },
                                [](QDialog* d) {
                                    press(d, Qt::Key_Escape);
                                    EXPECT_TRUE(d->isVisible());
                                    buttonNamed(d, "btnIgnore")->click();
                                });
    EXPECT_EQ(abort, 5);
}

// Both lists are shown with the same last argument, 5, yet the focus differs: with four options it
// starts on the first, so Return gives 11, and with three on the second, giving 12.
TEST_F(CustomMsgDialogTest, ChoiceFocusFollowsTheDefaultButton)
{
    const struct
    {
        const char* options;
        const char* focused;
        int enterResult;
    } cases[] = {
        {"Português|Español|English|Cancelar", "btnOpcao1", 11},
        {"Português|Español|English", "btnOpcao2", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const int result = withModal(
            [&] {
                return MostraOpcoes(QStringLiteral("Selecione o idioma"), QStringLiteral("Confirmação"), {},
                                    {}, DialogPosition::MainWindowCenter, QString::fromUtf8(c.options), {},
                                    false, false, 5);
            },
            [&](QDialog* d) {
                EXPECT_EQ(d->focusWidget()->objectName(), QLatin1String(c.focused));
                press(d, Qt::Key_Return);
            });
        EXPECT_EQ(result, c.enterResult);
    }
}

// A list holding just a separator has no usable entry either, so it must return 0 instead of
// opening a dialog without buttons, which could not be answered.
TEST_F(CustomMsgDialogTest, OptionListWithoutOptionsShowsNothing)
{
    for (const char* list : {"", "|"}) {
        const int result = withoutModal([&] {
            return MostraOpcoes(QStringLiteral("x"), QString(), {}, {}, DialogPosition::MainWindowCenter,
                                QString::fromLatin1(list), {}, false, false, 5);
        });
        EXPECT_EQ(result, 0) << list;
    }
}

TEST_F(CustomMsgDialogTest, WindowAppliesTheGeometryAndTheLook)
{
    QPixmap picture(48, 48);
    picture.fill(Qt::red);
    CustomMsgContent content;
    content.text = QStringLiteral("Primeira linha\r\nSegunda");
    content.caption = QStringLiteral("Erro");
    content.image = picture;
    content.buttons = {ButtonKind::OK};
    // The standard button takes its text from the settings, so empty captions are filled before
    // the dialog is built. The option button test supplies its own texts and does without this.
    customMsgSettings().fillEmptyCaptions();
    CustomMsgDialog dialog(content);

    auto* label = dialog.findChild<QLabel*>(QStringLiteral("lblMensagem"));
    auto* image = dialog.findChild<QLabel*>(QStringLiteral("imgImagem"));
    ASSERT_TRUE(label && image);
    // The CR LF pair becomes a single line feed, so the label shows two lines.
    EXPECT_EQ(label->text(), QStringLiteral("Primeira linha\nSegunda"));
    EXPECT_EQ(label->font().pointSize(), 14);
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(image->geometry(), QRect(26, 26, 48, 48));
    // The picture starts at 26 and is 48 wide, so it ends at 74; a gap of 24 puts the text at 98.
    EXPECT_EQ(label->x(), 98);

    DialogGeometryInput input;
    input.imageSize = QSize(48, 48);
    input.message = content.text;
    input.buttonCount = 1;
    input.buttonWidth = 200;
    input.buttonHeight = 40;
    // The expected layout is computed with the label's own font instead of fixed pixel numbers, so
    // the comparison holds whatever font the machine supplies.
    const DialogGeometry expected = layoutDialog(input, DialogFontMetrics(label->font()));
    EXPECT_EQ(label->geometry(), expected.label);
    EXPECT_EQ(dialog.button(0)->geometry(), expected.buttons[0]);
    EXPECT_EQ(dialog.button(0)->font().pointSize(), 12);
    EXPECT_EQ(dialog.size(), expected.client);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "fixed border";

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Erro"));
    // The masked value is zero only if none of the three title bar buttons is requested.
    EXPECT_FALSE(dialog.windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(dialog.palette().color(QPalette::Window), dialog.palette().color(QPalette::Button));
}

// The path has a run of 60 letters without a space, which makes the message long and leaves few
// places to break it. The label must wrap and grow in height, the dialog must stay within the
// screen width, and the button must move below the taller text.
TEST_F(CustomMsgDialogTest, AMessageWiderThanTheScreenWrapsAndStaysOnIt)
{
    CustomMsgContent content;
    content.text = QStringLiteral("The catalogue %1 cannot be opened: it is in use by another program.")
                       .arg(QStringLiteral("/srv/oficina/programas/trevik/versao-atual/") +
                            QString(60, u'x') + QStringLiteral("/Database/catalogo.db"));
    content.caption = QStringLiteral("Erro");
    QPixmap picture(48, 48);
    picture.fill(Qt::red);
    content.image = picture;
    content.buttons = {ButtonKind::OK};
    customMsgSettings().fillEmptyCaptions();
    CustomMsgDialog dialog(content);
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("lblMensagem"));
    ASSERT_TRUE(label);
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    // 98 is where the text starts beside a 48 pixel picture, so the sum is the right edge the text
    // would reach on one line. On a screen wide enough for that, the test stops here, as the later
    // checks would prove nothing.
    ASSERT_GT(DialogFontMetrics(label->font()).messageSize(content.text).width() + 98, screen)
        << "the text must not fit in one line for this test";
    EXPECT_TRUE(label->wordWrap());
    EXPECT_LE(dialog.width(), screen);
    EXPECT_GT(label->height(), QFontMetrics(label->font()).height()) << "more than one line";
    EXPECT_LE(label->geometry().right(), dialog.width());
    EXPECT_GT(dialog.button(0)->y(), label->geometry().bottom());
}

// Centred on a main window smaller than the screen and at its edge, a wide dialog ran off the screen.
TEST_F(CustomMsgDialogTest, ADialogCentredOnASmallWindowStaysOnTheScreen)
{
    // The window sits in the screen's top left corner, where plain centring fails: a dialog 600
    // wide centred on a window 160 wide would start at 80 - 300, or 220 pixels left of the edge.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.setGeometry(QRect(available.topLeft(), QSize(160, 120)));
    window.show();
    setDialogMainWindow(&window);
    DialogRequest request;
    request.text = QString(60, u'x');
    request.caption = QStringLiteral("Erro");
    request.flags = 0;
    request.silent = true;
    request.position = DialogPosition::MainWindowCenter;
    withModal([&] { return MontaDialogo(request); },
              [&](QDialog* d) {
                  EXPECT_GT(d->width(), window.width()) << "wider than the window for this test";
                  EXPECT_TRUE(available.contains(d->frameGeometry())) << d->frameGeometry().x();
                  d->findChild<QPushButton*>()->click();
              });
    // The window is local to this test, so it is withdrawn as the main window before it is
    // destroyed.
    setDialogMainWindow(nullptr);
}

// Images are matched to options by position and may be fewer: one image for two options leaves the
// second button without an icon. A long caption lowers that button's font from 12 to 10 points and
// leaves the other button's alone.
TEST_F(CustomMsgDialogTest, OptionButtonsTakeImagesAndShrinkLongCaptions)
{
    QPixmap flag(24, 16);
    flag.fill(Qt::green);
    CustomMsgContent content;
    content.text = QStringLiteral("Escolha");
    content.options = {QStringLiteral("A"), QStringLiteral("Uma opção com um texto muito comprido")};
    content.optionImages = {flag};
    CustomMsgDialog dialog(content);
    ASSERT_EQ(dialog.buttonCount(), 2);
    EXPECT_FALSE(dialog.button(0)->icon().isNull());
    EXPECT_TRUE(dialog.button(1)->icon().isNull());
    EXPECT_EQ(dialog.button(0)->font().pointSize(), 12);
    EXPECT_EQ(dialog.button(1)->font().pointSize(), 10);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("imgImagem")), nullptr);
}

// The "¤" in a message stands for a line break, and the spaces around it go away, so "Falha ¤ ao
// ler" shows as two lines without stray blanks.
TEST_F(CustomMsgDialogTest, MessageUsesThePictureAndWaitsAfterwards)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("erro_48.bmp"));
    QImage picture(48, 48, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(file));

    QElapsedTimer elapsed;
    const int result = withModal(
        [&] {
            return MostraMensagem(QString::fromUtf8("Falha ¤ ao ler"), QStringLiteral("Erro"), true, file, 0);
        },
        [&](QDialog* d) {
            auto* image = d->findChild<QLabel*>(QStringLiteral("imgImagem"));
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->pixmap().size(), QSize(48, 48));
            EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("lblMensagem"))->text(),
                      QStringLiteral("Falha\nao ler"));
            // Started just before the click, so the 200 ms checked below lie between the answer
            // and the return of the call, and the time taken to open the dialog does not count.
            elapsed.start();
            buttonNamed(d, "btnOK")->click();
        });
    EXPECT_EQ(result, 1);
    EXPECT_GE(elapsed.elapsed(), 200);
}

// A picture that can't be loaded must not cost the user the message: no image label is created,
// the text moves left from 98 to 18, and OK still returns 1.
TEST_F(CustomMsgDialogTest, MissingPictureStillShowsTheMessage)
{
    const int result = withModal(
        [] {
            return MostraMensagem(QStringLiteral("Sem figura"), QStringLiteral("Erro"), true,
                                  QStringLiteral("/nonexistent/glyph/erro_48.bmp"), 0);
        },
        [](QDialog* d) {
            EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("imgImagem")), nullptr);
            EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("lblMensagem"))->x(), 18);
            buttonNamed(d, "btnOK")->click();
        });
    EXPECT_EQ(result, 1);
}

TEST_F(CustomMsgDialogTest, IconFlagsShowASystemIcon)
{
    const int result = withModal([] { return showFlags(0x24); },
                                 [](QDialog* d) {
                                     auto* image = d->findChild<QLabel*>(QStringLiteral("imgImagem"));
                                     ASSERT_NE(image, nullptr);
                                     // The system icon is 32 pixels square and starts at 18,
                                     // unlike the 48 pixel picture, which starts at 26.
                                     EXPECT_EQ(image->geometry(), QRect(18, 18, 32, 32));
                                     buttonNamed(d, "btnNo")->click();
                                 });
    EXPECT_EQ(result, 7);
}

TEST_F(CustomMsgDialogTest, EmptyCaptionTakesTheActiveWindowsTitle)
{
    QWidget owner;
    owner.setWindowTitle(QStringLiteral("Selecionador"));
    owner.show();
    owner.activateWindow();
    // activateWindow() is only a request to the window system, so the active window is also set
    // directly; the empty caption is filled from it when the call is made.
    QApplication::setActiveWindow(&owner);
    const int result = withModal([] { return MostraMensagem(QStringLiteral("Olá"), QString(), true, {}, 0); },
                                 [](QDialog* d) {
                                     EXPECT_EQ(d->windowTitle(), QStringLiteral("Selecionador"));
                                     buttonNamed(d, "btnOK")->click();
                                 });
    EXPECT_EQ(result, 1);
}

} // namespace
} // namespace trevik
