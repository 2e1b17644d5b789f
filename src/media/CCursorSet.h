#pragma once
// Animated cursors by index, and the idle check that hides the cursor when the mouse rests.
#include <cstdint>
#include <vector>

#include "platform/CursorService.h"

struct CursorRect {
    int left, top, right, bottom;
};

// The windows the game cursor keeps out of: the file-open dialog while it runs, and the
// browser windows (the event browser first). The interface registers them; without them no
// dialog runs and no browser is open.
struct CursorExclusionHooks {
    bool (*IsFileDialogBusy)() = nullptr;
    bool (*GetEventBrowserRect)(CursorRect& out) = nullptr;
    void (*GetOtherBrowserRects)(std::vector<CursorRect>& out) = nullptr;
};
void SetCursorExclusionHooks(const CursorExclusionHooks& hooks);

class CCursorSet {
public:
    static constexpr int kSlots = 100;
    static constexpr int kIdleSteps = 120;

    CCursorSet() = default;

    bool Load(int index, const char16_t* file);
    bool Apply(int index);
    void UpdateIdleHide();
    void DestroyAll();

    plat::cursor::Handle Slot(int index) const { return index >= 0 && index < kSlots ? m_ahCursor[index] : 0; }
    int IdleCount() const { return m_nIdle; }

private:
    plat::cursor::Handle m_ahCursor[kSlots] = {};
    int m_nIdle = 0;
    int m_nLastX = 0;
    int m_nLastY = 0;
};

extern CCursorSet* g_pCursorSet;
// Whether the system cursor is shown (shared with the shell's cursor visibility).
extern bool g_bCursorShown;
