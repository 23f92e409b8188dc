#pragma once

#include "app/InformationRecords.h"
#include "selection/widgets/ScreenContext.h"
#include "ui/TranslationTable.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTextEdit;

namespace trevik {

class MovieView;

// The diagram-and-description view laid over the list: a fault's or a verification's drawing (with its
// zoom bar) beside or above its text, and the signals, video, back and full-view buttons. Each showing
// rebuilds the content from the record Detalhar stored.
class TfrmEsquemaDesc : public QWidget
{
    Q_OBJECT
public:
    TfrmEsquemaDesc(const ScreenContext& context, QWidget* parent);

    // Mode and record, as Detalhar sets them before the view shows.
    TTipoInfo FTipoInfo = TTipoInfo::Falhas;
    TFalha _Falha;
    TVerificacao _Verificacao;

    MovieView* imagem() const { return swfImagem; }

    void smbZoomMaisClick();
    void smbZoomMenosClick();
    void smbCentralizaClick();
    void smbSinaisClick();
    void smbVideosClick();
    void smbVoltarClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void loadDrawing(const QString& path);
    void layOut();
    // The fault's code and title, cut to the width with the whole of it as a tooltip.
    void writeHeading();

    ScreenContext m_context;
    TVerificacao vVerificacaoInfo;

    QLabel* lblFalha;
    QWidget* pnlEsquema;
    MovieView* swfImagem;
    QWidget* pnlControles;
    QPushButton* smbZoomMais;
    QPushButton* smbZoomMenos;
    QPushButton* smbCentraliza;
    QWidget* pnlDescricao;
    QTextEdit* redDetalhes;
    QWidget* pnlBotoes;
    QPushButton* smbSinais;
    QPushButton* smbVideos;
    QPushButton* smbVoltar;
    QPushButton* smbZoom100;
    TranslationTable silTradutor{QStringLiteral("TfrmEsquemaDesc")};
};

} // namespace trevik
