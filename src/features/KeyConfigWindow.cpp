// The key configuration window (dialog 60000): three tabs (0 the main keyboard, 1 the keypad,
// 2 the gamepad) on which actions are dragged between their free lists and the drawn keys. The
// live action map of the input layer changes only by Apply and by the keyboard defaults.
#include "media/input/CKeyConfig.h"

#include <algorithm>

#include "core/MousePosition.h"
#include "core/ScreenSize.h"
#include "features/CSeanceAlbum.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "media/FillSprite.h"
#include "media/device/jSprite.h"
#include "media/input/cInputLayer.h"
#include "stage/Encyclopedia.h"
#include "stage/MyStage.h"

namespace {

constexpr int kWindow = 60000;
constexpr int kTabSprite = 338;  // "Btn_KeyConfig_Tab.spr" of the GUI sprite registry
constexpr int kFirstKeyControl = 60083, kFirstPadKeyControl = 60154, kFirstPadControl = 60174;
constexpr int kSpaceKey = 59;
constexpr int kLeftShift = 45, kRightShift = 56, kLeftCtrl = 57, kRightCtrl = 61, kLeftAlt = 58, kRightAlt = 60;
constexpr uint32_t kDim = 0x96000000u, kPrintColour = 0x80FFFFFFu, kDraggedColour = 0xC8FFFFFFu;

// The first control of each free list A-I, then J-K.
constexpr int kGroupControl[CKeyConfig::kGroups] = {60006, 60015, 60021, 60039, 60046, 60052, 60058, 60063, 60186};
constexpr int kPadGroupControl[CKeyConfig::kPadGroups] = {60069, 60075};

// A map the window reads when no input layer exists: nothing bound.
const int32_t* LiveMap() {
    // Built once on first use. The fill with -1 matters, since a zeroed array would hold action 0
    // for each key instead of no action.
    static const struct Unmapped {
        int32_t a[cInputLayer::kMapEntries];
        Unmapped() { std::fill(std::begin(a), std::end(a), -1); }
    } unmapped;
    return g_pInputLayer ? g_pInputLayer->m_anActionMap : unmapped.a;
}

void HideControls(CGUIDialog& d, int first, int last) {
    for (int id = first; id <= last; ++id)
        if (CGUIControl* c = d.FindControl(id)) c->SetVisible(false);
}

// Takes the pointer by reference so that it ends up null, which is what OpenWindow tests before it
// loads the sprites again.
void FreeKeyWindowSprite(jSprite*& s) {
    delete s;
    s = nullptr;
}

// The action number is also the frame number in the icon sprite. A missing control, an empty slot
// or an action beyond the last frame draws nothing; icons itself must not be null.
void DrawIcon(jSprite* icons, CGUIDialog& d, int controlId, int action, int dx) {
    CGUIControl* c = d.FindControl(controlId);
    if (!c || !CKeyConfig::IsKeyAction(action) || action >= icons->GetFrameCount()) return;
    icons->Draw(action, d.m_x + c->m_x + dx, d.m_y + c->m_y);
}

}  // namespace

// Index i ties three things together: slot i of m_aPage2, the control kFirstPadControl + i and the
// map entry. Slot 0 is entry 260 and slot 8 is entry 259, so reordering this table moves bindings
// to other buttons.
const int16_t CKeyConfig::kPadInput[kPage2Slots] = {260, 261, 262, 263, 264, 265, 266, 267, 259, 258, 257, 256};

// The pad lists keep their counts behind those of the keyboard lists, at kGroups + g, so the
// keyboard lists stay as they are.
void CKeyConfig::ResetPadPage() {
    for (KeyBindSlot& s : m_aPage2) s = KeyBindSlot{};
    for (int g = 0; g < kPadGroups; ++g) {
        for (int i = 0; i < kPadGroupSize[g]; ++i) PadGroup(g)[i] = KeyBindSlot{};
        m_anGroupCount[kGroups + g] = 0;
    }
}

// Rebuilds the gamepad page from a map without changing the map. The reset has to come first
// because the counts serve as append positions below.
void CKeyConfig::BuildPadPage(const int32_t* map) {
    ResetPadPage();
    bool held[cInputLayer::kActions] = {};
    // Only the entries from kKeys on are looked at, so an action bound on the keyboard alone still
    // appears in the gamepad's free lists.
    for (int e = cInputLayer::kKeys; e < cInputLayer::kMapEntries; ++e)
        if (IsKeyAction(map[e])) held[map[e]] = true;
    for (int g = 0; g < kPadGroups; ++g) {
        int& count = m_anGroupCount[kGroups + g];
        for (int i = 0; i < kPadGroupSize[g]; ++i) {
            const int action = kPadGroupFirst[g] + i;
            // Free actions are packed without gaps: if the second of three actions is held, the
            // first and third land at indexes 0 and 1 and the count ends at 2.
            if (!held[action]) PadGroup(g)[count++].nAction = action;
        }
    }
    for (int i = 0; i < kPage2Slots; ++i) {
        const int32_t action = map[kPadInput[i]];
        m_aPage2[i] = {IsPadAction(action) ? action : -1, kPadInput[i]};
    }
}

void CKeyConfig::OpenWindow() {
    if (g_MyStage.m_pGuideBook) g_MyStage.m_pGuideBook->Close();
    g_MyStage.m_bModalUi = 1;
    CGUIDialog* d = FindGameDialog(kWindow);
    if (d) d->SetVisible(true);
    // The keypad and gamepad controls are hidden only while the flag is set; clearing it leaves
    // their visibility alone on later openings.
    if (d && m_bWindowFlag) {
        HideControls(*d, 60154, 60163);
        HideControls(*d, 60069, 60073);
        HideControls(*d, 60075, 60082);
        HideControls(*d, 60174, 60185);
        m_bWindowFlag = 0;
    }
    m_Picked = KeyBindSlot{};
    // The two sprites are loaded and freed as a pair, so testing the first is enough.
    if (!m_pActionSprite) {
        LoadSpriteByName(m_pActionSprite, u"spr_KeyConfigAction.spr");
        LoadSpriteByName(m_pPrintSprite, u"spr_KeyConfigPrint.spr");
    }
}

void CKeyConfig::CloseWindow() {
    CGUIDialog* d = FindGameDialog(kWindow);
    // Leaving early when the window is not open keeps m_bModalUi as it is, since it may have been
    // set by something else.
    if (!d || !d->IsVisible()) return;
    g_MyStage.m_bModalUi = 0;
    d->SetVisible(false);
    FreeKeyWindowSprite(m_pActionSprite);
    FreeKeyWindowSprite(m_pPrintSprite);
}

// Writes all three pages into the live map, whichever tab is showing, and then saves it.
// RefreshSlotFlags works from the free lists and not from the map, so it runs even without an
// input layer; it also empties the quick slots whose action lost its key.
void CKeyConfig::Apply() {
    if (g_pInputLayer) {
        int32_t* map = g_pInputLayer->m_anActionMap;
        // Only actions the window can show reach the map; anything else leaves the key empty.
        for (int i = 0; i < kKeyboardSlots; ++i)
            map[kKeyScanCode[i]] = IsKeyAction(m_aKeyboardPage[i].nAction) ? m_aKeyboardPage[i].nAction : -1;
        for (int i = 0; i < kPadKeys; ++i)
            map[kPadScanCode[i]] = IsKeyAction(m_aPage1[i].nAction) ? m_aPage1[i].nAction : -1;
        for (int i = 0; i < kPage2Slots; ++i)
            map[kPadInput[i]] = IsPadAction(m_aPage2[i].nAction) ? m_aPage2[i].nAction : -1;
        g_pInputLayer->SaveKeyConfig();
    }
    RefreshSlotFlags();
    g_SeanceAlbum.FindHotkeyFrame();
}

// Drops the unapplied edits of one device: tab 2 rebuilds the gamepad page alone, while tabs 0 and
// 1 are rebuilt together because both come from the keyboard build.
void CKeyConfig::Revert() {
    if (m_nPage == 2) {
        BuildPadPage(LiveMap());
        return;
    }
    BuildKeyboardPages(LiveMap());
    g_SeanceAlbum.FindHotkeyFrame();
}

void CKeyConfig::LoadDefaults() {
    if (m_nPage == 2) {
        // The defaults follow the live map in memory; the live map waits for apply.
        BuildPadPage(g_pInputLayer ? g_pInputLayer->m_anDefaultMap : LiveMap());
        return;
    }
    // The live map must be overwritten before the pages are built, as they are read back from it.
    // This function does not call SaveKeyConfig itself; Apply does.
    if (g_pInputLayer)
        std::copy(std::begin(g_pInputLayer->m_anDefaultMap), std::end(g_pInputLayer->m_anDefaultMap),
                  std::begin(g_pInputLayer->m_anActionMap));
    BuildKeyboardPages(LiveMap());
}

// Returns each bound action of the open tab to its free list and empties the slot. The live map
// keeps its bindings until Apply.
void CKeyConfig::ClearTab() {
    if (!g_MyStage.m_bModalUi) return;
    if (m_nPage == 0) {
        for (int i = 0; i < kKeyboardSlots; ++i) {
            KeyBindSlot& k = m_aKeyboardPage[i];
            if (k.nAction < 0) continue;
            ReturnAction(k.nAction);
            k.nAction = -1;
            // The left modifiers stand for their right-hand twins too.
            const int twin = i == kLeftShift ? kRightShift : i == kLeftCtrl ? kRightCtrl : i == kLeftAlt ? kRightAlt : -1;
            // The twin is emptied without a second ReturnAction, or the same action would go back
            // to its list twice. Each twin has a higher index than its left key (45 to 56, 57 to
            // 61, 58 to 60), so the loop meets it later and skips it as empty.
            if (twin >= 0) m_aKeyboardPage[twin].nAction = -1;
        }
    } else if (m_nPage == 1) {
        for (KeyBindSlot& k : m_aPage1) {
            if (k.nAction < 0) continue;
            ReturnAction(k.nAction);
            k.nAction = -1;
        }
    } else if (m_nPage == 2) {
        for (KeyBindSlot& k : m_aPage2) {
            if (k.nAction < 0) continue;
            ReturnPadAction(k.nAction);
            k.nAction = -1;
        }
    }
    g_SeanceAlbum.FindHotkeyFrame();
}

// The open tab decides which lists take the action back, so this has to run before m_nPage
// changes. With nothing picked it has no effect.
void CKeyConfig::DropPicked() {
    if (m_Picked.nAction >= 0) {
        if (m_nPage == 2)
            ReturnPadAction(m_Picked.nAction);
        else
            ReturnAction(m_Picked.nAction);
    }
    m_Picked.nAction = -1;
}

// Later draws cover earlier ones, so the order is fixed: dimmed screen, tabs, dialog, action
// icons, key print and last the dragged icon.
void CKeyConfig::RenderWindow() {
    CGUIDialog* d = FindGameDialog(kWindow);
    if (!d) return;
    const int x = d->m_x, y = d->m_y;
    g_sprFill.DrawStretch(0, 0, 0, GetScreenWidth(), GetScreenHeight(), 1, kDim);
    if (jSprite* tabs = GetGUISprite(kTabSprite)) {
        RECT rc{};
        jSpriteFrame* f = tabs->GetFrame(1);
        if (f && f->GetSizeRect(&rc)) {
            const int w = rc.right - rc.left, h = rc.bottom - rc.top;
            // Tab t has frame 2t when selected and 2t + 1 otherwise. With a width of 80, tab 2 is
            // drawn at x + 173 with frame 5, and frame 4 goes over it when it is open.
            for (int t = 0; t < 3; ++t) tabs->Draw(2 * t + 1, x + 13 + w * t, y - h);
            if (m_nPage >= 0 && m_nPage <= 2) tabs->Draw(2 * m_nPage, x + 13 + w * m_nPage, y - h);
        }
    }
    d->OnRender();
    if (m_pActionSprite) {
        jSprite* icons = m_pActionSprite;
        if (m_nPage == 2) {
            for (int g = 0; g < kPadGroups; ++g)
                for (int i = 0; i < kPadGroupSize[g]; ++i)
                    if (IsPadAction(PadGroup(g)[i].nAction)) DrawIcon(icons, *d, kPadGroupControl[g] + i, PadGroup(g)[i].nAction, 0);
            for (int i = 0; i < kPage2Slots; ++i)
                if (IsPadAction(m_aPage2[i].nAction)) DrawIcon(icons, *d, kFirstPadControl + i, m_aPage2[i].nAction, 0);
        } else {
            for (int g = 0; g < kGroups; ++g)
                for (int i = 0; i < kGroupSize[g]; ++i) DrawIcon(icons, *d, kGroupControl[g] + i, Group(g)[i].nAction, 0);
            // The keyboard and keypad tabs share the free lists above and differ only in the keys
            // drawn. The space key's icon is shifted 50 pixels right of its control's position.
            if (m_nPage == 0)
                for (int i = 0; i < kKeyboardSlots; ++i)
                    DrawIcon(icons, *d, kFirstKeyControl + i, m_aKeyboardPage[i].nAction, i == kSpaceKey ? 50 : 0);
            else
                for (int i = 0; i < kPadKeys; ++i) DrawIcon(icons, *d, kFirstPadKeyControl + i, m_aPage1[i].nAction, 0);
        }
    }
    if (m_pPrintSprite && (m_nPage == 0 || m_nPage == 1)) {
        // The print has its own offset for each tab, and the page number picks its frame.
        const int px = m_nPage == 0 ? x + 42 : x + 289, py = m_nPage == 0 ? y + 299 : y + 361;
        if (m_nPage < m_pPrintSprite->GetFrameCount())
            m_pPrintSprite->DrawEx(m_nPage, px, py, 1, 1.0f, 0.0f, kPrintColour, 0.0f, 0.0f);
    }
    const int picked = m_Picked.nAction;
    // The dragged action is checked by the rule of the open tab, as the gamepad takes its own set
    // of actions.
    const bool drawable = m_nPage == 2 ? IsPadAction(picked) : IsKeyAction(picked);
    if (m_pActionSprite && drawable && picked < m_pActionSprite->GetFrameCount())
        m_pActionSprite->DrawCenterEx(picked, g_nMouseX, g_nMouseY, 1, 1.0f, 0.0f, kDraggedColour, 0.0f, 0.0f);
}
