#pragma once

#include "app/InformationRecords.h"
#include "selection/widgets/ScreenContext.h"
#include "ui/TranslationTable.h"
#include "views/ListFilter.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;
class QTextEdit;

namespace trevik {

class LazyMovieArea;
class PageTabs;

// The component view: the system's components in a grid, the selected one's description and photo
// beside it, its video and its detail page. Typing with the grid focused filters the rows by name.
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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void smbVideosClick();
    void smbDetalhesClick();
    void layOut();
    void translateGrid();
    void applyFilter();
    // What was typed, after the word "filter" in the current language.
    void writeFilterLine();
    int group() const;

    ScreenContext m_context;
    TranslationTable silTradutor{QStringLiteral("TfrmComponentes")};
    TListaComponentes FListaDeComponentes;
    int vLinhaSelecionada = 0;
    ListFilter m_filter;
    QWidget* pnlLista;
    QTableWidget* stgLista;
    QLabel* lblFiltro;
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
