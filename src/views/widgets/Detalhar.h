#pragma once

#include "app/InformationRecords.h"
#include "selection/widgets/ScreenContext.h"

#include <QRect>

namespace trevik {

class TfrmEsquemaDesc;

// Lays the diagram-and-description view exactly over the list whose geometry (in the main area) is
// given, with a copy of the fault or verification, and shows it.
TfrmEsquemaDesc* Detalhar(const ScreenContext& context, const TFalha& _Falha, const QRect& listGeometry);
TfrmEsquemaDesc* Detalhar(const ScreenContext& context, const TVerificacao& _Verificacao,
                          const QRect& listGeometry);

} // namespace trevik
