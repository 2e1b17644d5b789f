// The two resets: the pending interface operations of a session, and the whole state before a
// new game.
#include <cstring>

#include "game/MyInfoState.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/device/jSprite.h"
#include "tables/StringTbl.h"
#include "ui/InvenConfirmSlots.h"

namespace {

// Puts the player state back to its starting values at two depths. ResetSessionState handles
// pending operations, the busy flag and the confirm slots; ResetForStage goes through the player,
// item, skill, guild war and interface values, then fills in what a new game needs, such as
// emitters and option texts. The two pending resets overlap but do not match, so a new pending
// field has to be weighed for both. These positions are copied with sizeof m_anAnimPos, so that
// array must not grow past six int32.
constexpr int32_t kAnimPos[6] = {50, 207, 108, 150, 164, 207};

}  // namespace

// Leaves the fields of 02 to 06, 08, 12 and 15 and the owned sprite alone, which StoreStagePending
// resets. The counts of 10, 11, 18 and 20 go to 1 here but to 0 there, so the two methods cannot
// simply be merged.
void MyInfoState::StoreSessionPending() {
    m_byPendFlag01 = 0, m_nPendValue01 = 0;
    m_byPendFlag07 = 0, m_nPendValue07 = 0;
    m_byPendFlag09 = 0, m_nPendValue09 = 0;
    // 255 lies outside the bag slots 0-71 and so names no slot, while 0 would name a real one.
    m_byPendFlag10 = 0, m_nPendCount10 = 1, m_nPendSlot10 = 255;
    m_byPendFlag11 = 0, m_nPendCount11 = 1, m_nPendSlot11 = 255;
    m_abyPendFlag14[0] = m_abyPendFlag14[1] = 0;
    m_nPendValue14 = 0, m_nPendValue14b = 0, m_fPendScale14 = 1.0f;
    m_byPendFlag16 = 0, m_nPendValue16 = 0;
    m_byPendFlag17 = 0, m_nPendValue17 = 0;
    m_byAnimActive = 0, m_nAnimTick = 0, m_nAnimValue = 0;
    for (AnimFade& a : m_aAnimFade) a = {255, 1.0f};
    std::memcpy(m_anAnimPos, kAnimPos, sizeof m_anAnimPos);
    m_bSlotSparkle = 0, m_byPendFlag18 = 0, m_nWindowModeMark = 0, m_nPendCount18 = 1, m_nPendSlot18 = 255;
    m_nPendValue19 = 0, m_nPendValue19b = 0;
    m_byPendFlag20 = 0, m_nPendCount20 = 1, m_nPendSlot20 = 255;
    m_nPendValue21 = 0, m_nPendValue21b = 0;
    std::memset(m_abyPendFlag22, 0, sizeof m_abyPendFlag22);
    m_nPendValue22 = 0;
    m_byPendFlag23 = 0, m_nPendValue23 = 1;
}

// Also frees m_pPendSprite, which the session reset keeps, so a pointer to that sprite held
// elsewhere is dead after this call.
void MyInfoState::StoreStagePending() {
    m_byPendFlag01 = 0;
    m_byPendFlag02 = 0, m_nPendValue02 = 0;
    m_byPendFlag03 = 0, m_nPendValue03 = 0, m_nPendValue03b = 0;
    m_byPendFlag04 = 0, m_nPendValue04 = 0;
    m_byPendFlag05 = 0;
    for (int32_t& v : m_anPendValue05) v = 0;
    m_byPendFlag06 = 0, m_nPendValue06 = 0;
    m_byPendFlag07 = 0, m_nPendValue07 = 0;
    m_byPendFlag08 = 0, m_nPendValue08 = 0;
    m_byPendFlag09 = 0, m_nPendValue09 = 0;
    m_byPendFlag10 = 0, m_nPendCount10 = 0, m_nPendSlot10 = 255;
    m_byPendFlag11 = 0, m_nPendCount11 = 0, m_nPendSlot11 = 255;
    m_byPendFlag12 = 0, m_nPendValue12 = 0, m_nPendSlot12 = 255;
    m_abyPendFlag14[0] = m_abyPendFlag14[1] = 0;
    m_nPendValue14 = 0, m_nPendValue14b = 0, m_fPendScale14 = 1.0f;
    m_wSessionValue15 = 0, m_nPendValue15 = 0, m_nPendSlot15 = 255;
    m_byPendFlag16 = 0, m_nPendValue16 = 0;
    m_nPendValue17 = 0;
    m_byAnimActive = 0, m_nAnimTick = 0, m_nAnimValue = 0;
    for (AnimFade& a : m_aAnimFade) a = {255, 1.0f};
    std::memcpy(m_anAnimPos, kAnimPos, sizeof m_anAnimPos);
    // The sprite is owned: deleted before its pointer goes.
    delete m_pPendSprite;
    // Without the null, the next reset would delete the same sprite again; deleting null does
    // nothing.
    m_pPendSprite = nullptr;
    m_bSlotSparkle = 0, m_byPendFlag18 = 0, m_nWindowModeMark = 0, m_nPendCount18 = 0, m_nPendSlot18 = 255;
    m_nPendValue19 = 0, m_nPendValue19b = 0, m_nPendValue19c = 0;
    m_byPendFlag20 = 0, m_nPendCount20 = 0, m_nPendSlot20 = 255;
    m_abyPendFlag21[0] = m_abyPendFlag21[1] = 0;
    m_nPendValue21 = 0, m_nPendValue21b = 0;
    std::memset(m_abyPendFlag22, 0, sizeof m_abyPendFlag22);
    m_nPendValue22 = 0;
    m_nField179 = 0, m_nField180 = 0;
    m_nGaugeBlinkAlpha = m_nGaugeBlinkDir = 0;
    m_nEquipBlinkAlpha = m_nEquipBlinkDir = 0;
    m_nOtherBlinkAlpha = m_nOtherBlinkDir = 0;
}

void MyInfoState::ResetSessionState() {
    StoreSessionPending();
    m_bItemProcessBusy = 0;
    for (int32_t& s : g_anInvenConfirmSlot) s = -1;
}

void MyInfoState::RecreateEmitters() {
    // Entry 4 belongs to another part of the client; the reset leaves it alone.
    for (int i : {0, 1, 2, 3, 5, 6}) {
        // The pointer must be null or own its emitter, since it is deleted without a check. The
        // replacement is started at once, so the six emitters are running when the loop ends.
        delete m_apEmitter[i];
        m_apEmitter[i] = new CParticleManager;
        m_apEmitter[i]->Start();
    }
}

// Entries 0 to 14 take consecutive texts, entry 3 getting 101003. The later entries follow no such
// rule and are paired one by one, and some share a text: entry 16 also gets 101003. Entries 15 and
// 18 are not written.
void MyInfoState::FillOptionTexts() {
    for (int i = 0; i <= 14; ++i) m_apOptionText[i] = GetStringText(101000 + i);
    static constexpr struct {
        int nEntry, nText;
    } kRest[] = {{16, 101003}, {17, 101006}, {19, 101016}, {20, 101005}, {21, 101012}, {22, 101019},
                 {23, 101008}, {24, 101009}, {25, 101041}, {26, 101042}, {27, 101020}, {28, 101021},
                 {29, 101043}, {30, 101002}, {31, 101015}, {32, 101039}, {33, 101040}};
    for (const auto& r : kRest) m_apOptionText[r.nEntry] = GetStringText(r.nText);
}

// Values are cleared in place on the living object, so a field added to the class carries over
// into the next game unless it is reset here or in one of the called helpers.
void MyInfoState::ResetForStage() {
    ClearPlayerValues();
    ClearItemPages();
    ClearSkillLists();

    std::memset(m_abyField182, 0, sizeof m_abyField182);
    m_nGuildWarState = 0;
    m_nGuildWarTime = 0;
    std::memset(m_szOwnGuildName, 0, sizeof m_szOwnGuildName);
    std::memset(m_szEnemyGuildName, 0, sizeof m_szEnemyGuildName);
    m_nEnemyGuildId = 0;
    // Clears from byte 12 on, so the frame header with its id and size stays valid.
    m_Pkt304.ClearBody();
    m_Rec3502.ResetForStage();
    // Not the same as Init: nValue4 becomes -1 here and 0 there.
    m_Rec3503.ResetForStage();
    m_byField186 = 0;

    StoreStagePending();
    RecreateEmitters();

    m_abyModeFlag[0] = m_abyModeFlag[1] = 0;
    m_anField157[0] = m_anField157[1] = 0;
    m_byField152 = 0xFF;
    m_byField153 = 0;
    m_nField154 = -1;
    for (int32_t& v : m_anDialogValue) v = -1;
    m_abyOpenFlag[0] = 0;
    m_nField212 = 1;
    // Without this, a cooldown left from the last game would make CanRidePet refuse in the new
    // one.
    m_nRideCooldown = 0;
    m_bPetRequestPending = 0;
    m_nPetRequestWait = 0;
    ClearQuickSlots();
    m_bViewedQuestLoaded = 0;
    // The next character's count reads its own file; nothing of this one may be saved there.
    m_mapViewedQuest.clear();
    m_strViewedQuestPath.clear();

    m_bLoaded = true;

    m_wField144 = 0;
    m_bItemProcessBusy = 0;
    std::memset(m_abyField203, 0, sizeof m_abyField203);
    m_nField204 = 0;
    m_acField205[0] = m_acField205[1] = 0;
    m_byField188 = 0xFF;
    m_nField187 = -1;
    m_nField200 = 0;
    m_bState92002 = 0;
    m_bLowHP = 0;
    std::memset(m_abyField202, 0, sizeof m_abyField202);
    m_nHPBlinkDir = m_nHPBlinkAlpha = 0;
    m_nMPBlinkDir = m_nMPBlinkAlpha = 0;
    m_nPipBlinkDir = m_nPipBlinkAlpha = 0;
    m_nField189 = 0;
    m_nField190 = 0;
    for (int32_t& v : m_anField150) v = 0;
    m_byField150b = 0;
    m_bAltSkillSet = 0;
    m_byField143 = 0;
    m_anField194[2] = 0;
    m_byPendFlag16 = 0, m_nPendValue16 = 0;
    m_cField02 = 0;
    m_nField01 = 0;
    m_nPendValue17 = 0;

    m_TaeHwaTable.Load();

    std::memset(m_abyBuffIconFlag, 0, sizeof m_abyBuffIconFlag);
    m_nJewelBonusA = m_nJewelBonusB = 0;
    // A banner still showing holds its sprite; it is released here so that no reset leaks it.
    delete m_pBannerSprite;
    m_pBannerSprite = nullptr;
    m_sBannerCount = 0, m_sBannerSlide = 0, m_sBannerAlpha = 0;
    std::memset(m_szBannerText, 0, 24 * sizeof(char16_t));
    m_nBannerItemA = m_nBannerItemB = 0;

    FillOptionTexts();

    LoadSpriteByName(m_pLastItemCursor, u"inven_LastItemCursor.spr");
    m_cNewItemState = 0;
    m_wNewItemCountdown = 0;
    // Page and slot 0 are real places, so 0xFF marks that no new item is pointed out; the id uses
    // -1 in the same way.
    m_byNewItemPage = 0xFF;
    m_byNewItemSlot = 0xFF;
    m_nNewItemID = -1;

    m_abyOpenFlag[1] = m_abyOpenFlag[2] = 0;
    for (int32_t& v : m_anMessengerValue) v = 0;
    m_nField159 = 1;
    for (int32_t& v : m_anEventBuff) v = 0;
    for (auto& v : m_aEventBuffValue) v[0] = v[1] = 0;
    m_nEventBuffCount = 0;
    m_nField210 = 0;
}
