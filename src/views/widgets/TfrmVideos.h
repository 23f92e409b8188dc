#pragma once

#include "ui/TranslationTable.h"

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace trevik {

class MovieView;

// The video view: a video movie with its text under it, shown modally until "Sair".
class TfrmVideos : public QDialog
{
    Q_OBJECT
public:
    // The result of closing with "Sair" (the cancel result).
    static constexpr int mrCancel = 2;

    explicit TfrmVideos(QWidget* owner);

    // _Video: full path of the video movie; _Texto: the text shown under it.
    int ShowModal(const QString& _Video, const QString& _Texto);
    // Everything ShowModal does before it waits: loads the video and keeps the text.
    void Prepare(const QString& _Video, const QString& _Texto);

    MovieView* video() const { return m_video; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_videoArea;
    MovieView* m_video;
    QTextEdit* m_textArea;
    QPushButton* m_close;
    QString m_text;
    TranslationTable silTradutor{QStringLiteral("TfrmVideos")};
};

} // namespace trevik
