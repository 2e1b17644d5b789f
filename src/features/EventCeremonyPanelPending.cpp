// TODO(features): replaced by the ceremony panel.
#include "features/EventCeremonyPanelPending.h"

#include "core/ScreenSize.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/GUISprites.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "ui/DialogBuild.h"
#include "ui/events/GuiEventDispatch.h"

CGUIDialog g_Dialog49218;

// Fills the registry slots that CreateDialog takes its button faces from: 498 for the close
// button, 499 for the OK button.
void CEventCeremonyPanel::LoadSprites() {
    LoadRegistrySprite(495, u"spr_IE_Char.spr");
    LoadRegistrySprite(496, u"spr_IE_Name_BG.spr");
    LoadRegistrySprite(497, u"spr_IE_Name.spr");
    LoadRegistrySprite(498, u"btn_IE_Close.spr");
    LoadRegistrySprite(499, u"btn_IE_OK.spr");
}

// Appends the dialog to two lists by address, so it must stay a global, and one call is enough:
// each further call would append it again.
void CEventCeremonyPanel::CreateDialog() {
    CGUIDialog& d = g_Dialog49218;
    d.SetCallback(OnGUIEvent);
    d.m_nID = 49218;
    d.m_pBackgroundSprite = nullptr;
    d.m_x = 0;
    d.m_y = 415;
    d.UpdateBoundingBox();
    // Only the width is set here; the height the dialog already has is passed back unchanged.
    d.SetSize(300, d.m_height);
    const int sw = GetScreenWidth();
    CGUIButton* ok = nullptr;
    CGUIButton* close = nullptr;
    // OK and close share one place at the right screen edge (x 980 on a 1024 wide screen) and both
    // start hidden, so whoever shows one should keep the other hidden.
    if (d.AddButton(49219, sw - 44, 204, &g_GUISprites[499], 0, true, &ok) && ok) {
        ok->SetSize(34, 20);
        ok->SetVisible(false);
    }
    if (d.AddButton(49220, sw - 44, 204, &g_GUISprites[498], 0, true, &close) && close) {
        close->SetSize(34, 20);
        close->SetVisible(false);
    }
    CGUIButton* item = nullptr;
    if (d.AddTextButton(37749, 140, 150, u"", true, &item) && item) item->m_nKeptValue = 4318020;
    d.SetVisible(false);
    g_GUIManager.m_Dialogs.Add(&d);
    BuiltGameDialogs().push_back(&d);
}
