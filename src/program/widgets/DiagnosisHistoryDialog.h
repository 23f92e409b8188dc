#pragma once

#include "loading/DiagnosisHistory.h"
#include "ui/TranslationTable.h"
#include "views/ListFilter.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace trevik {

class UserPrompts;

// Tools → Histórico: the diagnosis launches newest first in a grid that typing filters as the lists do,
// with "Salvar CSV" and "Fechar"; Esc clears the filter, then closes.
class DiagnosisHistoryDialog : public QDialog
{
    Q_OBJECT

public:
    DiagnosisHistoryDialog(const QString& historyFile, UserPrompts& prompts, QWidget* parent = nullptr);

    // Asks where the CSV file goes (the save dialog unless told); empty for nowhere.
    std::function<QString()> chooseCsvFile;

    // Reads the history; what cannot be read is said through the prompts once the screen shows.
    void load();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFilter();
    void saveCsv();
    QString text(const char* key) const;
    void tell(const char* key, const QString& file);

    DiagnosisHistory m_history;
    UserPrompts& m_prompts;
    TranslationTable silTradutor{QStringLiteral("DiagnosisHistoryDialog")};
    ListFilter m_filter;
    QList<QStringList> m_rows;
    QTableWidget* stgHistorico;
    QLabel* lblFiltro;
    QLabel* lblVazio;
    QLabel* lblResultado;
    QPushButton* btnSalvarCsv;
    QPushButton* btnFechar;
};

} // namespace trevik
