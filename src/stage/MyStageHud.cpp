// The HUD the stage moves itself each step: hidden during the forced return and brought back
// after it, the panels' slides, the bottom stack over the HUD bar, the map panels' opening and
// closing, the minimap's pop-ups, the pending chat notice and the input dialog's button.
#include <cwctype>

#include "features/CTraGrEvent.h"
#include "features/CWorldMap.h"
#include "core/MousePosition.h"
#include "core/ScreenSize.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIManager.h"
#include "gui/GuiEvents.h"
#include "game/MyInfoState.h"
#include "media/device/jSprite.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "core/MapNumbers.h"
#include "objects/jObject.h"
#include "features/WhisperOfMonsterMaps.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

// Moves the HUD in small steps, one per call, by finding dialogs through their numeric ids and
// changing their place or visibility. What was visible before a forced return is kept in
// m_abHudRemembered, and the return's mode decides whether a call hides or restores. The slides
// are small state machines whose index or position advances until it reaches an end and the state
// falls to rest. The two map panels share one slide position and step, so they hand over to each
// other through waiting states. Missing dialogs are mostly skipped, so a step does what it can
// with those that exist.
jObject* g_pCashButtonAnim = nullptr;
// 1 and 2 start the forced return with different destinations; it goes back to 0 once the request
// is sent.
int g_nForcedReturnMode = 0;
uint8_t g_bHudHidden = 0;

namespace {

CGUIDialog* HudDialog(int id) { return FindGameDialog(id); }
bool HudShown(int id) {
    CGUIDialog* d = FindGameDialog(id);
    return d && d->IsVisible();
}
void HudSetShown(int id, bool shown) {
    if (CGUIDialog* d = FindGameDialog(id)) d->SetVisible(shown);
}

// Ties a slot of m_abHudRemembered to its dialog. Hiding and restoring walk the same table, so an
// entry added there is covered both ways.
struct HudGroupIds {
    int group;
    int dialog;
};
constexpr HudGroupIds kHudRestoreGroups[] = {
    {MyStage::kHudSkillState, 32100}, {MyStage::kHudMinimap, 28000}, {MyStage::kHudChat, 20000},
    {MyStage::kHudD38000, 38000},     {MyStage::kHudD50400, 50400},  {MyStage::kHudD22100, 22100},
    {MyStage::kHudD18020, 18020}};

// The bottom stack's offsets by slide index.
constexpr int kHudSlideOffsets[8] = {0, 10, 26, 42, 62, 78, 82, 84};

// A null text counts as different from anything, even another null. The loop ends with the shorter
// text, and the last comparison then catches a difference in length: "abc" against "abcd" compares
// 0 with 'd'.
bool HudTextDiffersNoCase(const char16_t* a, const char16_t* b) {
    if (!a || !b) return true;
    for (; *a && *b; ++a, ++b)
        if (std::towlower(*a) != std::towlower(*b)) return true;
    return *a != *b;
}

// The energy gauge returns with the HUD bar for a basic attack of the first skill list, and the
// two panels beside it move to its right.
void RestoreEnergyGauge() {
    int capacity = 0;
    const _SKILL_INFO* list = g_MyInfoState.SkillList(0, &capacity);
    for (int i = 0; list && i < capacity; ++i) {
        const int id = list[i].nSkillID;
        // Only skills 8 to 10 bring the gauge back. The loop goes on after a match, so with
        // several in the list the last one's id stays in m_nGaugeSkillId.
        if (id < 8 || id > 10) continue;
        g_MyInfoState.m_nGaugeSkillId = id;
        if (!HudShown(70820)) HudSetShown(70820, true);
        auto frameWidth = [](int dialog) {
            CGUIDialog* d = HudDialog(dialog);
            return d ? MyStage::SpriteFrameWidth(d->m_pBackgroundSprite, d->m_nBackgroundFrame) : 0;
        };
        // With frames 200 and 100 wide, dialog 19200 moves to x = 300, and 18400 to 300 plus the
        // width of 19200, or to 300 itself when 19200 is not shown. A missing dialog counts as
        // width 0.
        const int base = frameWidth(16000) + frameWidth(70820);
        CGUIDialog* a = HudDialog(19200);
        const bool aShown = a && a->IsVisible();
        if (aShown) a->SetLocation(base, a->m_y);
        if (CGUIDialog* b = HudDialog(18400); b && b->IsVisible()) b->SetLocation(base + (aShown ? a->m_width : 0), b->m_y);
    }
}

}  // namespace

// While a mode is set, each call hides the HUD and counts towards the warp request. Otherwise each
// call restores: a remembered panel comes back once, because its flag is cleared, while the last
// few dialogs are shown again whenever they are found hidden.
void MyStage::UpdateForcedReturn() {
    NoteStep("UpdateForcedReturn");
    if (g_nForcedReturnMode == 1 || g_nForcedReturnMode == 2) {
        g_bHudHidden = 1;
        // The flag is set only when a bar is seen visible. Later calls find the bars hidden and so
        // leave the memory as it is.
        if (HudShown(29000) || HudShown(19000)) {
            m_abHudRemembered[HudShown(29000) ? kHudBar : kHudBar19000] = 1;
            for (int id : {29000, 29050, 29051, 29052, 29053, 19000}) HudSetShown(id, false);
        }
        for (const HudGroupIds& g : kHudRestoreGroups) {
            if (!HudShown(g.dialog)) continue;
            if (g.dialog == 20000) CGUIDialog::ClearFocus();
            m_abHudRemembered[g.group] = 1;
            HudSetShown(g.dialog, false);
        }
        // These are not remembered, because the restore below decides on them by its own
        // conditions.
        for (int id : {18609, 18621, 20150}) HudSetShown(id, false);
        if (g_pCashButtonAnim) g_pCashButtonAnim->m_bShow = false;
        // Hides whatever else is open without recording it, so those windows stay closed
        // afterwards. It has to follow the loop above, or the remembered groups would already be
        // hidden when they are checked.
        for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i) {
            CGUIDialog* d = g_GUIManager.m_Dialogs[i];
            if (d && d->IsVisible()) d->SetVisible(false), d->OnFocusOut();
        }
        // The request goes out on the 200th call, which leaves the HUD hidden for that many steps
        // first.
        if (++m_byForcedReturnSteps >= 200) {
            const bool one = g_nForcedReturnMode == 1;
            PKT_WARP_REQ r;
            r.Init();
            // Four 16-bit values follow from offset 12: 27, 0, 450, 580 for mode 1 and 3, 1, 450,
            // 800 for mode 2.
            r.Set<int16_t>(12, one ? 27 : 3);
            r.Set<int16_t>(14, one ? 0 : 1);
            r.Set<int16_t>(16, 450);
            r.Set<int16_t>(18, one ? 580 : 800);
            g_FieldServer.SendWarpReq(r.Data());
            // With the mode at 0, the next call takes the restoring path.
            g_nForcedReturnMode = 0;
            m_byForcedReturnSteps = 0;
        }
        return;
    }
    g_bHudHidden = 0;
    if (m_abHudRemembered[kHudBar]) {
        HudSetShown(29000, true);
        // The bar's four companions were hidden along with it but are kept hidden when it returns.
        for (int id : {29050, 29051, 29052, 29053}) HudSetShown(id, false);
        RestoreEnergyGauge();
        m_abHudRemembered[kHudBar] = 0;
    }
    if (m_abHudRemembered[kHudBar19000]) {
        HudSetShown(19000, true);
        // Dialog 29000 comes back as well, although only 19000 was remembered.
        HudSetShown(29000, true);
        RestoreEnergyGauge();
        m_abHudRemembered[kHudBar19000] = 0;
    }
    for (const HudGroupIds& g : kHudRestoreGroups) {
        if (!m_abHudRemembered[g.group]) continue;
        HudSetShown(g.dialog, true);
        m_abHudRemembered[g.group] = 0;
    }
    if (!HudShown(20150)) HudSetShown(20150, true);
    if (g_nTheme > 0 && g_pCashButtonAnim) g_pCashButtonAnim->m_bShow = true;
    if (!HudShown(19400)) HudSetShown(19400, true);
    // Dialog 18621 has no check of its own: it is shown only when 18609 has to be.
    if (!IsWhisperOfMonsterField(g_nTheme, g_nStage) && !HudShown(18609)) {
        HudSetShown(18609, true);
        HudSetShown(18621, true);
    }
}

void MyStage::UpdateSidePanels() {
    NoteStep("UpdateSidePanels");
    if (CGUIDialog* side = HudDialog(71542)) {
        CGUIControl* slide = side->FindControl(71500);
        if (slide) {
            const int target = m_bSidePanelOpen ? 332 : 34;
            int x = slide->m_x;
            if (x != target) {
                // The clamp makes the slide end exactly on its target. From 34 to 332 there are
                // 298 pixels: 18 steps of 16 cover 288 and the 19th covers the last 10.
                x = x < target ? std::min(target, x + 16) : std::max(target, x - 16);
                slide->SetX(x);
                side->SetSize(SpriteFrameWidth(side->m_pBackgroundSprite, 0) + x - 10, side->m_height);
                // The window's clickable area follows its width, or the switch slid out to its
                // right edge could not be clicked to slide the panel back.
                side->UpdateBoundingBox();
                if (CGUIControl* tail = side->FindControl(71499)) tail->SetX(x + 311);
            }
        }
    }
    // The character window's tab strip slides between its narrow and wide places.
    if (CGUIDialog* chr = HudDialog(10000); chr && m_bCharSlide) {
        CGUIControl* strip = chr->FindControl(10030);
        const int frame = SpriteFrameWidth(chr->m_pBackgroundSprite, 0);
        const auto follow = [chr](int x) {
            for (int id : {10031, 10057})
                if (CGUIControl* c = chr->FindControl(id)) c->SetX(x + 90);
        };
        // Without the strip there is nothing to slide, so the request is dropped rather than left
        // pending.
        if (!strip) {
            m_bCharSlide = 0;
        } else if (m_bCharWide) {
            // The place is tested before the move, so the strip can stop up to 4 pixels past the
            // mark. With a frame of 300 it runs from 278 towards 210 and ends at 208 after 14
            // steps.
            if (strip->m_x > frame - 90) {
                strip->SetX(strip->m_x - 5);
                follow(strip->m_x);
            } else {
                m_bCharWide = 0, m_bCharSlide = 0;
            }
        } else if (strip->m_x < frame - 22) {
            strip->SetX(strip->m_x + 5);
            follow(strip->m_x);
        } else {
            // The flags change one step after the strip arrives. The tab to show is chosen only
            // now, when the strip has reached its wide place.
            m_bCharWide = 1, m_bCharSlide = 0;
            m_nCharTabShown = m_bCharTab2 ? 2 : 1;
        }
    }
    if (HudShown(50400))
        if (CGUIDialog* minimap = HudDialog(28000)) HudDialog(50400)->SetLocation(minimap->m_x - 100, minimap->m_y + 55);
}

// State 1 raises the slide index and state 2 lowers it; the table turns the index into a height.
// On a screen 768 high the base is 718, so index 3 puts the stack at 718 - 42 - 30 = 646.
void MyStage::UpdateHudStack() {
    NoteStep("UpdateHudStack");
    if (m_nHudSlideState == 1 || m_nHudSlideState == 2) {
        const int base = GetScreenHeight() - 50;
        // A finished slide rests at 7 or -1, and -1 would fall outside the table, hence the clamp.
        const int index = std::max(0, std::min(7, m_nHudSlideIndex));
        const int y = base - kHudSlideOffsets[index] - 30;
        for (int id : {32100, 18609, 18621})
            if (CGUIDialog* d = HudDialog(id)) d->SetLocation(d->m_x, y), d->UpdateRects();
        // Dialog 32000 stays at the base while the stack rises and follows the stack only on the
        // way down.
        if (CGUIDialog* d = HudDialog(32000)) d->SetLocation(d->m_x, m_nHudSlideState == 1 ? base - 34 : y - 34), d->UpdateRects();
        if (m_nHudSlideState == 1 && ++m_nHudSlideIndex >= 8) m_nHudSlideIndex = 7, m_nHudSlideState = 0;
        if (m_nHudSlideState == 2 && --m_nHudSlideIndex < 0) m_nHudSlideIndex = -1, m_nHudSlideState = 0;
    }
    // The same count for a second animation; no dialog is moved by it here.
    if (m_nPanelAnimState == 1 && ++m_nPanelAnimIndex >= 8) m_nPanelAnimIndex = 7, m_nPanelAnimState = 0;
    if (m_nPanelAnimState == 2 && --m_nPanelAnimIndex < 0) m_nPanelAnimIndex = -1, m_nPanelAnimState = 0;
}

// Two alphas swing between 0 and a top value. The first runs only above level 193, rising by 8 to
// 130 in 17 steps and falling by 6 in 22. The second always runs, rising by 3 to 100 in 34 steps
// and falling by 2 in 50.
void MyStage::UpdateBlinkMarks() {
    NoteStep("UpdateBlinkMarks");
    if (g_MyInfoState.m_byLevel > 193) {
        if (m_bBlinkUp) {
            m_wBlinkAlpha += 8;
            if (m_wBlinkAlpha >= 130) m_wBlinkAlpha = 130, m_bBlinkUp = 0;
        } else {
            // The comparison comes before the subtraction, so the alpha stops at 0 instead of
            // passing below it.
            m_wBlinkAlpha = m_wBlinkAlpha <= 6 ? 0 : m_wBlinkAlpha - 6;
            if (m_wBlinkAlpha == 0) m_bBlinkUp = 1;
        }
    }
    if (m_bPulseUp) {
        m_wPulseAlpha += 3;
        if (m_wPulseAlpha >= 100) m_wPulseAlpha = 100, m_bPulseUp = 0;
    } else {
        m_wPulseAlpha = m_wPulseAlpha <= 2 ? 0 : m_wPulseAlpha - 2;
        if (m_wPulseAlpha == 0) m_bPulseUp = 1;
    }
}

// Frame 2 is measured when the sprite has more than two frames, otherwise frame 0. The open panel
// picks its height by the same rule, and the two must agree for the map to be centred.
int MyStage::WorldMapFrameWidth() const {
    jSprite* map = m_pSprWorldMap;
    return SpriteFrameWidth(map, map && map->GetFrameCount() > 2 ? 2 : 0);
}

void MyStage::UpdateWorldMapPanels() {
    NoteStep("UpdateWorldMapPanels");
    StepMapPanels();
}

void MyStage::StepMapPanels() {
    const int width = WorldMapFrameWidth();
    // The world map steps first. When it finishes closing and wakes a waiting total map, that one
    // begins within the same call; the other way round it begins on the next.
    StepWorldMapPanel(width);
    StepTotalMapPanel(SpriteFrameWidth(m_pSprWorldMapTotal, 0));
}

// The opening and closing shared by both panels: the step halves (at least 2) and the position
// follows it to the frame's width or back to 0.
void MyStage::StepWorldMapPanel(int w) {
    // The states are 0 closed, 4 a short delay, 1 opening, 2 open, 3 closing and 5 waiting for the
    // other panel to close.
    switch (m_nWorldMapState) {
        case 4:
            // The step serves as a delay counter here: a width of 700 takes 10 calls. It is then
            // set back to the width for the opening.
            m_nMapSlideStep -= 70;
            if (m_nMapSlideStep <= 0) m_nWorldMapState = 1, m_nMapSlideStep = w;
            break;
        case 1:
            // With a width of 700 the steps are 350, 175, 87 and so on down to 2, and the panel is
            // fully open after 12 calls. Without the minimum of 2 the halving would reach 0 and
            // the position would stop short of the width.
            m_nMapSlideStep = std::max(2, m_nMapSlideStep / 2);
            m_nMapSlidePos += m_nMapSlideStep;
            m_anWorldMapSelect[0] = -1;
            if (m_nMapSlidePos >= w) {
                m_nMapSlidePos = w, m_nWorldMapState = 2, m_nMapSlideStep = w;
                m_bWorldMapOpen = 1, m_pWorldMapHover = nullptr;
            }
            break;
        case 2: {
            m_nMapAnimFrame = (m_nMapAnimFrame + 1) % 80;
            const int h = SpriteFrameHeight(m_pSprWorldMap, m_pSprWorldMap && m_pSprWorldMap->GetFrameCount() > 2 ? 2 : 0);
            const int px = GetScreenWidth() / 2 - w / 2, py = GetScreenHeight() / 2 - h / 2;
            // The mouse is measured from the top left corner of the centred map, so the button
            // areas below hold on any screen size.
            const int mx = g_nMouseX - px, my = g_nMouseY - py;
            const int hover = m_bMapAltMode ? 2 : 1;
            m_nMapButtonA = mx >= 528 && mx <= 548 && my >= 9 && my <= 29 ? hover : 0;
            m_nMapButtonB = mx >= 444 && mx <= 508 && my >= 0 && my <= 18 ? hover : 0;
            // The record under the mouse, in the selected region or else the current map's.
            const int theme = g_WorldMap.m_nRegionView != -1 ? g_WorldMap.m_nRegionView : g_nTheme;
            const _WORLDMAP_INFO* at = g_WorldMap.FindMap(theme, g_nStage, mx, my);
            m_pWorldMapHover = at;
            // Counts the steps the mouse has been on a record, up to 9, and starts again from 0
            // when it is on none.
            m_nWorldMapHoverTime = at ? std::min(9, m_nWorldMapHoverTime + 1) : 0;
            break;
        }
        case 3:
            m_nMapSlideStep = std::max(2, m_nMapSlideStep / 2);
            m_nMapSlidePos -= m_nMapSlideStep;
            if (m_nMapSlidePos <= 0) {
                m_nMapSlidePos = 0, m_nWorldMapState = 0, m_nMapSlideStep = w, m_bWorldMapOpen = 0;
                // Lets a total map that was waiting for this panel begin its delay.
                if (m_nTotalMapState == 5) m_nTotalMapState = 4;
                // Closed for good, not switched to the total map: the map item's choice ends.
                if (m_nTotalMapState == 0) m_nMapItemId = -1;
            }
            break;
        default: break;
    }
}

// The counterpart of the world map's machine, using the same position and step. It picks a region
// under the mouse instead of a map record, and its closing wakes a waiting world map.
void MyStage::StepTotalMapPanel(int w) {
    switch (m_nTotalMapState) {
        case 4:
            m_nMapSlideStep -= 70;
            if (m_nMapSlideStep <= 0) m_nTotalMapState = 1, m_nMapSlideStep = w;
            break;
        case 1:
            m_nMapSlideStep = std::max(2, m_nMapSlideStep / 2);
            m_nMapSlidePos += m_nMapSlideStep;
            if (m_nMapSlidePos >= w) m_nMapSlidePos = w, m_nTotalMapState = 2, m_nMapSlideStep = w;
            break;
        case 2: {
            m_nMapAnimFrame = (m_nMapAnimFrame + 1) % 80;
            const int h = SpriteFrameHeight(m_pSprWorldMapTotal, 0);
            const int mx = g_nMouseX - (GetScreenWidth() / 2 - w / 2), my = g_nMouseY - (GetScreenHeight() / 2 - h / 2);
            m_nTotalMapHover = g_WorldMap.PickRegion(mx, my);
            m_nMapButtonA = mx >= 528 && mx <= 548 && my >= 9 && my <= 29 ? (m_bMapAltMode ? 2 : 1) : 0;
            if (m_pWorldMapCurPosObj) m_pWorldMapCurPosObj->Update();
            break;
        }
        case 3:
            m_nMapSlideStep = std::max(2, m_nMapSlideStep / 2);
            m_nMapSlidePos -= m_nMapSlideStep;
            if (m_nMapSlidePos <= 0) {
                m_nMapSlidePos = 0, m_nTotalMapState = 0, m_nMapSlideStep = w;
                if (m_nWorldMapState == 5) m_nWorldMapState = 4;
                // The item's choice ends only when the world map is closed too; after a handover
                // that state is 4, so the choice survives.
                if (m_nWorldMapState == 0) m_nMapItemId = -1;
            }
            break;
        default: break;
    }
}

void MyStage::OpenWorldMap() {
    if (!m_bLoaded || !m_pMyPlayer || !g_pProject || !g_pProject->GetMap() || !m_pSprWorldMap) return;
    // Looked up by theme and stage with -1 for the mouse. A map without a record or with an empty
    // name cannot open the panel.
    const _WORLDMAP_INFO* here = g_WorldMap.FindMap(g_nTheme, g_nStage, -1, -1);
    if (!here || !here->m_szName[0]) return;
    if (m_nWorldMapState != 0) return;
    // Behind a total map that is still closing the panel waits its turn.
    if (m_nTotalMapState == 3) {
        // The position and step are left alone here, because the closing total map is still using
        // them.
        m_nWorldMapState = 5;
        return;
    }
    m_nWorldMapState = 4;
    m_nMapSlidePos = 0;
    m_nMapSlideStep = WorldMapFrameWidth();
}

void MyStage::UpdateMinimapLists() {
    NoteStep("UpdateMinimapLists");
    // Counted before the dialog is looked up, so the wait runs on even without a minimap.
    if (m_nMinimapListThrottle > 0) --m_nMinimapListThrottle;
    CGUIDialog* minimap = HudDialog(28000);
    if (!minimap) return;
    // Control places are relative to the dialog, so both are added. A control that doesn't exist
    // counts as not under the mouse.
    const auto under = [minimap](int id) {
        CGUIControl* c = minimap->FindControl(id);
        return c && g_nMouseX >= minimap->m_x + c->m_x && g_nMouseX < minimap->m_x + c->m_x + c->m_width &&
               g_nMouseY >= minimap->m_y + c->m_y && g_nMouseY < minimap->m_y + c->m_y + c->m_height;
    };
    // The channel list closes once the mouse has left it and its button.
    if (CGUIControl* channels = minimap->FindControl(28007);
        channels && channels->m_bVisible && !under(28007) && !under(28006)) {
        channels->m_bVisible = false;
        // Puts the selection back on the current channel, so a row picked in the closed list does
        // not linger.
        if (channels->m_nType == GUI_CONTROL_LISTBOX)
            static_cast<CGUIListBox*>(channels)->m_nSelected = g_MyCharSelect.GetChannelIndex();
    }
    const bool whisper = IsWhisperOfMonsterLobby(g_nTheme, g_nStage) || IsWhisperOfMonsterField(g_nTheme, g_nStage);
    if (minimap->IsVisible() && under(28012) && !whisper && !IsTraGrMap()) {
        for (int id : {28013, 28015})
            if (CGUIDialog* d = HudDialog(id)) d->m_bFocus = false, d->SetVisible(false);
        HudSetShown(28017, true);
        if (CGUIDialog* d = HudDialog(16053)) d->m_bFocus = false;
        HudSetShown(28019, false);
        HudSetShown(28020, false);
        // While the mouse rests on the button, the list is requested at once and then every 120
        // steps, not on each step.
        if (m_nMinimapListThrottle <= 0) ++m_nMinimapListRequests, m_nMinimapListThrottle = 120;
    }
    if (under(28099) && !whisper && !HudShown(70692) && !HudShown(70712) && !HudShown(70773)) {
        // Runs after the block above, so it also hides the 28017 that block may have just shown.
        for (int id : {28013, 28015, 28017, 28019, 28020}) HudSetShown(id, false);
        m_bMinimapPopupHover = 1;
    } else {
        m_bMinimapPopupHover = 0;
    }
}

// The pending flag is cleared only after the list has been found, so a notice that arrives before
// the chat exists waits for a later step.
void MyStage::UpdateChatNotice() {
    NoteStep("UpdateChatNotice");
    if (!m_bPendingChatNotice) return;
    CGUIDialog* chat = HudDialog(20000);
    CGUIControl* c = chat ? chat->FindControl(20002) : nullptr;
    if (!c || c->m_nType != GUI_CONTROL_LISTBOX) return;
    auto* list = static_cast<CGUIListBox*>(c);
    // An empty first row is dropped once other rows follow it.
    if (list->GetSize() > 1 && list->GetItem(0) && list->GetItem(0)->strText[0] == 0) list->RemoveItem(0);
    const uint32_t red = 0xFFFF0000u;
    const std::u16string name = g_MyInfoState.m_szName;
    // A positive kind with value -1 writes two lines. Kind 1 with any other value writes nothing,
    // and the remaining cases write one line of text, name and number, so a value of 30 ends the
    // line in 30.
    if (m_cChatNoticeKind > 0 && m_nChatNoticeValue == -1) {
        // A string cannot be built from a null pointer, so a missing text becomes an empty one.
        list->AddItem((std::u16string(GetStringText(1043006) ? GetStringText(1043006) : u"") + name).c_str(), red, 0);
        list->AddItem(GetStringText(1043036) ? GetStringText(1043036) : u"", red, 0);
    } else if (m_cChatNoticeKind != 1) {
        std::u16string text = std::u16string(GetStringText(1043007) ? GetStringText(1043007) : u"") + name;
        for (char ch : std::to_string(m_nChatNoticeValue)) text += static_cast<char16_t>(ch);
        list->AddItem(text.c_str(), red, 0);
    }
    list->UpdateRects();
    m_bPendingChatNotice = 0;
}

void MyStage::UpdateInputDialog24337() {
    NoteStep("UpdateInputDialog24337");
    CGUIDialog* d = HudDialog(24337);
    if (!d || !d->IsVisible()) return;
    CGUIIMEEditBox* edit = d->GetIMEEditBox(24339);
    CGUIControl* button = d->FindControl(24340);
    if (!edit || !button) return;
    char16_t text[256] = {};
    edit->GetText(text);
    const size_t n = std::char_traits<char16_t>::length(text);
    // The button needs at least two characters that are not text 160100 in any letter case. If
    // that text is missing, the length alone decides.
    button->m_bVisible = n >= 2 && HudTextDiffersNoCase(text, GetStringText(160100));
}
