#pragma once

#include "ui/UserPrompts.h"

namespace trevik {

class TDezoFlx;
class TProtocolo;
class TranslationTable;

// Reads the scanner's serial number and firmware version and shows them, or why they could not be
// read, with the texts of the caller's table. Asks for the equipment type first when none is stored.
// The wait window is open while the scanner is asked and closed before any dialog. Refused (nothing
// happens) while another scanner operation is running, since this one would close its port.
void showDeviceInformation(const TranslationTable& table, TDezoFlx& settings, TProtocolo& protocolo,
                           UserPrompts& prompts = userPrompts());

} // namespace trevik
