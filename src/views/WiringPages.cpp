/*
 * Reads the page list of a wiring diagram group and works out what its view needs: zoom commands,
 * paging states and button rectangles. Only the page list touches the catalogue and the disk; the
 * other functions compute their result from their arguments alone.
 */
#include "views/WiringPages.h"

#include "catalogue/TvBdDezo.h"
#include "views/MediaPaths.h"
#include "views/MovieKeyCommands.h"

#include <algorithm>

namespace trevik {

const QString WiringSql::EsquemaEletrico = QStringLiteral(
    "SELECT ARQUIVO_ESQ_ELETRICO FROM ESQUEMA_ELETRICO WHERE CODIGO_GRUPO = ? ORDER BY ARQUIVO_ESQ_ELETRICO");

TArrayStr readWiringPages(TvBdDezo& db, int wiringGroup, const QString& programFolder,
                          const QString& mediaFolder)
{
    db.ExecutaSql(&db.ibqAux, WiringSql::EsquemaEletrico, {wiringGroup});
    TArrayStr pages;
    pages.reserve(db.ibqAux.RecordCount());
    // Every page lies in the group's folder: its path is built once and the folder listed once.
    const QString folder = MediaGroupFolder(MediaFolder::EsquemaEletrico, wiringGroup);
    // Null when the folder is not under mediaFolder; each file is then resolved singly below.
    const std::shared_ptr<const CatalogueFolderListing> listing = mediaFolderListing(mediaFolder, programFolder + folder);
    forEachRow(db.ibqAux, [&](const QuerySlot& row) {
        // The page's path is written at once; the file name is read in place from its end.
        QString page = folder;
        row.FieldByName(QStringLiteral("ARQUIVO_ESQ_ELETRICO")).appendTo(page);
        // This shares page's buffer without copying, so it is taken after the append and page must
        // not change while file is in use.
        const QString file = QString::fromRawData(page.constData() + folder.size(), page.size() - folder.size());
        // A missing file still adds an empty entry, so page indexes keep matching the catalogue
        // rows.
        const bool exists = !file.isEmpty() && (listing ? listing->holdsFile(file)
                                                        : resolveMediaFile(mediaFolder, programFolder + page).has_value());
        pages.append(exists ? page : QString());
    });
    return pages;
}

QList<MovieCommand> wiringZoomIn()
{
    return {{MovieCommand::RelativeZoom, 80}, {MovieCommand::Key, movie_keys::kZoomIn}};
}

QList<MovieCommand> wiringZoomOut()
{
    return {{MovieCommand::Key, movie_keys::kZoomOut}, {MovieCommand::RelativeZoom, 180}};
}

// The index counts from 0. With three pages the results are {false, true}, {true, true} and {true,
// false}; a single page fails the second test and reaches the last line, which gives both false.
PagingButtons pagingButtons(int index, int count)
{
    if (count == 0)
        return {};
    if (count == index + 1 && count > 1)
        return {true, false};
    if (index != 0)
        return {true, true};
    return {false, count >= 2};
}

WiringButtonLayout wiringButtonLayout(const QSize& view)
{
    WiringButtonLayout layout;
    constexpr int kSlots = 7;
    constexpr int kHeight = 52;
    QList<QRect>& slots = layout.buttons;
    if (view.width() < view.height()) {
        constexpr int kWidth = 70, kGap = 5, kRowHeight = 60;
        layout.bottomBar = true;
        // Buttons advance by step + kGap, so one row needs a width of at least 495: (495 - 40) / 7
        // + 5 = 70. At 600 the step is 80 and the buttons start at 5, 90, 175 and so on.
        const int step = (view.width() - 40) / 7;
        if (step + kGap >= kWidth) {
            layout.barExtent = kRowHeight;
            int left = kGap;
            for (int i = 0; i < kSlots; ++i, left += step + kGap)
                slots.append(QRect(left, 0, kWidth, kHeight));
        } else {
            // Too narrow for one row without overlapping: as many rows as it takes.
            const int perRow = std::max(1, (view.width() - kGap) / (kWidth + kGap));
            // The division rounds up before the multiplication. A width of 400 fits five per row,
            // so seven slots take two rows and the bar is 120 high. The minimum of 1 above
            // prevents a division by zero.
            layout.barExtent = (kSlots + perRow - 1) / perRow * kRowHeight;
            for (int i = 0; i < kSlots; ++i)
                slots.append(
                    QRect(kGap + i % perRow * (kWidth + kGap), i / perRow * kRowHeight, kWidth, kHeight));
        }
    } else {
        constexpr int kWidth = 60, kGap = 4, kColumnWidth = kWidth + 2;
        // Same scheme turned on its side, for square views too: one column needs a height of at
        // least 368.
        const int step = (view.height() - 32) / 7;
        if (step + kGap >= kHeight) {
            layout.barExtent = kColumnWidth;
            int top = 0;
            for (int i = 0; i < kSlots; ++i, top += step + kGap)
                slots.append(QRect(0, top, kWidth, kHeight));
        } else {
            // Too low for one column without overlapping: as many columns as it takes.
            const int perColumn = std::max(1, (view.height() + kGap) / (kHeight + kGap));
            // A height of 300 fits (300 + 4) / 56 = 5 per column, the added gap standing for the
            // one the last button does not need. Two columns make the bar 124 wide.
            layout.barExtent = (kSlots + perColumn - 1) / perColumn * kColumnWidth;
            for (int i = 0; i < kSlots; ++i)
                slots.append(
                    QRect(i / perColumn * kColumnWidth, i % perColumn * (kHeight + kGap), kWidth, kHeight));
        }
    }
    // slots refers to layout.buttons, so taking the seventh rectangle out leaves the six there.
    layout.wholePage = slots.takeLast();
    return layout;
}

} // namespace trevik
