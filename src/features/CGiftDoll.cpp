/*
 * Drives the gift doll's scene as a state machine that Update advances call by call: state -1
 * waits, 0 places the doll, 1 walks it in, 2 waits for the icon, 3 walks it out, 4 raises the
 * speech alpha and 5 serves the icon. Create has to build the doll first, and the scene does not
 * play until OnGiftList has counted a gift. OnClick opens the window through the refusal tests,
 * and OnGiftWindowClosed starts the click delay again. The doll walks in map coordinates, while
 * the icon uses screen coordinates with the map view subtracted.
 */
#include "features/CGiftDoll.h"

#include <cmath>
#include <cstring>

#include "core/CLog.h"
#include "core/ModelPathTables.h"
#include "core/MousePosition.h"
#include "core/ScreenSize.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/PackLookup.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "platform/Clock.h"
#include "ui/CToolTip.h"
#include "ui/events/AnswerKit.h"
#include "world/jMap.h"
#include "world/jProject.h"

int g_nGiftPulseStep = 10;
uint8_t g_bGiftHint = 0;
int g_nGiftHintCountdown = 200;
int g_nGiftHintStep = 15;
GiftWindowStates g_GiftWindowStates;

namespace {

constexpr int kIdleSteps = 200, kWaitSteps = 80, kDelaySteps = 200, kSpeechSteps = 200;
// The doll walks at a fixed pace in pixels per step.
constexpr float kDollPace = 3.0f;

int RoundedTenth(double v) { return static_cast<int>(std::floor((v + 0.05) * 10.0) / 10.0); }

bool GiftPendingRequests() {
    const GiftWindowStates& s = g_GiftWindowStates;
    return s.anPendingRequests[0] != 0 || s.anPendingRequests[1] != 0;
}

bool GiftWindowShown() {
    const CGUIDialog* d = FindGameDialog(CGiftDoll::kGiftWindow);
    return d && d->IsVisible();
}

// Moves the pulse by its step and turns the step at either end.
void BouncePulse(int& pulse, int& step) {
    pulse += step;
    // With a step of 10, 190 goes to 200, is set to 198 and the step turns to -10; on the way down
    // 8 goes to -2, is set to 0 and the step turns back to 10.
    if (pulse < 1 || pulse > 197) {
        step = -step;
        pulse = pulse > 197 ? 198 : 0;
    }
}

}  // namespace

CGiftDoll::CGiftDoll() {
    InitRecord(460, m_abGiftList, sizeof m_abGiftList);
    for (int i = 0; i < 10; ++i) {
        const int32_t none = -1;
        std::memcpy(m_abGiftList + 72 + 4 * i, &none, 4);
    }
}

CGiftDoll::~CGiftDoll() {
    delete m_pDoll;
    delete m_pDollSprite;
    delete m_pDollMotion;
}

// The ids are 32-bit values from byte 12 on, so slot 9 reads bytes 48 to 51. A slot outside 0 to 9
// gives 0, the same answer as an empty slot.
int32_t CGiftDoll::GiftId(int slot) const {
    if (slot < 0 || slot >= 10) return 0;
    int32_t id;
    std::memcpy(&id, m_abGiftList + 12 + 4 * slot, 4);
    return id;
}

void CGiftDoll::Create(int32_t iconItem, int32_t dollItem) {
    m_Icon.Reset();
    m_Icon.m_nKind = iconItem;
    // The icon item's picture over the first motion of the item pack: without a motion its
    // update cannot run, so it would never land and the icon never turn clickable.
    m_Icon.SetSprite(GetItemIconSprite(iconItem));
    m_Icon.m_pMotion = GetItemSpritePack(iconItem);
    m_Icon.m_bActive = true;
    m_Icon.m_fScaleStep = 0.1f;
    m_Icon.ChangeAction(0);
    m_Icon.SetFrame(0);
    m_Icon.m_bShow = false;
    delete m_pDoll;
    m_pDoll = new jObject_PET;
    if (const ModelPathRow* model = FindDollModel(dollItem, 0); model && !model->path.empty()) {
        const std::u16string sprite = u"." + model->path + u".spr", motion = u"." + model->path + u".mot";
        if (LoadSprite(m_pDollSprite, sprite.c_str())) m_pDoll->SetSprite(m_pDollSprite);
        if (LoadMotion(m_pDollMotion, motion.c_str())) m_pDoll->m_pMotion = m_pDollMotion;
    }
    m_pDoll->m_nKind = dollItem;
    m_pDoll->SetDirection(-1);
    m_pDoll->ChangeAction(0);
    m_pDoll->SetFrame(0);
    m_pDoll->m_dwTime = m_pDoll->m_dwPrevTime = plat::clock::Ms();
    m_pDoll->m_bShow = false;
    // The delay starts as already served, so the icon can turn clickable as soon as state 5 is
    // reached; the wait applies after OnGiftWindowClosed zeroes the counter.
    m_nDelayCounter = kDelaySteps;
}

// Clearing m_bAnnounced makes the next Update with a player take a new anchor and ask for the list
// again. The stored list, its count and m_nDelayCounter are kept.
void CGiftDoll::Restart() {
    m_nAnchorX = m_nAnchorY = 0;
    m_fSpeechAlpha = 0.0f;
    m_nWaitCounter = 0;
    m_bClickable = 0;
    m_bAnnounced = 0;
    m_nPulse = 255;
    m_Icon.m_fScaleStep = 0.1f;
    m_Icon.m_bShow = false;
    m_Icon.ChangeAction(0);
    m_Icon.SetFrame(0);
    if (m_pDoll) {
        m_pDoll->SetDirection(-1);
        m_pDoll->ChangeAction(0);
        m_pDoll->SetFrame(0);
        m_pDoll->m_dwTime = m_pDoll->m_dwPrevTime = plat::clock::Ms();
        m_pDoll->m_bShow = false;
        m_pDoll->SetMoveDirection(0.0f, -1.0f, 0.0f);
    }
    // A doll still in state -1 keeps its idle count, so a restart does not lengthen that wait.
    if (m_nState != -1) {
        m_nState = 0;
        m_nIdleCounter = m_nSpeechCounter = 0;
        m_bSpeechShown = 0;
    }
}

void CGiftDoll::OnGiftList(const uint8_t* record, int size) {
    // A refused record leaves the previous list and count in place.
    if (!record || size != kListBytes) {
        g_Log.Write("Gift list of %d bytes refused (it is %d)", size, kListBytes);
        return;
    }
    std::memcpy(m_abGiftList, record, kListBytes);
    m_nGiftCount = 0;
    for (int i = 0; i < 10; ++i)
        if (GiftId(i) != 0) ++m_nGiftCount;
}

RECT CGiftDoll::MapView() {
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    return map ? map->GetViewRect() : RECT{0, 0, 0, 0};
}

void CGiftDoll::Update() {
    jObject_MyPlayer* me = g_pMyPlayer;
    const RECT view = MapView();
    // Runs once per Restart, as soon as a player exists. The anchor is a fixed map point: the doll
    // walks to where the player stood then, even if the player has moved on.
    if (!m_bAnnounced && me) {
        m_nAnchorX = RoundedTenth(me->GetX());
        m_nAnchorY = RoundedTenth(me->GetY());
        m_Icon.SetPos(me->GetX() + 11 - view.left, me->GetY() - 45 - 1 - view.top);
        SendFieldRequest(459);
        m_bAnnounced = 1;
    }
    if (g_GiftWindowStates.bHideGiftWindow == 1)
        if (CGUIDialog* d = FindGameDialog(kGiftWindow)) {
            d->SetVisible(false);
            CGUIDialog::ClearFocus();
        }
    // Stands before the gift check so that the 200 updates pass even without gifts; a list that
    // arrives later then starts the scene with no further wait.
    if (m_nState == -1 && ++m_nIdleCounter >= kIdleSteps) {
        m_nIdleCounter = m_nWaitCounter = 0;
        m_nState = 0;
    }
    // An empty list freezes the scene in its current state rather than resetting it.
    if (!m_pDoll || m_nGiftCount <= 0) return;
    m_Icon.Update();
    const int x = m_nAnchorX, y = m_nAnchorY;
    switch (m_nState) {
        case 0:
            m_pDoll->SetPos(x - 55, y + 25);
            m_pDoll->m_bShow = true;
            m_Icon.m_fSpeed = -5.0f;
            m_Icon.m_bShow = false;
            m_nState = 1;
            break;
        case 1:
            m_pDoll->m_fSpeed = kDollPace;
            // The path from (x - 55, y + 25) to (x, y - 85) is about 123 pixels. The return value
            // marks arrival, and the icon gets its landing point only then.
            if (m_pDoll->MoveTowardScaled(x, y - 85, 1.0f)) {
                m_Icon.m_nAnchorX = x + 35 - view.left;
                m_Icon.m_nFloorY = y - 45 - view.top;
                m_Icon.m_bShow = true;
                m_Icon.m_bFlag4 = true;
                m_Icon.SetSpeed(-12.0f);
                m_pDoll->ChangeAction(1);
                m_nState = 2;
            }
            break;
        case 2:
            if (m_nWaitCounter < kWaitSteps) ++m_nWaitCounter;
            // Both must hold: 80 updates have passed and the icon has reached action 1. The
            // counter stops at 80, so a late icon is simply waited for.
            if (m_nWaitCounter >= kWaitSteps && m_Icon.GetAction() == 1) {
                m_pDoll->ChangeAction(0);
                m_pDoll->SetMoveDirection(0.0f, 1.0f, 0.0f);
                m_nState = 3;
            }
            break;
        case 3:
            m_pDoll->m_fSpeed = kDollPace;
            if (m_pDoll->MoveTowardScaled(x + 55, y + 25, 1.0f)) {
                m_pDoll->m_bShow = false;
                m_nState = 4;
            }
            break;
        case 4:
            m_bSpeechShown = 1;
            m_fSpeechAlpha += 0.1f;
            if (m_fSpeechAlpha > 1.0f) {
                m_fSpeechAlpha = 1.0f;
                m_nState = 5;
            }
            break;
        case 5:
            if (m_nDelayCounter < kDelaySteps) ++m_nDelayCounter;
            // DrawCountdown shows 5 - counter / 40 from the same counter, so 80 reads 3 and the
            // full 200 reads 0. A gift window still on show holds the icon back even when the
            // delay is over.
            if (m_nDelayCounter >= kDelaySteps && !GiftWindowShown()) m_bClickable = 1;
            if (m_nSpeechCounter < kSpeechSteps) ++m_nSpeechCounter;
            if (m_nSpeechCounter >= kSpeechSteps && m_bSpeechShown) {
                m_fSpeechAlpha -= 0.1f;
                if (m_fSpeechAlpha < 0.0f) {
                    m_fSpeechAlpha = 0.0f;
                    m_bSpeechShown = 0;
                }
            }
            break;
        default: break;
    }
    if (m_nState >= 4) BouncePulse(m_nPulse, g_nGiftPulseStep);
    if (m_nState == 5 && me) m_Icon.SetPos(me->GetX() - view.left, me->GetY() - 45 + 5 - view.top);
    if (m_bClickable && m_nState == 5 && IconUnderMouse() && !GiftPendingRequests()) {
        m_Icon.m_nScaleMode = 1;
        m_Icon.m_fMaxScale = 1.3f;
    } else {
        m_Icon.m_nScaleMode = -1;
    }
}

bool CGiftDoll::IconUnderMouse() const {
    const RECT& r = m_Icon.m_rcHit;
    return g_nMouseX >= r.left && g_nMouseX < r.right && g_nMouseY >= r.top && g_nMouseY < r.bottom;
}

bool CGiftDoll::OpenGiftWindow() {
    CGUIDialog* d = FindGameDialog(kGiftWindow);
    if (!d || d->IsVisible()) return false;
    d->SetVisible(true);
    CGUIDialog::ClearFocus();
    if (!d->IsVisible()) return false;
    SendFieldRequest(459);
    d->SetLocation(GetScreenWidth() - 50 - d->m_width, GetScreenHeight() - 100 - d->m_height);
    d->UpdateBoundingBox();
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    d->m_bFocus = true;
    d->UpdateRects();
    return true;
}

// The position and pending tests come first and are silent, so a click beside the icon raises no
// refusal text. The mouse locks are tested last, so a refusal text can still appear while one is
// set.
void CGiftDoll::OnClick(int x, int y) {
    const RECT& r = m_Icon.m_rcHit;
    if (!m_bClickable || x < r.left || x >= r.right || y < r.top || y >= r.bottom || GiftPendingRequests()) return;
    if (!CanOpenGiftWindow()) return;
    for (int lock : g_GiftWindowStates.anMouseLocks)
        if (lock != 0) return;
    OpenGiftWindow();
}

// Both resets belong together: with the counter left at 200, the next Update in state 5 would make
// the icon clickable again at once.
void CGiftDoll::OnGiftWindowClosed() {
    m_bClickable = 0;
    m_nDelayCounter = 0;
}

void CGiftDoll::ShowItemTooltip() { g_ToolTip.SetItem(m_nTooltipItem, 0, 0); }
