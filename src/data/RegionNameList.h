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

// 1-4 for the four fixed name pairs (a first name of text 1050948-1050951 with text 1050901),
// else the code of the first region-name record of the two names, else 0 (also when either
// name is empty).
int FindNamePairCode(const char16_t* first, const char16_t* second);
