// Two drawing steps that belong with the processing windows: the state sign above the local
// player and dialog 71688's marks and animations.
#include "core/ScreenSize.h"
#include "game/MyInfoState.h"
#include "game/MyInfoStateProcess.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/device/jSprite.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "ui/ItemProcessWindow.h"
#include "world/jMap.h"
#include "world/jProject.h"

using namespace itemprocess;

namespace {

RECT WholeViewProcessDraws() { return RECT{0, 0, GetScreenWidth(), GetScreenHeight()}; }

void DrawFrame(jSprite* s, int frame, int x, int y, uint32_t colour = 0xFFFFFFFFu) {
    // A sprite that is not loaded is skipped, so callers need no test of their own.
    if (s) s->DrawEx(frame, x, y, 1, 1.0f, 0.0f, colour, 0, 0);
}

constexpr int kDialog71688 = 71688;

// Request 963: the three slots, and slot 71692 with or without its item id.
void Send963(bool withLastId) {
    PKT_963 r;
    r.Init();
    for (int k = 0; k < 4; ++k) {
        const CGUISlot* c = SlotOf(kDialog71688, 71689 + k);
        // Each slot takes 8 bytes from offset 12, so the fourth starts at 36: the id, then page
        // and index as single bytes.
        const int at = 12 + 8 * k;
        // The first three ids are always sent; the fourth is 0 unless asked for, though its page
        // and index still go out.
        r.Set<int32_t>(at, c && (k < 3 || withLastId) ? c->m_nShownId : 0);
        r.Set<uint8_t>(at + 4, c ? static_cast<uint8_t>(c->m_nSourcePage) : uint8_t{255});
        r.Set<uint8_t>(at + 5, c ? static_cast<uint8_t>(c->m_nSourceIndex) : uint8_t{255});
    }
    SendRequest(r.Data(), PKT_963::kSize);
}

void RestAnimation(jObject* o) {
    o->SetFrame(0);
    o->SetAction(0);
}

}  // namespace

void MyInfoState::DrawStateSign() {
    if (m_byField208 != 1 || !g_pMyPlayer) return;
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    // Without a map the view starts at 0, so world coordinates serve as screen coordinates.
    const RECT view = map ? map->GetViewRect() : RECT{0, 0, 0, 0};
    const int a = static_cast<int>(g_pMyPlayer->GetX()) - view.left;
    const int b = static_cast<int>(g_pMyPlayer->GetY()) - view.top;
    const int n = m_nField206;
    ItemProcessWindow& w = g_ItemProcessWindow;
    DrawFrame(w.pSignSprite, 0, a - 130, b - 350);
    DrawFrame(w.pSignSprite, 1, a - 125, b - 345, 0x96FFFFFFu);
    // Frame 11 is drawn 25 pixels further left than the others.
    DrawFrame(w.pSignNumberSprite, n, n == 11 ? a - 55 : a - 30, b - 340);
    DrawFrame(w.pSignSprite, n + 2, a - 118, b - 310);
    if (n == 17) {
        DrawFrame(w.pSignNumberSprite, 17, a - 30, b - 340);
        DrawFrame(w.pSignSprite, 17, a - 118, b - 310);
    }
    // Only values 5 to 9 have an animation.
    if (n < 5 || n > 9 || !w.pSignAnim) return;
    jObject& o = *w.pSignAnim;
    // On its last frame the animation is hidden and no longer advanced from here.
    if (o.IsLastFrame()) {
        o.m_bShow = false;
        o.m_bFlag = false;
        return;
    }
    o.Update();
    o.SetPos(a + 20, b - 200);
    o.Draw(WholeViewProcessDraws(), 0xFFFFFFFFu);
}

void MyInfoState::StepDialog71688() {
    CGUIDialog* d = FindGameDialog(kDialog71688);
    // While the dialog is hidden nothing is drawn and the counters stand still.
    if (!d || !d->IsVisible()) return;
    const int dx = d->m_x, dy = d->m_y;
    auto holds = [&](int id) {
        const CGUISlot* c = d->GetSlot(id);
        return c && c->m_nShownId > 0;
    };
    const bool s1 = holds(71689), s2 = holds(71690), s3 = holds(71691), s4 = holds(71692);
    ItemProcessWindow& w = g_ItemProcessWindow;
    jSprite* mark = w.pMarkSprite71688;
    // A filled slot keeps its mark until the other two are filled as well. With only 71689 and
    // 71690 filled, the marks at x offsets 84 and 168 show.
    if (s1 && !(s2 && s3)) DrawFrame(mark, 0, dx + 84, dy + 174);
    if (s2 && !(s1 && s3)) DrawFrame(mark, 0, dx + 168, dy + 174);
    if (s3 && !(s1 && s2)) DrawFrame(mark, 0, dx + 126, dy + 232);
    if (s4 && !(s1 && s2 && s3)) DrawFrame(mark, 1, dx + 205, dy + 232);
    // Once all three are filled, exactly one of frames 3 and 4 shows, depending on the fourth
    // slot.
    if (s1 && s2 && s3 && !s4) DrawFrame(mark, 3, dx + 126, dy + 240);
    if (s1 && s2 && s3 && s4) DrawFrame(mark, 4, dx + 145, dy + 240);

    const RECT view = WholeViewProcessDraws();
    // The first two animations share one counter and end in request 963.
    for (int k = 0; k < 2; ++k) {
        jObject* o = w.apAnim71688[k];
        if (!m_abyField203[k] || !o) continue;
        // One animation alone is drawn for 81 calls, counter 0 to 80, and ends on the 82nd. If
        // both run, each advances the shared counter, so the time is about halved.
        if (m_nPendValue03b <= 80) {
            ++m_nPendValue03b;
            o->Draw(view, 0xFFFFFFFFu);
            o->SetPos(dx + 126, dy + 240);
            o->Update();
        } else {
            m_nPendValue03b = 0;
            // Clearing the flag with the counter makes the request go out once per run.
            m_abyField203[k] = 0;
            RestAnimation(o);
            // Only the second animation sends the fourth slot's item id.
            Send963(k == 1);
        }
    }
    jObject* o = w.apAnim71688[2];
    if (!m_abyField203[2] || !o) return;
    // Uses its own counter: 41 calls are drawn, and the next one shows the result.
    if (m_nPendValue03c <= 40) {
        ++m_nPendValue03c;
        o->Draw(view, 0xFFFFFFFFu);
        o->SetPos(dx + 126, dy + 295);
        return;
    }
    m_abyField203[2] = 0;
    m_nPendValue03c = 0;
    RestAnimation(o);
    // The result's id, page and index must already be stored in these fields when the animation
    // ends.
    ShowInSlot(d->GetSlot(71693), m_nField204, m_acField205[0], m_acField205[1]);
    // Also stops either of the first two animations if still running, so its request 963 is not
    // sent.
    m_abyField203[0] = m_abyField203[1] = m_abyField203[3] = 0;
}
