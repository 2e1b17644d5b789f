/*
 * Finds both tracker windows by id on each call and skips a missing one. Showing brings back the
 * full window only.
 */
#include "features/QuestTrackerVisibility.h"

#include "core/ScreenSize.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"

bool IsQuestTrackerShown() {
    for (int id : {16053, 16060})
        if (CGUIDialog* d = FindGameDialog(id); d && d->IsVisible()) return true;
    return false;
}

void SetQuestTrackerHidden(bool hide) {
    CGUIDialog* full = FindGameDialog(16053);
    if (hide) {
        if (full) full->SetVisible(false);
        if (CGUIDialog* folded = FindGameDialog(16060)) folded->SetVisible(false);
        return;
    }
    if (!full) return;
    const CGUIDialog* minimap = FindGameDialog(28000);
    // Puts the window flush right: 200 wide on a 1024 screen gives x 824. Without a minimap it
    // sits at the top.
    full->SetLocation(GetScreenWidth() - full->m_width, minimap ? minimap->m_height : 0);
    full->SetVisible(true);
    full->UpdateRects();
}
