#pragma once

#include <QRect>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace trevik {

// The print preview every report opens: on the whole available area of the owner's screen with the whole
// page in view, Qt's own texts in the interface language, and a first tool "PDF" that asks for a file in
// the user's documents folder (the file dialog's own settings go beside the program's, nowhere else).
class PrintPreview
{
public:
    using Paint = std::function<void(QPrinter* printer)>;
    using SavePdf = std::function<void(const QString& fileName)>;

    // Returns when the user closes the preview. paint lays the pages out on the printer it is given.
    static void run(QWidget* owner, const QString& objectName, QPrinter& printer, const Paint& paint,
                    const SavePdf& savePdf);

    // The preview's place: the whole available area of the owner's screen.
    static QRect geometry(const QWidget* owner);
};

} // namespace trevik
