// The per-frame update of the local player state: one call per fixed update step. Times are
// counted in steps; the notices turn them into seconds at 40 steps a second.
#include "game/MyInfoStateUpdate.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "features/CItemProperty.h"
#include "features/CTeamMatch.h"
#include "game/MyInfoState.h"
#include "game/MyInfoStateProcessAnim.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject.h"
#include "objects/jObject_Player.h"
#include "protocol/CharacterView.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CWindowMode.h"
#include "ui/SlotMark.h"
#include "ui/events/items/ItemProcess.h"

float g_afSpotAlpha[8] = {};
jSprite* g_pMaskSprite = nullptr;
EmitterList g_EmitterList;

namespace {

// Update steps in one second. A time is on a whole second when it divides by this without
// remainder, so 2400 steps read as 60 s.
constexpr int kSecond = 40;
constexpr int32_t kLongBuffItem = 8871471;
constexpr int kBuffBarUpdate = 18621, kFirstIconUpdate = 18622;

// Notice T with one integer (when its text has a placeholder) in the system messages.
void NoticeUpdate(int textId, int value, int r, int g, int b, int life) {
    char16_t text[CSystemMsg::kLineChars] = {};
    FormatWithInts(text, std::size(text), GetStringText(textId), &value, 1);
    g_SystemMsg.AddMsg(text, r, g, b, life);
}
void MyInfoStateWarNotice(int textId, int value, int life) { NoticeUpdate(textId, value, 102, 112, 255, life); }

// The icon slots of the buff bar that show the item, deleted.
void DropIcons(int32_t itemId) {
    CGUIDialog* bar = FindGameDialog(kBuffBarUpdate);
    if (!bar) return;
    // The count is read once, before any slot goes. The loop looks slots up by control id, so a
    // bound that shrank with each removal could end before the last ids: with four icons and the
    // second one removed, id 18625 would not be looked at.
    const int count = bar->GetControlCount();
    for (int i = 0; i < count; ++i)
        if (const CGUISlot* s = bar->GetSlot(kFirstIconUpdate + i); s && s->m_nShownId == itemId)
            bar->RemoveControl(kFirstIconUpdate + i);
}

// A plain countdown: above 0 it loses one; at 0 or less the time and the fields it names are 0.
template <typename... Fields>
void CountDown(int32_t& time, Fields&... fields) {
    // A time already at 0 or below is left alone, so the named fields are cleared just once, on
    // the step from 1 to 0. A field written while its time is idle is not wiped here.
    if (time <= 0) return;
    if (--time <= 0) {
        time = 0;
        ((fields = 0), ...);
    }
}

// The opacity gains 3 a step and reaches 255 after 85 steps. The step that takes the time to 0
// still raises it; the step after that sets it to 0. A time of 2 gives 3, 6, then 0. A negative
// time changes neither value.
void FadeSpot(int32_t& time, int alpha) {
    float& a = g_afSpotAlpha[alpha];
    if (time > 0) {
        --time;
        a = std::min(a + 3.0f, 255.0f);
        if (time <= 0) time = 0;
    } else if (time == 0) {
        a = 0.0f;
    }
}

// A blink rises to its top and falls to 0, over and over, while it runs.
void Blink(int32_t& alpha, int32_t& direction, int rise, int fall, int top) {
    // Both ends are clamped before the direction turns, so the alpha stays within 0 and top even
    // when the step does not divide it. With 10, 8 and 200 it climbs for 20 steps and falls for
    // 25.
    if (direction == 0) {
        alpha += rise;
        if (alpha >= top) alpha = top, direction = 1;
    } else {
        alpha -= fall;
        if (alpha <= 0) alpha = 0, direction = 0;
    }
}
// At most 20 % of the maximum, the maximum divided by 100 first.
bool IsLow(int32_t value, int32_t maximum) { return value <= maximum / 100 * 20; }

// The pointer goes back to null because LoadMask takes a non-null pointer as a loaded mask, and
// the drawing takes null as no mask.
void ReleaseMask() {
    delete g_pMaskSprite;
    g_pMaskSprite = nullptr;
}
// A mask that is already there counts as success without loading again, so this can be asked on
// every step.
bool LoadMask() { return g_pMaskSprite || LoadSpriteByName(g_pMaskSprite, u"mask.spr"); }
void ShowMaskFailure() { ShowMessageBox(GetStringText(1150014), 31103, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1); }

// Where an item-processing animation is placed: a control of a dialog plus an offset.
struct AnimAnchor {
    int dialog, control, dx, dy;
};
// Indexed by animation slot number; slots 0 and 1 share one control.
constexpr AnimAnchor kProcessAnchors[4] = {
    {800000, 800001, 15, 15}, {800000, 800001, 15, 15}, {800000, 800002, 15, 15}, {800000, 800003, 15, 15}};
constexpr AnimAnchor kRainbowAnchor = {75041, 75042, 18, 15};

// Control positions count from their dialog, so both are added to the offset. When the dialog or
// the control is missing the outputs stay untouched and the caller must not use them.
bool AnchorPos(const AnimAnchor& a, double* x, double* y) {
    CGUIDialog* d = FindGameDialog(a.dialog);
    CGUIControl* c = d ? d->FindControl(a.control) : nullptr;
    if (!c) return false;
    *x = d->m_x + c->GetX() + a.dx;
    *y = d->m_y + c->m_y + a.dy;
    return true;
}

}  // namespace

void MyInfoState::Update() {
    if (!m_bLoaded) return;
    if (m_nRideCooldown > 0) --m_nRideCooldown;

    // A run of 24000 steps lasts 600 s. The count drops first, so such a run shows its icon at
    // 23999, and old slots of the item go before the new icon is added, which keeps it from
    // appearing twice.
    if (m_bLongBuff) {
        --m_nLongBuffTime;
        if (m_nLongBuffTime == 23999) {
            // The first step after message 639: one icon, the new one.
            DropIcons(kLongBuffItem);
            g_MyStage.AddBuffIcon(kLongBuffItem, 0);
        } else if (m_nLongBuffTime <= 0) {
            m_bLongBuff = 0;
            m_nLongBuffTime = 0;
            DropIcons(kLongBuffItem);
            g_MyStage.RemoveBuffIcon(kLongBuffItem);
        }
    }
    UpdateGuildWarCountdown();
    UpdateTeamMatchCountdown();
    // The time is lowered even when it is already 0, and anything below 1 sets it back to 0 along
    // with the number, so the number lasts only as long as its time.
    if (--m_PetInfo.nNumberTime < 1) m_PetInfo.nNumberTime = m_PetInfo.nNumber = 0;
    UpdateTimedItems();
    UpdateSpotFades();
    if (g_pItemProperty) g_pItemProperty->UpdateBuffs();
    StepServicePanelRuns();
    if (m_nFrameCountdown2 > 0) --m_nFrameCountdown2;
    if (m_nFrameCountdown2 < 0) m_nFrameCountdown2 = 0;
    // False means the mask could not be loaded. The rest of the step is then skipped, while the
    // countdowns above have already moved on.
    if (!UpdateCharState()) return;
    // The gauge loses one a step, but not while timer 713 runs. UpdateTimedItems has already
    // counted that timer in this step, so the drain starts on the very step it reaches 0.
    if (m_cGaugeDrain == 1 && m_nTimer713Time <= 0 && m_sGauge > 0) --m_sGauge;
    UpdateBlinks();
    UpdateFullItemBlinks();
    // The tick is taken before the test: from 40 ticks the scale grows for the 20 steps with 39 to
    // 20 left, then shrinks for the 20 steps with 19 to 0 left, ending where it began.
    if (m_bGaugePop && m_nGaugePopTicks > 0) {
        --m_nGaugePopTicks;
        m_fGaugePopScale += m_nGaugePopTicks >= 20 ? 0.05f : -0.05f;
    }

    StepProcess370();
    StepGeneralProcess();
    StepProcessCheck();
    StepProcess301();
    StepProcess130();
    StepProcess630();
    StepProcess625A();
    StepProcess625B();
    StepProcess628();
    StepProcess629();
    StepProcess732();
    StepProcess729();
    StepProcess960();
    StepProcess740();
    StepProcess584();
    StepProcess568();
    StepProcess570();
    StepProcess686();
    StepRainbowEnd();
    StepProcess465();
    if (g_pItemProperty) {
        g_pItemProperty->UpdateExtraction();
        g_pItemProperty->UpdateCombination();
    }
    if (g_pPreviewPlayer2 && (MyStage::IsDialogShown(36000) || MyStage::IsDialogShown(71327))) g_pPreviewPlayer2->Update();

    ThrowChargeSparkles();
    ThrowChargeSlotSparkle();
    UpdateUIAnimations();
    ThrowSlotSparkle();
    ThrowGaugeTips();
    ThrowStepSpark();
    ThrowExpTips();
    ThrowWindowSparkle();
    UpdateEffectObjects();
    for (int e : {0, 1, 2, 3, 5, 6, 4})
        if (m_apEmitter[e]) m_apEmitter[e]->Update(GetScreenWidth(), GetScreenHeight(), 0, 0);
    if (g_EmitterList.nCount > 0 && g_EmitterList.apEmitter[0])
        g_EmitterList.apEmitter[0]->Update(GetScreenWidth(), GetScreenHeight(), 0, 0);

    if (m_nPendingQuestTicks > 0) --m_nPendingQuestTicks;
    // A delay above 0 marks the countdown as armed. Without that test, ticks resting at 0 would
    // count as an ended countdown on every step.
    if (m_nPendingQuestDelay > 0 && m_nPendingQuestTicks <= 0) {
        // A countdown that names no quest (the item quests' timer runs on these members too)
        // ends without asking the server to complete quest 0.
        const uint16_t quest = static_cast<uint16_t>(m_nPendingQuestID & 0xFFFF);
        if (quest != 0) {
            uint8_t rec[24];
            InitRecord(124, rec, sizeof rec);
            // The body after the first 12 bytes is zeroed because the array starts uninitialised
            // and the quest id fills only two of its bytes.
            std::memset(rec + 12, 0, sizeof rec - 12);
            std::memcpy(rec + 12, &quest, 2);
            g_FieldServer.SendReq124(rec);
        }
        ClearPendingQuest();
        if (CGUIDialog* d = FindGameDialog(16011)) d->SetVisible(false);
    }
    if (m_nCountUpOn > 0 && m_nCountUp >= 0) ++m_nCountUp;
    if (!IsWindowModeOpen(500002) && !IsWindowModeOpen(500069)) m_nWindowModeMark = 0;
    if (m_cField02 > 0) --m_cField02;
    if (m_nField01 > 0) --m_nField01;
    if (m_bHoldCountOn) UpdateHoldCount();
    StepBanner();
    UpdateNewItemHighlight();
    if (m_nPetRequestWait > 0) --m_nPetRequestWait;
}

void MyInfoState::UpdateGuildWarCountdown() {
    if (m_nGuildWarState <= 0) return;
    if (m_nGuildWarTime > 0) --m_nGuildWarTime;
    const int32_t t = m_nGuildWarTime;
    // Seconds are cut to an integer, so 2400 to 2439 steps all read as 60. The remainder test
    // picks one step out of those 40; without it each notice would repeat 40 times.
    const bool whole = t % kSecond == 0;
    const int32_t seconds = t / kSecond;
    switch (m_nGuildWarState) {
        case 1:
            if (whole && seconds == 60) MyInfoStateWarNotice(1061060, seconds, 5000);
            if (whole && seconds >= 1 && seconds <= 10) MyInfoStateWarNotice(1061017, seconds, 1000);
            break;
        case 2:
            // Compared in seconds but announced in minutes: 24000, 12000 and 2400 steps left give
            // 10, 5 and 1.
            if (whole && (seconds == 600 || seconds == 300 || seconds == 60))
                MyInfoStateWarNotice(1061042, seconds == 600 ? 10 : seconds == 300 ? 5 : 1, 5000);
            break;
        case 3:
            // The end of the war waits for the messenger: its time never runs out.
            if (t == 0) m_nGuildWarTime = 1;
            break;
        default: break;
    }
}

void MyInfoState::UpdateTeamMatchCountdown() {
    // A counter of -1 asks for a fresh run and becomes 2400, or 60 s; it is not counted down first
    // because only values above 0 are. Notices come from 400 steps (10) to 40 steps (1), and a
    // counter at 0 rests there silently.
    const auto run = [](int32_t& c, int textId, bool notices) {
        if (c > 0) --c;
        if (c == -1) c = 2400;
        if (notices && c % kSecond == 0 && c / kSecond >= 1 && c / kSecond <= 10)
            NoticeUpdate(textId, c / kSecond, 102, 112, 255, 1000);
    };
    if (g_TeamMatch.m_nPhase == 23)
        run(g_TeamMatch.m_nCountdownA, 1063002, true);
    else if (g_TeamMatch.m_nPhase == 4)
        run(g_TeamMatch.m_nCountdownB, 1063001, g_TeamMatch.m_nNoticeMode != 2);
}

void MyInfoState::UpdateTimedItems() {
    CountDown(m_nTimer920Time);
    // Driven by the kind, not the time: a kind set with a time of 0 is cleared on the next step,
    // where CountDown would leave it standing.
    if (m_wTorchKind != 0 && --m_nTorchTime <= 0) m_nTorchTime = 0, m_wTorchKind = 0;
    // The end of this timer also clears the marked item id, a global that lives outside this
    // object.
    CountDown(m_nTimer89Time, m_wTimer89Value, m_nField90, g_nSlotMarkedItemId);
    CountDown(m_nTimer750Time);
    CountDown(m_nField99);
    CountDown(m_nTimer87Time, m_wTimer87Value, m_nTimer87Extra);
    CountDown(m_nTimer88Time, m_wTimer88Value, m_nTimer88Extra);
    CountDown(m_nTimer507Time, m_wTimer507Value, m_nTimer507Extra);
    CountDown(m_nTimer508Time, m_wTimer508Value, m_nTimer508Extra);
    CountDown(m_nTimer82Time, m_wTimer82Value, m_nField75);
    CountDown(m_nTimer843Time);
    CountDown(m_nTimer1828Time);
    for (int32_t& t : m_anTimer1842Time) CountDown(t);
    CountDown(m_nTimer83Time, m_wTimer83Value, m_nTimer83Extra);
    CountDown(m_nTimer620Time, m_wTimer620Value, m_nField66);
    CountDown(m_nTimer619Time, m_wTimer619Value, m_nField69);
    CountDown(m_nTimer645Time);
    CountDown(m_nTimer647Time);
    CountDown(m_nTimer712Time);
    CountDown(m_nTimer711Time);
    CountDown(m_nTimer712Time2);
    CountDown(m_nTimer711Time2);
    CountDown(m_nTimer713Time);
    CountDown(m_nField103);  // timer 975
    CountDown(m_nActionCooldown);
    CountDown(m_nTimer777Time);
}

void MyInfoState::UpdateSpotFades() {
    FadeSpot(m_nSpotTime1, 0);
    FadeSpot(m_nNamedSpotTime, 7);
    FadeSpot(m_nSpotTime2, 1);
    FadeSpot(m_nSpotTime3, 2);
    // The second argument is an index into the alphas, not the spot's number: spot 5 uses index 3
    // and spot 4 index 4.
    FadeSpot(m_nSpotTime5, 3);
    FadeSpot(m_nSpotTime4, 4);
    const bool sideA = g_nStage == 21 || g_nStage == 24, sideB = g_nStage == 22 || g_nStage == 25;
    // Both themes keep their own times but share alphas 5 and 6, since only one theme is current.
    // On other stages the side times stand still and these two alphas keep their last values.
    if (g_nTheme == 10) {
        if (sideA) FadeSpot(m_nSideSpotTime100, 5);
        if (sideB) FadeSpot(m_nSideSpotTime101, 6);
    } else if (g_nTheme == 15) {
        if (sideA) FadeSpot(m_nSideSpotTime110, 5);
        if (sideB) FadeSpot(m_nSideSpotTime111, 6);
    }
}

bool MyInfoState::UpdateCharState() {
    // With no state running the mask is not touched, which is what lets the one kept on theme 9
    // survive after the state has ended.
    if (m_byCharState == 0) return true;
    const int code = m_byCharState;
    if (g_nTheme == 9 || code == 3 || code == 12 || code == 67) {
        if (!LoadMask()) {
            ShowMaskFailure();
            return false;
        }
    } else {
        ReleaseMask();
    }
    // The state and its time are cleared only after the mask is settled. If the reload fails, the
    // state stays set with a time at 0 or below, so a later step comes back into this branch.
    if (--m_nCharStateTime <= 0) {
        ReleaseMask();
        // On theme 9 the mask stays once the state is over; a failed load tries the end again.
        if (g_nTheme == 9 && !LoadMask()) {
            ShowMaskFailure();
            return false;
        }
        m_byCharState = 0;
        m_nCharStateTime = 0;
    }
    return true;
}

void MyInfoState::UpdateBlinks() {
    // The limit divides first: a maximum of 250 gives 2 * 20 = 40, not 50, and a maximum under 100
    // gives 0, so only a value of 0 or less is low.
    m_bLowHP = IsLow(m_nHP, m_nMaxHP) ? 1 : 0;
    if (m_bLowHP) Blink(m_nHPBlinkAlpha, m_nHPBlinkDir, 10, 8, 200);
    // When a condition here no longer holds, its blink stops where it is; alpha and direction are
    // not reset and go on from there next time.
    if (IsLow(m_nMP, m_nMaxMP)) Blink(m_nMPBlinkAlpha, m_nMPBlinkDir, 10, 8, 200);
    if (m_sGauge == m_sGaugeMax) Blink(m_nGaugeBlinkAlpha, m_nGaugeBlinkDir, 8, 6, 200);
    if (m_nPipCount == 3) Blink(m_nPipBlinkAlpha, m_nPipBlinkDir, 10, 10, 255);
}

void MyInfoState::UpdateFullItemBlinks() {
    // A charge item blinks once it holds 100 % of its capacity; no record or capacity: none.
    if (ChargeUseRatio(m_aEquip[5]) >= 100) Blink(m_nEquipBlinkAlpha, m_nEquipBlinkDir, 8, 6, 200);
    if (ChargeUseRatio(g_OtherCharInfo.aItem[5]) >= 100) Blink(m_nOtherBlinkAlpha, m_nOtherBlinkDir, 8, 6, 200);
}

void MyInfoState::UpdateUIAnimations() {
    for (int i = 0; i < kUIAnimSlots; ++i) {
        UIAnimSlot& slot = g_aUIAnim[i];
        // A hidden or incomplete slot is neither moved nor stepped, so it cannot reach its last
        // frame and is not freed here.
        if (!slot.pObject || !slot.pSprite || !slot.pMotion || !slot.pObject->m_bShow) continue;
        const CGUIDialog* rainbow = FindGameDialog(kRainbowAnchor.dialog);
        // Only slot 0 changes its place, and only while the rainbow dialog is visible.
        const AnimAnchor& anchor = i == 0 && rainbow && rainbow->IsVisible() ? kRainbowAnchor : kProcessAnchors[i];
        double x = 0.0, y = 0.0;
        // The position is taken anew on each step so that the animation follows a dialog being
        // moved. With no anchor it keeps its last place and still plays to its end.
        if (AnchorPos(anchor, &x, &y)) slot.pObject->SetPos(x, y);
        slot.pObject->Update();
        // The slot owns all three objects. They are freed together and the slot is emptied, so the
        // next pass skips it instead of using deleted pointers.
        if (slot.pObject->IsLastFrame()) {
            delete slot.pSprite;
            delete slot.pMotion;
            delete slot.pObject;
            slot = UIAnimSlot();
        }
    }
}
