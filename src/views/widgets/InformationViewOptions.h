#pragma once

#include <QString>
#include <functional>

namespace trevik {

class MainWindowServices;
class TvBdDezo;

// Sets an option button's handler on the main window.
using OptionRegistrar = std::function<void(const QString& button, std::function<void()> handler)>;

// The handlers of the component, connector, characteristics and wiring diagram options
// (btnComponentes, btnConectores, btnCaracteristicas, btnEsquema). Each closes the open views, reads
// the catalogue for the current selection and shows its view in the main area; a catalogue error
// propagates to the window, which reports it.
void registerInformationViewOptions(MainWindowServices& main, TvBdDezo& db, const OptionRegistrar& setHandler);

} // namespace trevik
