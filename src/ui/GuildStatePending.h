#pragma once
// TODO(protocol): the guild messages do not fill these yet; the guild window's pages and the
// inventory's guild line read them as they stand (empty names draw nothing).
#include <cstdint>

class jDib16;

struct GuildItemRecord {
    int32_t nItemID = 0;
    uint8_t abyRest[44] = {};
};

// Narrow texts are in the client code page; a full field need not be terminated.
struct GuildInfo {
    char szName[32] = {};
    int32_t nLevel = 0, nMembers = 0, nCapacityUsed = 0, nCapacityMax = 0, nFurther = 0;
    char szMaster[32] = {};
    char szThird[64] = {};
    int32_t nTextId = -1;
    GuildItemRecord aItems[5];
    void Clear() { *this = GuildInfo(); }
};

struct AllianceInfo {
    char szName[32] = {};
    int32_t nRelation = 0;
    int32_t anNumber[5] = {};
    char aszText[3][64] = {};
    void Clear() { *this = AllianceInfo(); }
};

extern GuildInfo g_GuildInfo;
extern AllianceInfo g_AllianceInfo;
extern int32_t g_GuildExtraValues[5];
extern jDib16* g_pGuildMarkImage;
extern jDib16* g_pNewGuildMarkImage;
