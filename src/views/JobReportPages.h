#pragma once

class QPagedPaintDevice;

namespace trevik {

struct JobReport;
class TranslationTable;

// Lays a job report out on A4 portrait pages (15 mm margins) and draws them on device (a printer, a PDF
// writer) as real text, each page with "page n of N" at its foot. The text flows from page to page; the
// heading of the fault table is repeated at the top of each page it continues on.
class JobReportPages
{
public:
    static constexpr double kMarginMm = 15.0;

    // The number of pages drawn; 0 when the device cannot be painted on.
    static int print(const JobReport& report, const TranslationTable& table, QPagedPaintDevice& device);
};

} // namespace trevik
