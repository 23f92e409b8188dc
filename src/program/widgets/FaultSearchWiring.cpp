/*
 * Connects the main window's fault search to the vehicle choice and the fault list. The search
 * field gets its catalogue only after a start-up that opened one. A chosen result runs through
 * openFault(), which selects the vehicle first and then presses the window's own fault button, so
 * the list opens by the same path as for a user.
 */
#include "program/widgets/FaultSearchWiring.h"

#include "catalogue/TvBdDezo.h"
#include "selection/widgets/ScreenContext.h"
#include "selection/widgets/TfrmPrincipal.h"
#include "selection/widgets/ViewNames.h"
#include "views/CatalogueIdentity.h"
#include "views/widgets/FaultSearchField.h"
#include "views/widgets/TfrmListas.h"

#include <QToolButton>

namespace trevik {
namespace {

// False only when the vehicle could not be chosen. Once it is chosen the answer is true, even if
// the fault list stays closed.
bool openFault(TfrmPrincipal& window, const VehicleCodes& vehicle, int scanner, const QString& pc)
{
    if (!window.chooseVehicle(vehicle))
        return false;
    // The fault list as its button opens it: a system without faults has the button disabled.
    auto* faults = window.findChild<QToolButton*>(QStringLiteral("btnFalhas"));
    if (!faults || !faults->isEnabled())
        return true;
    // The click runs the button's handler before it returns, so the view can be looked up right
    // after it; the visibility test covers a handler that did not open the list.
    faults->click();
    if (auto* list = qobject_cast<TfrmListas*>(window.views().view(view_names::kList)); list && list->isVisible())
        list->selectFault(scanner, pc);
    return true;
}

} // namespace

void wireFaultSearch(TfrmPrincipal& window, const ProgramServices& services)
{
    auto* field = new FaultSearchField(&window);
    window.setSearchField(field);
    field->setHomologation([&window] { return window.homologation(); });
    field->setOpener([&window](const VehicleCodes& vehicle, int scanner, const QString& pc) {
        return openFault(window, vehicle, scanner, pc);
    });
    TvBdDezo& db = services.db;
    // With the field as context the connection ends when the field is destroyed, so the captured
    // pointer is not used after that.
    QObject::connect(&window, &TfrmPrincipal::startupFinished, field, [field, &db](bool catalogueOpen) {
        if (catalogueOpen)
            field->setCatalogue(db.catalogueFile(), CatalogueIdentity::of(db.handle()));
    });
}

} // namespace trevik
