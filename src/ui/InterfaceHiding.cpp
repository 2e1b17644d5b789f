/*
 * Takes the quest helper windows 16053 and 16060 off the screen and later puts 16053 back at the
 * right edge.
 */
#include "ui/InterfaceHiding.h"

#include "core/ScreenSize.h"
#include "features/CPvpLeague.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "ui/DialogBuild.h"
#include "ui/events/windows/Minimap.h"

bool g_bInterfaceHidden = false;

void ApplyInterfaceHiding(bool on) {
    if (IsLeagueArenaMap()) return;
    if (on) {
        g_bInterfaceHidden = true;
        // Hidden windows are skipped, so repeating the request is harmless.
        for (int id : {16060, 16053})
            if (CGUIDialog* d = FindGameDialog(id); d && d->IsVisible()) d->SetVisible(false);
        return;
    }
    if (g_bQuestHelperHidden) return;
    g_bInterfaceHidden = false;
    CGUIDialog* helper = FindGameDialog(16053);
    if (!helper) return;
    helper->SetVisible(true);
    // Its place: the right edge, under the minimap's current background frame.
    const CGUIDialog* minimap = FindGameDialog(28000);
    // The frame's height serves as the helper's top, or 0 without a minimap; a helper 200 wide on
    // a 1024 screen gets x 824.
    const int y = minimap ? SpriteFrameH(minimap->m_pBackgroundSprite, minimap->m_nBackgroundFrame) : 0;
    helper->SetLocation(GetScreenWidth() - helper->m_width, y);
    helper->UpdateRects();
}
