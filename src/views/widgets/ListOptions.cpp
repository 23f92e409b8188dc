#include "views/widgets/ListOptions.h"

#include "catalogue/TvBdDezo.h"
#include "selection/TSelecao.h"
#include "selection/widgets/MainWindowServices.h"
#include "selection/widgets/ViewHost.h"
#include "ui/LanguageDispatcher.h"
#include "ui/TraduzChave.h"
#include "ui/TranslationTable.h"
#include "ui/UserPrompts.h"
#include "views/RepairInfoLists.h"
#include "views/widgets/TfrmListas.h"

#include <memory>

namespace trevik {

namespace {

// Closes the wait message however the read ends.
class WaitMessage
{
public:
    WaitMessage(UserPrompts& prompts, const QString& text, const QString& caption) : m_prompts(prompts)
    {
        m_prompts.MostraAguarde(text, caption);
    }
    ~WaitMessage() { close(); }
    void close()
    {
        if (m_open)
            m_prompts.FechaAguarde();
        m_open = false;
    }

private:
    UserPrompts& m_prompts;
    bool m_open = true;
};

struct ListOptionState
{
    explicit ListOptionState(const ListOptionServices& s) : services(s) {}
    ListOptionServices services;
    // The wait message's texts belong to the main window's table.
    TranslationTable principal{QStringLiteral("TfrmPrincipal")};

    TfrmListas& mostraLista()
    {
        const RepairViewContext context{services.principal, services.programFolder};
        return *static_cast<TfrmListas*>(services.principal.views().mostra(
            TfrmListas::kNome, [context](QWidget* parent) { return new TfrmListas(context, parent); }));
    }
    const TSelecao& selecao() const { return services.principal.selecaoAtual(); }
};

void btnFalhasClick(ListOptionState& s)
{
    if (s.selecao().Sistema.Codigo <= 0)
        return;
    WaitMessage wait(s.services.prompts, TraduzChave(s.principal, QStringLiteral("strFalhasCarregando")),
                     TraduzChave(s.principal, QStringLiteral("strFalhas")));
    s.services.principal.views().FechaTelas();
    const TListaFalhas falhas =
        readFaults(s.services.db, s.selecao(), catalogueLanguageCode(silDispatcher().language()));
    wait.close();
    s.mostraLista().PreparaFalhas(falhas);
}

void btnSintomasClick(ListOptionState& s)
{
    s.services.principal.views().FechaTelas();
    const TListaSintomas sintomas = readSymptoms(s.services.db, s.selecao().Sistema);
    s.mostraLista().PreparaSintomas(sintomas);
}

void btnVerificacoesClick(ListOptionState& s)
{
    s.services.principal.views().FechaTelas();
    const TListaVerificacoes verificacoes = readVerifications(s.services.db, s.selecao().Sistema);
    s.mostraLista().PreparaVerificacoes(verificacoes);
}

void btnSinaisClick(ListOptionState& s)
{
    s.services.principal.views().FechaTelas();
    const TListaTerminais terminais = readTerminals(s.services.db, s.selecao().Sistema);
    s.mostraLista().PreparaTerminais(terminais);
}

} // namespace

void registerListOptions(const ListOptionServices& services, const OptionHandlerSink& setOptionHandler)
{
    const auto state = std::make_shared<ListOptionState>(services);
    setOptionHandler(QStringLiteral("btnFalhas"), [state] { btnFalhasClick(*state); });
    setOptionHandler(QStringLiteral("btnSintomas"), [state] { btnSintomasClick(*state); });
    setOptionHandler(QStringLiteral("btnVerificacoes"), [state] { btnVerificacoesClick(*state); });
    setOptionHandler(QStringLiteral("btnSinais"), [state] { btnSinaisClick(*state); });
}

} // namespace trevik
