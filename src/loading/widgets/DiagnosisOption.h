#pragma once

#include "selection/widgets/ScreenContext.h"

namespace trevik {

// The handler of btnDiagnostico: the diagnosis launch over the download screen and the diagnostic program.
void registerDiagnosisOption(const ScreenContext& context, const OptionSink& sink);

} // namespace trevik
