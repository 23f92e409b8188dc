/*
 * Turns an index in the list on display into changes to the shared selection, and reports the
 * button captions that follow from them. A list has to be opened before an entry can be chosen,
 * because choose interprets the index by the kind of m_list. The levels depend on each other:
 * models are read for the chosen make and systems for the chosen model, and a choice at one level
 * clears those below it. chooseVehicle walks the same path for stored codes and undoes it when a
 * step fails.
 */
#include "selection/SelectionNavigator.h"

#include "ui/TraduzChave.h"

#include <algorithm>

namespace trevik {
namespace {

const QString kMake = QStringLiteral("smbMontadora");
const QString kModel = QStringLiteral("smbModelo");
const QString kSystem = QStringLiteral("smbSistema");

} // namespace

SelectionNavigator::SelectionNavigator(TvBdDezo& db, TSelecao& selection, const TranslationTable& table)
    : m_db(db), m_selection(selection), m_table(table)
{
}

QString SelectionNavigator::text(const char* key) const
{
    return TraduzChave(m_table, QLatin1String(key));
}

const NavigatorList& SelectionNavigator::openList(TTipoLista kind)
{
    // The read functions return a complete list before m_list is assigned, so an exception leaves
    // the previous list on display.
    const QString voltar = text("strMenuVoltar");
    switch (kind) {
    case TTipoLista::Montadora:
        m_list = readMakes(m_db, m_homologation, voltar);
        break;
    case TTipoLista::Modelo:
        m_list = readModels(m_db, m_selection.Montadora.Codigo, m_homologation, voltar);
        break;
    case TTipoLista::Sistema:
        m_list = readSystems(m_db, m_selection.Modelo.Codigo, m_homologation, voltar);
        break;
    case TTipoLista::None:
        m_list = NavigatorList();
        break;
    }
    return m_list;
}

SelectionNavigator::Choice SelectionNavigator::choose(int index)
{
    // The fixed entries, -1 and an index past the end are all treated as choosing nothing. In a
    // list of five entries only 2, 3 and 4 reach the catalogue branches, which is what lets the
    // handlers index the list directly.
    const bool fixedEntry = index < NavigatorList::kFirstCatalogueEntry || index >= m_list.count();
    switch (m_list.kind) {
    case TTipoLista::Montadora:
        return chooseMake(index, fixedEntry);
    case TTipoLista::Modelo:
        return chooseModel(index, fixedEntry);
    case TTipoLista::Sistema:
        return chooseSystem(index, fixedEntry);
    case TTipoLista::None:
        break;
    }
    return {};
}

std::optional<SelectionNavigator::Choice> SelectionNavigator::chooseVehicle(const VehicleCodes& codes)
{
    // The snapshot covers everything openList and choose can change. The homologation state is not
    // in it because neither of them touches it.
    const TSelecao selectionBefore = m_selection;
    const NavigatorList listBefore = m_list;
    const bool modelsBefore = m_modelsEnabled;
    const bool systemsBefore = m_systemsEnabled;
    const auto restore = [&] {
        m_selection = selectionBefore;
        m_list = listBefore;
        m_modelsEnabled = modelsBefore;
        m_systemsEnabled = systemsBefore;
    };
    Choice merged;
    // A later step replaces captions of an earlier one. The make step supplies the make's name and
    // the neutral texts for model and system; the model and system steps then overwrite those two,
    // leaving three captions with the chosen names.
    const auto take = [&merged](const Choice& step) {
        for (const auto& caption : step.captions) {
            auto same = std::find_if(merged.captions.begin(), merged.captions.end(),
                                     [&](const auto& c) { return c.first == caption.first; });
            if (same == merged.captions.end())
                merged.captions.append(caption);
            else
                same->second = caption.second;
        }
        merged.systemChosen = step.systemChosen;
    };
    try {
        const auto pick = [&](TTipoLista kind, int code) {
            // indexOfCode returns a catalogue entry or -1, so past the check below choose is not
            // given a fixed entry.
            const int index = openList(kind).indexOfCode(code);
            if (index < 0)
                return false;
            take(choose(index));
            return true;
        };
        // The order matters: each list is read with the code that the previous pick stored in the
        // selection. The first code not found stops the chain, and the lists below it are not
        // read.
        const bool chosen = pick(TTipoLista::Montadora, codes.make) &&
                            pick(TTipoLista::Modelo, codes.model) && pick(TTipoLista::Sistema, codes.system);
        if (!chosen) {
            restore();
            return std::nullopt;
        }
    } catch (...) {
        // An error while reading systems arrives when the make and model have already been
        // replaced, so they are put back before it is passed on.
        restore();
        throw;
    }
    return merged;
}

VehicleCodes SelectionNavigator::chosenCodes() const
{
    return {m_selection.Montadora.Codigo, m_selection.Modelo.Codigo, m_selection.Sistema.Codigo};
}

QList<QPair<QString, QString>> SelectionNavigator::chosenCaptions() const
{
    QList<QPair<QString, QString>> captions;
    // "None chosen" is -1 for a make but 0 for a model or system, so a make with code 0 counts as
    // chosen.
    if (m_selection.Montadora.Codigo != -1)
        captions.append({kMake, m_selection.Montadora.Nome});
    if (m_selection.Modelo.Codigo != 0)
        captions.append({kModel, m_selection.Modelo.Nome});
    if (m_selection.IsSistema())
        captions.append({kSystem, m_selection.Sistema.Nome});
    return captions;
}

SelectionNavigator::Choice SelectionNavigator::chooseMake(int index, bool fixedEntry)
{
    Choice choice;
    // Clearing comes first for every entry, so a fixed entry drops the whole vehicle, and a new
    // make cannot keep a model of the old one. Clear leaves the systemChoice count alone.
    m_selection.Clear();
    choice.captions = {
        {kMake, text("strMontadoras")}, {kModel, text("strModelos")}, {kSystem, text("strSistemas")}};
    m_systemsEnabled = false;
    m_modelsEnabled = !fixedEntry;
    if (!fixedEntry) {
        m_selection.Montadora.Nome = m_list.entries.at(index);
        m_selection.Montadora.Codigo = m_list.codes.at(index);
        choice.captions[0].second = m_selection.Montadora.Nome;
    }
    return choice;
}

SelectionNavigator::Choice SelectionNavigator::chooseModel(int index, bool fixedEntry)
{
    Choice choice;
    // The system goes even when the same model is picked again. A fixed entry also drops the model
    // but keeps the make, so the models button stays enabled.
    m_selection.Sistema.Clear();
    choice.captions = {{kModel, text("strModelos")}, {kSystem, text("strSistemas")}};
    if (fixedEntry) {
        m_selection.Modelo.Clear();
        m_systemsEnabled = false;
        return choice;
    }
    m_selection.Modelo.Nome = m_list.entries.at(index);
    m_selection.Modelo.Codigo = m_list.codes.at(index);
    choice.captions[0].second = m_selection.Modelo.Nome;
    m_systemsEnabled = true;
    return choice;
}

SelectionNavigator::Choice SelectionNavigator::chooseSystem(int index, bool fixedEntry)
{
    Choice choice;
    if (fixedEntry) {
        // Only the code and name are reset; the group identifiers keep their old values, so
        // readers must ask IsSistema first.
        m_selection.Sistema.Clear();
        choice.captions = {{kSystem, text("strSistemas")}};
        return choice;
    }
    // The name comes from the entry text because a TSistemaRec carries none; CopiaDe brings the
    // code and groups from the row at the same index.
    m_selection.Sistema.Nome = m_list.entries.at(index);
    m_selection.Sistema.CopiaDe(m_list.systems.at(size_t(index)));
    ++m_selection.systemChoice;
    choice.captions = {{kSystem, m_selection.Sistema.Nome}};
    choice.systemChosen = true;
    return choice;
}

} // namespace trevik
