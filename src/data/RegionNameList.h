#pragma once
// The region-name list object of the client data. Nothing in this client fills it: its count
// stays -1 for the life of the process and every walk over it finds nothing.
#include <cstdint>
#include <vector>

struct RegionNameRecord {
    int32_t nCode = 0;
    char16_t szName1[256] = {};
    char16_t szName2[256] = {};
};

struct RegionNameList {
    int32_t m_nCount = -1;
    int32_t m_nCode = -1;
    char16_t m_aszText[3][256] = {};
    std::vector<RegionNameRecord> m_Records;
};
extern RegionNameList g_RegionNameList;
