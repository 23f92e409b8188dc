#include "views/widgets/JobReportPrint.h"

#include "ui/GeneralErrorReport.h"
#include "ui/TraduzChave.h"
#include "ui/TranslationTable.h"
#include "views/JobReport.h"
#include "views/JobReportPages.h"
#include "views/widgets/PrintPreview.h"

#include <QDir>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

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
    // Written beside the file and put in its place whole: a full disk keeps an older report as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    int pages = 0;
    {
        QPdfWriter pdf(&file);
        pdf.setCreator(QStringLiteral("Trevik"));
        pdf.setResolution(300);
        pages = JobReportPages::print(report, table, pdf);
    }
    if (pages == 0) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace trevik
