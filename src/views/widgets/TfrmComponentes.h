#pragma once

#include "app/InformationRecords.h"
#include "selection/widgets/ScreenContext.h"
#include "ui/TranslationTable.h"

#include <QWidget>

class QPushButton;
class QTableWidget;
class QTextEdit;

namespace trevik {

class LazyMovieArea;
class PageTabs;

// The component view: the system's components in a grid, the selected one's description and photo
// beside it, its video and its detail page.
class TfrmComponentes : public QWidget
{
    Q_OBJECT
public:
    TfrmComponentes(const ScreenContext& context, QWidget* parent = nullptr);

    void Show(const TListaComponentes& _Componentes);
    void SelecionaLinha(int row);

    int linhaSelecionada() const { return vLinhaSelecionada; }
    const TListaComponentes& componentes() const { return FListaDeComponentes; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void smbVideosClick();
    void smbDetalhesClick();
    void layOut();
    void translateGrid();
    int group() const;

    ScreenContext m_context;
    TranslationTable silTradutor{QStringLiteral("TfrmComponentes")};
    TListaComponentes FListaDeComponentes;
    int vLinhaSelecionada = 0;
    QWidget* pnlLista;
    QTableWidget* stgLista;
    QWidget* pnlFD;
    PageTabs* m_tabs;
    QTextEdit* redDescricao;
    LazyMovieArea* swfImagem;
    QWidget* pnlBotoes;
    QPushButton* smbVideos;
    QPushButton* smbDetalhes;
    QPushButton* smbZoom100;
};

} // namespace trevik
