#pragma once

#include <QString>

namespace trevik {

// The scanner port the protocol object starts with: restored from comport.ini at start-up, updated where
// the scanner is found, written back at close.
struct ProtocolPort
{
    QString PortaCom;
    int TipoPortaCom = 0;
};

} // namespace trevik
