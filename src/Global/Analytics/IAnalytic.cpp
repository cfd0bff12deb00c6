#include "Global/Analytics/IAnalytic.h"

// The interface has no code of its own; this source keeps the one-class-per-pair layout.
