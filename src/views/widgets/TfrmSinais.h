#pragma once

#include "app/InformationRecords.h"
#include "ui/TranslationTable.h"

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace trevik {

class MovieView;

enum class TTipoSinal { Lista, Sinal };

// The signal view: a trace with its explanation. List mode pages through a verification's signals
// (traces from folder 00005); single mode shows one terminal's signal (folder 00007). Both folders are
// keyed by the system's terminal-signal group.
class TfrmSinais : public QDialog
{
    Q_OBJECT
public:
    static constexpr int mrCancel = 2;

    TfrmSinais(int signalGroup, const QString& programFolder, QWidget* owner);

    int ShowModal(const TListaSinais& _ListaSinais);
    int ShowModal(const TSinal& _Sinal);
    // What each ShowModal does before it shows the view.
    void prepareList(const TListaSinais& _ListaSinais);
    void prepareSignal(const TSinal& _Sinal);
    void MostraSinal(int index);

    TTipoSinal tipoSinal() const { return vTipoSinal; }
    int indiceSinalSelecionado() const { return vIndiceSinalSelecionado; }
    MovieView* imagem() const { return swfImagem; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void layOut(int width);

    TListaSinais vListaSinais;
    int vIndiceSinalSelecionado = 0;
    TSinal vSinal;
    TTipoSinal vTipoSinal = TTipoSinal::Lista;
    int m_group;
    QString m_programFolder;

    QWidget* pnlFundo;
    QWidget* pnlEsquema;
    MovieView* swfImagem;
    QTextEdit* redDetalhes;
    QWidget* pnlBotoes;
    QPushButton* smbClose;
    QPushButton* smbAnterior;
    QPushButton* smbProximo;
    TranslationTable silTradutor{QStringLiteral("TfrmSinais")};
};

} // namespace trevik
