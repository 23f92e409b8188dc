#include "views/widgets/ListOptions.h"

#include "catalogue/TvBdDezo.h"
#include "selection/TSelecao.h"
#include "selection/widgets/MainWindowServices.h"
#include "selection/widgets/ViewHost.h"
#include "selection/widgets/ViewNames.h"
#include "ui/GeneralErrorReport.h"
#include "ui/LanguageDispatcher.h"
#include "ui/TraduzChave.h"
#include "ui/TranslationTable.h"
#include "ui/UserPrompts.h"
#include "views/JobMarks.h"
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
        // close() can run twice, once by hand and once from the destructor; m_open lets only the
        // first call reach FechaAguarde.
        if (m_open)
            m_prompts.FechaAguarde();
        m_open = false;
    }

private:
    UserPrompts& m_prompts;
    bool m_open = true;
};

struct ListOptionState : std::enable_shared_from_this<ListOptionState>
{
    explicit ListOptionState(const ScreenContext& c) : context(c) {}
    ScreenContext context;
    // The wait message's texts belong to the main window's table.
    TranslationTable windowTable{QStringLiteral("TfrmPrincipal")};
    // What is marked for the job report lives across the lists of one system.
    JobMarks marks;

    TfrmListas& showList()
    {
        return *static_cast<TfrmListas*>(context.window.views().show(view_names::kList, [this](QWidget* parent) {
            auto* list = new TfrmListas(context, parent);
            list->enableJobReport(marks);
            QObject::connect(&silDispatcher(), &LanguageDispatcher::languageChanged, list,
                             [weak = weak_from_this(), list] {
                                 if (const auto state = weak.lock())
                                     guardedAction([&] { state->rereadFaults(*list); });
                             });
            return list;
        }));
    }
    // Fault titles and texts are stored per language, so an open fault list follows a language switch.
    void rereadFaults(TfrmListas& list)
    {
        if (list.isHidden() || list.TipoLista() != TTipoInfo::Falhas || selection().Sistema.Codigo <= 0)
            return;
        list.rewriteFaults(
            readFaults(context.db, selection(), catalogueLanguageCode(silDispatcher().language())));
    }
    const TSelecao& selection() const { return context.window.selection(); }
    void closeViews() const { context.window.views().FechaTelas(); }
};

void btnFalhasClick(ListOptionState& s)
{
    // Without a system the click does nothing: it returns before the wait message and before the
    // open views are closed.
    if (s.selection().Sistema.Codigo <= 0)
        return;
    WaitMessage wait(s.context.prompts, TraduzChave(s.windowTable, QStringLiteral("strFalhasCarregando")),
                     TraduzChave(s.windowTable, QStringLiteral("strFalhas")));
    s.closeViews();
    const TListaFalhas falhas =
        readFaults(s.context.db, s.selection(), catalogueLanguageCode(silDispatcher().language()));
    // Closed by hand so the message is gone before the list appears. If the read throws, this line
    // is skipped and the destructor closes it.
    wait.close();
    s.showList().PreparaFalhas(falhas);
}

void btnSintomasClick(ListOptionState& s)
{
    // The result is complete before showList() runs; the same order holds in the two handlers
    // below.
    s.closeViews();
    const TListaSintomas sintomas = readSymptoms(s.context.db, s.selection().Sistema);
    s.showList().PreparaSintomas(sintomas);
}

void btnVerificacoesClick(ListOptionState& s)
{
    s.closeViews();
    const TListaVerificacoes verificacoes = readVerifications(s.context.db, s.selection().Sistema);
    s.showList().PreparaVerificacoes(verificacoes);
}

void btnSinaisClick(ListOptionState& s)
{
    s.closeViews();
    const TListaTerminais terminais = readTerminals(s.context.db, s.selection().Sistema);
    s.showList().PreparaTerminais(terminais);
}

} // namespace

void registerListOptions(const ScreenContext& context, const OptionSink& sink)
{
    // Each handler holds a share of this state, so it lives as long as the sink keeps at least one
    // of them.
    const auto state = std::make_shared<ListOptionState>(context);
    sink(QStringLiteral("btnFalhas"), [state] { btnFalhasClick(*state); });
    sink(QStringLiteral("btnSintomas"), [state] { btnSintomasClick(*state); });
    sink(QStringLiteral("btnVerificacoes"), [state] { btnVerificacoesClick(*state); });
    sink(QStringLiteral("btnSinais"), [state] { btnSinaisClick(*state); });
}

} // namespace trevik
