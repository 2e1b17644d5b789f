// The interface that belongs to a map: the minimap panel, the raid widgets, the quest list and
// the event panels are shown or hidden by the map entered and the one left (the project keeps
// both pairs). Rules are tried in order; the first that matches lays the interface out.
#include "core/ScreenSize.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "protocol/CRaidDisplay.h"
#include "protocol/PartyTable.h"
#include "stage/MyStage.h"
#include "ui/QuestList.h"
#include "world/jProject.h"

namespace {

// Shows and hides the dialogs that go with a map, from the current and previous pairs held by the
// project. LayOutStageInterface first settles panel 28000 for theme 35, then runs one chain of
// rules of which at most one acts, and last a separate part for leaving theme 105. Later steps
// override earlier ones, so their order decides what is finally visible. The small helpers accept
// a dialog that does not exist: showing it does nothing, and it counts as hidden.
struct MapPair {
    int theme, stage;
    bool Is(int t, int s) const { return theme == t && stage == s; }
    bool IsIn(int t, int lo, int hi) const { return theme == t && stage >= lo && stage <= hi; }
};

CGUIDialog* Dialog(int id) { return FindGameDialog(id); }
void Show(int id, bool show) {
    if (CGUIDialog* d = Dialog(id)) d->SetVisible(show);
}
bool Shown(int id) {
    CGUIDialog* d = Dialog(id);
    return d && d->IsVisible();
}
bool Hidden(int id) { return !Shown(id); }

// Rule e and the return from 105's arena: the HUD of theme 105's outer maps.
void ShowArenaEventPanels() {
    Show(50400, true);
    Show(38000, !g_GtEvent.m_bLoaded);
    Show(38000, !g_PvpLeague.m_bActive);
}

// Radio button 22003 of dialog 22000 as if clicked.
void ClickRadio22003() {
    CGUIDialog* d = Dialog(22000);
    if (!d) return;
    if (CGUIRadioButton* radio = d->GetRadioButton(22003)) d->SendEvent(EVENT_BUTTON_CLICKED, true, radio);
}

}  // namespace

// Needs the project already loaded with the new map, as both pairs are read from it and the
// arguments are ignored. Without a project nothing changes.
void MyStage::LayOutStageInterface(int theme, int stage) {
    (void)theme, (void)stage;
    if (!g_pProject) return;
    const MapPair cur{g_pProject->m_nTheme, g_pProject->m_nStage};
    const MapPair prev{g_pProject->m_nPrevTheme, g_pProject->m_nPrevStage};

    // Going from 35/1 to 35/2 hides the panel; going back to 35/1 shows it again, since the second
    // test looks only at the theme left.
    if (cur.theme == 35 && cur.stage != 1)
        Show(28000, false);
    else if (prev.theme == 35)
        Show(28000, true);

    const bool curRaid35 = cur.IsIn(35, 2, 3), prevRaid35 = prev.IsIn(35, 2, 3);
    const bool curRaid23 = cur.IsIn(23, 16, 17), prevRaid23 = prev.IsIn(23, 16, 17);
    if (cur.Is(35, 2) && prev.stage != 2 && prev.stage != 3) {  // a
        EnterRaidMapB();
    } else if (prevRaid35 && !curRaid35) {  // b
        LeaveRaidMapB();
    } else if (cur.Is(23, 16) && prev.stage != 16 && prev.stage != 17) {  // c
        EnterRaidMapA(m_nRaidMaximum);
        Show(28000, false);
    } else if (cur.theme == 1941) {  // d
        for (int id : {28000, 16053, 16060}) Show(id, false);
    } else if (cur.theme == 105 && (cur.stage < 11 || cur.stage > 20)) {  // e
        Show(28000, true);
        Show(18020, true);
        // 16053 and 16060 take turns: showing the first hides the second. If 16053 is already
        // visible, both are left as they are.
        if (Hidden(16053)) {
            Show(16053, true);
            Show(16060, false);
        }
        // Dialog 50400 is the party window: in use while the party handlers keep the player in one.
        if (PartyTable::InParty()) ShowArenaEventPanels();
        Show(70820, true);
        Show(18669, true);
    } else if (cur.IsIn(105, 11, 20)) {  // f
        // The click is sent while dialog 22000 still stands as it was; the next line hides it.
        ClickRadio22003();
        for (int id : {22000, 28000, 18020, 16053, 16060}) Show(id, false);
        if (PartyTable::InParty()) {
            Show(50400, false);
            if (!g_GtEvent.m_bLoaded) Show(38000, false);
        }
        for (int id : {19200, 18400, 19300, 18500, 27010, 70820, 18669}) Show(id, false);
        if (g_GtEvent.m_bLoaded) Show(71102, false);
    } else if (cur.theme == 106) {  // g
        Show(16053, false);
        Show(16060, false);
    } else if (prevRaid23 && !curRaid23) {  // h
        LeaveRaidMapA();
        Show(28000, true);
    } else if (Hidden(16053) && !m_bCashShopOpen) {  // i
        if (cur.theme == 61) {
            if (Shown(16060)) Show(16060, false);
        } else {
            Show(16053, true);
        }
        UpdateQuestList();
    } else if (!curRaid35 && !curRaid23) {  // j
        Show(28000, true);
    }

    // Runs in addition to the rule chosen above: from 105/12 to 105/5, rule e has already acted.
    if (prev.theme != 105) return;
    if (cur.IsIn(105, 1, 10)) {
        if (Hidden(18020)) Show(18020, true);
        if (Hidden(28000)) Show(28000, true);
        if (g_GtEvent.m_nState >= 0) {
            Show(50400, true);
            Show(38000, true);
        }
        if (g_PvpLeague.m_bActive) {
            Show(28000, true);
            Show(16053, false);
            Show(16060, true);
            CGUIDialog* list = Dialog(16060);
            CGUIDialog* minimap = Dialog(28000);
            if (list) {
                int y = 0;
                if (minimap && minimap->m_pBackgroundSprite) {
                    jSpriteFrame* f = minimap->m_pBackgroundSprite->GetFrame(minimap->m_nBackgroundFrame);
                    if (f && f->m_pImage) y = f->m_pImage->m_nHeight;
                }
                // Puts the list at the right edge, just under the minimap's picture: screen 1024,
                // list 200 wide, picture 150 high give (824, 150). Without a picture y is 0.
                list->SetLocation(GetScreenWidth() - list->m_width, y);
            }
        }
    } else if (prev.stage >= 11 && prev.stage <= 20) {
        Show(28000, true);
        Show(18020, true);
        if (Hidden(16053)) {
            Show(16053, true);
            Show(16060, false);
        }
        if (PartyTable::InParty()) {
            Show(50400, true);
            Show(38000, !g_GtEvent.m_bLoaded);
            if (!g_PvpLeague.m_bActive) {
                Show(38000, true);
                Show(50400, true);
            } else if (cur.theme == 105 && cur.stage >= 11) {
                // From one arena stage to another with the league active, this takes back what the
                // lines above have just shown.
                for (int id : {38000, 50400, 28000, 16053}) Show(id, false);
            }
        }
        Show(70820, true);
        Show(18669, true);
    }
}
