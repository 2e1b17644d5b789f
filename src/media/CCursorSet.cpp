/*
 * Holds cursor handles by slot, sets one as the system cursor and hides the cursor while the mouse
 * rests. Both setting and hiding first ask the registered hooks whether a file dialog or browser
 * window has the say, and then leave the cursor alone.
 */
#include "media/CCursorSet.h"

#include <vector>


bool g_bCursorShown = true;  // one flag with the shell: the system cursor starts shown

CCursorSet* g_pCursorSet = nullptr;

namespace {
CursorExclusionHooks g_CursorExclusion;

// An unregistered hook is a null pointer and counts as "not busy", so the cursor code works
// without any interface.
bool IsFileDialogBusy() { return g_CursorExclusion.IsFileDialogBusy && g_CursorExclusion.IsFileDialogBusy(); }
bool GetEventBrowserRect(CursorRect& out) {
    return g_CursorExclusion.GetEventBrowserRect && g_CursorExclusion.GetEventBrowserRect(out);
}
void GetOtherBrowserRects(std::vector<CursorRect>& out) {
    if (g_CursorExclusion.GetOtherBrowserRects) g_CursorExclusion.GetOtherBrowserRects(out);
}

bool Inside(const CursorRect& r, const plat::cursor::Point& p) {
    // Right and bottom edges lie outside, so adjoining rectangles never both contain a point.
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
}  // namespace

void SetCursorExclusionHooks(const CursorExclusionHooks& hooks) { g_CursorExclusion = hooks; }

bool CCursorSet::Load(int index, const char16_t* file) {
    if (index < 0 || index >= kSlots || !file) return false;
    m_ahCursor[index] = plat::cursor::LoadCursorFromFile(file);
    // A failed load leaves 0 in the slot, which Apply refuses.
    return m_ahCursor[index] != 0;
}

bool CCursorSet::Apply(int index) {
    if (IsFileDialogBusy() || index < 0 || index >= kSlots || !m_ahCursor[index]) return false;
    const plat::cursor::Point p = plat::cursor::GetCursorPos();
    std::vector<CursorRect> rects;
    CursorRect event;
    if (GetEventBrowserRect(event)) rects.push_back(event);
    GetOtherBrowserRects(rects);
    for (const CursorRect& r : rects)
        if (Inside(r, p)) return false;
    plat::cursor::SetCursor(m_ahCursor[index]);
    return true;
}

void CCursorSet::UpdateIdleHide() {
    // Animation advances before the tests, so it goes on while the idle check is skipped.
    plat::cursor::Animate();
    if (IsFileDialogBusy()) return;
    const plat::cursor::Point p = plat::cursor::GetCursorPos();
    CursorRect event;
    if (GetEventBrowserRect(event) && Inside(event, p)) return;
    if (p.x == m_nLastX && p.y == m_nLastY) {
        ++m_nIdle;
        // The 120th step in a row without movement hides the cursor. The flag limits ShowCursor to
        // one call per change.
        if (m_nIdle >= kIdleSteps && g_bCursorShown) {
            plat::cursor::ShowCursor(false);
            g_bCursorShown = false;
        }
    } else {
        m_nIdle = 0;
        if (!g_bCursorShown) {
            plat::cursor::ShowCursor(true);
            g_bCursorShown = true;
        }
    }
    m_nLastX = p.x;
    m_nLastY = p.y;
}

void CCursorSet::DestroyAll() {
    for (auto& h : m_ahCursor) {
        if (h) plat::cursor::DestroyCursor(h);
        // Zeroed handles make a second call harmless and stop Apply from using a destroyed cursor.
        h = 0;
    }
}
