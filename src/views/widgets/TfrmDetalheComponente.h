#pragma once

#include "app/InformationRecords.h"
#include "selection/widgets/ScreenContext.h"
#include "ui/TranslationTable.h"

#include <QWidget>

class QPushButton;
class QTextEdit;

namespace trevik {

class LazyMovieArea;
class MovieView;
class PageTabs;

// The component detail view, laid over the component view: the check picture, the component's signal
// trace and the check text.
class TfrmDetalheComponente : public QWidget
{
    Q_OBJECT
public:
    TfrmDetalheComponente(const ScreenContext& context, QWidget* parent = nullptr);

    // The main window's Detalhar for a component: the detail view (made on first use, reused after)
    // placed exactly over the view whose geometry is given, showing a copy of the component.
    static TfrmDetalheComponente* Detalhar(const ScreenContext& context, const TComponente& _Componente,
                                           const QRect& view);

    void Show(const TComponente& _Componente);

    MovieView* foto() const { return swfFoto; }
    LazyMovieArea* signalArea() const { return swfSinal; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();

    ScreenContext m_context;
    TranslationTable silTradutor{QStringLiteral("TfrmDetalheComponente")};
    TComponente m_component;
    QWidget* pnlFoto;
    PageTabs* tapImagens;
    MovieView* swfFoto;
    LazyMovieArea* swfSinal;
    QWidget* pnlDesc;
    QTextEdit* redDescricao;
    QWidget* pnlBotoes;
    QPushButton* smbVoltar;
    QPushButton* smbZoom100;
};

} // namespace trevik
