#pragma once
// A plain map object kind (the world's pool of 100 Other objects): two integers more.
#include "objects/jObject.h"

class jObject_Other : public jObject {
public:
    jObject_Other() = default;
    ~jObject_Other() override;

    void Reset() override;

    int32_t m_nOther1 = 0;
    int32_t m_nOther2 = 0;
};
