#pragma once
// TODO(objects): the monster object replaces this; until it lands only the contact point that
// the hit test stores is here.
#include <cstdint>

#include "objects/jObject.h"

class jObject_Monster : public jObject {
public:
    // World position of the last box contact (16-bit, as the monster keeps it).
    int16_t m_sContactX = 0;
    int16_t m_sContactY = 0;
};
