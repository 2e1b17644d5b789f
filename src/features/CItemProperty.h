#pragma once
// Item properties (an element kind 1-5 with a level 1-10): the item-process window's extraction
// and combination runs, the property rate tables of "minsick.pms", the property buffs of the
// local player's attacks, the property flags of every player and the property tooltip lines.
#include <cstdint>

#include "features/PropertyRateTable.h"

class jObject_Effect;
class jSprite;
struct _ITEM_INFO;
struct PKT_SC_487;
struct PKT_SC_489;

class CItemProperty {
public:
    static constexpr int kBuffTimers = 4;
    static constexpr int kFlags = 5;
    static constexpr int64_t kExtractionFee = 50000;

    CItemProperty() = default;
    ~CItemProperty() { Release(); }
    CItemProperty(const CItemProperty&) = delete;
    CItemProperty& operator=(const CItemProperty&) = delete;

    // State to its start values, the property sprite, then the rates of the file at path.
    void Init(const char16_t* ratesPath);
    // False when the file cannot be read; the tables are then all 0.
    bool LoadRates(const char16_t* path);
    void Release();

    // The window's two runs: each checks its slots, money and ticket, animates for 200 steps,
    // sends its request and waits for the server's result.
    void StartExtraction();
    void StartCombination();
    void UpdateExtraction();
    void UpdateCombination();
    void OnCombinationResult(const PKT_SC_487& r);
    void OnExtractionResult(const PKT_SC_489& r);
    // The particles and the flying icons of the run, drawn moved by (x, y).
    void RenderEffects(int x, int y);

    // The property buffs of the local player.
    uint16_t EncodePropertyWord() const;
    void ApplyBuff(int kind, bool end);
    void UpdateBuffs();
    // Messages 501 and 502 (one entry): a player's property flags of kinds 1 to `known`; the
    // flags of higher kinds stay as they are.
    void OnPlayerProperty(int32_t playerId, const uint8_t flags[kFlags], int known = kFlags);
    void OnPlayerPropertyList(int32_t playerId, const uint8_t flags[kFlags], int known = kFlags);

    static int GetAuraEffectKind(int kind);
    static int GetHitEffectKind(int kind);
    static int GetSkillEffectKind(int kind, int base, int type);
    static int GetPropertyValue(int level, int valueType);
    // The property lines of an item tooltip.
    static void AddTooltipTitle(const _ITEM_INFO& item, const char16_t* name, uint32_t colour);
    static void AddTooltipLines(int32_t itemId, const _ITEM_INFO& item, int valueType);

    // The element rolls of an attack and of the local player's armour (rate tables A and B),
    // and the condition an element hit leaves on the local player; each roll makes its row
    // (weapon element, or armour element + 5) and level the active kind and level.
    bool WeaponPropertyRoll(int element, int level, int defenderElement, int defenderLevel);
    bool ArmorPropertyRoll(int element, int level, int attackerElement, int attackerLevel);
    void ApplyElementHitCondition(const jObject_Effect* hit);
    // Rate of kind 1-5 at level 1-10 in table A or B; 0 outside the tables.
    uint32_t RateA(int kind, int level) const { return kind >= 1 && kind <= 5 ? m_Rates.Rate(kind, level) : 0; }
    uint32_t RateB(int kind, int level) const { return kind >= 1 && kind <= 5 ? m_Rates.Rate(kind + 5, level) : 0; }

    uint8_t m_bCombining = 0;
    int32_t m_nCombineCount = 0;
    uint8_t m_bExtracting = 0;
    int32_t m_nExtractCount = 0;
    int32_t m_nPulseAlpha = 0;    // 50-255
    int32_t m_nPulseFalling = 0;  // 0 rising, 1 falling
    jSprite* m_pSprite = nullptr;  // "Property_Inven.spr": frame kind - 1 marks an item's property
    int32_t m_nBuffItem = 0;
    // 6-10 while property kind 1-5 is active, 0 none, -1/-2/-3/-5 just after a buff of kind
    // 1/2/3/5 ended.
    int32_t m_nActiveKind = 0;
    int32_t m_nActiveLevel = 0;
    int32_t m_anBuffTimer[kBuffTimers] = {};  // kinds 1, 2, 3, 5, in update steps
    // Records 0-4 are table A (kinds 1-5), records 5-9 table B.
    PropertyRateTable m_Rates;
    uint8_t m_byLastKind = 255, m_byLastLevel = 255;

private:
    void MovePulse(int step);
    void EndRun();
};
extern CItemProperty* g_pItemProperty;

// The window's globals: the busy flag (set while either run animates), the ticket chosen for
// the window (id -1 none) with its inventory slot, the icon budget and the progress value.
extern uint8_t g_bPropertyBusy;
extern int32_t g_nPropertyTicketItem;
extern int32_t g_nPropertyTicketSlot;
extern float g_fPropertyIconBudget;
extern float g_fPropertyProgress;

// The resource preload's step: any old object released, a new one made and initialised with
// the rates of the file at path.
void RecreateItemProperty(const char16_t* ratesPath);
void DeleteItemProperty();
