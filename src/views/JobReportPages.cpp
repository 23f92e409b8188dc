#include "views/JobReportPages.h"

#include "ui/TraduzChave.h"
#include "ui/TranslationTable.h"
#include "views/JobReport.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>
#include <cmath>

namespace trevik {

int JobReportPages::print(const JobReport& report, const TranslationTable& table, QPagedPaintDevice& device)
{
    const double m = kMarginMm;
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(m, m, m, m),
                                     QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    // The painter starts at the margins; its units are the device's dots over the area inside them.
    const QRectF body(0, 0, device.width(), device.height());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    // Ligatures would put "ﬁ" in the file's text, and a search for "fi" would miss it.
    font.setStyleStrategy(QFont::PreferNoShaping);
    const double footerHeight = QFontMetricsF(font, &device).height() * 2;

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setDefaultFont(font);
    QTextOption wrap = document.defaultTextOption();
    // A word longer than the line (a long code, a pasted address) breaks instead of running off the page.
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(wrap);
    document.setDocumentMargin(0);
    document.setHtml(report.html(table));
    const QSizeF page(body.width(), body.height() - footerHeight);
    document.setPageSize(page);
    const int pages = std::max(1, document.pageCount());

    const QString footer = TraduzChave(table, QStringLiteral("strPagina"));
    painter.setFont(font);
    for (int n = 0; n < pages; ++n) {
        if (n > 0)
            device.newPage();
        painter.save();
        painter.translate(0, -n * page.height());
        document.drawContents(&painter, QRectF(QPointF(0, n * page.height()), page));
        painter.restore();
        painter.drawText(QRectF(0, body.height() - footerHeight, body.width(), footerHeight),
                         Qt::AlignRight | Qt::AlignBottom, footer.arg(n + 1).arg(pages));
    }
    painter.end();
    return pages;
}

} // namespace trevik
