#include "Global/Analytics/ProgressionParams.h"

// A plain record; this source keeps the one-class-per-pair layout.
