#include "selection/widgets/RecentVehiclesPicker.h"

#include "selection/VehicleNames.h"
#include "selection/widgets/SelectionList.h"
#include "ui/CustomMsgSettings.h"
#include "ui/DialogFlags.h"
#include "ui/GeneralErrorReport.h"
#include "ui/TraduzChave.h"
#include "ui/UnsavedChoicesNotice.h"
#include "ui/UserPrompts.h"

#include <QToolButton>
#include <utility>

namespace trevik {

RecentVehiclesPicker::RecentVehiclesPicker(QWidget* window, QToolButton* button,
                                           const ProgramServices& services, const TranslationTable& table,
                                           std::function<bool(const VehicleCodes&)> chooseVehicle)
    : QObject(window), m_button(button), m_list(new SelectionList(window)), m_services(services),
      m_table(table), m_chooseVehicle(std::move(chooseVehicle)), m_recent(services.settings)
{
    m_list->setObjectName(QStringLiteral("lstRecentVehicles"));
    connect(m_list, &SelectionList::escolhido, this,
            [this](int index) { guardedAction([&] { choose(index); }); });
    showButtonState();
}

void RecentVehiclesPicker::open(bool homologation, const QPoint& globalTopLeft, int width)
{
    m_homologation = homologation;
    const QList<VehicleCodes> stored = m_recent.codes();
    const QList<std::optional<QString>> names = vehicleNames(m_services.db, homologation, stored);
    QStringList entries;
    QList<VehicleCodes> missing;
    m_shown.clear();
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (names.at(i)) {
            entries << *names.at(i);
            m_shown << stored.at(i);
        } else {
            missing << stored.at(i);
        }
    }
    dropGone(missing);
    if (!entries.isEmpty())
        m_list->openAt(entries, 0, globalTopLeft, width);
}

void RecentVehiclesPicker::choose(int index)
{
    if (index < 0 || index >= m_shown.size())
        return;
    const VehicleCodes codes = m_shown.at(index);
    // Checked first, so that a catalogue error is told once, by whichever read meets it, and drops nothing.
    if (!vehicleNames(m_services.db, m_homologation, {codes}).constFirst()) {
        dropGone({codes});
        return;
    }
    m_chooseVehicle(codes);
}

void RecentVehiclesPicker::record(const VehicleCodes& codes)
{
    m_recent.record(codes);
    reportUnsaved();
    showButtonState();
}

void RecentVehiclesPicker::dropGone(const QList<VehicleCodes>& missing)
{
    if (missing.isEmpty())
        return;
    // What the other homologation state lists is still in the catalogue: kept, for when it is switched back.
    const QList<std::optional<QString>> elsewhere = vehicleNames(m_services.db, !m_homologation, missing);
    int gone = 0;
    for (qsizetype i = 0; i < missing.size(); ++i) {
        if (!elsewhere.at(i)) {
            m_recent.drop(missing.at(i));
            ++gone;
        }
    }
    if (gone == 0)
        return;
    showButtonState();
    m_services.prompts.MostraMensagem(TraduzChave(m_table, QStringLiteral("strRecentVehiclesGone")).arg(gone),
                                      TraduzChave(m_table, QStringLiteral("strInfo")), true,
                                      customMsgSettings().ImagemInforma, dialogFlags(ButtonSet::OK));
    reportUnsaved();
}

void RecentVehiclesPicker::reportUnsaved()
{
    const QString notice = unsavedChoicesNotice(m_services.settings, m_table);
    if (!notice.isEmpty())
        reportError(m_services.prompts, notice);
}

void RecentVehiclesPicker::showButtonState()
{
    m_button->setEnabled(!m_recent.codes().isEmpty());
}

} // namespace trevik
