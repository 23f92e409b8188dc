#pragma once

#include "ToolArguments.h"
#include "scanner/TProtocolo.h"

#include <QTextStream>

namespace trevik::tool {

// Runs one command of the technician's tool on the protocol and says what it read.
class ScannerTool
{
public:
    ScannerTool(const ToolArguments& arguments, TProtocolo& protocolo, TTipoEquip tipo, QTextStream& out);
    TResposta run();

private:
    TResposta listPorts();
    // Finds the scanner (or tests --port alone) and says where, or why not.
    TResposta connect();
    TResposta info();
    // The image of --image, read before the scanner is touched; false after saying why it cannot be.
    bool readImage(QByteArray& image);
    // The program's download sequence, with --flx, --image or --system.
    TResposta load();

    const ToolArguments& m_arguments;
    TProtocolo& m_protocolo;
    TTipoEquip m_equipmentType;
    QTextStream& m_out;
    bool m_terminal;
};

} // namespace trevik::tool
