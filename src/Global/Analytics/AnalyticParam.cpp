#include "Global/Analytics/AnalyticParam.h"

namespace Orvik::Global::Analytics {
// Header-only value type; the source keeps the one-class-per-pair layout.
static_assert(static_cast<int>(AnalyticParam::ParamType::String) == 3);
}  // namespace Orvik::Global::Analytics
