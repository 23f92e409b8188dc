#pragma once

#include <QString>

namespace trevik {

class TvBdDezo;

// The statements, each with its values bound in the order of its "?".
struct FaultTextCopySql
{
    static const QString InfoFalhas; // system (the source rows' ID_GRUPO_INFO)
    static const QString DeleteCopy; // system
    static const QString InsertCopy; // system, fault code, text, file
};

// Stores the fault texts of a system again for the diagnostic program: the INFO_FALHAS rows whose
// ID_GRUPO_INFO is the system's code are copied into rows keyed by CODIGO_SISTEMA (ID_GRUPO_INFO left
// empty, so the views never see them), apostrophes removed from the text. The previous copy of this
// system is replaced; every other row stays as it is. One transaction, committed at the end; nothing
// happens without source rows, and any error ends it silently and undoes it, so the earlier copy stays
// (the diagnosis goes on without new texts). modelo is not used.
void GravaInfoFalhas(TvBdDezo& db, int modelo, int sistema);

} // namespace trevik
