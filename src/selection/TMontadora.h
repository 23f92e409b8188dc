#pragma once

#include <QString>

namespace trevik {

// The chosen make; code -1 while none is chosen.
struct TMontadora
{
    int Codigo = -1;
    QString Nome;

    void Clear()
    {
        Codigo = -1;
        Nome.clear();
    }
};

} // namespace trevik
