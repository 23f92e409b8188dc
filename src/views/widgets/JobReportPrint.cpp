#include "views/widgets/JobReportPrint.h"

#include "ui/GeneralErrorReport.h"
#include "ui/TraduzChave.h"
#include "ui/TranslationTable.h"
#include "views/JobReport.h"
#include "views/JobReportPages.h"
#include "views/widgets/PrintPreview.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QPrinter>

namespace trevik {

namespace {
const QString kTable = QStringLiteral("JobReport");
}

void JobReportPrint::preview(QWidget* owner, const JobReport& report, UserPrompts& prompts)
{
    const TranslationTable table(kTable);
    QPrinter printer(QPrinter::HighResolution);
    PrintPreview::run(
        owner, QStringLiteral("frmJobReportPreview"), printer,
        [&](QPrinter* p) { JobReportPages::print(report, table, *p); },
        [&](const QString& file) {
            if (!savePdf(report, file))
                reportError(prompts, TraduzChave(table, QStringLiteral("strPdfNaoGravado"))
                                         .arg(QDir::toNativeSeparators(file)));
        });
}

bool JobReportPrint::savePdf(const JobReport& report, const QString& fileName)
{
    const TranslationTable table(kTable);
    int pages = 0;
    {
        QPdfWriter pdf(fileName);
        pdf.setCreator(QStringLiteral("Trevik"));
        pdf.setResolution(300);
        pages = JobReportPages::print(report, table, pdf);
    }
    return pages > 0 && QFile(fileName).size() > 0;
}

} // namespace trevik
