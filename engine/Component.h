#pragma once
// Component lives with Entity: a component is meaningless without the entity
// that owns it, and its templates need Entity complete.
#include "engine/Entity.h"
