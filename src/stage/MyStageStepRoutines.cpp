// Small jobs the update step and the keyboard hand to the stage: the notices' fades and the
// camera focus, the quit countdowns, the item cooldowns, the buff bar's place, the inventory
// drawer, name completion with Tab, the castle-war portal rule and the resolution key.
#include <cstdio>

#include "core/QuitFlag.h"
#include "core/ScreenSize.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/device/jDib16.h"
#include "net/CUserData.h"
#include "net/PeerTable.h"
#include "core/PlayerIndex.h"
#include "platform/Clock.h"
#include "stage/MyStageCountdowns.h"
#include "core/MapNumbers.h"
#include "protocol/MessengerGuild.h"
#include "stage/MyStage.h"
#include "stage/MyStageLeave.h"
#include "tables/StringTbl.h"
#include "ui/GameDialogs.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// The text with its %d filled by value.
std::u16string RoutineFormat(int text, int value) {
    // A text that is not found is treated as empty. Each %d in it receives the same value, and
    // other format marks are copied as they stand.
    const char16_t* t = GetStringText(text);
    std::u16string out;
    for (const char16_t* p = t ? t : u""; *p; ++p) {
        if (p[0] == u'%' && p[1] == u'd') {
            for (char c : std::to_string(value)) out += static_cast<char16_t>(c);
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

// A negative countdown is idle. The count falls by one per call, 2400 to the announced minute and
// 40 to the announced second: 4800 announces 2 minutes, 2400 announces 1, and 2360 announces 59
// seconds.
void CountDownToQuit(int16_t& countdown, int minutesText, int secondsText) {
    if (countdown < 0) return;
    if (countdown >= 2400 && countdown % 2400 == 0)
        g_SystemMsg.AddMsg(RoutineFormat(minutesText, countdown / 2400), 255, 50, 50, 1000);
    else if (countdown >= 1 && countdown <= 2399 && countdown % 40 == 0)
        g_SystemMsg.AddMsg(RoutineFormat(secondsText, countdown / 40), 255, 50, 50, 1000);
    // The decrement after this leaves -1, so the exit is requested once and later calls return at
    // the top.
    if (countdown == 0) SetGameExit(1);
    --countdown;
}

// The slot value of a control of the buff bar; 0 when the slot is missing or empty.
bool BuffSlotExists(CGUIDialog* bar, int id) { return bar && bar->FindControl(id) != nullptr; }
bool BuffSlotHolds(CGUIDialog* bar, int id) {
    CGUISlot* slot = bar ? bar->GetSlot(id) : nullptr;
    return slot && slot->m_nShownId > 0;
}

}  // namespace

// Null sprites, frames out of range and frames without an image all measure 0, so callers may pass
// what they have unchecked.
int MyStage::SpriteFrameWidth(jSprite* sprite, int frame) {
    jSpriteFrame* f = sprite && frame >= 0 && frame < sprite->GetFrameCount() ? sprite->GetFrame(frame) : nullptr;
    return f && f->m_pImage ? f->m_pImage->m_nWidth : 0;
}
int MyStage::SpriteFrameHeight(jSprite* sprite, int frame) {
    jSpriteFrame* f = sprite && frame >= 0 && frame < sprite->GetFrameCount() ? sprite->GetFrame(frame) : nullptr;
    return f && f->m_pImage ? f->m_pImage->m_nHeight : 0;
}

void MyStage::UpdateNoticeFade() {
    NoteStep("UpdateNoticeFade");
    if (m_nStageNoticeTime > 0) {
        // Kind 6 stays partly transparent: from 0 it reaches its ceiling of 192 in 16 steps of 12.
        const int top = m_nStageNoticeKind == 6 ? 192 : 255;
        // The rise is tested first, so in a notice shorter than 40 steps it wins where the two
        // ranges overlap. With length 30 the alpha rises down to time 11 and falls from 10.
        if (m_nStageNoticeTime > m_nStageNoticeLength - 20)
            m_nStageNoticeAlpha = std::min(top, m_nStageNoticeAlpha + 12);
        else if (m_nStageNoticeTime < 20)
            m_nStageNoticeAlpha = std::max(0, m_nStageNoticeAlpha - 12);
        --m_nStageNoticeTime;
    }
    if (m_nNoticeTime > 0) {
        if (m_nNoticeTime > 80)
            m_nNoticeAlpha = std::min(255, m_nNoticeAlpha + 6);
        else if (m_nNoticeTime < 40)
            m_nNoticeAlpha = std::max(0, m_nNoticeAlpha - 6);
        --m_nNoticeTime;
    }
    if (m_nNoticeValue > 0) --m_nNoticeValue;
    // The lock lasts as long as the stage notice. The time was already lowered above, so the lock
    // opens in the same call that brings it to 0.
    if (m_bInputLock1) {
        jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
        // Without a map the step ends here, the director's steps with it.
        if (!map) return;
        if (m_nStageNoticeTime < 1) {
            m_bInputLock1 = 0;
        } else {
            const int w = GetScreenWidth(), h = GetScreenHeight();
            const RECT view = map->GetViewRect();
            // A twentieth of the distance past the 80-pixel dead zone, at least one pixel.
            const auto steer = [](int s, int half) {
                if (s < half - 80) {
                    // The integer division is 0 only under 20 pixels, where a whole pixel is
                    // added: d = 10 gives -1.5, d = 20 gives -1.0 and d = 40 gives -2.0.
                    const int d = half - 80 - s;
                    return -(d / 20.0f) - (d / 20 == 0 ? 1.0f : 0.0f);
                }
                if (s > half + 80) {
                    const int d = s - half - 80;
                    return d / 20.0f + (d / 20 == 0 ? 1.0f : 0.0f);
                }
                return 0.0f;
            };
            // Half the screen is on both sides of the comparison, so in effect the view's left
            // edge is steered to within 80 pixels of the focus value. The vertical axis works the
            // same way with the top edge.
            const float dx = steer(m_ptStageNoticeFocus[0] + w / 2 - view.left, w / 2);
            const float dy = steer(m_ptStageNoticeFocus[1] + h / 2 - view.top, h / 2);
            if (dx != 0.0f) map->ScrollX(dx);
            if (dy != 0.0f) map->ScrollY(dy);
        }
    }
    if ((m_aCastleState[1] == 1 || m_aCastleState[3] == 1) && g_nTheme == 42 && (g_nStage == 4 || g_nStage == 5))
        m_YangYakDirector.SpawnPetals();
    m_YangYakDirector.Update();
}

void MyStage::UpdateQuitCountdowns() {
    NoteStep("UpdateQuitCountdowns");
    CountDownToQuit(g_nQuitCountdownA, 1010114, 1010115);
    CountDownToQuit(g_nQuitCountdownB, 1015457, 1015458);
}

void MyStage::UpdateCooldownTimers() {
    NoteStep("UpdateCooldownTimers");
    const uint32_t now = plat::clock::Ms();
    for (int i = 0; i < 10; ++i) {
        // A start time of 0 marks an idle slot.
        if (g_adwCooldownStart[i] == 0) continue;
        // Unsigned subtraction keeps the elapsed time right when the millisecond clock wraps.
        const uint32_t elapsed = now - g_adwCooldownStart[i];
        // Lengths are in seconds. The step counts sixtieths and catches up after a long gap: with
        // 30 seconds each step is 500 ms, so 1200 ms elapsed gives step 3. At the full length the
        // slot is cleared, which must follow the loop or the step would be left at 60.
        const double length = g_anCooldownLength[i] * 1000.0;
        while (g_anCooldownStep[i] < 60 && elapsed > length * g_anCooldownStep[i] / 60.0) ++g_anCooldownStep[i];
        if (elapsed >= length) g_anCooldownStep[i] = 0, g_adwCooldownStart[i] = 0, g_anCooldownLength[i] = 0;
    }
}

void MyStage::UpdateBuffBarShift() {
    NoteStep("UpdateBuffBarShift");
    CGUIDialog* toggle = FindGameDialog(18609);
    CGUIDialog* bar = FindGameDialog(18621);
    if (!toggle || !bar) return;
    const int tx = toggle->m_x, ty = toggle->m_y;
    // The first of these controls that exists decides the height alone, even when its slot test
    // yields 0; the later ones are then not consulted.
    int s = 0;
    if (BuffSlotExists(bar, 18646))
        s = BuffSlotHolds(bar, 18643) ? 96 : 0;
    else if (BuffSlotExists(bar, 18634))
        s = BuffSlotHolds(bar, 18629) ? 64 : 0;
    else if (BuffSlotExists(bar, 18622))
        s = BuffSlotHolds(bar, 18622) ? 32 : 0;
    int y = bar->m_y;
    // With room above the toggle the bar sits 32 pixels over it; otherwise it goes below by its
    // height. For s = 96, a toggle at 100 puts the bar at 68, and one at 50 puts it at 146.
    if (ty - s > 0) {
        y = ty - 32;
    } else {
        // Only the first existing control of this list counts. If its slot is empty, the bar keeps
        // its present height and just follows the toggle's x.
        for (int id : {18643, 18636, 18629, 18622}) {
            if (!BuffSlotExists(bar, id)) continue;
            if (BuffSlotHolds(bar, id)) y = ty + s;
            break;
        }
    }
    bar->SetLocation(tx, y);
    bar->UpdateBoundingBox();
}

void MyStage::UpdateInventoryDrawer() {
    NoteStep("UpdateInventoryDrawer");
    // m_bDrawerOpen tells the state the slide started from, and it flips when the slide ends.
    if (!m_bDrawerMoving) return;
    CGUIDialog* inven = FindGameDialog(11000);
    CGUIControl* back = inven ? inven->FindControl(11058) : nullptr;
    CGUIControl* handle = inven ? inven->FindControl(11059) : nullptr;
    // The moving flag stays set here, so the slide resumes once the controls can be found.
    if (!back || !handle) return;
    const int w0 = SpriteFrameWidth(inven->m_pBackgroundSprite, 0), w9 = SpriteFrameWidth(inven->m_pBackgroundSprite, 9);
    const int s0 = SpriteFrameWidth(handle->m_pSprite, 0);
    const int x = back->m_x;
    if (!m_bDrawerOpen) {
        // With w0 = 200 the back slides by 5 until it reaches 180, and the layout then puts it at
        // 185.
        if (x < w0 - 20) {
            back->SetX(back->m_x + 5), handle->SetX(handle->m_x + 5);
            return;
        }
        m_bDrawerMoving = 0, m_bDrawerOpen = 1;
    } else {
        if (x > w0 + s0 - w9 + 1) {
            back->SetX(back->m_x - 5), handle->SetX(handle->m_x - 5);
            return;
        }
        // The flag must change before the layout call, which reads it to choose between the open
        // and closed arrangement.
        m_bDrawerMoving = 0, m_bDrawerOpen = 0;
    }
    LayoutInventoryDrawer();
}

void MyStage::LayoutInventoryDrawer() {
    CGUIDialog* inven = FindGameDialog(11000);
    if (!inven) return;
    CGUIControl* back = inven->FindControl(11058);
    CGUIControl* handle = inven->FindControl(11059);
    const int w0 = SpriteFrameWidth(inven->m_pBackgroundSprite, 0), w9 = SpriteFrameWidth(inven->m_pBackgroundSprite, 9);
    const int s0 = handle ? SpriteFrameWidth(handle->m_pSprite, 0) : 0;
    // The shift below is relative: each call made while closed moves both controls one more pixel
    // left. Call this once per finished slide, not as a general refresh.
    if (!m_bDrawerOpen) {
        inven->SetSize(w0 + s0, inven->m_height);
        if (back) back->SetX(back->m_x - 1);
        if (handle) handle->SetX(handle->m_x - 1);
        inven->UpdateRects();
        g_ConvenientPage = 0;
        return;
    }
    // The drawer overlaps the main panel by 15 pixels. With w0 = 200, w9 = 100 and s0 = 10 the
    // dialog is 285 wide, the back is at 185 and the handle at 275, flush with the right edge.
    inven->SetSize(w0 - 15 + w9, inven->m_height);
    if (back) back->SetX(w0 - 15);
    if (handle) handle->SetX(w0 - 15 + w9 - s0);
    for (int k = 0; k < 4; ++k)
        if (CGUIControl* c = inven->FindControl(11062 + k)) c->SetX(w0 + 7);
    ShowConvenientPage(*inven, m_acDrawerSlotState);
    // Done after the page is shown, so these four controls end up visible whatever that call did
    // to them.
    for (int k = 0; k < 4; ++k)
        if (CGUIControl* c = inven->FindControl(11062 + k)) c->m_bVisible = true;
    if (CGUIControl* c = inven->FindControl(11060)) c->SetX(w0 + 6), c->m_bVisible = true;
    if (CGUIControl* c = inven->FindControl(11061)) c->SetX(w0 + 26), c->m_bVisible = true;
    inven->UpdateRects();
}

void MyStage::HandleDialog70593Tab() {
    if (!g_pProject || !g_pProject->GetMap()) return;
    CGUIDialog* d = FindGameDialog(70593);
    CGUIIMEEditBox* edit = d ? d->GetIMEEditBox(70595) : nullptr;
    ++m_nNameTabCount;
    if (edit) edit->SetText(u"");
    // The first press only clears the box and copies the ids, so the cycle keeps its order while
    // the peer table changes. The second press shows entry 0.
    if (m_nNameTabCount == 1) {
        for (int i = 0; i < kNameTabEntries; ++i) {
            m_anNameTabList[i] = i < kPlayerPeerTableSize ? g_PlayerPeerTable[i].m_nUserId : 0;
        }
        return;
    }
    // The list holds 250 entries: past its end the cycle starts again.
    const int at = m_nNameTabCount - 2;
    // A 0 entry or the end of the list closes the cycle. With three peers, presses 2 to 4 show
    // names, press 5 leaves the box empty and resets the count, and press 6 copies the ids afresh.
    const int peer = at < kNameTabEntries ? m_anNameTabList[at] : 0;
    // Only the peer table's indices name a player.
    if (peer > 0 && peer < kUserDataCount) {
        const CUserData& entry = g_UserData[peer];
        // The length is bounded, so a name that fills its array without a terminator is not read
        // past the end.
        size_t n = 0;
        while (n < kPeerNameChars - 1 && entry.m_wszName[n]) ++n;
        if (edit) edit->SetText(std::u16string(entry.m_wszName, n).c_str());
    } else {
        m_nNameTabCount = 0;
    }
}

bool MyStage::CanUsePortal(int theme, int stage) {
    // Below war state 2 no rule applies, including the ten-second one further down.
    if (g_nCastleWarState < 2) return true;
    const int T = g_nTheme, S = g_nStage;
    const auto refuse = [](int text) {
        ShowMessageBox(GetStringText(text), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
        return false;
    };
    // These refusals concern only the alliance in the first entry, on theme 10. Stage 31 to 32
    // opens at state 10 and 32 to 37 at state 20, while the ways between 32 and 33 or 34, and from
    // 32 to 38, stay shut in every state that gets here.
    if (g_CastleValues.anAlliance[0] == m_nCastleKey && T == 10) {
        if (S == 31 && theme == 10 && stage == 32 && g_nCastleWarState < 10) return refuse(1100035);
        if (S == 32 && theme == 10) {
            if (stage == 37 && g_nCastleWarState < 20) return refuse(1100036);
            if (stage == 33 || stage == 34 || stage == 38) return refuse(1060010);
        }
        if ((S == 33 || S == 34) && theme == 10 && stage == 32) return refuse(1060010);
    }
    // The tracked player may not pass between stages 32 and 37, either way, within 10 seconds of
    // m_dwLastPlayerInfoTime. This refusal is a system line rather than a message box.
    if (m_EventBoardA.GetTrackedId() == g_nMyPlayerIndex && T == 10 && theme == 10 &&
        ((S == 32 && stage == 37) || (S == 37 && stage == 32)) &&
        plat::clock::Ms() - m_dwLastPlayerInfoTime < 10000) {
        g_SystemMsg.AddMsg(GetStringText(1060064), 255, 255, 255, 1000);
        return false;
    }
    return true;
}

void MyStage::CycleResolution() {
    // Login portal kind 1 steps g_nResolution through 0 to 4. Otherwise the index moves and
    // g_nResolution is held at 0.
    if (m_KeyGame.nLoginPortalKind == 1) {
        g_nResolution = g_nResolution >= 4 ? 0 : g_nResolution + 1;
    } else {
        g_nResolutionIndex = g_nResolutionIndex >= g_nResolutionCount ? 0 : g_nResolutionIndex + 1;
        g_nResolution = 0;
    }
    // Without a registered callback only the stored choice changes.
    if (g_pfnStageApplyResolution) g_pfnStageApplyResolution();
}
