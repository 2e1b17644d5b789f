#pragma once
// A property object with the same rate at every row and level, made the global one for the
// holder's lifetime (header-only: for the game floor's tests).
#include "features/MyPlayerFeaturesPending.h"
#include "support/PropertyRateWriter.h"

struct PropertyInvenHolder {
    explicit PropertyInvenHolder(uint32_t rate) {
        const auto bytes = fixture::PropertyRateFile(fixture::UniformPropertyRates(rate));
        object.m_Rates.LoadBytes(bytes.data(), bytes.size());
        g_pPropertyInven = &object;
    }
    ~PropertyInvenHolder() { g_pPropertyInven = nullptr; }
    PropertyInvenHolder(const PropertyInvenHolder&) = delete;
    PropertyInvenHolder& operator=(const PropertyInvenHolder&) = delete;
    CPropertyInven object;
};
