#pragma once

#include "app/InformationRecords.h"
#include "views/JobDetails.h"

#include <QMap>

namespace trevik {

class TSelecao;

// The faults, symptoms and verifications the mechanic has marked for the job report. They outlive the
// list view (each list option builds a new one) and belong to one choice of system: follow() forgets them
// (and the form's details) when the selection has moved on. Each mark is the row of its list with a copy
// of its record, so that the report, made from the fault list, still has the symptoms' texts.
class JobMarks
{
public:
    // Forgets every mark when the system chosen now is not the one they were made for.
    void follow(const TSelecao& selection);

    // Marks or unmarks a row of the list of that kind; Sinais rows are never marked.
    void setMarked(TTipoInfo kind, int row, bool marked, const TListaFalhas& faults,
                   const TListaSintomas& symptoms, const TListaVerificacoes& verifications);
    bool isMarked(TTipoInfo kind, int row) const;
    // The same list read again (another language): the marked rows take their new texts.
    void renewFaults(const TListaFalhas& faults);

    // In the order of their lists.
    TListaFalhas faults() const { return m_faults.values(); }
    TListaSintomas symptoms() const { return m_symptoms.values(); }
    TListaVerificacoes verifications() const { return m_verifications.values(); }
    bool isEmpty() const { return m_faults.isEmpty() && m_symptoms.isEmpty() && m_verifications.isEmpty(); }
    // Forgets the marks and the details.
    void clear();

    // What the report's form was last given for this job, offered again by its next opening.
    JobDetails details;

private:
    QMap<int, TFalha> m_faults;
    QMap<int, TSintoma> m_symptoms;
    QMap<int, TVerificacao> m_verifications;
    unsigned m_systemChoice = 0;
};

} // namespace trevik
