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
    // The image of --image or --flx, none for --system; false after saying why it cannot be read. Both
    // are read before the scanner is touched.
    bool readImage(QByteArray& image);
    TResposta load();
    void showProgress(int sent, int total);

    const ToolArguments& m_arguments;
    TProtocolo& m_protocolo;
    TTipoEquip m_equipmentType;
    QTextStream& m_out;
    bool m_terminal;
};

} // namespace trevik::tool
