#pragma once

#include <QString>

namespace trevik {

// comport.ini: the port where the scanner was last found and a port type this program only carries
// from start to close.
struct ComportSettings
{
    QString port;  // COMM/PORT; empty when missing
    int type = -1; // COMM/TYPE; -1 when missing

    bool operator==(const ComportSettings&) const = default;

    static ComportSettings read(const QString& fileName);
    // Throws IniWriteError.
    void write(const QString& fileName) const;
};

} // namespace trevik
