#pragma once
// TODO(app): the holder now lives with the base sprites; callers include app/BaseSprites.h.
#include "app/BaseSprites.h"
