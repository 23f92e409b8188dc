#pragma once

#include "selection/widgets/ScreenContext.h"

namespace trevik {

// The handlers of the component, connector, characteristics and wiring diagram options
// (btnComponentes, btnConectores, btnCaracteristicas, btnEsquema). Each closes the open views, reads
// the catalogue for the current selection and shows its view in the main area; a catalogue error
// propagates to the window, which reports it.
void registerInformationViewOptions(const ScreenContext& context, const OptionSink& sink);

} // namespace trevik
