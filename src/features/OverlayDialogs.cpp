/*
 * Keeps the GUI manager's dialog lists by address and measures sprite frames. Both list functions
 * do nothing once CGUIManager::s_bGone is set, so an owner destroyed late leaves the lists alone.
 */
#include "features/OverlayDialogs.h"

#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "media/device/jSprite.h"

void AppendOverlayDialog(CGUIDialog& dialog) {
    if (CGUIManager::s_bGone) return;
    for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i)
        if (g_GUIManager.m_Dialogs[i] == &dialog) return;
    g_GUIManager.m_Dialogs.Add(&dialog);
}

void RemoveOverlayDialog(CGUIDialog& dialog) {
    if (CGUIManager::s_bGone) return;
    // Runs from the end, so a removal does not shift the entries still to be visited.
    for (auto* list : {&g_GUIManager.m_Dialogs, &g_GUIManager.m_BackgroundDialogs})
        for (int i = list->GetSize() - 1; i >= 0; --i)
            if ((*list)[i] == &dialog) list->Remove(i);
}

namespace {
RECT FrameRect(jSprite* sprite, int frame) {
    RECT r{0, 0, 0, 0};
    jSpriteFrame* f = sprite ? sprite->GetFrame(frame) : nullptr;
    // Resets the rectangle when GetSizeRect fails, so that width and height come out 0.
    if (!f || !f->GetSizeRect(&r)) r = {0, 0, 0, 0};
    return r;
}
}  // namespace

int OverlayFrameWidth(jSprite* sprite, int frame) {
    const RECT r = FrameRect(sprite, frame);
    return r.right - r.left;
}
int OverlayFrameHeight(jSprite* sprite, int frame) {
    const RECT r = FrameRect(sprite, frame);
    return r.bottom - r.top;
}
