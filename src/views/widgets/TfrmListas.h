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

class JobMarking;
class JobMarks;

// The list view of the main area: faults, symptoms, verifications or ECU terminals of the selected
// system in a grid, a description area for symptoms, and a bar with the detail button and the
// full-view toggle. Typing with the grid focused filters the rows.
class TfrmListas : public QWidget
{
    Q_OBJECT
public:
    TfrmListas(const ScreenContext& context, QWidget* parent);

    void PreparaFalhas(const TListaFalhas& _Falhas);
    // The same faults read again in another language: the fault that was selected stays selected and an
    // open fault detail shows its new texts.
    void rewriteFaults(const TListaFalhas& falhas);
    // Selects the fault of those codes in a fault list; false when the list holds none.
    bool selectFault(int cod, const QString& codPC);
    void PreparaSintomas(const TListaSintomas& _Sintomas);
    void PreparaVerificacoes(const TListaVerificacoes& _Verificacoes);
    void PreparaTerminais(const TListaTerminais& _Terminais);
    // Applies the selection of grid row `row` (1-based: row 1 shows element 0).
    void SelecionaLinha(int row);

    TTipoInfo TipoLista() const { return FTipoLista; }
    const TListaFalhas& ListaDeFalhas() const { return FListaDeFalhas; }
    const TListaSintomas& ListaDeSintomas() const { return FListaDeSintomas; }
    const TListaVerificacoes& ListaVerificacoes() const { return FListaVerificacoes; }
    const TListaTerminais& ListaDeTerminais() const { return FListaTerminais; }
    // 0 while no element is selected.
    int linhaSelecionada() const { return vLinhaSelecionada; }

    void smbDetalharClick();
    void smbZoom100Click();

    // Rows of faults, symptoms and verifications get a box that marks them for the job report, kept in
    // marks, and the button bar the report's button.
    void enableJobReport(JobMarks& marks);
    JobMarking* jobMarking() const { return m_marking; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showRows(TTipoInfo kind, const QStringList& headingKeys, const QList<QStringList>& rows,
                  bool withDescription, bool withButtons);
    int elementCount() const;
    void applyFilter();
    // The headings (and the filter line) in the current language.
    void writeHeadings();
    void layOut();
    QString translate(const char* key) const;

    ScreenContext m_context;
    TTipoInfo FTipoLista = TTipoInfo::Falhas;
    TListaFalhas FListaDeFalhas;
    TListaSintomas FListaDeSintomas;
    TListaVerificacoes FListaVerificacoes;
    TListaTerminais FListaTerminais;
    int vLinhaSelecionada = 0;
    ListFilter m_filter;
    QStringList m_headingKeys;
    JobMarking* m_marking = nullptr;

    QWidget* pnlFundo;
    QTableWidget* stgListas;
    QTextEdit* redDescricao;
    QLabel* lblFiltro;
    QWidget* pnlBotoes;
    QPushButton* smbDetalhar;
    QPushButton* smbZoom100;
    TranslationTable silTradutor{QStringLiteral("TfrmListas")};
};

} // namespace trevik
