/*
 * Builds a fixed table of skills and answers questions about icon, name and level limits by skill
 * id. InitSkillList expands the id runs into entries, gives each an icon frame, and then takes
 * names and limits from the skill records where there is one. Last, it builds an index from id to
 * entry, which the icon, name and level getters use; FindSkillListEntry scans the table instead.
 * The skill records must be loaded before InitSkillList runs, or the entries keep empty names and
 * default limits. Before that call, lookups of real skill ids find nothing.
 */
#include "media/SkillList.h"

#include <cstring>
#include <iterator>

#include "data/M000011Tbl.h"
#include "media/device/jSprite.h"

SkillListEntry g_SkillList[kSkillListEntries];
jSprite g_SkillIconSprite;

namespace {
// Both ends belong to the run: {1, 10} stands for ten ids.
struct IdRun {
    int32_t lo, hi;
};
struct LimitRun {
    int32_t lo, hi;
    uint8_t limit;
};

// The order matters: entries and icon frames are handed out in this order, so an id inserted in
// the middle shifts the frames of the later ids that have their own picture.
constexpr IdRun kSkillIds[] = {
    {1, 10},
    {101, 115},
    {1001, 1003},
    {2010, 2017},
    {2020, 2027},
    {2030, 2037},
    {2040, 2047},
    {3010, 3017},
    {3020, 3027},
    {3030, 3037},
    {3040, 3047},
    {10101, 10112},
    {10201, 10212},
    {10301, 10313},
    {10401, 10412},
    {10501, 10512},
    {10601, 10610},
    {11101, 11112},
    {11201, 11212},
    {11301, 11313},
    {11401, 11412},
    {11501, 11512},
    {13101, 13111},
    {13201, 13211},
    {13301, 13311},
    {13401, 13411},
    {13501, 13511},
    {13601, 13609},
    {14101, 14111},
    {14201, 14211},
    {14301, 14311},
    {14401, 14411},
    {14501, 14511},
    {21102, 21105},
    {21202, 21205},
    {21302, 21305},
    {21402, 21405},
    {21502, 21505},
    {21602, 21605},
    {22102, 22105},
    {22202, 22205},
    {22302, 22305},
    {22402, 22405},
    {22502, 22505},
    {22602, 22605},
    {23102, 23105},
    {23202, 23205},
    {23302, 23305},
    {23402, 23405},
    {23502, 23505},
    {31001, 31002},
    {31101, 31111},
    {31201, 31211},
    {31301, 31312},
    {31401, 31411},
    {31501, 31511},
    {31601, 31608},
    {32001, 32002},
    {32101, 32111},
    {32201, 32211},
    {32301, 32312},
    {32401, 32411},
    {32501, 32511},
    {32601, 32608},
    {33001, 33002},
    {33101, 33111},
    {33201, 33211},
    {33301, 33312},
    {33401, 33411},
    {33501, 33512},
    {40001, 40001},
    {41102, 41103},
    {41202, 41203},
    {41302, 41303},
    {41402, 41403},
    {41502, 41503},
    {41602, 41603},
    {42102, 42103},
    {42202, 42203},
    {42302, 42303},
    {42402, 42403},
    {42502, 42503},
    {42602, 42603},
    {43102, 43103},
    {43202, 43203},
    {43302, 43303},
    {43402, 43403},
    {43502, 43503},
    {51101, 51105},
    {51201, 51205},
    {51301, 51305},
    {51401, 51405},
    {51501, 51505},
    {51601, 51605},
    {52101, 52105},
    {52201, 52205},
    {52301, 52305},
    {52401, 52405},
    {52501, 52505},
    {52601, 52605},
    {53101, 53105},
    {53201, 53205},
    {53301, 53305},
    {53401, 53405},
    {53501, 53505},
    {61101, 61104},
    {61201, 61204},
    {61301, 61304},
    {61401, 61404},
    {61501, 61504},
    {61601, 61604},
    {62101, 62104},
    {62201, 62204},
    {62301, 62304},
    {62401, 62404},
    {62501, 62504},
    {62601, 62604},
    {63101, 63104},
    {63201, 63204},
    {63301, 63304},
    {63401, 63403},
    {63501, 63504},
    {91001, 91018},
    {92001, 92007},
};
// Second level limits other than 20, until the skill data says otherwise.
constexpr LimitRun kSecondLimits[] = {
    {114, 114, 1},
    {1001, 1001, 1},
    {40001, 40001, 1},
    {91001, 91018, 1},
    {92001, 92007, 1},
    {1, 1, 5},
    {2, 2, 5},
    {101, 101, 5},
    {3, 3, 6},
    {4, 4, 6},
    {7, 7, 6},
    {2011, 2017, 8},
    {2021, 2027, 8},
    {2031, 2037, 8},
    {2041, 2047, 8},
    {3011, 3017, 8},
    {3021, 3022, 8},
    {3024, 3027, 8},
    {3031, 3037, 8},
    {3041, 3047, 8},
    {6, 6, 10},
    {8, 10, 10},
    {102, 102, 10},
    {107, 107, 10},
    {115, 115, 10},
    {3023, 3023, 10},
    {10311, 10311, 10},
    {11311, 11311, 10},
    {13310, 13310, 10},
    {14310, 14310, 10},
    {21103, 21103, 10},
    {21203, 21203, 10},
    {21303, 21303, 10},
    {21403, 21403, 10},
    {21503, 21503, 10},
    {21603, 21603, 10},
    {22103, 22103, 10},
    {22203, 22203, 10},
    {22303, 22303, 10},
    {22403, 22403, 10},
    {22503, 22503, 10},
    {22603, 22603, 10},
    {23203, 23203, 10},
    {23303, 23303, 10},
    {23503, 23503, 10},
    {21105, 21105, 15},
    {21205, 21205, 15},
    {21305, 21305, 15},
    {21405, 21405, 15},
    {21505, 21505, 15},
    {21605, 21605, 15},
    {22105, 22105, 15},
    {22205, 22205, 15},
    {22305, 22305, 15},
    {22405, 22405, 15},
    {22505, 22505, 15},
    {22605, 22605, 15},
    {23205, 23205, 15},
    {23305, 23305, 15},
    {23505, 23505, 15},
};

// Also sets the size of the index below, so an id has to be checked against it before it is used
// there.
constexpr int32_t kMaxSkillId = 99999;
constexpr int kLeadingFree = 4;    // entries 0-3 stay free
constexpr int kIdEntriesEnd = 834;  // entries 834-899 stay free as well
// Frames shared by skills with the same picture.
constexpr int kSharedFrameA = 35;
constexpr int kSharedFrameB = 119;

// Entry index + 1 of the first entry of each id; 0 = not in the list.
int16_t g_anSkillIndex[kMaxSkillId + 1];

// These 30 ids take entries 4 to 33, where the frame equals the entry. Ids 10111 and 10112 belong
// to the same run but are placed in the second pass.
constexpr bool IsFirstBlock(int32_t id) {
    return (id >= 10101 && id <= 10110) || (id >= 10201 && id <= 10210) || (id >= 10301 && id <= 10310);
}
// 21x02 and 22x02 for x = 1-4 share one picture; the x03 skills of 21101-22605 another.
constexpr int SharedFrame(int32_t id) {
    const int32_t line = id / 1000, cls = id / 100 % 10, step = id % 100;
    if ((line == 21 || line == 22) && step == 2 && cls >= 1 && cls <= 4) return kSharedFrameA;
    if ((line == 21 || line == 22) && step == 3 && cls >= 1 && cls <= 6) return kSharedFrameB;
    return -1;
}

// The first run that contains the id decides; without one the limit is 20.
uint8_t DefaultSecondLimit(int32_t id) {
    for (const LimitRun& r : kSecondLimits)
        if (id >= r.lo && id <= r.hi) return r.limit;
    return 20;
}

// Leaves name and maximum level as InitSkillList reset them; the skill record may replace these
// and the second limit later.
void Store(int entry, int32_t id, int frame) {
    g_SkillList[entry].nSkillId = id;
    g_SkillList[entry].nIconFrame = frame;
    g_SkillList[entry].nSecondLevel = DefaultSecondLimit(id);
}

// Uses the index, so the cost doesn't grow with the list. Once the list is built, id 0 leads to
// the first free entry, with an empty name, frame -1 and both levels 20.
const SkillListEntry* Lookup(int32_t skillId) {
    if (skillId < 0 || skillId > kMaxSkillId) return nullptr;
    const int i = g_anSkillIndex[skillId];
    return i ? &g_SkillList[i - 1] : nullptr;
}
}  // namespace

void InitSkillList() {
    // Resets the whole table first, so a second call starts from the same state. Entries that get
    // no skill keep id 0 and frame -1.
    for (SkillListEntry& e : g_SkillList) {
        e.nSkillId = 0;
        e.nIconFrame = -1;
        std::memset(e.szName, 0, sizeof e.szName);
        e.nMaxLevel = 20;
        e.nSecondLevel = 20;
    }
    // The first picture block in entry order, then every other id; frames rise with the
    // entries except where skills share a picture.
    int entry = kLeadingFree;
    for (const IdRun& r : kSkillIds)
        for (int32_t id = r.lo; id <= r.hi; ++id)
            if (IsFirstBlock(id)) {
                Store(entry, id, entry);
                ++entry;
            }
    // Starts at 34, right after the first block. Id 1 takes frame 34, 35 is skipped as a shared
    // frame, and id 2 takes 36; from there on frames and entries no longer match.
    int frame = entry;
    for (const IdRun& r : kSkillIds)
        for (int32_t id = r.lo; id <= r.hi; ++id) {
            if (IsFirstBlock(id)) continue;
            int shared = SharedFrame(id);
            if (shared < 0) {
                while (frame == kSharedFrameA || frame == kSharedFrameB) ++frame;
                shared = frame++;
            }
            Store(entry++, id, shared);
        }
    // Stops the build when the id count would push the last entry past 833 into the free tail.
    static_assert(kLeadingFree + kSkillListIds <= kIdEntriesEnd);

    for (SkillListEntry& e : g_SkillList) {
        if (e.nSkillId == 0) continue;
        const SkillDataRec* rec = g_M000011Tbl.Find(e.nSkillId);
        // An id without a record keeps its empty name and the default limits from the steps above.
        if (!rec) continue;
        // The field holds 49 characters and the terminator; longer names are cut.
        size_t n = 0;
        // Three things end the copy: a full target with room left for the terminator, the end of
        // the source field, which may have no terminator, and the terminator itself.
        while (n + 1 < std::size(e.szName) && n < std::size(rec->name) && rec->name[n]) {
            e.szName[n] = rec->name[n];
            ++n;
        }
        e.szName[n] = 0;
        e.nSecondLevel = rec->t5;  // byte 361 of the skill record
        e.nMaxLevel = rec->t6;     // byte 362
    }

    std::memset(g_anSkillIndex, 0, sizeof g_anSkillIndex);
    // Runs backwards so that the lowest entry wins when an id occurs twice, the same one a forward
    // scan finds. The stored value is one higher than the entry, which leaves 0 free to mean
    // absent.
    for (int i = kSkillListEntries - 1; i >= 0; --i) {
        const int32_t id = g_SkillList[i].nSkillId;
        if (id >= 0 && id <= kMaxSkillId) g_anSkillIndex[id] = static_cast<int16_t>(i + 1);
    }
}

// Returns a pointer into the shared table, not a copy, so a later InitSkillList changes what it
// points to.
const SkillListEntry* FindSkillListEntry(int32_t skillId) {
    if (skillId < 0 || skillId > kMaxSkillId) return nullptr;
    for (const SkillListEntry& e : g_SkillList)
        if (e.nSkillId == skillId) return &e;
    return nullptr;
}

jSpriteFrame* GetSkillIcon(int32_t skillId) {
    const SkillListEntry* e = Lookup(skillId);
    return e ? g_SkillIconSprite.GetFrame(e->nIconFrame) : nullptr;
}

// Null means the id isn't listed; a listed skill without a record gives an empty string.
const char16_t* GetSkillName(int32_t skillId) {
    const SkillListEntry* e = Lookup(skillId);
    return e ? e->szName : nullptr;
}

// Gives 0 for an id that isn't listed, and 20 for a listed one without a record.
int GetSkillMaxLevel(int32_t skillId) {
    const SkillListEntry* e = Lookup(skillId);
    return e ? e->nMaxLevel : 0;
}

int GetSkillSecondLevel(int32_t skillId) {
    const SkillListEntry* e = Lookup(skillId);
    return e ? e->nSecondLevel : 0;
}
