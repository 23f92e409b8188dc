#pragma once

#include "selection/widgets/ScreenContext.h"
#include "ui/TranslationTable.h"

#include <QObject>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace trevik {

class JobMarks;
class TfrmListas;

// The list view's part in the job report: a box in the first cell of each fault, symptom and verification
// row that a click or Space ticks, the marks kept in the job's JobMarks, and the "Relatório" button at
// the left of the button bar (shown with the fault and verification lists) that asks for the form's
// details and opens the report's preview. Selection, detail, filter and double click stay the list's.
class JobMarking : public QObject
{
    Q_OBJECT
public:
    JobMarking(TfrmListas& list, QTableWidget* grid, QWidget* buttonBar, JobMarks& marks,
               const ScreenContext& context);

    // After the list has written its rows: the boxes, ticked as marked for the job.
    void showMarks();
    // Space ticks or clears the box of the current row; true when the key was taken.
    bool takeKey(int key);

    QPushButton* reportButton() const { return smbRelatorio; }
    void smbRelatorioClick();

private:
    void boxChanged(QTableWidgetItem* item);
    bool marksKind() const;

    TfrmListas& m_list;
    QTableWidget* m_grid;
    JobMarks& m_marks;
    ScreenContext m_context;
    QPushButton* smbRelatorio;
    TranslationTable m_table{QStringLiteral("JobReport")};
};

} // namespace trevik
