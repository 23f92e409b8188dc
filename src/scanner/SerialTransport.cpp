/*
 * Maps each reason for a failed open to a lower-case clause without a full stop, so that it can
 * stand inside a longer message. None gives a null string.
 */
#include "scanner/SerialTransport.h"

namespace trevik {

QString portFailureText(PortFailure failure)
{
    switch (failure) {
    case PortFailure::None:
        return QString();
    case PortFailure::NotFound:
        return QStringLiteral("the port is gone or does not exist");
    case PortFailure::InUse:
        return QStringLiteral("the port is in use by another program");
    case PortFailure::NoPermission:
        return QStringLiteral("no permission to open the port (join the dialout group with \"sudo adduser "
                              "$USER dialout\" and log in again)");
    case PortFailure::NotSerial:
        return QStringLiteral("this is no serial port");
    case PortFailure::Configuration:
        return QStringLiteral("the port refused the line settings");
    case PortFailure::Other:
        // Leaves the switch for the general text below, which also covers a value outside the
        // enumeration.
        break;
    }
    return QStringLiteral("the port could not be opened");
}

} // namespace trevik
