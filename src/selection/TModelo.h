#pragma once

#include <QString>

namespace trevik {

// The chosen model; code 0 while none is chosen.
struct TModelo
{
    int Codigo = 0;
    QString Nome;

    void Clear()
    {
        Codigo = 0;
        Nome.clear();
    }
};

} // namespace trevik
