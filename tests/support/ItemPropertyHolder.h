#pragma once
// A property object with the same rate at every row and level, made the global one for the
// holder's lifetime (header-only: for the game floor's tests).
#include "features/CItemProperty.h"
#include "support/PropertyRateWriter.h"

struct ItemPropertyHolder {
    explicit ItemPropertyHolder(uint32_t rate) {
        const auto bytes = fixture::PropertyRateFile(fixture::UniformPropertyRates(rate));
        object.m_Rates.LoadBytes(bytes.data(), bytes.size());
        g_pItemProperty = &object;
    }
    ~ItemPropertyHolder() { g_pItemProperty = nullptr; }
    ItemPropertyHolder(const ItemPropertyHolder&) = delete;
    ItemPropertyHolder& operator=(const ItemPropertyHolder&) = delete;
    CItemProperty object;
};
