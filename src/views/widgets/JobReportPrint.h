#pragma once

#include <QString>

class QWidget;

namespace trevik {

struct JobReport;
class UserPrompts;

// A job report on paper or in a PDF file, through the shared print preview.
class JobReportPrint
{
public:
    // Opens the preview and returns when the user closes it; a PDF that cannot be written is reported.
    static void preview(QWidget* owner, const JobReport& report, UserPrompts& prompts);
    // Writes the report to a PDF file; false when the file cannot be written.
    static bool savePdf(const JobReport& report, const QString& fileName);
};

} // namespace trevik
