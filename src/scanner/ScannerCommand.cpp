/*
 * Gives a command code as the two-digit hex text that frames carry.
 */
#include "scanner/ScannerCommand.h"

#include "ui/uConversoes.h"

namespace trevik {

QString commandText(ScannerCommand command)
{
    return ByteParaHex(static_cast<std::uint8_t>(command));
}

} // namespace trevik
