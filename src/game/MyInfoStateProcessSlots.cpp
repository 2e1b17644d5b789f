// Process 570: the three slots of the window slide into the middle one after the other, fade
// out, and the window's process picture plays over slot 800004.
#include "game/MyInfoState.h"
#include "game/MyInfoStateProcess.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "net/PacketRecords.h"
#include "ui/ItemProcessWindow.h"

using namespace itemprocess;

namespace {

// Plays process 570 as a timeline on m_nAnimTick, which moves on once per call while the animation
// is active and the process busy. Slot 800002 drops first, then 800001 and 800003 slide in, the
// picture starts at tick 210 and the request goes out at 280. Positions and fades stay in
// MyInfoState between calls, and the end of the picture puts them back to their start values. The
// picture is stepped first, even when the timeline stands still.
constexpr int32_t kStartPos[6] = {50, 207, 108, 150, 164, 207};
constexpr int kMiddleX = 108, kShoulderY = 230, kBottomY = 272;

void HideSlot(int id) {
    if (CGUISlot* c = WindowSlot(id)) c->SetVisible(false);
}

void MoveSlot(int id, int x, int y) {
    if (CGUISlot* c = WindowSlot(id)) c->SetLocation(x, y);
}

// The picture's object follows slot 800004; at its last frame the slots come back.
void StepProcessPicture(MyInfoState& s) {
    ItemProcessWindow& w = g_ItemProcessWindow;
    jObject* o = w.pProcessObject;
    if (!o) return;
    CGUIDialog* d = FindGameDialog(kWindow);
    const CGUISlot* anchor = WindowSlot(800004);
    const int dx = d ? d->m_x : 0, dy = d ? d->m_y : 0;
    const int ax = anchor ? anchor->GetX() : 0, ay = anchor ? anchor->GetY() : 0;
    o->SetPos(ax + dx + 16, ay + dy + 8);
    o->Update();
    if (!o->IsLastFrame()) return;
    delete w.pProcessSprite;
    delete w.pProcessMotion;
    delete o;
    // The picture uses up its sprite and motion: with these pointers null, tick 210 starts no
    // further picture until new ones are set.
    w.pProcessSprite = nullptr;
    w.pProcessMotion = nullptr;
    w.pProcessObject = nullptr;
    for (int k = 0; k < 3; ++k) {
        if (CGUISlot* c = WindowSlot(800001 + k)) {
            c->SetVisible(true);
            c->SetLocation(w.anSlotHome[k][0], w.anSlotHome[k][1]);
        }
        s.m_aAnimFade[k] = {255, 1.0f};
    }
    for (int i = 0; i < 6; ++i) s.m_anAnimPos[i] = kStartPos[i];
}

}  // namespace

void MyInfoState::StepProcess570() {
    StepProcessPicture(*this);
    if (!m_byAnimActive || !m_bItemProcessBusy) return;
    if (m_nAnimTick == 280) {
        CGUISlot* c1 = WindowSlot(800001);
        CGUISlot* c2 = WindowSlot(800002);
        CGUISlot* c3 = WindowSlot(800003);
        // Returning before the increment holds the tick at 280, so the slots are tested again on
        // the next call. Once the request is sent the tick becomes 281, and it is not repeated.
        if (!NeedsTab(c1, 1) || !NeedsTab(c2, 4) || !NeedsTab(c3, 1)) return;
        PKT_570 r;
        r.Init();
        const CGUISlot* slots[3] = {c1, c2, c3};
        for (int k = 0; k < 3; ++k) {
            r.Set<uint8_t>(12 + 2 * k, static_cast<uint8_t>(slots[k]->m_nSourcePage));
            r.Set<uint8_t>(13 + 2 * k, static_cast<uint8_t>(slots[k]->m_nSourceIndex));
        }
        SendRequest(r.Data(), PKT_570::kSize);
    }
    const int t = ++m_nAnimTick;
    m_bSlotSparkle = 1;
    ItemProcessWindow& w = g_ItemProcessWindow;
    if (t >= 1 && t <= 59) {
        // Slot 800002 drops into the middle.
        w.nSelection = 800002;
        AnimFade& a = m_aAnimFade[1];
        int32_t& y = m_anAnimPos[3];
        const int32_t before = a.nAlpha;
        a.nAlpha -= 2;
        y += 3;
        if (y > kBottomY) {
            y = kBottomY;
            // At the bottom a call takes 13 instead of 2. From y 150 and alpha 255, the slot lands
            // at t = 41 with alpha 162 and is hidden at t = 54, before its turn ends at 59.
            a.nAlpha = before - 13;
            a.fFade -= 0.1f;
            if (a.nAlpha < 0) {
                a.fFade = 0.0f;
                a.nAlpha = 0;
                HideSlot(800002);
            }
        }
        if (a.nAlpha > 0) MoveSlot(800002, kMiddleX, y);
    } else if (t >= 60 && t <= 189) {
        // Slots 800001 and then 800003 slide down and across into the middle, mirrored.
        const bool left = t <= 119;
        const int k = left ? 0 : 2, id = left ? 800001 : 800003, step = left ? 1 : -1;
        w.nSelection = id;
        AnimFade& a = m_aAnimFade[k];
        int32_t& x = m_anAnimPos[2 * k];
        int32_t& y = m_anAnimPos[2 * k + 1];
        x += step;
        y += 2;
        const bool outside = left ? x < kMiddleX : x > kMiddleX;
        // At the shoulder the slot stops sinking and moves sideways twice as fast until it is over
        // the middle. Slot 800001, from (50, 207), is held at y 230 from its 12th tick and reaches
        // x 108 on its 35th.
        if (y > kShoulderY && outside) {
            y = kShoulderY;
            x += step;
        }
        if (left ? x > kMiddleX - 1 : x <= kMiddleX) {
            x = kMiddleX;
            ++y;
            if (y > kBottomY) {
                y = kBottomY;
                a.fFade -= 0.1f;
                if (a.fFade <= 0.0f) {
                    a.fFade = 0.0f;
                    HideSlot(id);
                    // Slot 800003 is the last to fade, so the emitter goes with it. The null keeps
                    // the following ticks, which pass here again, from deleting it twice.
                    if (!left && m_apEmitter[4]) {
                        delete m_apEmitter[4];
                        m_apEmitter[4] = nullptr;
                    }
                }
            }
        }
        MoveSlot(id, x, y);
    } else if (t == 190 || t == 195 || t == 200 || t == 205) {
        // Gives 1, 2, 3 and 4 at ticks 190, 195, 200 and 205.
        m_nAnimValue = (t - 185) / 5;
    } else if (t == 210 && w.pProcessSprite && w.pProcessMotion && !w.pProcessObject) {
        jObject* o = new jObject;
        o->SetSprite(w.pProcessSprite);
        o->m_pMotion = w.pProcessMotion;
        o->SetAction(0);
        o->SetFrame(0);
        o->m_bShow = true;
        o->m_bFlag = true;
        o->SetLoop(false);
        o->SetScale(2.0f);
        w.pProcessObject = o;
    }
}
