#pragma once

#include <QRectF>
#include <QSizeF>

namespace trevik {

// The screen print's report page, in millimetres: A4 landscape with 10 mm margins and one picture
// frame placed 2.1 mm from the left and 1.9 mm from the top of the detail band, which starts at the
// margins. The screen copy is stretched into the frame.
struct ScreenPrintPage
{
    static constexpr QSizeF pageSize{297.0, 210.0};
    static constexpr double margin = 10.0;
    static constexpr QRectF frame{margin + 2.1, margin + 1.9, 273.3, 184.7};
};

} // namespace trevik
