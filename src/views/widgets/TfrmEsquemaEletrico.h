#pragma once

#include "app/InformationRecords.h"
#include "selection/widgets/ScreenContext.h"
#include "ui/TranslationTable.h"
#include "views/WiringPages.h"

#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;
class QShortcut;

namespace trevik {

class MovieView;
class TfrmRpt;

// The wiring diagram view: one movie page at a time, paging, zoom, the full view and the screen print. A
// zoomed page is panned (mouse, wheel, arrow keys) and brought back whole by its button or the Home key.
class TfrmEsquemaEletrico : public QWidget
{
    Q_OBJECT
public:
    TfrmEsquemaEletrico(const ScreenContext& context, QWidget* parent = nullptr);
    ~TfrmEsquemaEletrico() override;

    void CarregaEsquemas(const TArrayStr& _Lista);
    void LerSwf(int _Ind);
    int currentPage() const { return vIndAtual; }

    // The report of the print: the whole screen as it is now, ready for its preview or a PDF.
    std::unique_ptr<TfrmRpt> preparePrint();

    MovieView* swfEsqEletrico() const { return m_movie; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void layOutButtons();
    void run(const QList<MovieCommand>& commands);
    void showPageNumber();

    ScreenContext m_context;
    TranslationTable silTradutor{QStringLiteral("TfrmEsquemaEletrico")};
    TArrayStr vListaEsquemas;
    int vIndAtual = 0;
    QWidget* pnlBotoes;
    QPushButton* smbAnterior;
    QPushButton* smbProximo;
    QPushButton* smbZoomMais;
    QPushButton* smbZoomMenos;
    QPushButton* smbZoom100;
    QPushButton* smbImprime;
    QPushButton* smbWholePage;
    QLabel* lblPage;
    MovieView* m_movie;
    QList<QShortcut*> m_zoomedKeys; // on only while the page is zoomed: otherwise the keys do what they did
};

} // namespace trevik
