/*
 * Checks that the captions fit their buttons in the running main window. The window is resized,
 * the language is switched or names are chosen, and each button's face() then tells how its
 * caption was broken into lines and where text and icon lie.
 */
#include "support/MainWindowFixture.h"
#include "ui/widgets/CaptionButton.h"

#include <QFontMetrics>

namespace trevik::test {
namespace {

// Every caption in every language fits its button whole, at the window sizes the shop's screens have.
TEST_F(MainWindowTest, EveryCaptionFitsItsButtonInEveryLanguage)
{
    ASSERT_TRUE(start());
    const QList<CaptionButton*> buttons = window->findChildren<CaptionButton*>();
    // Also keeps the test from passing without checking anything, since the loops would run zero
    // times if no button were found.
    ASSERT_EQ(buttons.size(), 15);
    for (const QSize size : {QSize(1024, 768), QSize(600, 1024), QSize(1920, 1080), QSize(1280, 800)}) {
        window->resize(size);
        // A resize need not be complete when the call returns, so the faces are read only after
        // the new width has arrived.
        waitForWidth(size.width());
        for (const char* language : {"PT", "EN", "ES"}) {
            silDispatcher().setLanguage(language);
            for (CaptionButton* button : buttons) {
                SCOPED_TRACE(QStringLiteral("%1x%2 %3 %4 \"%5\"")
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(language, button->objectName(), button->text())
                                 .toStdString());
                const ButtonFace face = button->face();
                EXPECT_TRUE(face.caption.fits);
                // The lines joined by blanks must give back the whole text; a shortened caption
                // would differ.
                EXPECT_EQ(face.caption.lines.join(' '), button->text().simplified()) << "nothing elided";
                EXPECT_LE(face.caption.lines.size(), 2);
                EXPECT_TRUE(QRect(QPoint(0, 0), button->size()).contains(face.text));
                EXPECT_FALSE(face.text.intersects(face.icon));
                const QFontMetrics metrics(button->captionFont());
                for (const QString& line : face.caption.lines)
                    EXPECT_LE(metrics.horizontalAdvance(line), face.text.width()) << line.toStdString();
                // All lines together must fit in height: two lines need twice the font's height.
                EXPECT_LE(metrics.height() * face.caption.lines.size(), face.text.height());
            }
        }
    }
}

// The navigator's buttons carry the chosen names, the longest captions the window shows.
TEST_F(MainWindowTest, ChosenNamesFitTheNavigatorButtons)
{
    ASSERT_TRUE(start());
    // The order follows the levels, since each choice opens up the next list; entry 3 is the
    // longer of the two system names.
    choose("smbMontadora", 2);
    choose("smbModelo", 2);
    choose("smbSistema", 3);
    for (const QSize size : {QSize(1024, 768), QSize(600, 1024)}) {
        window->resize(size);
        waitForWidth(size.width());
        auto* button = control<CaptionButton>("smbSistema");
        EXPECT_TRUE(button->face().caption.fits) << size.width();
        EXPECT_EQ(button->face().caption.lines.join(' '), QString::fromUtf8("INJEÇÃO MPFI (1997 ->)"));
    }
}

} // namespace
} // namespace trevik::test
