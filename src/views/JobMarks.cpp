/*
 * Keeps the marked records in maps keyed by row number, so the getters return them in list order
 * whatever the order of marking. setMarked picks the map by kind and leaves the row check to
 * setMark; renewFaults later refreshes the copied faults. follow empties everything through clear
 * when systemChoice differs from the value last seen, so it has to run before the marks are used
 * with a selection that may have changed.
 */
#include "views/JobMarks.h"

#include "selection/TSelecao.h"

namespace trevik {

namespace {
template <typename Record>
void setMark(QMap<int, Record>& marks, int row, bool marked, const QList<Record>& list)
{
    // With 3 records, marking row 3 does nothing. Unmarking needs no range check, since removing
    // an absent key changes nothing.
    if (marked && row >= 0 && row < list.size())
        marks.insert(row, list.at(row));
    else if (!marked)
        marks.remove(row);
}
} // namespace

void JobMarks::follow(const TSelecao& selection)
{
    if (selection.systemChoice == m_systemChoice)
        return;
    clear();
    // clear leaves this value alone; unless it were stored here, each later call would clear
    // again.
    m_systemChoice = selection.systemChoice;
}

void JobMarks::setMarked(TTipoInfo kind, int row, bool marked, const TListaFalhas& faults,
                         const TListaSintomas& symptoms, const TListaVerificacoes& verifications)
{
    switch (kind) {
    case TTipoInfo::Falhas:
        setMark(m_faults, row, marked, faults);
        break;
    case TTipoInfo::Sintomas:
        setMark(m_symptoms, row, marked, symptoms);
        break;
    case TTipoInfo::Verificacoes:
        setMark(m_verifications, row, marked, verifications);
        break;
    case TTipoInfo::Sinais:
        break;
    }
}

bool JobMarks::isMarked(TTipoInfo kind, int row) const
{
    switch (kind) {
    case TTipoInfo::Falhas:
        return m_faults.contains(row);
    case TTipoInfo::Sintomas:
        return m_symptoms.contains(row);
    case TTipoInfo::Verificacoes:
        return m_verifications.contains(row);
    case TTipoInfo::Sinais:
        break;
    }
    return false;
}

void JobMarks::renewFaults(const TListaFalhas& faults)
{
    for (auto it = m_faults.begin(); it != m_faults.end();) {
        // Found by its codes: a row that now holds another fault loses its mark.
        const bool same = it.key() < faults.size() && faults.at(it.key()).Cod == it->Cod &&
                          faults.at(it.key()).CodPC == it->CodPC;
        if (same) {
            *it = faults.at(it.key());
            ++it;
        } else {
            // erase returns the next mark, so only the kept branch advances the iterator.
            it = m_faults.erase(it);
        }
    }
}

void JobMarks::clear()
{
    m_faults.clear();
    m_symptoms.clear();
    m_verifications.clear();
    details = {};
}

} // namespace trevik
