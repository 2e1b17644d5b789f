// The record itself: construction, destruction and the three clears.
#include "game/MyInfoState.h"

#include <cstring>

#include "media/CParticleManager.h"
#include "media/device/jSprite.h"

// Builds, tears down and partly clears the one record of the local player, and finds a
// learned-skill list inside it. Construction and the clears share the same helpers: the
// constructor runs the player-value, item-page and skill clears in turn, and the player-value
// clear also empties the shop items. Each clear leaves chosen fields standing, so none of them
// equals a newly built record. The skill lists share one flat array, which SkillList divides by
// the offsets in kSkillListRows.
MyInfoState g_MyInfoState;
int32_t g_nInventoryBlock = 0, g_nInventoryLockMode = 0;
uint8_t g_bSecondStorage = 0;
_ITEM_INFO g_aSecondStorage[4][40];
uint8_t g_bConditionRollOff = 0;

// Runs during static initialisation, where the order between source files is unspecified, so
// nothing here may rely on another file's dynamically initialised global.
MyInfoState::MyInfoState() {
    // The member initialisers build every member with its construction value; the clears then
    // give the value fields and item pages their starting state. No file is read here.
    m_bLoaded = false;
    m_Pkt624.Init();
    m_Pkt283.Init();
    m_Pkt304.Init();
    m_Pkt720.Init();
    // Not redundant after the member initialisers: they leave the pet marker and block at 0, and
    // this call sets them to -1 and 0xFF.
    ClearPlayerValues();
    ClearItemPages();
    ClearSkillLists();
    m_QuestData.clear();
}

MyInfoState::~MyInfoState() {
    m_QuestData.clear();
    m_mapViewedQuest.clear();
    // The record owns its emitters. The loop variable is a reference to the pointer, so the array
    // slot itself becomes null; an unused slot is already null, which delete accepts.
    for (CParticleManager*& e : m_apEmitter) {
        delete e;
        e = nullptr;
    }
    for (jObject& o : m_aEffectObject) o.Reset();
    ClearQuickSlots();
    ClearShopKeys();
    // Deleting needs the full jSprite type, hence the include above; the header only
    // forward-declares it.
    delete m_pBannerSprite;
    m_pBannerSprite = nullptr;
    delete m_pLastItemCursor;
    m_pLastItemCursor = nullptr;
    delete m_pPendSprite;
    m_pPendSprite = nullptr;
    m_mapSkillUseCount.clear();
}

void MyInfoState::ClearPlayerValues() {
    // The stat distribution in progress, the skill points, the pet values and a few more
    // outlive this clear: the windows that edit them keep their own state across it.
    std::memset(m_szName, 0, sizeof m_szName);
    m_cSex = 0;
    m_byLevel = 0;
    m_cJob1 = 0;
    m_cFaction = -1;
    m_cJob2 = -1;
    m_cField04 = -1;
    m_cField05 = -1;
    m_cTransformer = 0;
    std::memset(m_abJobFlags, 0, sizeof m_abJobFlags);
    m_nField06 = 0;
    m_nMaxHP = m_nHP = m_nMaxMP = m_nMP = 0;
    m_i64ExpMax = m_i64Exp = 0;
    m_nFame = 0;
    m_sGaugeMax = m_sGauge = 0;
    m_cGaugeDrain = 0;
    m_nPvpPoint = 0;
    // Starts again at 1000, as its initialiser does, not at 0.
    m_nPvpLeaguePoint = 1000;
    m_nField16 = m_nField17 = m_nField18 = m_nField19 = 0;
    for (int16_t& s : m_asStat) s = 0;
    m_lAttackMax = m_lAttackMin = m_lField20 = m_lField21 = 0;
    m_cField26 = m_cField27 = 0;
    m_nField28 = 0;
    m_cField29 = 0;
    m_sField30 = m_sField31 = m_sField32 = m_sField33 = m_sField34 = 0;
    m_sVLMLevel = 0;
    m_nField35 = 0;
    m_nField36 = 1;
    m_nField37 = 0;
    m_byField48 = m_byField49 = 0;
    m_wStatPoint = 0;
    m_sField50 = m_sField51 = m_sField52 = m_sField53 = m_sField54 = m_sField55 = 0;
    m_wField58 = 0;
    m_nField59 = 0;
    m_byCharState = 0;
    m_nCharStateTime = 0;
    m_nField62 = 0;
    m_nField63 = 1;
    m_wTimer620Value = 0;
    m_nTimer620Time = m_nField66 = 0;
    m_wTimer619Value = 0;
    m_nTimer619Time = m_nField69 = 0;
    m_wTimer83Value = 0;
    m_nTimer83Time = m_nTimer83Extra = 0;
    m_wTimer82Value = 0;
    m_nTimer82Time = m_nField75 = 0;
    m_wTimer84Value = 0;
    m_nTimer84Time = 0;
    m_byTimer85Value = 0;
    m_nTimer85Time = 0;
    m_byTimer86Value = 0;
    m_nTimer86Time = 0;
    m_wTimer87Value = 0;
    m_nTimer87Time = m_nTimer87Extra = 0;
    m_wTimer88Value = 0;
    m_nTimer88Time = m_nTimer88Extra = 0;
    m_wTimer89Value = 0;
    m_nTimer89Time = m_nField90 = 0;
    m_wTimer507Value = 0;
    m_nTimer507Time = m_nTimer507Extra = 0;
    m_wTimer508Value = 0;
    m_nTimer508Time = m_nTimer508Extra = 0;
    m_nTimer750Time = m_nTimer750Copy = 0;
    m_nField99 = 0;
    m_nTimer843Time = m_nTimer1828Time = m_nTimer1841Time = 0;
    for (int32_t& t : m_anTimer1842Time) t = 0;
    m_nField103 = 0;
    m_wTimer711Value1 = m_wTimer711Value2 = m_wTimer711Value3 = 0;
    m_nTimer711Time = 0;
    m_wTimer712Value = 0;
    m_nTimer712Time = 0;
    m_nTimer713Time = 0;
    m_nTimer711Time2 = m_nTimer712Time2 = 0;
    m_nField117 = 0;
    m_bField118 = false;
    m_wTorchKind = 0;
    m_nTorchTime = 0;
    m_nSpotTime1 = m_nSpotTime2 = m_nSpotTime3 = m_nSpotTime5 = m_nSpotTime4 = 0;
    m_nNamedSpotTime = 0;
    m_nTimer645Time = 0;
    m_nTimer647Time = 0;
    m_nSideSpotTime100 = m_nSideSpotTime101 = m_nSideSpotTime110 = m_nSideSpotTime111 = 0;
    m_bProtected = false;

    m_nFrameCountdown2 = 0;
    m_byField146 = 0;
    // Page and slot count from 0, so -1 stands for no cell.
    m_cUseAskPage = -1;
    m_cUseAskSlot = -1;
    m_byField148 = 0;
    m_bLongBuff = 0;
    m_nActionCooldown = 0;
    m_nLongBuffTime = 0;
    m_PetInfo.nMarker = -1;
    std::memset(m_PetInfo.abyBlock, 0xFF, sizeof m_PetInfo.abyBlock);
    // Shop items are emptied here and not in ClearItemPages, so calling that one alone leaves them
    // filled.
    ClearShopKeys();
}

namespace {

// Empties a cell but keeps byFlag, byLevel, abyState3, nState4, anState8 and anState9; a caller
// that wants those gone clears them itself.
void ClearItemKeys(_ITEM_INFO& it) {
    it.nItemID = 0;
    it.byState1 = 0;
    std::memset(it.abyState2, 0, sizeof it.abyState2);
    it.sPercent = 0;
    it.sCount = 0;
}

void ClearState3(_ITEM_INFO& it) { std::memset(it.abyState3, 0, sizeof it.abyState3); }

}  // namespace

void MyInfoState::ClearItemPages() {
    // Pages 2-5 keep their state bytes: only what says which item sits where is cleared.
    for (_ITEM_INFO& it : m_aEquip) ClearItemKeys(it), ClearState3(it);
    // Index 0 is page 1, so the page numbers in the comment above are one higher than the indexes
    // here.
    for (_ITEM_INFO& it : m_aInven[0]) ClearItemKeys(it), ClearState3(it), it.byFlag = 0;
    for (_ITEM_INFO& it : m_aInven[1]) ClearItemKeys(it), it.byFlag = 0;
    for (_ITEM_INFO& it : m_aInven[2]) ClearItemKeys(it), it.nState4 = 0;
    for (_ITEM_INFO& it : m_aInven[3]) ClearItemKeys(it);
    // The page's side values in m_anPageValue, pet times included, are not touched.
    for (_ITEM_INFO& it : m_aInven[4]) {
        ClearItemKeys(it);
        it.byFlag = 0;
        it.byLevel = 0;
        it.anState8[0] = it.anState8[1] = it.anState8[2] = 0;
        it.anState9[0] = it.anState9[1] = 0;
    }
    // Covers all five tabs, locked or not; the unlock flags and the second storage stay as they
    // are.
    for (auto& tab : m_aStorage)
        for (_ITEM_INFO& it : tab) ClearItemKeys(it), ClearState3(it);
    m_i64Money = 0;
    m_i64StoreMoney = 0;
}

// Walks the whole array regardless of list borders; an ID of 0 is what marks an entry empty.
void MyInfoState::ClearSkillLists() {
    // The message-carried values (second byte, list-1 value, flag, shown level) stay.
    for (_SKILL_INFO& s : m_aSkillList) {
        s.nSkillID = 0;
        s.cLevel = 0;
        s.bValue3 = false;
        s.nValue4 = 0;
        s.nCoolTime = 0;
        s.nBuffTime = 0;
        s.nValue7 = 0;
    }
}

void MyInfoState::ClearQuickSlots() {
    for (_QUICKSLOT_INFO& q : m_aQuickSlot) q.Init();
}

void MyInfoState::ClearShopKeys() {
    for (_ITEM_INFO& it : m_aShopItem) ClearItemKeys(it), ClearState3(it);
}

// Number 11, for example, gives entries 70-79: offset 70, capacity 10. The caller must keep its
// index below the capacity, since index 10 there would already be the first entry of list 12.
_SKILL_INFO* MyInfoState::SkillList(int number, int* capacity) {
    // Rows follow storage order, not list number (11 and 12 come before 5), so the number is
    // searched for and never used as an index.
    for (const SkillListRow& r : kSkillListRows)
        if (r.nNumber == number) {
            if (capacity) *capacity = r.nCapacity;
            return m_aSkillList + r.nOffset;
        }
    // Number 9 and any unknown number end here; the zero capacity keeps a loop over the result
    // from running.
    if (capacity) *capacity = 0;
    return nullptr;
}

const _SKILL_INFO* MyInfoState::SkillList(int number, int* capacity) const {
    // The cast selects the non-const overload; without it this function would call itself without
    // end. That overload writes only to the caller's capacity, never to the record.
    return const_cast<MyInfoState*>(this)->SkillList(number, capacity);
}
