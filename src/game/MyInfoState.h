#pragma once
// The client's one record of the local player and the account while the game runs: player
// values, money, item pages, learned skills, quest progress, pending interface operations,
// icons, a pool of effect objects and the particle emitters. There is one instance,
// g_MyInfoState; it is never rebuilt, only reset (ResetForStage, ResetSessionState).
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/jValue.h"
#include "data/ItemInfo.h"
#include "game/PremiumValues.h"
#include "game/QUESTDATA.h"
#include "game/SheetCombatValues.h"
#include "game/StateRecords.h"
#include "game/TaeHwaTable.h"
#include "net/PacketRecords.h"
#include "objects/jObject.h"

class CParticleManager;
class jSprite;
struct SkillDataRec;

// The skill window's preview switch, its per-tab preview levels (one byte per row of each of the
// seven tabs) and the highlighted growth row.
extern uint8_t g_bySkillPreview;
extern int8_t g_acSkillPreviewLevel[7][64];
extern int8_t g_cGrowthRow;



// What the local player object reads and writes of the local player state beyond the record's
// own values (HP and its maximum are the record's). The record's layout names none of these, so
// they are kept beside it. The rating, the attribute pair and W1-W4 have no writer that any
// message or window names, so they keep their start values.
struct MyCombatValues {
    int32_t nSP = 0;
    int16_t sRating = 0;
    uint8_t chConditionCode = 0;
    int32_t nConditionDuration = 0;
    int32_t nConditionPower = 0;
    uint8_t byAttrKind = 0, byAttrLevel = 0;
    int32_t nPetTime = 0;  // the local pet's mode time
    int32_t anW[4] = {};   // W1-W4
    // The four 16-bit combat values, the shadow's copies of both sets (scaled by its strength
    // when it is summoned) and the further value kept around the shadow's skill use.
    int16_t asCombat[4] = {};
    int32_t anShadowW[4] = {};
    int16_t asShadowCombat[4] = {};
    int32_t nShadowKept = 0;
    int32_t nEffectItemKind = 0, nDisplayItemKind = 0, nNamePlateKind = 0;
    int32_t nMountJumpSpeed = 7;
    // The absorb factors of the own pet by its level, which its shield pays with. The pet
    // table's layout names no column for them, so each is 0 and a shielding pet takes 1.
    float afPetAbsorb[11] = {};
    float PetAbsorbFactor(int level) const { return level >= 0 && level < 11 ? afPetAbsorb[level] : 0.0f; }
    void Clear() { *this = MyCombatValues(); }
};

// One learned skill.
struct _SKILL_INFO {
    int32_t nSkillID = 0;  // 0: an empty entry
    int8_t cLevel = 0;
    int8_t cValue2 = 0;
    bool bValue3 = false;
    int32_t nValue4 = 0;
    int32_t nCoolTime = 0;  // skill use is refused while above 0
    int32_t nBuffTime = 0;
    int32_t nValue7 = 0;
    int32_t nValue8 = 0;
    bool bValue9 = false;
    int32_t nValue10 = 0;
};

// The pet in equipment slot 10.
struct MyPetInfo {
    char16_t szName[20] = {};
    uint8_t m_byPetLevel = 0;
    int32_t m_nPetValue2 = 0;
    int32_t m_nPetValue3 = 0;
    int32_t anPlain[4] = {};  // 0: the pet table's value for the pet's level
    int32_t m_nPetValue4 = 0;
    int32_t nPlain2 = 0;
    int32_t nMarker = 0;        // -1 after the player values are cleared
    uint8_t abyBlock[288] = {};  // 0xFF after the player values are cleared
    int32_t m_nPetValue5 = 0;
    int32_t nObjectValue = 0;  // zeroed by the pet object
    // The pet's floating number: drawing position, frames left and the number.
    float fNumberX = 0.0f, fNumberY = 0.0f;
    int32_t nNumberTime = 0;
    int32_t nNumber = 0;
    int32_t anObjectValues[11] = {};
    int32_t nLast = 0;
};

// The pet in equipment slot 15.
struct MyPetInfo2 {
    char16_t szName[20] = {};
    uint8_t m_byPet2Level = 0;
    int32_t m_nPet2Value2 = 0;
    int32_t m_nPet2Value3 = 0;
    int32_t nLevelValue = 0;
};

// The entries of messenger message 3803.
struct MySetInfo {
    uint8_t aEntry[100][36] = {};
    int32_t anValueA[100] = {};
    int32_t anValueB[100] = {};
    int32_t anValueC[100] = {};
};

class MyInfoState {
public:
    MyInfoState();
    ~MyInfoState();
    MyInfoState(const MyInfoState&) = delete;
    MyInfoState& operator=(const MyInfoState&) = delete;

    // The learned-skill lists, one after another in storage order in m_aSkillList.
    static constexpr int kSkillLists = 12;
    struct SkillListRow {
        int nNumber;    // the list number callers name (0-12, 9 none)
        int nOffset;    // first entry in m_aSkillList
        int nCapacity;
    };
    static constexpr SkillListRow kSkillListRows[kSkillLists] = {
        {0, 0, 10},   {1, 10, 20},  {2, 30, 10},  {3, 40, 20},  {4, 60, 10},  {11, 70, 10},
        {12, 80, 10}, {5, 90, 10},  {6, 100, 10}, {7, 110, 8},  {8, 118, 10}, {10, 128, 8},
    };
    static constexpr int kSkillEntries = 136;
    static constexpr int kEquipSlots = 25;
    static constexpr int kInvenPages = 5;  // pages 1-5
    static constexpr int kInvenSlots = 72;
    static constexpr int kEffectObjects = 20;
    static constexpr int kEmitters = 7;
    static constexpr int kOptionTexts = 34;
    static constexpr int kQuickSlots = 50;

    // The record itself.
    void ClearPlayerValues();
    void ClearItemPages();
    void ClearSkillLists();
    void ResetSessionState();
    void ResetForStage();
    // Per-skill use counters: insert or assign; the count, -1 for a skill never entered.
    bool SetSkillUseCount(int32_t skillId, int32_t count);
    int32_t GetSkillUseCount(int32_t skillId) const;
    // The first idle pool object, reset; null when all twenty are active.
    jObject* GetFreeEffectObject();
    void ResetIdleEffectObjects();
    void CullEffectObjects();
    // Emitter 1 over the whole view, or positioned (emitter 2 when not alternate).
    void DrawEmitter(int32_t x, int32_t y, bool positioned, bool alternate);
    void DrawEmitter4();
    void DrawEmitterAt3(int32_t x, int32_t y);
    void DrawEmitterAt5(int32_t x, int32_t y);
    void DrawEmitterAt6(int32_t x, int32_t y);
    void SetBuffIconFlagA(uint8_t v) { m_abyBuffIconFlag[0] = v; }
    void SetBuffIconFlagB(uint8_t v) { m_abyBuffIconFlag[1] = v; }
    void SetOpenFlag1(uint8_t v) { m_abyOpenFlag[1] = v; }
    void SetOpenFlag2(uint8_t v) { m_abyOpenFlag[2] = v; }
    bool IsNewItemHighlightOn() const { return m_cNewItemState > 0; }
    void SetEventBuffCount(int32_t count) { m_nEventBuffCount = count; }
    void SetEventBuff(int32_t id, int32_t index);
    int32_t SetEventBuffValue(int32_t first, int32_t second, int32_t index);
    void SetField199(int8_t v) { m_cField199 = v; }
    void SetField200(int32_t v) { m_nField200 = v; }
    void SetState92002(uint8_t v) { m_bState92002 = v; }
    uint8_t GetState92002() const { return m_bState92002; }
    void SetLowHP(uint8_t v) { m_bLowHP = v; }

    // The list of a list number (0-12 but 9) and its capacity; null for no list.
    _SKILL_INFO* SkillList(int number, int* capacity);
    const _SKILL_INFO* SkillList(int number, int* capacity) const;
    // Every held emitter and pool object, for the draws and their tests.
    // The use ratio of a charge item in percent (its percent value x 100 over its record's
    // capacity, unsigned); -1 when it has no record or its capacity is 0.
    static int64_t ChargeUseRatio(const _ITEM_INFO& item);
    CParticleManager* Emitter(int i) const { return i >= 0 && i < kEmitters ? m_apEmitter[i] : nullptr; }

    // --- the player values ---
    bool m_bLoaded = false;
    char16_t m_szName[40] = {};
    char16_t m_aszCharacterName[12][20] = {};
    int32_t m_nField01 = 0;
    int8_t m_cField02 = 0;
    int8_t m_cSex = 0;
    uint8_t m_byLevel = 0;
    int8_t m_cJob1 = 0;
    int8_t m_cFaction = -1;
    int8_t m_cField03 = 0;
    int8_t m_cJob2 = -1;
    int8_t m_cField04 = -1;
    int8_t m_cField05 = -1;
    int8_t m_cTransformer = 0;
    // The player display mode: no skill or item tooltip is drawn while it is 1 or more. It is 2
    // while a flag of the player-information record is set, but no message names that flag,
    // so it keeps 0.
    int32_t m_nPlayerDisplayMode = 0;
    // The signed value cells A-D the scroll and token items test, and the book value cell the
    // skill-book double click tests. No message or step names what sets them: they keep 0.
    int8_t m_acValueCell[4] = {};
    int32_t m_nBookValueCell = 0;
    // Four further job steps of the character; each set one widens the skills it may learn.
    uint8_t m_abJobFlags[4] = {};
    int32_t m_nField06 = 0;
    int32_t m_nMaxHP = 0;
    int32_t m_nHP = 0;
    int32_t m_nMaxMP = 0;
    int32_t m_nMP = 0;
    int64_t m_i64ExpMax = 0;
    int64_t m_i64Exp = 0;
    int32_t m_nFame = 0;
    int16_t m_sGaugeMax = 0;
    int16_t m_sGauge = 0;
    int8_t m_cGaugeDrain = 0;
    int32_t m_nPvpPoint = 0;
    // The castle war count kept with the castle war state; staff grades answer past 40.
    int16_t m_sWarCount = 0;
    int32_t m_nPvpLeaguePoint = 1000;
    int32_t m_nField16 = 0;
    int32_t m_nField17 = 0;
    int32_t m_nField18 = 0;
    int32_t m_nField19 = 0;
    int16_t m_asStat[4] = {};
    int16_t m_asStatEdit[4] = {};
    int16_t m_sStatEditFree = 0;
    int32_t m_lAttackMax = 0;
    int32_t m_lAttackMin = 0;
    int32_t m_lField20 = 0;
    int32_t m_lField21 = 0;
    int32_t m_lField22 = 0;
    int32_t m_lField23 = 0;
    int32_t m_lField24 = 0;
    int32_t m_lField25 = 0;
    int8_t m_cField26 = 0;
    int8_t m_cField27 = 0;
    int32_t m_nField28 = 0;
    int8_t m_cField29 = 0;
    int16_t m_sField30 = 0;
    int16_t m_sField31 = 0;
    int16_t m_sField32 = 0;
    int16_t m_sField33 = 0;
    int16_t m_sField34 = 0;
    int16_t m_sVLMLevel = 0;
    int32_t m_nField35 = 0;
    int32_t m_nField36 = 1;
    int32_t m_nField37 = 0;
    int32_t m_lField38 = 0;
    int32_t m_lField39 = 0;
    int32_t m_lField40 = 0;
    int32_t m_lField41 = 0;
    int16_t m_sField42 = 0;
    int16_t m_sField43 = 0;
    int16_t m_sField44 = 0;
    int16_t m_sField45 = 0;
    float m_fField46 = 0.0f;
    float m_fField47 = 0.0f;
    uint8_t m_byField48 = 0;
    uint8_t m_byField49 = 0;
    uint16_t m_wStatPoint = 0;
    uint16_t m_wSkillPoint = 0;
    // The skill the TaeHwa window's base tab never raises or lowers.
    int32_t m_nTaeHwaLockedSkill = 0;
    int16_t m_sField50 = 0;
    int16_t m_sField51 = 0;
    int16_t m_sField52 = 0;
    int16_t m_sField53 = 0;
    int16_t m_sField54 = 0;
    int16_t m_sField55 = 0;
    int16_t m_sField56 = 0;
    int16_t m_sField57 = 0;
    uint16_t m_wField58 = 0;
    int32_t m_nField59 = 0;
    uint8_t m_byCharState = 0;
    int32_t m_nCharStateTime = 0;
    // What the stage reads of the local player state beyond the record: the override that shows
    // the effects in the darkening states, the 16-bit state word (bit 0x80 picks the local state
    // effects at scale 1.3), the picking lock and picking-off byte, the raid state (2 and more:
    // the boss picture), the talk-block cell and the two one-shot entry protections the spawn
    // spends. No message is described that sets them, so each keeps its start value.
    uint8_t m_bShowEffectsOverride = 0;
    uint16_t m_wStateWord = 0;
    uint8_t m_byPickLock = 0, m_bPickingOff = 0;
    int32_t m_nRaidState = 0;
    bool m_bTalkBlock = false;
    bool m_bEntryGuardA = false, m_bEntryGuardB = false;
    int32_t m_nField62 = 0;
    int32_t m_nField63 = 1;
    uint16_t m_wTimer620Value = 0;
    int32_t m_nTimer620Time = 0;
    int32_t m_nField66 = 0;
    uint16_t m_wTimer619Value = 0;
    int32_t m_nTimer619Time = 0;
    int32_t m_nField69 = 0;
    uint16_t m_wTimer83Value = 0;
    int32_t m_nTimer83Time = 0;
    int32_t m_nTimer83Extra = 0;
    uint16_t m_wTimer82Value = 0;
    int32_t m_nTimer82Time = 0;
    int32_t m_nField75 = 0;
    uint16_t m_wTimer84Value = 0;
    int32_t m_nTimer84Time = 0;
    uint8_t m_byTimer85Value = 0;
    int32_t m_nTimer85Time = 0;
    uint8_t m_byTimer86Value = 0;
    int32_t m_nTimer86Time = 0;
    uint16_t m_wTimer87Value = 0;
    int32_t m_nTimer87Time = 0;
    int32_t m_nTimer87Extra = 0;
    uint16_t m_wTimer88Value = 0;
    int32_t m_nTimer88Time = 0;
    int32_t m_nTimer88Extra = 0;
    uint16_t m_wTimer89Value = 0;
    int32_t m_nTimer89Time = 0;
    int32_t m_nField90 = 0;
    uint16_t m_wTimer507Value = 0;
    int32_t m_nTimer507Time = 0;
    int32_t m_nTimer507Extra = 0;
    uint16_t m_wTimer508Value = 0;
    int32_t m_nTimer508Time = 0;
    int32_t m_nTimer508Extra = 0;
    int32_t m_nTimer750Time = 0;
    int32_t m_nTimer750Copy = 0;
    int32_t m_nField99 = 0;
    int32_t m_nTimer843Time = 0;
    int32_t m_nTimer1828Time = 0;
    int32_t m_nTimer1841Time = 0;
    int32_t m_anTimer1842Time[5] = {};
    int32_t m_nField103 = 0;
    uint16_t m_wTimer711Value1 = 0;
    uint16_t m_wTimer711Value2 = 0;
    uint16_t m_wTimer711Value3 = 0;
    int32_t m_nTimer711Time = 0;
    uint16_t m_wTimer711Value4 = 0;
    uint16_t m_wTimer711Value5 = 0;
    uint16_t m_wTimer712Value = 0;
    int32_t m_nTimer712Time = 0;
    int32_t m_nField112 = 0;
    int32_t m_nTimer713Time = 0;
    int32_t m_nField114 = 0;
    int32_t m_nTimer711Time2 = 0;
    int32_t m_nTimer712Time2 = 0;
    int32_t m_nField117 = 0;
    bool m_bField118 = false;
    uint16_t m_wTorchKind = 0;
    int32_t m_nTorchTime = 0;
    int32_t m_nSpotTime1 = 0;
    int32_t m_nSpotTime2 = 0;
    int32_t m_nSpotTime3 = 0;
    int32_t m_nSpotTime5 = 0;
    int32_t m_nSpotTime4 = 0;
    int32_t m_nNamedSpotTime = 0;
    int32_t m_nTimer777Time = 0;
    int32_t m_nTimer645Time = 0;
    int32_t m_nActionCooldown = 0;
    int32_t m_nTimer647Time = 0;
    int32_t m_nSideSpotTime100 = 0;
    int32_t m_nSideSpotTime101 = 0;
    int32_t m_nSideSpotTime110 = 0;
    int32_t m_nSideSpotTime111 = 0;
    // The basic attack (skill 8, 9 or 10) the energy gauge (dialog 70820) shows.
    int32_t m_nGaugeSkillId = 0;
    int32_t m_nMsg904Value = 0;
    int32_t m_nTimer920Time = 0;
    // Skill 1001's protection, set by that skill and cleared by the player-state message.
    bool m_bProtected = false;

    // --- kept records, blinks and messenger values ---
    PKT_624 m_Pkt624;
    PKT_283 m_Pkt283;
    TaeHwaTable m_TaeHwaTable;
    int32_t m_nHPBlinkDir = 0, m_nHPBlinkAlpha = 0;
    int32_t m_nMPBlinkDir = 0, m_nMPBlinkAlpha = 0;
    int32_t m_nPipBlinkDir = 0, m_nPipBlinkAlpha = 0;
    int32_t m_anField138[10] = {};
    int8_t m_cField139 = -1;
    uint8_t m_abyField140[64] = {};
    int32_t m_anField141[5] = {};
    char m_szField213[5] = {};
    int8_t m_cField142 = -1;
    uint8_t m_byField143 = 0;
    uint16_t m_wField144 = 0;
    int32_t m_nFrameCountdown2 = 0;
    uint8_t m_byField146 = 0;
    int8_t m_cUseAskPage = -1, m_cUseAskSlot = -1;
    uint8_t m_byField148 = 0;
    uint8_t m_bLongBuff = 0;
    int32_t m_nLongBuffTime = 0;
    int32_t m_anSlotValue[40] = {};

    // --- items ---
    _ITEM_INFO m_aEquip[kEquipSlots];
    _ITEM_INFO m_aInven[kInvenPages][kInvenSlots];  // pages 1-5
    int32_t m_anPageValue[216] = {};
    // The pet time value of a page-5 cell (the first of its three page values); zero or less:
    // no time left. 0 for a cell outside the page.
    int32_t PetTimeValue(int slot) const { return slot >= 0 && slot < kInvenSlots ? m_anPageValue[slot * 3] : 0; }
    // The exchange rate of a bulk-exchange item: the smallest stack exchanged, the price per ten
    // items and the total the caller fills in.
    struct ChargeInfo {
        int32_t nMinimum = 0, nUnit = 0, nCost = 0;
    };
    // No message, table or file gives the rates, so every id has none: all three 0, and any
    // stack reaches the minimum; the server prices the exchange itself.
    static ChargeInfo GetChargeInfo(int32_t) { return {}; }
    int32_t m_anPreviewItem[8] = {};
    _ITEM_INFO m_aItemExtra4[4];
    _ITEM_INFO m_aItem50[50];
    int32_t m_anField150[10] = {};
    uint8_t m_byField150b = 0;
    _ITEM_INFO m_aShopItem[12];
    MyPetInfo m_PetInfo;
    MyPetInfo2 m_PetInfo2;
    int64_t m_i64Money = 0;
    int64_t m_i64MoneyNeeded = 0;
    int8_t m_cAmmoPage = 3;
    int8_t m_cAmmoSlot = -1;
    int32_t m_nField212 = 1;
    _ITEM_INFO m_aStorage[5][40];
    // Storage tabs 1-3 are usable while their unlock flag is set; tab 0 always is. A tab's page
    // message opens it unless its time is 0, and its time line closes it once the date passes.
    int32_t m_anStorageUnlocked[4] = {1, 0, 0, 0};
    _QUICKSLOT_INFO m_aQuickSlot[kQuickSlots];
    int64_t m_i64StoreMoney = 0;
    uint8_t m_abyModeFlag[2] = {};
    _ITEM_INFO m_aItemListA[12];
    _ITEM_INFO m_aItemListB[12];
    uint8_t m_byField152 = 0xFF;
    REC_CELL16 m_aswSlotPairA[12];
    REC_CELL16 m_aShopSourceCell[12];
    _ITEM_INFO m_aItem200[200];
    uint8_t m_byField153 = 0;
    int32_t m_nField154 = -1;
    int32_t m_nField155 = 0;
    uint8_t m_byField156 = 0;
    uint8_t m_bItemMoveLock = 0;
    // What the local player's information keeps: its body item, the GM stealth mark and a copy
    // of its VLM flag; and the value that stops the pet-fusion sound (no message sets it, so 0).
    int32_t m_nBodyId = 0;
    bool m_bGmStealthMark = false;
    uint8_t m_byVlmFlag = 0;
    int32_t m_nPetCombineGate = 0;
    // The group value (1 or 2) that quests are bound to and the group item keys need; no message
    // carries it, so it keeps 0 and the group items refuse.
    int32_t m_nGroupValue = 0;
    int32_t m_anField157[2] = {};
    uint8_t m_abyBuffIconFlag[322] = {};
    int64_t m_i64Field158 = 0;
    int32_t m_anDialogValue[3] = {-1, -1, -1};
    uint8_t m_abyOpenFlag[3] = {};
    int32_t m_anMessengerValue[11] = {};
    MySetInfo m_SetInfo;
    int32_t m_nField159 = 0;

    // --- skills and quests ---
    _SKILL_INFO m_aSkillList[kSkillEntries];
    int32_t m_anField160[8] = {0, 0, 0, -1, 0, 0, 0, 0};
    REC_128 m_aRecord128[15];
    int32_t m_nField161 = 0;
    int32_t m_anField162[3][6] = {};
    uint8_t m_abyField162[6] = {};
    uint8_t m_byField162 = 0;
    std::map<int32_t, QUESTDATA> m_QuestData;
    // Quest 1518's window, shown once, and its feature's flag: no dialog of that quest is built,
    // so only the once-shown state and the flag are kept.
    bool m_bQuest1518Shown = false;
    uint8_t m_byQuest1518Flag = 0;
    // The quests of the last list, forgotten whole, which the next quest list takes back before
    // it allocates.
    std::map<int32_t, QUESTDATA> m_SpareQuests;
    std::map<int32_t, uint8_t> m_mapViewedQuest;  // quest index -> viewed flag
    uint8_t m_bViewedQuestLoaded = 0;

    // --- pending interface operations (ResetSessionState and ResetForStage) ---
    int32_t m_nNewQuestCount = 0;
    int32_t m_nPendingQuestID = 0;
    int32_t m_nPendingQuestDelay = 0;
    int32_t m_nPendingQuestTicks = 0;
    int32_t m_nCountUp = -1;
    int32_t m_nCountUpOn = 0;
    uint8_t m_byPendFlag01 = 0;
    int32_t m_nPendValue01 = 0;
    uint8_t m_byPendFlag02 = 0;
    int32_t m_nPendValue02 = 0;
    uint8_t m_byPendFlag03 = 0;
    int32_t m_nPendValue03 = 0;
    int32_t m_nPendValue03b = 0;
    int32_t m_nPendValue03c = 0;
    uint8_t m_byPendFlag04 = 0;
    int32_t m_nPendValue04 = 0;
    uint8_t m_byPendFlag05 = 0;
    int32_t m_anPendValue05[3] = {};
    uint8_t m_byPendFlag06 = 0;
    int32_t m_nPendValue06 = 0;
    uint8_t m_byPendFlag07 = 0;
    int32_t m_nPendValue07 = 0;
    uint8_t m_byPendFlag08 = 0;
    int32_t m_nPendValue08 = 0;
    uint8_t m_byPendFlag09 = 0;
    int32_t m_nPendValue09 = 0;
    uint8_t m_byPendFlag10 = 0;
    int32_t m_nPendCount10 = 0;
    int32_t m_nPendSlot10 = 0;
    uint8_t m_byPendFlag11 = 0;
    int32_t m_nPendCount11 = 0;
    int32_t m_nPendSlot11 = 0;
    uint8_t m_byPendFlag12 = 0;
    int32_t m_nPendValue12 = 0;
    int32_t m_nPendSlot12 = 0;
    int32_t m_nPendValue12b = 0;
    uint8_t m_byPendFlag13 = 0;
    int32_t m_nPendValue13 = 0;
    uint8_t m_abyPendFlag14[2] = {};
    int32_t m_nPendValue14 = 0;
    int32_t m_nPendValue14b = 0;
    float m_fPendScale14 = 0.0f;
    uint16_t m_wSessionValue15 = 0;
    int32_t m_nPendValue15 = 0;
    int32_t m_nPendSlot15 = 0;
    uint8_t m_byPendFlag16 = 0;
    int32_t m_nPendValue16 = 0;
    uint8_t m_byPendFlag17 = 0;
    int32_t m_nPendValue17 = 0;
    uint8_t m_byAnimActive = 0;
    int32_t m_nAnimTick = 0;
    int32_t m_nAnimValue = 0;
    struct AnimFade {
        int32_t nAlpha = 0;
        float fFade = 0.0f;
    };
    AnimFade m_aAnimFade[3];  // m_anAnimAlpha and m_afAnimFade, interleaved
    int32_t m_anAnimPos[6] = {};
    jSprite* m_pPendSprite = nullptr;
    jSprite* m_pLastItemCursor = nullptr;
    int8_t m_cNewItemState = 0;
    uint16_t m_wNewItemCountdown = 0;
    int32_t m_nNewItemID = -1;
    uint8_t m_byNewItemPage = 0xFF, m_byNewItemSlot = 0xFF;
    jSprite* m_pBannerSprite = nullptr;
    int16_t m_sBannerCount = 0, m_sBannerSlide = 0;
    int16_t m_sBannerAlpha = 0;
    char16_t m_szBannerText[25] = {};
    int32_t m_nBannerItemA = 0, m_nBannerItemB = 0;
    uint8_t m_bSlotSparkle = 0;
    uint8_t m_byPendFlag18 = 0;
    int32_t m_nWindowModeMark = 0;
    int32_t m_nPendCount18 = 0;
    int32_t m_nPendSlot18 = 0;
    int32_t m_nPendValue19 = 0, m_nPendValue19b = 0, m_nPendValue19c = 0;
    uint8_t m_byPendFlag20 = 0;
    int32_t m_nPendCount20 = 0;
    int32_t m_nPendSlot20 = 0;
    uint8_t m_abyPendFlag21[2] = {};
    int32_t m_nPendValue21 = 0, m_nPendValue21b = 0;
    uint8_t m_abyPendFlag22[4] = {};
    int32_t m_nPendValue22 = 0;
    int32_t m_nField179 = 0, m_nField180 = 0;
    int32_t m_nField181 = 0;
    uint8_t m_byPendFlag23 = 0;
    int32_t m_nPendValue23 = 0;
    int32_t m_nGaugeBlinkAlpha = 0, m_nGaugeBlinkDir = 0;
    int32_t m_nEquipBlinkAlpha = 0, m_nEquipBlinkDir = 0;
    int32_t m_nOtherBlinkAlpha = 0, m_nOtherBlinkDir = 0;

    // --- icons, guild war, kept records ---
    int32_t m_anBuffIcon[2][27] = {};
    int32_t m_anSkillStateIcon[2][10] = {};
    uint8_t m_abyField182[2] = {};
    int32_t m_nGuildWarState = 2;
    // The three war-state bytes and the flag that closes their HUD group; no message or window
    // writes them, so the group stays closed.
    uint8_t m_abyWarStateBytes[3] = {};
    uint8_t m_bWarStateGroupClosed = 0;
    // States the interface's refusals test that no message or window of the client writes; each
    // keeps its start value, so its refusal does not hold. The gender change's: the party state
    // count (2 or more), the two interaction states (2), the war windows' event flag and a worn
    // item whose data flag forbids the change.
    int32_t m_nPartyStateCount = 0;
    int32_t m_anInteractionState[2] = {};
    uint8_t m_bWarEventFlag = 0;
    uint8_t m_bWornItemFlagged = 0;
    // The six activity counters the NPC buttons test (numbered 1-6; above 0 while occupied).
    int32_t m_anActivityCounter[6] = {};
    // The counter the trade's money button reads: while above 0 the offered money stays.
    int32_t m_nTradeMoneyCounter = 0;
    // The byte cell and the page-5 side values (first value per slot) the shop button reads.
    uint8_t m_bInfoByteCell = 0;
    int32_t m_anPage5Side[72] = {};
    // The status sheet's values that no message the client knows carries: the combat values,
    // the second name and the two bonus values of the mana line; they keep their start values.
    SheetCombatValues m_SheetCombat;
    char16_t m_szName2[20] = {};
    uint16_t m_wSheetBonus1 = 0;
    int32_t m_nSheetBonus2 = 0;
    // The premium bonuses and the bonus package the inventory's side panels show; no message the
    // client knows carries them, so the panels show none.
    PremiumValues m_Premium;
    int32_t m_nGuildWarTime = 0;
    char16_t m_szOwnGuildName[20] = {};
    char16_t m_szEnemyGuildName[20] = {};
    int32_t m_nEnemyGuildId = 0;
    int32_t m_nRideCooldown = 0;
    PKT_304 m_Pkt304;
    REC_3502 m_Rec3502;
    REC_3503 m_Rec3503;
    uint8_t m_byField186 = 0;
    int32_t m_nField187 = -1;
    uint8_t m_byField188 = 0xFF;
    int32_t m_nField189 = 0;
    int32_t m_nField190 = 0;
    int32_t m_nPipCount = 0;  // lit charge pips, 0-3
    int32_t m_nPipValue = 0;
    int32_t m_nCurrentSkillID = 0;
    uint8_t m_bAltSkillSet = 0;  // soul mode: the alternate skill set is active
    // The arena entries left; no message is described that counts them, so one entry stays.
    int8_t m_cArenaEntries = 1;
    int32_t m_anField194[3] = {};
    int32_t m_nGaugePopTicks = 40;
    float m_fGaugePopScale = 0.5f;
    uint8_t m_bGaugePop = 0;
    int32_t m_nHoldCount = 0;
    uint8_t m_bHoldCountOn = 0;
    uint8_t m_bStepSparkOnce = 0;
    CParticleManager* m_apEmitter[kEmitters] = {};
    jObject m_aEffectObject[kEffectObjects];
    int32_t m_nEventBuffCount = 0;
    // The slot-22 counter that the tooltip of the 7200000 items shows. No field message is named
    // as its writer, so it stays 0.
    int32_t m_nSlot22Count = 0;
    // Quest 861 under way and its count, kept by the quest windows; the tooltip of item 8980097
    // shows the count.
    uint8_t m_bQuest861Active = 0;
    int32_t m_nQuest861Count = 0;
    int32_t m_anEventBuff[20] = {};
    int32_t m_aEventBuffValue[20][2] = {};
    const char16_t* m_apOptionText[kOptionTexts] = {};
    int32_t m_anStatBonus[13] = {};
    int32_t m_nJewelBonusA = 0, m_nJewelBonusB = 0;
    int8_t m_cField199 = -1;
    int32_t m_nField200 = 0;
    uint8_t m_bState92002 = 0;
    uint8_t m_bLowHP = 0;
    uint8_t m_abyField202[4] = {};
    uint8_t m_bItemProcessBusy = 0;
    uint8_t m_abyField203[4] = {};
    int32_t m_nField204 = 0;
    int8_t m_acField205[2] = {};
    int32_t m_nField206 = 0;
    int32_t m_nField207 = 400;
    uint8_t m_byField208 = 0;
    int32_t m_nField209 = -1;
    PKT_720 m_Pkt720;
    int32_t m_nField210 = 0;
    int32_t m_nField214 = 0;
    int32_t m_nField211 = -1;
    std::map<int32_t, int32_t> m_mapSkillUseCount;
    uint8_t m_bPetRequestPending = 0;
    int32_t m_nPetRequestWait = 0;
    // What the grids read beside the pages: the page-5 cells of the summoned pet and of the pet
    // worn in equipment slot 10 (-1 none), and the move-block value (above 0 items do not move).
    // No message or window names a writer, so they keep these values.
    int32_t m_nSummonedPetCell = -1;
    int32_t m_nWornPetCell = -1;
    uint8_t m_byMoveBlock = 0;
    // What the service panel's Start tests: the blocking value (1 or more forbids item services),
    // counter A (255 refuses the first group of common services) and flag F (the notice of modes
    // 500004, 500067 and 500068 again after they start). No Part names a writer either.
    int32_t m_nItemServiceBlock = 0;
    uint8_t m_byItemServiceCounter = 0;
    uint8_t m_bItemServiceNoticeFlag = 0;

    // lookups and item rules
    // The exchange of a stack: the least count, the amount per ten, and the total the caller
    // works out; all 0 for an item without a rate.
    struct ExchangeRate {
        int32_t nMinimum = 0, nAmount = 0, nTotal = 0;
    };
    // Skill lookups. The searches by id run in storage order and take the first match; the
    // lookups need the state loaded and an id above 0 (HasSkill and GetSkillListOf excepted).
    const _SKILL_INFO* FindSkill(int32_t skillId) const;
    _SKILL_INFO* FindSkill(int32_t skillId);
    // A learned skill's active level: its level while started, 0 once ended (the record's
    // last value cell holds it); 0 for a skill not learned.
    void SetSkillActive(int32_t skillId, bool end);
    int GetSkillActiveLevel(int32_t skillId) const;
    // Lists 0, 2 and 4 side by side, then 1, 3, 11, 12, 5-8 (not 10); no guard.
    bool HasSkill(int32_t skillId) const;
    // Every list but 8 and 10.
    bool HasLearnedSkill(int32_t skillId) const;
    _SKILL_INFO* FindSkillInList3(int32_t skillId);
    _SKILL_INFO* FindSkillInList11(int32_t skillId);
    _SKILL_INFO* FindSkillInList12(int32_t skillId);
    int GetSkillLevel(int32_t skillId) const;
    int GetSkillValue10(int32_t skillId) const;
    // The level at (list number, index) within the list's capacity; 0 for lists 9 and 10.
    int GetSkillLevelAt(unsigned list, int index) const;
    // The selected skill through GetSkillSlot: list 6 when alternate, else list 0.
    _SKILL_INFO* GetCurrentSkill(bool alternate);
    // 1 or 3, the first of those lists holding the id; 255 for neither.
    uint8_t GetSkillListOf(int32_t skillId) const;
    // Message 694: the marked skill of list 1 (g_SkillMark) and the mark buttons.
    void ApplySkillMark(const PKT_SC_694& r);
    // The entry of a list of the active skill set within its capacity; null otherwise.
    _SKILL_INFO* GetSkillSlot(int list, int index);
    // The skill messages: the whole list (115), one level (117), the card skill or state
    // (578), the Seance lists (610), the marked skill's value (695), a skill effect (696), a
    // state's end (728) and the lit marks (910); ClearSkillMarks puts the marks out.
    void ApplySkillList(const PKT_SKILL_LIST& r);
    void OnSkillLevel(const PKT_SC_117& r);
    void OnCardSkillOrState(const PKT_SEANCE_ALBUM_578& r);
    void OnSkillLists78(const PKT_SC_610& r);
    void OnMarkedSkillValue(const PKT_SC_695& r);
    void OnSkillEffect696(const PKT_SC_696& r);
    void OnSkillEffectEnd(int32_t skillId);
    void OnSkillMarks(const PKT_SC_910& r);
    void ClearSkillMarks();
    // Books a use the execution carried out: costs, state and cooldown times, request 118 (or
    // 581 for a card skill). False when not loaded or without the record or its data.
    bool OnSkillUsed(_SKILL_INFO* s, const SkillDataRec* d, int list, int index, bool card);
    void SetSkillStateLevel(int skillId, bool clear);
    _SKILL_INFO* FindFirstP03Skill();
    _SKILL_INFO* FindSkill40001();
    // The first learned of the jobs' double-jump skills, null for none.
    _SKILL_INFO* FindDoubleJumpSkill();

    // Inventory room: whether count more of the item fit into the page its id selects.
    bool CanAddItem(int32_t itemId, int32_t count) const;
    void ClearItemLists();
    // The trade as the inventory reads it: the second mode byte (0 none, 1 trading, 2 the partner
    // confirmed); the cells put on the table are m_aswSlotPairA, the entry filled last
    // m_byField152.
    uint8_t GetTradeState() const { return m_abyModeFlag[1]; }
    bool IsTradeOffered(int page, int slot) const;
    // The personal shop's sale items came from this cell (m_aShopSourceCell).
    bool IsShopSourceCell(int page, int slot) const;
    void ClearItem200();
    // Messages 107 (money), 110 (the ammunition place) and 641 (the inventory extensions).
    void ApplyMoney(const PKT_SC_107& r);
    void ApplyAmmoSelection(const PKT_SC_110& r);
    void ApplyInvenExtension(const PKT_SC_641& r);

    // Item rules.
    bool IsItemForPet(int32_t itemId) const;
    ExchangeRate GetExchangeRate(int32_t itemId) const;
    void ReloadAmmunition();
    void ShowNoAmmunitionNotice() const;
    // The name of an item of 8899100-8899999 that the item data has, with its notice when
    // show is set; null for any other.
    static const char16_t* ShowObtainedItemNotice(int32_t itemId, bool show);
    static int32_t GetEventBuffButton(int32_t itemId);
    // State checks.
    bool IsBusy() const;
    // One of the ten quiet items, whose pick-up names stay unshown when the server asks. No
    // list gives their ids, so the ten stay 0 and no item is quiet.
    bool IsQuietItem(int32_t itemId) const;
    int32_t m_anQuietItem[10] = {};
    static bool IsListedMap();
    // Small answers of the field server.
    int32_t OnAnswer685(const PKT_SC_685& r);
    void OnSlotAnswer741(const PKT_SC_741& r);
    void OnSlotAnswer730(const PKT_SC_730& r);
    bool ShowProcessSlot(uint8_t ok, uint8_t slot, int page, int textId, int refusalId);
    static void OnRefusal979(const PKT_SC_979& r);
    static void OnValues971(const PKT_SC_971& r);
    // The messenger chat line's room commands ("%s %s": command word, name): texts 1015916
    // invite (3206), 1015917 remove (3220, the room owner only), 1015920 leave (3208).
    void RunMessengerChatCommand(const char16_t* chat);
    // The room window's selection, cleared when the player leaves the room.
    static uint16_t s_wChatRoomSelection;

    // The first slot of page 0 (25 equipment slots) or 1-5 (72) holding the id; -1 otherwise.
    int32_t FindItemSlot(int32_t itemId, int32_t page) const;
    // The inventory page (1-5) that holds items of the id, 0 for ids kept in no page, -1 for others.
    static int PageOfItemId(int32_t itemId);
    void StorePkt283(const PKT_283& r);
    void StorePkt624(const PKT_624& r);
    void SetPreviewItems(const PKT_SC_968& r);
    void SetItem4Records(const PKT_SC_982& r);
    void SetPendValue05(int64_t value);
    void SetField186(uint8_t flag);
    bool IsInIdList(int32_t id) const;
    void ApplyOptionData(const PKT_OPTION_DATA& r);
    // Frames until the delayed quest request: seconds x 40 + 40.
    int32_t SetPendingQuestDelay(int32_t seconds);
    int32_t ClearPendingQuest();
    // A timed quest starts: its limit kept and the countdown set as SetPendingQuestDelay sets
    // it, the quest marked running; ClearTimedQuest ends it (countdown, running mark, id).
    void StartTimedQuest(int32_t limit);
    void ClearTimedQuest();
    uint8_t GetPetRequestPending() const { return m_bPetRequestPending; }
    void SetPetRequestPending(uint8_t v) { m_bPetRequestPending = v; }
    void SetPetRequestWait(int32_t v) { m_nPetRequestWait = v; }
    bool IsPetRequestWaiting() const { return m_nPetRequestWait > 0; }

    // guild war
    // Whether a character name stands in the enemy lists of the last message 304 (the war flag
    // set; the first count-A names of list A, then of list B; case-sensitive).
    bool IsGuildWarEnemy(const char16_t* name) const;
    // A change the messenger reports: kind 0-4 (4 as 0, 2 keeps the state), its time (a
    // negative one 0) and the other guild's id.
    void SetGuildWarState(int32_t kind, int32_t time, int32_t otherGuildId);
    // Message 304: the whole record, its names converted once for the enemy question.
    void StoreGuildWarNames(const PKT_304& r);
    static constexpr int kWarNames = 60;
    static constexpr int kWarNameBytes = 20;
    // inventory page messages
    // Message 100 (equipment, the five pages, the pet values, money) and 102-106 (one page each).
    void ApplyAllItemPages(const PKT_SC_100& r);
    void ApplyItemPage1(const PKT_SC_102& r);
    void ApplyItemPage2(const PKT_SC_103& r);
    void ApplyItemPage3(const PKT_SC_104& r);
    void ApplyItemPage4(const PKT_SC_105& r);
    void ApplyItemPage5(const PKT_SC_106& r);
    // per-frame update
    // One fixed update step: countdowns, fades, blinks, sparkles, the processing steps.
    void Update();

    // item and combat values
    // Inventory pages and item lookups. GetItem copies the record at (page, slot) into out, an
    // empty record for a place outside the pages or while the state is not loaded.
    _ITEM_INFO* GetItem(_ITEM_INFO* out, unsigned page, unsigned slot) const;
    _ITEM_INFO* FindShopItem(_ITEM_INFO* out, int32_t itemId) const;
    int GetEffectItemKind() const;
    int GetSlotOverlay(int page, int slot) const;
    bool CanMoveItems(const PKT_ITEM_MOVE& move) const;
    bool CanUsePetItem(int32_t itemId) const;
    void RefillEquipSlot5();
    void UpdateNewItemHighlight();
    // Name plates and decoration items of page 4.
    static int32_t GetNamePlateOfItem(int32_t itemId);
    int32_t GetNamePlateKind() const;
    static int32_t GetDecorationOfItem(int32_t itemId);
    bool HasDecorationItem() const;
    // The kind of the first unexpired decoration item of page 4, 0 for none.
    int32_t GetWornDecorationKind() const;
    // A global mode that shows decorations whatever is carried; nothing sets it yet.
    static uint8_t s_byDecorationMode;
    bool HasItem8950601() const;
    void UpdateHoldCount();
    // Equipment bonus totals, rebuilt slot by slot by the equipment messages.
    void AddSocketStatBonus(int32_t stoneId, int32_t value);
    void AddSocketJewelBonus(int32_t stoneId, int32_t value);
    void AddJewelOptionBonus(int32_t itemId, const uint8_t option[10]);
    int32_t GetStatBonus(int32_t kind) const;
    // The notice banner and the new-item highlight.
    void ShowBanner(const char16_t* text, int32_t itemA, int32_t itemB);
    void StepBanner();
    void DrawBanner();
    void HideBanner();
    void StartNewItemHighlight(int32_t itemId, int32_t slot);
    void ClearNewItemHighlight();
    void ClearNewItemHighlightIfShown();
    void DrawNewItemHighlight();
    // Costume attack effects, projectiles and ammunition.
    int GetCostumeAttackEffect() const;
    int GetProjectileKind(int mode);
    int UseAmmunition(int count, int mode);
    // The worn weapon's reach in pixels: its reach byte times 50.
    int GetWeaponReach() const { return m_byWeaponReach * 50; }
    uint8_t m_byWeaponReach = 0;
    // The marker byte the status report sends: no message or window is named as its writer, so
    // it keeps its start value.
    uint8_t m_byStatusMarker = 0;
    // Attack values and damage rolls. The rolls take the value pairs of message 80 in order:
    // attack max/min, then 20/21 (job-3 attack), 22/23 (skill), 24/25 (job-3 skill).
    int RollAttackDamage(bool playerCombat) const;
    int RollSkillDamage(bool playerCombat) const;
    int RollJob3SkillDamage(bool playerCombat) const;
    int RollJob3AttackDamage(bool playerCombat) const;
    bool StartAttackDelay();
    // The soul's extra strike on a base amount, kept on the local player (amount and kind) and
    // answered; 0 outside soul mode, without the selected soul's entry, or when the map's
    // element turns it away.
    int RollSoulBonus(int base);
    bool IsGaugeFull() const;
    int32_t GetField28() const;
    float GetMoveSpeed() const;
    float GetJumpPower() const;
    float GetPassiveBonus25(bool full) const;

private:
    // Where the highlighted item stands in the inventory window: whether its page's tab is
    // selected, whether the list exists, and the offset of its slot from the first visible one.
    struct HighlightPlace {
        bool bTabSelected = false, bList = false;
        int nOffset = 0;
    };
    HighlightPlace FindHighlightPlace() const;
    int WeaponProjectile(int slot) const;
    int FindUnlimitedAmmunition();
    uint32_t m_dwHoldCountStamp = 0;
    bool m_bHoldCountStamped = false;
    // The names of m_Pkt304's two lists as wide text, and a hash of each to pass most by.
    char16_t m_aszWarName[2][kWarNames][kWarNameBytes + 1] = {};
    uint32_t m_adwWarNameHash[2][kWarNames] = {};
    void ClearGuildWarNames();
    // Steps of the page messages and the update kept apart for their length.
    void ApplyPage5(const uint8_t* message, const struct Page5Columns& columns, bool fromPageMessage);
    void AfterItemPage(int page, bool listedMapOnly);
    void ShowFullPageHint(int page);
    void RefillQuickSlots(int slot);
    void AfterPage4();
    void ReselectPage5Item();
    void ShowInventoryForCostumeBox();
    void RefreshQuestsAfterItems(bool listedMapOnly);
    void UpdateGuildWarCountdown();
    void UpdateTeamMatchCountdown();
    void UpdateTimedItems();
    void UpdateSpotFades();
    bool UpdateCharState();
    void UpdateBlinks();
    void UpdateFullItemBlinks();
    void UpdateUIAnimations();
    // The HUD's particle sparkles, one call per step of the update.
    void ThrowChargeSparkles();
    void ThrowChargeSlotSparkle();
    void ThrowSlotSparkle();
    void ThrowGaugeTips();
    void ThrowStepSpark();
    void ThrowExpTips();
    void ThrowWindowSparkle();
    void StoreSessionPending();
    void StoreStagePending();
    void RecreateEmitters();
    void FillOptionTexts();
    void ClearQuickSlots();
    void ClearShopKeys();

public:
    // Request 168: the bar entry (bar, index) now holds (item or skill id, page, slot); the flag byte
    // is the sender's own.
    void SendQuickSlotSet(int bar, int index, int32_t itemId, int page, int slot, bool riding);

    // the player's own features
    // Riding the pet: the checks before a ride starts (refusals show their own message), and
    // the switch, which always reports the pet state with 0 and answers false.
    bool CanRidePet();
    bool ToggleRidePet(bool offOnly);
    // A chat line that starts with a command word (at most 200 characters are read).
    void RunChatCommand(const char16_t* line);
    static constexpr int kChatLineChars = 200;
    // Stat points: a fresh distribution, and the four values typed into the status window.
    void ResetStatPoints();
    void SetStatEdit(int16_t a, int16_t b, int16_t c, int16_t d);
    // The portable store (store 10045 of NPC 4210002) and the fame discount of a price.
    int32_t ApplyFameDiscount(int32_t amount, int32_t itemId) const;
    void OpenPortableStore();
    // The personal shop: the permit and row items of page 4, the items put up for sale and
    // their cells, and the rows message 421 sends.
    int32_t GetShopPermitItem() const;
    bool HasShopRowsItem12() const;
    bool HasShopRowsItem15() const;
    void AddShopItem(const _ITEM_INFO& item);
    int32_t AddShopSourceCell(int16_t page, int16_t slot);
    void ClearShopItems();
    void ClearShopSourceCells();
    void SetShopRow(int32_t row, const int32_t* values);
    static constexpr int kShopItems = 12;
    static constexpr int kShopRows = 15;
    // Messenger message 3803 (11204 bytes): the set list of dialog 71300.
    void ApplyMessengerList3803(const uint8_t* message, size_t length);
    static constexpr size_t kMessengerList3803Bytes = 11204;
    static constexpr int kSetEntries = 100;

public:
    // quests
    // The quest list (message 121) replaces m_QuestData; an update (128) changes one quest the
    // list set. Both ask every NPC of the map for its quest mark afterwards.
    void SetQuest(const PKT_QUEST_LIST& r);
    // Forgets every quest, as m_QuestData.clear() does; the nodes are kept for the next list.
    void ClearQuests();
    void UpdateQuest(const PKT_QUEST_UPDATE& r);
    // While the quest progress list is open: an entry and a kill counter for each tracked quest.
    void RefreshTrackedQuests();
    // The quests the character could take, has not taken and has not looked at.
    void CountNewQuests();
    // The viewed-quest set of the character in its .oqd file; loaded once per entry.
    void LoadViewedQuests();
    void SaveViewedQuests();
    // The .oqd path of the selected server and the character: "Data/<server>_<name>.oqd" with
    // the name's path-unsafe characters percent-encoded.
    std::u16string ViewedQuestPath() const;
    // The display name of an item id from the table its range selects; "NonData" without one.
    const char16_t* GetItemName(int32_t itemId, bool show);
    // Decoration number 0-16 of the local player (worn, carried or previewed).
    int32_t GetDecorationKind() const;
    // The quest the carried quest item 8890155 names (0 for none) with its rewards in the
    // reward display table.
    int16_t LoadQuestItemRewards();
    // Message 700: where the searched player is, as a line of the chat log.
    void ShowPlayerLocation(const PKT_SC_700& r);
    // The quest item window: texts, goals and rewards of the carried quest, and its buttons.
    void UpdateUseItemQuestData();
    void RefreshQuestItemButtons();


public:
    // item processing and interface effect objects
    // The item-processing windows' per-frame steps, called in this order by the update; each
    // does nothing unless its process is armed (running flag, and m_bItemProcessBusy for all
    // but StepProcess465 and the second phase of StepProcess732).
    void StepProcess370();
    void StepGeneralProcess();
    void StepProcessCheck();
    void StepProcess301();
    void StepProcess130();
    void StepProcess630();
    void StepProcess625A();
    void StepProcess625B();
    void StepProcess628();
    void StepProcess629();
    void StepProcess732();
    void StepProcess729();
    void StepProcess960();
    void StepProcess740();
    void StepProcess584();
    void StepProcess568();
    void StepProcess570();
    void StepProcess686();
    void StepRainbowEnd();
    void StepProcess465();
    // Message 733: the result of the processing window's process.
    void OnProcessResult(const PKT_SC_733& r);
    // The sign above the local player and dialog 71688, from the stage's drawing.
    void DrawStateSign();
    void StepDialog71688();
    // A pool object started with these values; null without sprite or motion or a free object.
    jObject* SpawnEffectObject(jSprite* sprite, jMotion* motion, int kind, unsigned action, double x, double y,
                               int value, int direction, float scale);
    // Moves every pool object in use by its kind, once per frame.
    void UpdateEffectObjects();
    // Glow, emitter 0 and the pool objects over a processing window at offset (x, y).
    void DrawProcessEffects(int x, int y);
    void DrawProcessEffectsB(int x, int y);
    void DrawProcessEffectsD(int x, int y);
    void DrawProcessEffectsE(int x, int y);
    // Emitter 0 and the pool objects in view, moved by (x, y) while they draw.
    void DrawProcessObjects(int x, int y);
    // The level-up event window's reward marks and buttons, and the level static.
    void DrawLevelUpEventMarks();
    // Shows or hides window 24000, building it when shown.
    void ToggleSelectWindow();

public:
    // timed items, player values, equipment, map spots and the level-up event
    // The timed-item messages (82-89, 507, 508, 619, 620, 645, 647, 665, 711-713, 750, 777,
    // 843, 920, 975, 1007, 1828, 1829, 1841, 1842): record is the decoded message of that id,
    // size its record size. The times count down in Update; these only set them and keep the
    // buff icon bar in step.
    void ApplyTimedItem(uint16_t id, const uint8_t* record, size_t size);
    void ApplyTorchLit(const PKT_TORCHLIGHT_START& r);  // 113
    void ApplyTorchOut(const PKT_TORCHLIGHT_END& r);    // 114
    // The items of the five timers of message 1842, and their flag bytes in m_abyBuffIconFlag
    // (indexed by item id minus kBuffFlagBase).
    static constexpr int32_t kTimer1842FirstItem = 8871725;
    static constexpr int kTimer1842Items = 5;
    static constexpr int32_t kBuffFlagBase = 8871425;
    // The player values.
    void OnCharacterInfo(const PKT_SC_80& r);
    void OnHpMp(const PKT_MY_HP_SP& r);
    void OnAttackValues(const PKT_SC_90& r);
    void SetLevelAndExp(const PKT_SC_91& r);
    void OnFameAdd(const PKT_SC_94& r);
    void OnStatistics(const PKT_SC_96& r);
    void OnStateReset136(const PKT_SC_136& r);
    void OnVlmValues(const PKT_SC_611& r);
    void OnPvpPoint(const PKT_SC_723& r);
    void OnValue904(const PKT_SC_904& r);
    // MP from a UDP datagram: taken only when it came from the server's UDP address and names
    // our own player index; the field connection stays the source of the player's values.
    bool SetMP(int32_t mp, bool fromServerUdp, int32_t playerIndex);
    // The maxima with the timed-item bonuses, as the party report carries them.
    int32_t MaxHPWithBonuses() const;
    int32_t MaxMPWithBonuses() const;
    // The equipment (message 101) and the marked item slot (794).
    void OnEquipmentList(const PKT_SC_101& r);
    void OnMarkedItemSlot(const PKT_SC_794& r);
    // Message 636: a timed effect at a spot of the map.
    void ApplyMapSpot(const PKT_BUFF_636& r);
    // Message 976: the states of the ten level-up rewards and the window's two lists.
    void ApplyLevelUpEvent(const PKT_SC_976& r);
    // The selection list's delay (dialog 800100): its equip and clear buttons set it to 200 and
    // refuse while it is above 0; the stage lowers it by one each update step.
    int32_t m_nSelectionDelay = 0;

    // The item pages (0 the equipment) and the slots of an inventory page.
    static constexpr int kPages = 6;
    static constexpr int kSlots = 72;
    // What a monster's touch reads of the local player's state besides its level and the
    // ten-minute effect (m_bLongBuff, no ailment while set): the evasion in percent, the match
    // side (-1 none), the hidden flag, the defence and the ailment resistances. No message or
    // table names their values, so each keeps its start value.
    int8_t m_nEvasion = 0;
    int m_nMatchSide = -1;
    // The two gauge value pairs (current, maximum) drawn under the name plate. Which player
    // values they hold is left to the player state, which names none, so both stay 0.
    int m_anGaugeA[2] = {0, 0};
    int m_anGaugeB[2] = {0, 0};
    bool m_bHidden = false;
    int m_nDefence = 0;
    std::vector<std::pair<int, int>> m_AilmentResist;  // (ailment, resistance)
    int GetDefence() const { return m_nDefence; }
    // The share of a hit that reaches the player: the learned defensive passives' product
    // (1.0 not guarding, 0.5 guarding, as the bare base).
    float GetDamageTakenFactor(bool notGuarding) const { return GetPassiveBonus25(notGuarding); }
    int GetAilmentResist(int attr) const {
        for (const auto& r : m_AilmentResist)
            if (r.first == attr) return r.second;
        return 0;
    }
    // One of the learned-skill lists the skill window's tabs show (0-4, 11, 12) holds the id.
    bool HasListedSkill(int32_t skillId) const;

    // The learned skills as the skill window lists them, and the growth records
    // (MyInfoStateGrowth.cpp). The record of that id in learned-skill list `list` (the lists
    // message 115 fills: id, level with bonuses, learned level, and for list 1 the growth
    // points), or null.
    const _SKILL_INFO* FindListedSkill(int list, int32_t skillId) const;
    bool IsGrowthResult(int32_t skillId) const;
    bool CanGrow(int kind, int32_t skillId) const;
    int GetGrowthMax(int32_t skillId) const;
    // The character's stored upgrade value (its last digit a grade, 7 counting as 5), which the
    // equipment grade answer compares with the item used. No message names it; it stays 0.
    int32_t m_nStoredUpgrade = 0;
    // The sale-shop and purchase-shop state values (2 blocks offering items).
    int32_t m_anShopState[2] = {};
    // The tab and slot of the item being dropped, read by the drop request.
    int32_t m_nDropTab = 0, m_nDropSlot = 0;
    // Growth records: a skill that grows, its maximum points and the skill it grows into.
    struct GrowthRecord {
        int32_t nSkillId = 0, nMax = 0, nResult = 0;
    };
    std::vector<GrowthRecord> m_Growth;
    // The countdowns (updates left) of the placed event objects, the zone objects and the
    // walkers; UpdateTimedObjects counts them down and raises the opacity of each object while
    // its countdown runs. A field-server message is said to start them, but none is named for
    // it, so they stay 0 and the objects stay unseen.
    static constexpr int kPlacedObjects = 5, kZoneObjectTimes = 4;
    jValue<int> m_anPlacedObjectTime[kPlacedObjects];
    jValue<int> m_anZoneObjectTime[kZoneObjectTimes];
    jValue<int> m_nWalkerObjectTime;
    void UpdateTimedObjects();
    // The logged-in character's number (messenger login 3002) and the four status bytes of the
    // chat-room login (3200). Nothing names where they come from, so they stay 0.
    uint32_t dwMyCharNumber = 0;
    uint8_t abRoomStatus[4] = {};
    // The return to the start map copies the saved long and 16-bit player values into the
    // current ones; no Part names these values otherwise, so all four stay 0.
    void RestoreSavedPlayerValues() { m_nCurrentLong = m_nSavedLong, m_nCurrentShort = m_nSavedShort; }
    long long m_nSavedLong = 0, m_nCurrentLong = 0;
    unsigned short m_nSavedShort = 0, m_nCurrentShort = 0;
    // Values of the field messages the player state keeps: a 64-bit value, the timed text
    // panel of message 738 (its text, two values and its timer) and the twenty value pairs of
    // message 909.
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
    // The two special-item id cells: a click on a war icon is refused while either is above 0.
    // No message or item of this client fills them, so they keep their start value 0.
    int32_t m_anSpecialItemId[2] = {};
    // The body value the appearance request carries, and the index in skill list 0 of the
    // Seance summon skill. No message names either, so both keep their start value 0.
    int32_t m_nBodyValue = 0;
    int m_nSeanceSummonIndex = 0;
    // Skill 8's use counter: its quick-slot icon is greyed while it is 0 or less. Nothing names
    // the counter's writer; it starts at 1, so the basic strike is not shown refused for ever.
    int32_t m_nSkill8UseCount = 1;
    // The buff bar's detection flags: while the first is set the mini-map marks the monsters;
    // the second is set too by a mastered detection skill.
    uint8_t m_bDetectMonsters = 0, m_bDetectMonstersMaster = 0;
    // The combat values the local player object keeps in the state.
    MyCombatValues m_Combat;

private:
    // The .oqd file that was read for this entry into the game; saves go only there.
    std::u16string m_strViewedQuestPath;
};

// The local player state's warp-blocked flag; the warp buttons ask PrepareWarp, which refuses
// while it is set. Nothing names what sets it, so warps are never blocked by it.
extern bool g_bWarpBlocked;

// The opacity of each timed object, kept by UpdateTimedObjects: entries 0-4 the placed objects,
// 5 and 6 the two zone objects (zone countdowns 0 and 2, 1 and 3); and the walkers' opacity.
constexpr int kEventObjectAlphas = 7;
extern float g_afEventObjectAlpha[kEventObjectAlphas];
extern float g_fWalkerObjectAlpha;

extern MyInfoState g_MyInfoState;
// The inventory lock the local player's information sets (1 locked) with its lock mode (2 locked,
// 0 free); the map pick, the inventory keys and the event board read it.
extern int32_t g_nInventoryBlock, g_nInventoryLockMode;
// The storage window's second mode: while the flag is set the storage shows the four tabs of
// the second storage. No message that carries those contents is named, so it stays clear.
extern uint8_t g_bSecondStorage;
extern _ITEM_INFO g_aSecondStorage[4][40];
// While set no condition is rolled for a hit on the local player.
extern uint8_t g_bConditionRollOff;

// The map spots of message 636: positions by kind, the last named spot and its name.
struct SpotPos {
    int32_t x = 0, y = 0;
};
extern SpotPos g_aSpotPos[5];       // kinds 1-5
extern SpotPos g_SideSpotPos[2];    // side 0: kinds 100 and 110; side 1: 101 and 111
extern SpotPos g_NamedSpotPosA;     // kind 7
extern SpotPos g_NamedSpotPosB;     // kinds 8-10
extern int32_t g_nNamedSpotKind;    // 7-10 while a named spot runs, 0 when it ended
extern char g_szNamedSpotName[20];  // code-page text, at most 19 characters
// The ten reward states of the level-up event (2: taken), in message order.
extern uint8_t g_abyLevelUpEventState[10];
