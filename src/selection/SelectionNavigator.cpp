#include "selection/SelectionNavigator.h"

#include "ui/TraduzChave.h"

namespace trevik {
namespace {

const QString kMontadora = QStringLiteral("smbMontadora");
const QString kModelo = QStringLiteral("smbModelo");
const QString kSistema = QStringLiteral("smbSistema");

} // namespace

SelectionNavigator::SelectionNavigator(TvBdDezo& db, TSelecao& selecao, const TranslationTable& table)
    : m_db(db), m_selecao(selecao), m_table(table)
{
}

QString SelectionNavigator::text(const char* key) const
{
    return TraduzChave(m_table, QLatin1String(key));
}

const NavigatorList& SelectionNavigator::openList(TTipoLista kind)
{
    const QString voltar = text("strMenuVoltar");
    switch (kind) {
    case TTipoLista::Montadora:
        m_list = readMakes(m_db, m_homologacao, voltar);
        break;
    case TTipoLista::Modelo:
        m_list = readModels(m_db, m_selecao.Montadora.Codigo, m_homologacao, voltar);
        break;
    case TTipoLista::Sistema:
        m_list = readSystems(m_db, m_selecao.Modelo.Codigo, m_homologacao, voltar);
        break;
    case TTipoLista::None:
        m_list = NavigatorList();
        break;
    }
    return m_list;
}

SelectionNavigator::Choice SelectionNavigator::escolhe(int index)
{
    const bool fixedEntry = index < NavigatorList::kFirstCatalogueEntry || index >= m_list.count();
    switch (m_list.kind) {
    case TTipoLista::Montadora:
        return escolheMontadora(index, fixedEntry);
    case TTipoLista::Modelo:
        return escolheModelo(index, fixedEntry);
    case TTipoLista::Sistema:
        return escolheSistema(index, fixedEntry);
    case TTipoLista::None:
        break;
    }
    return {};
}

QList<QPair<QString, QString>> SelectionNavigator::chosenCaptions() const
{
    QList<QPair<QString, QString>> captions;
    if (m_selecao.Montadora.Codigo != -1)
        captions.append({kMontadora, m_selecao.Montadora.Nome});
    if (m_selecao.Modelo.Codigo != 0)
        captions.append({kModelo, m_selecao.Modelo.Nome});
    if (m_selecao.IsSistema())
        captions.append({kSistema, m_selecao.Sistema.Nome});
    return captions;
}

SelectionNavigator::Choice SelectionNavigator::escolheMontadora(int index, bool fixedEntry)
{
    Choice choice;
    m_selecao.Clear();
    choice.captions = {
        {kMontadora, text("strMontadoras")}, {kModelo, text("strModelos")}, {kSistema, text("strSistemas")}};
    m_sistemasHabilitado = false;
    m_modelosHabilitado = !fixedEntry;
    if (!fixedEntry) {
        m_selecao.Montadora.Nome = m_list.entries.at(index);
        m_selecao.Montadora.Codigo = m_list.codes.at(index);
        choice.captions[0].second = m_selecao.Montadora.Nome;
    }
    return choice;
}

SelectionNavigator::Choice SelectionNavigator::escolheModelo(int index, bool fixedEntry)
{
    Choice choice;
    m_selecao.Sistema.Clear();
    choice.captions = {{kModelo, text("strModelos")}, {kSistema, text("strSistemas")}};
    if (fixedEntry) {
        m_selecao.Modelo.Clear();
        m_sistemasHabilitado = false;
        return choice;
    }
    m_selecao.Modelo.Nome = m_list.entries.at(index);
    m_selecao.Modelo.Codigo = m_list.codes.at(index);
    choice.captions[0].second = m_selecao.Modelo.Nome;
    m_sistemasHabilitado = true;
    return choice;
}

SelectionNavigator::Choice SelectionNavigator::escolheSistema(int index, bool fixedEntry)
{
    Choice choice;
    if (fixedEntry) {
        m_selecao.Sistema.Clear();
        choice.captions = {{kSistema, text("strSistemas")}};
        return choice;
    }
    m_selecao.Sistema.Nome = m_list.entries.at(index);
    m_selecao.Sistema.CopiaDe(m_list.systems.at(size_t(index)));
    choice.captions = {{kSistema, m_selecao.Sistema.Nome}};
    choice.systemChosen = true;
    return choice;
}

} // namespace trevik
