#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>

class QPrinter;
class QPrintPreviewDialog;

namespace trevik {

// The screen print report: one page with the picture stretched into its frame, previewed before
// the user prints it or saves it as PDF.
class TfrmRpt : public QObject
{
    Q_OBJECT
public:
    explicit TfrmRpt(QWidget* owner);

    void setPicture(const QImage& picture) { m_picture = picture; }
    const QImage& picture() const { return m_picture; }

    // Opens the preview (maximised, the page fitted) and returns when the user closes it.
    void Preview();
    // Writes the page to a PDF file; false when the file cannot be written.
    bool SavePdf(const QString& fileName);
    // Lays the page out on printer (A4 landscape, 10 mm margins) and draws it.
    void Print(QPrinter* printer);

    // The preview's place: the whole available area of the owner's screen.
    static QRect previewGeometry(const QWidget* owner);

private:
    void offerPdf(QPrintPreviewDialog* preview);

    QWidget* m_owner;
    QImage m_picture;
};

} // namespace trevik
