#pragma once
// Stand-ins for what later work builds on the local player state: lookups, item and combat
// values, timed objects and a few reads of other features. The record derives from this, so
// the members keep their names until the code that builds them takes their place.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/jValue.h"
#include "data/ItemInfo.h"

struct _SKILL_INFO;

// The skill window's preview switch, its per-tab preview levels (one byte per row of each of the
// seven tabs) and the highlighted growth row.
extern uint8_t g_bySkillPreview;
extern int8_t g_acSkillPreviewLevel[7][64];
extern int8_t g_cGrowthRow;

// A skill of one of the game lists' skill lists (GrowthRecordsPending.cpp).
struct GameListSkillPending {
    int32_t nSkillId = 0;
    int32_t nLevel = 0;  // current level with bonuses
    int32_t nLearnedLevel = 0;
    int32_t nGrowthPoints = 0;
    int32_t nCoolTime = 0;  // steps before the skill may be used again
};

class PlayerStateLaterPending {
public:
    // The item pages (0 the equipment) and the slots of an inventory page.
    static constexpr int kPages = 6;
    static constexpr int kSlots = 72;
    // TODO(game): what a monster's touch reads of the local player's state, kept as plain values.
    int8_t m_nEvasion = 0;
    int m_nMatchSide = -1;
    // TODO(game): the two gauge value pairs (current, maximum) drawn under the name plate.
    int m_anGaugeA[2] = {0, 0};
    int m_anGaugeB[2] = {0, 0};
    bool m_bAilmentGuard = false;
    bool m_bHidden = false;
    int m_nDefence = 0;
    float m_fDamageFactor = 1.0f;
    float m_fGuardFactor = 0.5f;
    std::vector<std::pair<int, int>> m_AilmentResist;  // (ailment, resistance)
    int GetDefence() const { return m_nDefence; }
    float GetDamageTakenFactor(bool knockBack) const { return knockBack ? m_fDamageFactor : m_fGuardFactor; }
    int GetAilmentResist(int attr) const {
        for (const auto& r : m_AilmentResist)
            if (r.first == attr) return r.second;
        return 0;
    }
    // TODO(game): the skill records of the game lists hold that id.
    bool HasListedSkill(int32_t skillId) const {
        for (const auto& list : m_aSkillLists)
            for (const GameListSkillPending& s : list)
                if (s.nSkillId == skillId) return true;
        return false;
    }

    // TODO(game): the game lists' reads (GrowthRecordsPending.cpp).
    static constexpr int kGameSkillLists = 12;
    std::vector<GameListSkillPending> m_aSkillLists[kGameSkillLists];
    // The record at (list kind 0-11, row); null outside.
    const GameListSkillPending* GetSkillRecord(int kind, int row) const;
    bool IsGrowthResult(int32_t skillId) const;
    bool CanGrow(int kind, int32_t skillId) const;
    int GetGrowthMax(int32_t skillId) const;
    // TODO(game): the character's stored upgrade value (its last digit a grade, 7 counting as 5),
    // which the equipment grade answer compares with the item used.
    int32_t m_nStoredUpgrade = 0;
    // The sale-shop and purchase-shop state values (2 blocks offering items).
    int32_t m_anShopState[2] = {};
    // Whether the local player leads the group shown in the chat-room window.
    bool m_bGroupLeader = false;
    // The tab and slot of the item being dropped, read by the drop request.
    int32_t m_nDropTab = 0, m_nDropSlot = 0;
    // Growth records: a skill that grows, its maximum points and the skill it grows into.
    struct GrowthRecord {
        int32_t nSkillId = 0, nMax = 0, nResult = 0;
    };
    std::vector<GrowthRecord> m_Growth;
    // TODO(game): the countdowns (updates left) of the placed event objects, the zone objects
    // and the walkers, set by field-server messages; UpdateTimedObjects counts them down and
    // raises the opacity of each object while its countdown runs.
    static constexpr int kPlacedObjects = 5, kZoneObjectTimes = 4;
    jValue<int> m_anPlacedObjectTime[kPlacedObjects];
    jValue<int> m_anZoneObjectTime[kZoneObjectTimes];
    jValue<int> m_nWalkerObjectTime;
    void UpdateTimedObjects();
    // TODO(game): the logged-in character's number and the four status bytes of the messenger's
    // chat-room login.
    uint32_t dwMyCharNumber = 0;
    uint8_t abRoomStatus[4] = {};
    // TODO(game): copies the saved long and 16-bit player values into the current ones.
    void RestoreSavedPlayerValues() { m_nCurrentLong = m_nSavedLong, m_nCurrentShort = m_nSavedShort; }
    long long m_nSavedLong = 0, m_nCurrentLong = 0;
    unsigned short m_nSavedShort = 0, m_nCurrentShort = 0;
    // TODO(game): values of the field messages the player state keeps: a 64-bit value, the
    // timed text panel (its text, two values and its timer; the panel's sprite comes with it)
    // and the twenty value pairs.
    void SetValue64(int64_t v) { m_i64Value64 = v; }
    int64_t m_i64Value64 = 0;
    void SetTextPanel(const std::u16string& text, int32_t a, int32_t b) {
        m_szTextPanel = text, m_anTextPanel[0] = a, m_anTextPanel[1] = b, m_nTextPanelTimer = 220;
    }
    std::u16string m_szTextPanel;
    int32_t m_anTextPanel[2] = {};
    int32_t m_nTextPanelTimer = 0;
    static constexpr int kPairs = 20;
    void SetPair(int i, int32_t first, int32_t second) {
        if (i >= 0 && i < kPairs) m_aPair[i][0] = first, m_aPair[i][1] = second;
    }
    int32_t m_aPair[kPairs][2] = {};
};

// TODO(game): the local player state's warp-blocked flag; the warp buttons ask PrepareWarp,
// which refuses while it is set.
extern bool g_bWarpBlocked;

// TODO(game): the opacity of each timed object: entries 0-4 the placed objects, 5 and 6 the two
// zone objects (zone countdowns 0 and 2, 1 and 3); and the walkers' opacity.
constexpr int kEventObjectAlphas = 7;
extern float g_afEventObjectAlpha[kEventObjectAlphas];
extern float g_fWalkerObjectAlpha;
