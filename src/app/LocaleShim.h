#pragma once
// The edition globals and the data-path builder now come from the core text utilities.
#include "core/LocalePath.h"
#include "core/TextUtil.h"
