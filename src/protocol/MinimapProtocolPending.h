#pragma once
// TODO(protocol): the field flag (field numbers 1100-2000) as the field server sets it; the
// minimap panel reads it.
#include <cstdint>

extern bool g_bFieldFlag;
