/*
 * Resets the base object first, then zeroes the two extra integers.
 */
#include "objects/jObject_Other.h"

jObject_Other::~jObject_Other() = default;

void jObject_Other::Reset() {
    jObject::Reset();
    m_nOther1 = m_nOther2 = 0;
}
