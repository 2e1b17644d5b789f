#pragma once
// The vertical scroll bar the list families and the combo box embed: arrows, track and a
// thumb over a range of items of which a page is visible.
#include <cstdint>

#include "gui/CGUIControl.h"

class CGUIScrollBar : public CGUIControl {
public:
    static constexpr uint32_t kFirstRepeatMs = 330;
    static constexpr uint32_t kRepeatMs = 50;

    explicit CGUIScrollBar(CGUIDialog* dialog = nullptr);
    ~CGUIScrollBar() override;

    bool HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) override;
    void UpdateRects() override;
    void OnMouseLeave() override;
    void Render() override;

    void SetTrackRange(int start, int end);
    void SetTrackPos(int position);
    void SetPageSize(int page) {
        // A page computed from a negative inset would divide the thumb by nothing.
        m_nPageSize = page < 0 ? 0 : page;
        Cap();
        UpdateThumbRect();
    }
    int GetTrackPos() const { return m_nPosition; }
    int GetPageSize() const { return m_nPageSize; }
    void Scroll(int delta);
    void ScrollToEnd();
    void ShowItem(int index);
    void Cap();
    void UpdateThumbRect();

    bool m_bShowThumb = true;
    RECT m_rcUpButton{0, 0, 0, 0};
    RECT m_rcDownButton{0, 0, 0, 0};
    RECT m_rcTrack{0, 0, 0, 0};
    RECT m_rcThumb{0, 0, 0, 0};
    int32_t m_nPosition = 0;
    int32_t m_nPageSize = 1;
    int32_t m_nStart = 0;
    int32_t m_nEnd = 1;
    int32_t m_nLastMouseX = 0, m_nLastMouseY = 0;
    int32_t m_nArrowState = 0;  // 0 none, 1/2 up/down clicked, 3/4 up/down held
    uint64_t m_nArrowTime = 0;
    jSprite* m_pScrollSprite = nullptr;
    jSprite* m_pChatSprite = nullptr;
    int32_t m_nUpLook = 0, m_nDownLook = 0;
    bool m_bDrag = false;
};

// Distance from the thumb's top to the mouse when a drag began (one for all bars).
extern int g_nThumbDragOffset;
// The chat window's scroll-bar fade (255 at start).
extern int g_nChatScrollAlpha;
