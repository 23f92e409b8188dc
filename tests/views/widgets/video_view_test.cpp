/*
 * Checks the fixed layout of the video window down to the pixel, with a video file that does not
 * exist, and the result it returns when closed by its button. The missing file must not disturb
 * the text or the layout.
 */
#include "MediaWidgetTestSupport.h"

#include "views/widgets/TfrmVideos.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace trevik;

namespace {

TEST(VideoViewTest, LaysOutTheVideoAndItsTextAlsoWhenTheVideoIsMissing)
{
    test::ensureMediaApplication();
    QTemporaryDir media;
    MovieView::setMediaFolder(media.path());
    TfrmVideos view(nullptr);
    // The "¤" in the text stands for a line break, as the two lines read back below show.
    view.Prepare(media.filePath("missing.swf"), QStringLiteral("Primeira linha¤Segunda"));
    view.show();

    EXPECT_EQ(view.size(), QSize(332, 580));
    EXPECT_TRUE(view.windowFlags() & Qt::FramelessWindowHint);
    auto* area = view.findChild<QWidget*>("pnlVideo");
    auto* text = view.findChild<QTextEdit*>("redDescricao");
    auto* sair = view.findChild<QPushButton*>("smbClose");
    ASSERT_TRUE(area && text && sair);
    EXPECT_EQ(area->height(), 275);
    EXPECT_EQ(view.video()->geometry(), QRect(0, 0, 320, 275));
    EXPECT_EQ(text->toPlainText(), "Primeira linha\nSegunda");
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->font().pixelSize(), 13);
    EXPECT_TRUE(text->font().bold());
    EXPECT_EQ(sair->text(), QStringLiteral("Sair"));
    EXPECT_EQ(sair->size(), QSize(125, 60));
    EXPECT_EQ(sair->mapTo(&view, QPoint(0, 0)).x(), 0);
    // The button's lower edge ends 8 pixels above the bottom of the 580-pixel window, so its top
    // is at 580 - 8 - 60 = 512.
    EXPECT_EQ(sair->mapTo(&view, QPoint(0, sair->height())).y(), 580 - 8);
    // Below the video, above the button bar, 5 pixels of grey frame on each side.
    EXPECT_EQ(text->mapTo(&view, QPoint(0, 0)), QPoint(5, 5 + 275));
    // The window's 332 pixels less 5 of frame on each side.
    EXPECT_EQ(text->width(), 322);
    EXPECT_TRUE(view.video()->currentFile().isEmpty());
}

TEST(VideoViewTest, SairClosesWithTheCancelResult)
{
    test::ensureMediaApplication();
    TfrmVideos view(nullptr);
    // ShowModal() blocks until the window closes, so the click is queued beforehand and runs in
    // its event loop. With the view as context, the timer is dropped if the view is destroyed
    // first.
    QTimer::singleShot(0, &view, [&] {
        test::waitUntil([&] { return view.isVisible(); });
        view.findChild<QPushButton*>("smbClose")->click();
    });
    EXPECT_EQ(view.ShowModal("/nowhere/video.swf", "texto"), TfrmVideos::mrCancel);
    EXPECT_FALSE(view.isVisible());
}

} // namespace
