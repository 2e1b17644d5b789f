/*
 * Keeps the dungeon's HUD state and owns the sprites, motions and objects it is drawn from.
 * SetState reacts to each new state by adjusting the floor, restarting the banner or starting an
 * animation, while Update advances the banner and the revive countdown by one step per call.
 * LoadSprites fills the slots that Release frees, and both may run more than once. The small
 * readers near the top turn raw record bytes into numbers and text without reading past the size
 * they are given.
 */
#include "features/CInfinityDungeon.h"

#include <cstdio>
#include <cstring>

#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "features/QuestTrackerVisibility.h"
#include "gui/UILoaders.h"
#include "media/jMotion.h"
#include "media/device/jSprite.h"
#include "features/ScreenObject.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"
#include "ui/events/WarpAnswers.h"

CInfinityDungeon g_InfinityDungeon;
CInfinityDungeonBase g_InfinityDungeonRankLists;

namespace {

// Nulling the pointer lets Release run again, as it may before the destructor, without deleting
// twice.
template <typename T>
void DropDungeonPart(T*& p) {
    delete p;
    p = nullptr;
}

// Reads four bytes at any alignment. A missing or short record yields 0, so callers need no size
// check of their own.
int32_t IntAtDungeon(const uint8_t* record, int size, int offset) {
    int32_t v = 0;
    if (record && offset >= 0 && offset + 4 <= size) std::memcpy(&v, record + offset, 4);
    return v;
}

}  // namespace

jObject* CInfinityDungeonBase::MakeHudObject(jSprite* sprite, jMotion* motion) {
    return MakeScreenObject(sprite, motion, true, false, true);
}

namespace {

// The object may be null, since MakeHudObject returns nothing without its sprite or motion.
void ActivateDungeonObject(jObject* o) {
    if (!o) return;
    o->m_bActive = true;
    o->m_bShow = true;
}

}  // namespace

// Every part wraps at 60, the hours included: 3725 gives 01:02:05, and 216000, which is 60 hours,
// gives 00:00:00.
std::u16string DungeonClockText(int seconds) {
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600 % 60, seconds / 60 % 60, seconds % 60);
    return std::u16string(text, text + std::strlen(text));
}

std::u16string DungeonFieldName(const uint8_t* field, int bytes) {
    if (!field || bytes <= 0) return {};
    // The copy adds a terminator of its own, so strlen below stops within the field even when all
    // its bytes are used.
    std::string narrow(reinterpret_cast<const char*>(field), static_cast<size_t>(bytes));
    narrow.resize(std::strlen(narrow.c_str()));
    constexpr int kUnits = 20;  // 19 characters and the terminator
    char16_t wide[kUnits] = {};
    AnsiToWide(wide, narrow.c_str(), g_nCodePage, kUnits);
    // Guarantees an end for the returned string, whatever the conversion left in the last unit.
    wide[kUnits - 1] = 0;
    return wide;
}

CInfinityDungeonBase::CInfinityDungeonBase() : m_nBannerX(GetScreenWidth() + 50) {}

CInfinityDungeonBase::~CInfinityDungeonBase() {
    Release();
    m_RankPageWindow.RemoveAllControls();
    m_RankEndWindow.RemoveAllControls();
}

// Every sprite, motion and object slot must be in these lists, the highlight included; a new
// member left out of them would leak.
void CInfinityDungeonBase::Release() {
    Reset();
    ResetAll();
    for (jSprite** s : {&m_pStageTimeBox, &m_pCashUseMark, &m_pStageTimeDigits, &m_pTopPanel, &m_pFloorDigits,
                        &m_pStageBanner, &m_pBannerDigits, &m_pCountdownDigits, &m_pCountdownCaption, &m_pTitleSprite,
                        &m_pSuccessSprite, &m_pFailSprite, &m_pHighlight})
        DropDungeonPart(*s);
    for (jMotion** m : {&m_pTitleMotion, &m_pSuccessMotion, &m_pFailMotion}) DropDungeonPart(*m);
    for (jObject** o : {&m_pTitleObj, &m_pSuccessObj, &m_pFailObj}) DropDungeonPart(*o);
}

void CInfinityDungeonBase::RestartBanner() {
    m_nBannerX = GetScreenWidth() + 50;
    m_nBannerHold = kBannerHold;
}

void CInfinityDungeonBase::SetState(int state) {
    // Stored before the switch because Reset sets the state back to 0, so states 0 and 7 both end
    // as 0. State 3 and unknown values are only stored.
    m_nState = state;
    switch (state) {
    case 0: Reset(); break;
    case 1:
        // Reset leaves the floor at 0; the first floor is assumed only if none has been set since.
        if (m_nFloor == 0) m_nFloor = 1;
        ActivateDungeonObject(m_pTitleObj);
        break;
    case 2:
        if (m_nFloor == 0) m_nFloor = 1;
        m_nBannerX = GetScreenWidth() + 50;
        break;
    // Counts on every call, even when the state is already 4.
    case 4: ++m_nFloor; break;
    case 5:
    case 6:
        if (!IsQuestTrackerShown()) SetQuestTrackerHidden(false);
        ActivateDungeonObject(state == 5 ? m_pSuccessObj : m_pFailObj);
        break;
    case 7:
        // Unlike state 0, this also clears the total time, the reported value and the results.
        Reset();
        ResetAll();
        break;
    default: break;
    }
}

void CInfinityDungeonBase::SetResult(const uint8_t* record, int size) {
    for (int i = 0; i < kResultValues; ++i) m_anResult[i] = IntAtDungeon(record, size, 16 + 4 * i);
}

int CInfinityDungeonBase::GetFloorDigit(int place) const {
    // For floor 123, place 10 gives 123 / 100 % 10 = 1, place 1 gives 2, and place 0 gives 3.
    if (place > 0) return m_nFloor / (place * 10) % 10;
    return m_nFloor % 10;
}

// Leaves the total time, reported value, results and cash flag alone, so the figures of a finished
// run outlive it.
void CInfinityDungeonBase::Reset() {
    m_nState = 0;
    m_nStageTime = 0;
    m_nFloor = 0;
    RestartBanner();
    m_nReviveCountdown = kReviveSteps;
    m_bWarpRequested = 0;
    m_nWarpWait = 0;
}

void CInfinityDungeonBase::ResetAll() {
    Reset();
    m_nReportedValue = 0;
    m_nTotalTime = 0;
    for (int32_t& v : m_anResult) v = 0;
}

void CInfinityDungeonBase::Update() {
    const int centre = GetScreenWidth() / 2;
    if (m_nState == 2) {
        if (m_nBannerX > centre || m_nBannerHold <= 0) m_nBannerX -= kBannerStep;
        if (m_nBannerX == centre && --m_nBannerHold < 0) m_nBannerHold = 0;
    } else {
        // Outside state 2 the banner is rearmed on each step, so its next showing starts off
        // screen with a full hold.
        RestartBanner();
    }
    if (!g_pMyPlayer || g_pMyPlayer->m_bDead <= 0) return;
    // Counts only while the player is dead. Once it reaches 0, the request flag stays set until
    // Reset.
    if (--m_nReviveCountdown < 1) {
        m_nReviveCountdown = 0;
        m_bWarpRequested = 1;
    }
    if (!m_bWarpRequested) return;
    if (m_nWarpWait > 0) {
        --m_nWarpWait;
        return;
    }
    // The request goes out on this step, the next 39 only count down, and the one after sends
    // again: 40 steps apart.
    m_nWarpWait = kWarpGapSteps - 1;
    SendWarpTo(2001, 1, 1, 1, 0, 1);
}

// The base destructor handles its own two windows; these three belong to this class and must be
// emptied before its members are destroyed.
CInfinityDungeon::~CInfinityDungeon() { ReleaseDialogs(); }

bool CInfinityDungeon::IsDungeonMap() { return IsDungeonMap(g_nTheme, g_nStage); }
bool CInfinityDungeon::IsDungeonMap(int theme, int) { return theme >= 2001 && theme <= 2010; }

void CInfinityDungeon::LoadSprites() {
    static const struct {
        int number;
        const char16_t* file;
    } kWindowSprites[] = {{905, u"Dialog_Infdun_EnterRank_1P.spr"}, {906, u"Btn_Infdun_Enter.spr"},
                          {907, u"Dialog_Infdun_EndRank1P.spr"},    {908, u"Btn_Infdun_CloseWindow.spr"},
                          {909, u"Dialog_Infdun_UseCash.spr"},      {914, u"btn_ok3.spr"},
                          {915, u"btn_Cancel_w56.spr"}};
    // These are the numbers the dialog builders pass to GetGUISprite. Windows take their size from
    // frame 0 when built, so loading has to come first.
    for (const auto& s : kWindowSprites) LoadRegistrySprite(s.number, s.file);
    // Not static like the table above, because it holds addresses of this object's members.
    const struct {
        jSprite** slot;
        const char16_t* file;
    } hud[] = {{&m_pStageTimeBox, u"img_InfDun_StageTime.spr"},
               {&m_pCashUseMark, u"img_Infinity_Dungeon_Cash_Use.spr"},
               {&m_pStageTimeDigits, u"Number4.spr"},
               {&m_pTopPanel, u"img_InfDun_MainUI_1P.spr"},
               {&m_pFloorDigits, u"Number2.spr"},
               {&m_pStageBanner, u"img_InfDun_Stage.spr"},
               {&m_pBannerDigits, u"Number3.spr"},
               {&m_pCountdownDigits, u"Number5.spr"},
               {&m_pCountdownCaption, u"img_InfDun_RegenCountDown.spr"}};
    for (const auto& h : hud) LoadSpriteByName(*h.slot, h.file);
    const struct {
        jSprite** sprite;
        jMotion** motion;
        jObject** object;
        const char16_t* spr;
        const char16_t* mot;
    } animations[] = {
        {&m_pTitleSprite, &m_pTitleMotion, &m_pTitleObj, u"img_InfinityDungeon_Title_Logo.spr",
         u"img_InfinityDungeon_Title_Logo.mot"},
        {&m_pSuccessSprite, &m_pSuccessMotion, &m_pSuccessObj, u"img_InfinityDungeon_AllClear_Success.spr",
         u"img_InfinityDungeon_AllClear_Success.mot"},
        {&m_pFailSprite, &m_pFailMotion, &m_pFailObj, u"img_InfinityDungeon_AllClear_Fail.spr",
         u"img_InfinityDungeon_AllClear_Fail.mot"}};
    for (const auto& a : animations) {
        LoadUIAnimation(*a.sprite, a.spr, *a.motion, a.mot);
        // The object is made from the sprite and motion just loaded, so it follows them; dropping
        // the old one first keeps a second load from leaking it.
        DropDungeonPart(*a.object);
        *a.object = MakeHudObject(*a.sprite, *a.motion);
    }
}
