/*
 * Keeps a scroll position within a range and turns it into arrow, track and thumb rectangles, and
 * back again while the thumb is dragged. The setters limit the position with Cap and then rebuild
 * the thumb, while UpdateRects lays out the fixed parts first and ends with the thumb. HandleMouse
 * records which arrow is pressed and where the pointer is; Render uses that record to repeat the
 * step while the arrow is held, so repeating depends on the bar being drawn.
 */
#include "gui/CGUIScrollBar.h"

#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/GUISprites.h"
#include "gui/GuiGameHooks.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "platform/Clock.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "gui/GuiEvents.h"

using namespace plat;

// Distance from the thumb's top to the pointer at the press; it keeps the thumb from jumping to
// the pointer when a drag starts.
int g_nThumbDragOffset = 0;
int g_nChatScrollAlpha = 255;

namespace {
constexpr int kChatWindow = 20000;
constexpr int kScrollSpriteSlot = 190;
constexpr int kChatScrollSpriteSlot = 191;

// Per-window offsets: dy onto the up arrow's top, dx onto both arrows, db off the down arrow's bottom.
struct ScrollOffsets {
    int dialog, dy, dx, db;
};
constexpr ScrollOffsets kOffsets[] = {
    {11000, 1, 2, 1},  {12000, 1, 0, 3},   {14461, 3, 0, 2},  {14966, 3, 0, 2},  {15000, 0, 0, 3},
    {15335, 0, 0, -2}, {16000, 0, 0, 4},   {18029, 1, 0, 6},  {20000, 5, 3, 18}, {24000, 1, 0, 1},
    {25000, -2, 0, 0}, {27000, 0, 0, 3},   {28000, -2, 2, 2}, {30052, 0, 2, 0},  {50526, -2, 2, -10},
    {70928, 3, -4, 2}, {71300, 0, 0, 3},   {71542, -1, 0, -4}, {71965, -61, 0, 0},
};

// Thumb left and right from the up arrow's: per window an added left and right (dx counts where marked).
struct ThumbEdges {
    int dialog, left, right;
    bool addDx;
};
constexpr ThumbEdges kThumbEdges[] = {
    {11000, -1, -1, true}, {30052, -1, -1, true}, {50526, -1, -1, true}, {71612, -1, -1, true},
    {20000, 1, -5, false}, {28000, 10, -5, false},
};

uint64_t NowMs() { return plat::clock::TickMs(); }
int DialogId(const CGUIDialog* d) { return d ? d->m_nID : 0; }

int FrameHeight(jSprite* s, int frame) {
    jSpriteFrame* f = s ? s->GetFrame(frame) : nullptr;
    // A missing sprite, frame or image counts as height 0; the arrows then have no area and the
    // track takes their space.
    return f && f->m_pImage ? f->m_pImage->m_nHeight : 0;
}
}  // namespace

CGUIScrollBar::CGUIScrollBar(CGUIDialog* dialog) : CGUIControl(nullptr) {
    m_nType = GUI_CONTROL_SCROLLBAR;
    m_pDialog = dialog;
    m_pScrollSprite = GetGUISprite(kScrollSpriteSlot);
    m_pChatSprite = GetGUISprite(kChatScrollSpriteSlot);
    m_pSprite = m_pScrollSprite;
}
CGUIScrollBar::~CGUIScrollBar() = default;

void CGUIScrollBar::SetTrackRange(int start, int end) {
    m_nStart = start;
    m_nEnd = end;
    // The position must be limited before the thumb is placed, or the thumb could land outside its
    // track when the range shrinks.
    Cap();
    UpdateThumbRect();
}
void CGUIScrollBar::SetTrackPos(int position) {
    m_nPosition = position;
    Cap();
    UpdateThumbRect();
}
void CGUIScrollBar::Scroll(int delta) {
    m_nPosition += delta;
    Cap();
    UpdateThumbRect();
}
void CGUIScrollBar::ScrollToEnd() {
    m_nPosition = m_nEnd;
    Cap();
    UpdateThumbRect();
}
void CGUIScrollBar::ShowItem(int index) {
    if (index < 0) index = 0;
    if (index >= m_nEnd) index = m_nEnd - 1;
    if (m_nPosition > index) m_nPosition = index;
    else if (m_nPosition + m_nPageSize <= index) m_nPosition = index - m_nPageSize + 1;
    UpdateThumbRect();
}
void CGUIScrollBar::Cap() {
    // With range 0 to 20 and page 5 the last position is 15, so 18 becomes 15 and -2 becomes 0.
    // Content that fits on one page goes back to the start.
    if (m_nPosition < m_nStart || m_nEnd - m_nStart <= m_nPageSize) m_nPosition = m_nStart;
    else if (m_nPosition + m_nPageSize > m_nEnd) m_nPosition = m_nEnd - m_nPageSize;
}

void CGUIScrollBar::UpdateThumbRect() {
    const int range = m_nEnd - m_nStart;
    // This exit also protects the division below, since range - m_nPageSize would be 0 when
    // everything fits exactly.
    if (range <= m_nPageSize) {
        m_bShowThumb = false;
        m_rcThumb.bottom = m_rcThumb.top;
        return;
    }
    const int track = m_rcTrack.bottom - m_rcTrack.top;
    // The thumb's share of the track equals the page's share of the range. For a track of 100,
    // page 5 and range 20 it is 25 high, and at position 15 its top is 15 * 75 / 15 = 75 down,
    // flush with the track's end.
    int thumb = track * m_nPageSize / range;
    // A minimum of 8 keeps the thumb large enough to grab in long lists.
    if (thumb <= 8) thumb = 8;
    m_rcThumb.top = m_rcTrack.top + (m_nPosition - m_nStart) * (track - thumb) / (range - m_nPageSize);
    m_rcThumb.bottom = m_rcThumb.top + thumb;
    m_bShowThumb = true;
}

void CGUIScrollBar::UpdateRects() {
    // Unlike other controls the bar's location is already a screen point, so the dialog's place
    // is not added again.
    m_rcBoundingBox = {m_x, m_y, m_x + m_width, m_y + m_height};
    const int id = DialogId(m_pDialog);
    // Windows without a table entry keep zero offsets.
    ScrollOffsets o{id, 0, 0, 0};
    for (const ScrollOffsets& r : kOffsets)
        if (r.dialog == id) o = r;
    const int arrow = FrameHeight(id == kChatWindow ? m_pChatSprite : m_pScrollSprite, 0);
    const int x = m_x, y = m_y, w = m_width, h = m_height;
    // Window 11000 has dx 2, dy 1 and db 1. A bar at (100, 50), 16 wide and 200 high with 16-high
    // arrows, gets its up arrow at {102,51,118,67}, its down arrow at {102,233,118,249} and the
    // track between them from 67 to 233.
    m_rcUpButton = {x + o.dx, y + o.dy, x + w + o.dx, y + o.dy + arrow};
    m_rcDownButton = {x + o.dx, y + h - o.db - arrow, x + w + o.dx, y + h - o.db};
    m_rcTrack = {m_rcUpButton.left, m_rcUpButton.bottom, m_rcDownButton.right, m_rcDownButton.top};
    // Shifted before the thumb edges are derived, so the thumb moves along with the arrows.
    if (id == 70692) {
        for (RECT* r : {&m_rcUpButton, &m_rcDownButton, &m_rcTrack}) {
            r->left += 15;
            r->right += 15;
        }
    }
    m_rcThumb.left = m_rcUpButton.left;
    m_rcThumb.right = m_rcUpButton.right;
    for (const ThumbEdges& e : kThumbEdges) {
        if (e.dialog != id) continue;
        // Continuing the 11000 example, the up arrow spans 102 to 118, so the thumb spans 102 - 1
        // + 2 = 103 to 118 - 1 + 2 = 119.
        m_rcThumb.left = m_rcUpButton.left + e.left + (e.addDx ? o.dx : 0);
        m_rcThumb.right = m_rcUpButton.right + e.right + (e.addDx ? o.dx : 0);
    }
    UpdateThumbRect();
}

bool CGUIScrollBar::HandleMouse(uint32_t msg, int x, int y, uintptr_t, intptr_t) {
    // Render has no mouse position of its own and uses this one to tell whether the pointer is
    // still on the pressed arrow.
    m_nLastMouseX = x;
    m_nLastMouseY = y;
    const bool chat = DialogId(m_pDialog) == kChatWindow;
    auto looks = [&] {
        // The look values are 0 for idle, 1 for hovered and 2 for pressed. Render uses them as
        // sprite frames, adding 3 for the down arrow.
        m_nUpLook = m_nDownLook = 0;
        if (PtInRect(m_rcUpButton, x, y)) m_nUpLook = 1;
        else if (PtInRect(m_rcDownButton, x, y)) m_nDownLook = 1;
    };
    switch (msg) {
    case WM_MOUSEMOVE: {
        looks();
        if (!m_bDrag) return false;
        // Uses the old top, so it must come before the top is replaced. A thumb at 40 to 65
        // grabbed at offset 5 and dragged to y = 60 becomes 55 to 80, with its height kept.
        m_rcThumb.bottom += y - g_nThumbDragOffset - m_rcThumb.top;
        m_rcThumb.top = y - g_nThumbDragOffset;
        if (m_rcThumb.top < m_rcTrack.top) {
            const int d = m_rcTrack.top - m_rcThumb.top;
            m_rcThumb.top += d;
            m_rcThumb.bottom += d;
        } else if (m_rcThumb.bottom > m_rcTrack.bottom) {
            const int d = m_rcThumb.bottom - m_rcTrack.bottom;
            m_rcThumb.top -= d;
            m_rcThumb.bottom -= d;
        }
        const int maxThumb = RectHeight(m_rcTrack) - RectHeight(m_rcThumb);
        const int maxPos = m_nEnd - m_nStart - m_nPageSize;
        // A thumb that fills the track (or nothing to scroll) leaves the position alone.
        if (maxThumb > 0 && maxPos > 0)
            m_nPosition = m_nStart + (m_rcThumb.top - m_rcTrack.top + maxThumb / (2 * maxPos)) * maxPos / maxThumb;
        return true;
    }
    case WM_LBUTTONDOWN:
        if (PtInRect(m_rcUpButton, x, y) || PtInRect(m_rcDownButton, x, y)) {
            const bool up = PtInRect(m_rcUpButton, x, y);
            // The first step happens at once, within the limits; Render adds the repeats while the
            // button stays down.
            if (up && m_nPosition > m_nStart) --m_nPosition;
            else if (!up && m_nPosition + m_nPageSize < m_nEnd) ++m_nPosition;
            UpdateThumbRect();
            m_nArrowState = up ? 1 : 2;
            m_nArrowTime = NowMs();
            (up ? m_nUpLook : m_nDownLook) = 2;
            if (chat) g_bChatAreaPressed = true;
            return true;
        }
        if (PtInRect(m_rcThumb, x, y)) {
            m_bDrag = true;
            g_nThumbDragOffset = y - m_rcThumb.top;
            return true;
        }
        // Beside the thumb the thumb's own width is tested, not the track's. A press above or
        // below it pages by one row less than a page: with page 5 it moves 4, leaving one row in
        // view for orientation.
        if (m_rcThumb.left <= x && x < m_rcThumb.right) {
            if (m_rcTrack.top <= y && y < m_rcThumb.top) {
                Scroll(-(m_nPageSize - 1));
                if (chat) g_bChatAreaPressed = true;
                return true;
            }
            if (m_rcThumb.bottom <= y && y < m_rcTrack.bottom) {
                Scroll(m_nPageSize - 1);
                if (chat) g_bChatAreaPressed = true;
                return true;
            }
        }
        return false;
    case WM_LBUTTONUP:
        m_bDrag = false;
        plat::win::ReleaseCapture();
        // A drag leaves the thumb wherever the pointer put it; this snaps it to the exact place of
        // the position reached.
        UpdateThumbRect();
        m_nArrowState = 0;
        m_nUpLook = m_nDownLook = 0;
        if (PtInRect(m_rcUpButton, x, y) || PtInRect(m_rcDownButton, x, y) || PtInRect(m_rcTrack, x, y))
            if (g_GuiGameHooks.scrollBarReleased) g_GuiGameHooks.scrollBarReleased();
        // Evaluated again after the reset, so an arrow still under the pointer returns to its
        // hovered look.
        looks();
        if (chat) g_bChatAreaPressed = false;
        // Returning false lets an owning list's RouteMouse handle the same release and mark its
        // selected item clicked.
        return false;
    default:
        return false;
    }
}

// Leaving the bar ends a drag and the arrow repeat. The position reached is kept, and the thumb
// snaps to it.
void CGUIScrollBar::OnMouseLeave() {
    m_bDrag = false;
    plat::win::ReleaseCapture();
    UpdateThumbRect();
    m_nArrowState = 0;
    m_nUpLook = m_nDownLook = 0;
}

void CGUIScrollBar::Render() {
    if (m_nArrowState != 0) {
        const uint64_t now = NowMs();
        const uint32_t elapsed = static_cast<uint32_t>(now - m_nArrowTime);
        auto step = [&](int heldState, int clickedState, int delta) {
            // States 1 and 2 mean just pressed and wait kFirstRepeatMs; 3 and 4 mean repeating and
            // wait kRepeatMs. One drawing makes at most one step, however much time has passed.
            if ((m_nArrowState == clickedState && elapsed > kFirstRepeatMs) ||
                (m_nArrowState == heldState && elapsed > kRepeatMs)) {
                Scroll(delta);
                m_nArrowState = heldState;
                m_nArrowTime = now;
            }
        };
        // Moving off the pressed arrow pauses the repeat. Moving onto the other arrow does nothing
        // either, since its states do not match.
        if (PtInRect(m_rcUpButton, m_nLastMouseX, m_nLastMouseY)) step(3, 1, -1);
        else if (PtInRect(m_rcDownButton, m_nLastMouseX, m_nLastMouseY)) step(4, 2, 1);
    }
    // Tested after the repeat, so a bar without a sprite still scrolls.
    if (!m_pScrollSprite) return;
    const int id = DialogId(m_pDialog);
    const int tw = RectWidth(m_rcThumb), th = RectHeight(m_rcThumb);
    if (id == kChatWindow) {
        if (g_bChatShow) g_nChatScrollAlpha = 255;
        else {
            // The hook supplies the change in opacity, and the sum is clamped to 0 to 255 because
            // it becomes a single byte of the colour below.
            if (g_GuiGameHooks.chatFadeStep) g_nChatScrollAlpha += g_GuiGameHooks.chatFadeStep(g_nChatScrollAlpha, 255);
            g_nChatScrollAlpha = g_nChatScrollAlpha < 0 ? 0 : (g_nChatScrollAlpha > 255 ? 255 : g_nChatScrollAlpha);
        }
        // The opacity goes in the top byte over white: 128 gives 0x80FFFFFF, which fades the
        // sprite without tinting it.
        const uint32_t colour = (static_cast<uint32_t>(g_nChatScrollAlpha) << 24) | 0xFFFFFFu;
        if (!m_pChatSprite) return;
        m_pChatSprite->DrawEx(m_nUpLook, m_rcUpButton.left, m_rcUpButton.top, 1, 1.0f, 0.0f, colour, 0, 0);
        m_pChatSprite->DrawEx(m_nDownLook + 3, m_rcDownButton.left, m_rcDownButton.top, 1, 1.0f, 0.0f, colour, 0, 0);
        // The chat's track and thumb are drawn only when the hook reports a page of more than 2;
        // the arrows are drawn regardless.
        if (g_GuiGameHooks.chatListPageSize && g_GuiGameHooks.chatListPageSize() > 2) {
            m_pChatSprite->DrawStretch(7, m_rcUpButton.left, m_rcUpButton.bottom, tw + 2,
                                       m_rcDownButton.top - m_rcUpButton.bottom, 1, colour);
            if (th > 0) m_pChatSprite->DrawStretch(6, m_rcThumb.left, m_rcThumb.top, tw, th, 1, colour);
        }
    } else {
        // Window 16053 draws its bar translucent, with opacity 0x78, or 120 of 255.
        const uint32_t colour = id == 16053 ? 0x78FFFFFFu : 0xFFFFFFFFu;
        const int shift = id == 28000 ? -10 : 0;
        const int thumbShift = id == 28000 ? -5 : 0;
        if (id == 16053) {
            // The whole arrow frames, tinted like the thumb.
            m_pScrollSprite->DrawEx(m_nUpLook, m_rcUpButton.left, m_rcUpButton.top, 1, 1.0f, 0.0f, colour, 0, 0);
            m_pScrollSprite->DrawEx(m_nDownLook + 3, m_rcDownButton.left, m_rcDownButton.top, 1, 1.0f, 0.0f, colour, 0,
                                    0);
        } else {
            m_pScrollSprite->Draw(m_nUpLook, m_rcUpButton.left + shift, m_rcUpButton.top);
            m_pScrollSprite->Draw(m_nDownLook + 3, m_rcDownButton.left + shift, m_rcDownButton.top);
        }
        // An empty thumb would ask for a height of -1: nothing is drawn then.
        if (th - 1 > 0)
            m_pScrollSprite->DrawStretch(6, m_rcThumb.left + thumbShift, m_rcThumb.top, tw, th - 1, 1, colour);
    }
    // Called last, so whatever the hook draws lands on top of the bar.
    if (id == 70000 && g_GuiGameHooks.scrollBar70000Drawn) g_GuiGameHooks.scrollBar70000Drawn(m_pDialog);
}
