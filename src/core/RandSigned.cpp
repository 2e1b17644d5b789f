/*
 * Supplies a signed random factor and the magnitude of a float.
 */
#include "core/RandSigned.h"

#include <cmath>

#include "platform/Crt.h"

float RandSigned() { return static_cast<float>(plat::Rand() - 16383) / 16383.0f; }

float AbsFloat(float v) { return std::fabs(v); }
