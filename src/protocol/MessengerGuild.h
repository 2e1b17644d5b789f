#pragma once
// The messenger's picture of the guild world: the wire layouts of the guild lists, the
// program-wide guild, guild-war and castle values, and the directory lookups.
#include <cstddef>
#include <cstdint>
#include <string>

#pragma pack(push, 1)
struct GuildDirEntry {
    int32_t nId;  // -1: empty
    char szName[20];
    char szMaster[20];
    int32_t nFaction;
    uint8_t byMark;
    uint8_t abPad[3];
};
struct GuildMemberEntry {
    int32_t nGrade;
    int32_t nLevel;
    char szName[20];
    uint8_t byOnline;  // 0: offline
    int8_t chChannel;  // bit 7 set: no channel shown
    uint8_t abPad[2];
};
struct GuildApplicantEntry {
    int32_t nLevel;
    int32_t nJob;
    char szName[20];
};
struct AllianceEntry {
    int32_t nId;  // -1: empty
    char szName[20];
    char szSecond[20];
    int32_t nValue;
};
// The guild status record (reply 3322 and the records built locally).
struct GuildStatusRecord {
    uint16_t wId;
    uint16_t wPad;
    int32_t nGuildId;
    int32_t nGrade;
    int32_t nValue;
    int32_t nAllianceId;
    int32_t nRole;
};
#pragma pack(pop)
static_assert(sizeof(GuildDirEntry) == 52 && offsetof(GuildDirEntry, byMark) == 48);
static_assert(sizeof(GuildMemberEntry) == 32 && offsetof(GuildMemberEntry, byOnline) == 28);
static_assert(sizeof(GuildApplicantEntry) == 28);
static_assert(sizeof(AllianceEntry) == 48);
static_assert(sizeof(GuildStatusRecord) == 24 && offsetof(GuildStatusRecord, nRole) == 20);

constexpr int kGuildDirEntries = 2000;
constexpr int kGuildMembers = 60;
constexpr int kGuildApplicants = 40;
constexpr int kAllianceEntries = 1000;
constexpr int kAllianceMembers = 180;
constexpr int kRelationSlots = 20;

// The local guild status; read by the character, the stage and the community windows.
struct GuildValues {
    int32_t nGuildId = -1;
    int32_t nGrade = -1;  // 10 master, 9 and 8 officers, 0 member
    int32_t nValue = -1;
    int32_t nAllianceId = -1;
    int32_t nRole = 0;  // 1: the guild leads its alliance
    int32_t nBenefitCount = 0;  // benefit slots of the guild record holding a counted item
    bool bDirectoryReceived = false;
    bool bNameRefresh = false;
    // The directory's ids and names by entry index.
    int32_t anDirId[kGuildDirEntries];
    char aszDirName[kGuildDirEntries][20];
    GuildValues();
};
extern GuildValues g_GuildValues;

// The local guild as the guild window's page shows it: the name from the directory entry
// of the local guild, the master and the five benefit items from the guild record (3113),
// the member count from the member list (3103). Narrow texts in the client code page; a
// full field need not be terminated. The guild's level, its capacity and the page's other
// numbers come in no message the client knows, so it keeps none: the page would show a
// guild of four members with room for none.
struct GuildInfo {
    char szName[20] = {};
    char szMaster[20] = {};
    int32_t nMembers = 0;
    int32_t anItemId[5] = {};  // benefit slot k's item id (0: none)
    void Clear() { *this = GuildInfo(); }
};
extern GuildInfo g_GuildInfo;

// The messenger record the guild window's first page shows, as the own guild record (3113)
// holds it: the messenger's name at 48, then five entries of 48 bytes from 92 (a text, an item
// id, a time in seconds). Narrow texts in the client code page; a full field need not be
// terminated.
#pragma pack(push, 1)
struct MessengerEntry {
    char szText[20];
    int32_t nItemId;
    int32_t nTime;
    uint8_t abRest[20];
};
#pragma pack(pop)
static_assert(sizeof(MessengerEntry) == 48, "an entry of the record is 48 bytes");
struct MessengerEntryRecord {
    char szName[20] = {};
    MessengerEntry aEntries[5] = {};
};
// The record read from the guild record the messenger keeps: all empty before one came, and
// again once the guild is left or the connection reset.
MessengerEntryRecord GuildMessengerRecord();

// The guild on the guild card (reply 3115, 108 bytes): its faction at 4 (0, 1, 2; the card
// draws it as its kind text, the join request tests it), five numbers at 8, the guild's name at
// 28 and three texts at 48, 68 and 88, all narrow texts of 20 bytes.
struct AllianceInfo {
    char szName[20] = {};
    int32_t nFaction = -1;  // -1 until a card came: a join is refused
    int32_t anNumber[5] = {};
    char aszText[3][20] = {};
    void Clear() { *this = AllianceInfo(); }
};
extern AllianceInfo g_AllianceInfo;

struct GuildWarValues {
    uint8_t bDeclarePending = 0;  // a declaration (3400) is out
    uint8_t bAnswerPending = 0;   // a 3402 is out
    bool bOverride = false;        // declarations are taken on every channel
    int32_t nCounter = 0;
    char16_t szOwnName[20] = {};
    char16_t szOpponent[20] = {};
    int nOpponentValue = 0;
    // What the war buttons test that no reply carries: the companion count of war state 3 and the
    // war-busy flag.
    int32_t nCompanionCount = 0;
    uint8_t bWarBusy = 0;
    // Clears what a lost connection ends.
    void Reset() { *this = GuildWarValues(); }
};
extern GuildWarValues g_GuildWarValues;

struct CastleValues {
    int32_t nOwner = 0;
    int16_t anAlliance[2] = {-1, -1};
    uint8_t abWarRecord[20] = {};  // the castle-war state of reply 3503
    uint8_t byRecordKind = 0;      // the record's kind byte, whose place no layout gives
    char16_t aszWarGuild[2][20] = {};
};
extern CastleValues g_CastleValues;
// The castle's state of reply 3502 (channel 5 only): 2 and above, the castle war runs.
extern int g_nCastleWarState;

// "%02d_%s" of a directory entry's mark number and its name as wide text (the stage's mark name).
std::u16string WideGuildMarkName(const GuildDirEntry& e);
// Counts the benefit slots (five of 48 bytes from 92, item id at 20) of a 332-byte guild
// record that hold one of the counted items.
int CountGuildBenefits(const uint8_t* guildRecord);
