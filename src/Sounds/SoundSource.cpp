#include "Sounds/SoundSource.h"
