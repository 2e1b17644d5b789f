// The mini-game's three windows (single-player, two-player and ranking), its two message lists
// and the ranking rows.
#include <cstdio>

#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "features/vlkeeper/VLKeeperKit.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "protocol/MessengerReplyKit.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/events/GuiEventDispatch.h"

namespace {

// Pairs a slot of the shared GUI sprite registry with the file that CreateWindows loads into it.
struct VlkSpriteFile {
    int nSlot;
    const char16_t* pszFile;
};
// Slots 522, 523 and 531 are the window backgrounds, the others are buttons. CreateWindows asks
// for them again by bare number, so a slot changed here must change there too.
constexpr VlkSpriteFile kVlkWindowSprites[] = {
    {522, u"VLKeeper_1P_UI.spr"},          {523, u"VLKeeper_2P_UI.spr"},          {524, u"VLKeeper_1P_UI_startbtn.spr"},
    {525, u"VLKeeper_2P_UI_startbtn.spr"}, {526, u"VLKeeper_1P_UI_exitbtn.spr"},  {527, u"VLKeeper_2P_UI_exitbtn.spr"},
    {528, u"VLKeeper_2P_UI_readybtn.spr"}, {529, u"VLKeeper_2P_UI_getoutbtn.spr"}, {530, u"VLKeeper_Ranking.spr"},
    {531, u"VLKeeper_UI_Ranking.spr"},     {532, u"VLKeeper_Rank_Todaybtn.spr"},  {533, u"VLKeeper_Rank_Totalbtn.spr"},
};

jSprite* VlkSprite(int slot) { return GetGUISprite(slot); }

// Empties the dialog first, so that building the windows again does not pile up controls. The
// background gives the dialog its size, and SetSize has to come before SetLocation because the
// centring reads m_width and m_height: a 660-wide window on a 1024-wide screen lands at x = (1024
// - 660) / 2 = 182.
void VlkFrame(CGUIDialog& d, int background) {
    d.RemoveAllControls();
    jSprite* s = VlkSprite(background);
    d.m_pBackgroundSprite = s;
    d.SetSize(SpriteFrameW(s), SpriteFrameH(s));
    d.SetCallback(OnGUIEvent);
    d.SetLocation((GetScreenWidth() - d.m_width) / 2, (GetScreenHeight() - d.m_height) / 2);
    d.SetVisible(false);
}

// With w left at 0 the control keeps the size AddStatic gave it, and h is then ignored.
void VlkStatic(CGUIDialog& d, int id, int x, int y, int w = 0, int h = 0) {
    CGUIStatic* s = nullptr;
    if (d.AddStatic(id, x, y, nullptr, 0, true, &s) && s && w > 0) s->SetSize(w, h);
}

void VlkList(CGUIDialog& d, int id, int x, int y, int w, int h) {
    CGUIListBox* l = nullptr;
    if (d.AddListBox(id, x, y, w, h, nullptr, 0, &l) && l) {
        // The layout of the game's message lists: a 16-pixel scroll bar and 16-pixel rows.
        l->m_nSBWidth = 16;
        l->m_nItemHeight = 16;
    }
}

// The manager keeps the dialog's address, not a copy, so the dialog must stay alive while it is
// listed. The scan compares addresses, so a second CreateWindows refreshes the rectangles but does
// not register the dialog twice.
void VlkAppend(CGUIDialog& d) {
    d.UpdateRects();
    for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i)
        if (g_GUIManager.m_Dialogs[i] == &d) return;
    g_GUIManager.m_Dialogs.Add(&d);
}

}  // namespace

// Sprites are loaded before any window is built, because VlkFrame measures the background and the
// buttons take sprite pointers. The three windows are then laid out hidden and handed to the
// manager last, once their controls exist.
void CVLKeeper::CreateWindows() {
    for (const VlkSpriteFile& f : kVlkWindowSprites) LoadRegistrySprite(f.nSlot, f.pszFile);

    CGUIDialog& solo = m_SoloDialog;
    VlkFrame(solo, 522);
    solo.AddButton(29250, 588, 14, VlkSprite(526), 0, true);
    solo.AddButton(29290, 518, 14, VlkSprite(530), 0, true);
    solo.AddButton(29261, 417, 65, VlkSprite(524), 0, true);
    VlkStatic(solo, 29251, 479, 216, 152, 38);
    VlkStatic(solo, 29252, 581, 158);
    VlkStatic(solo, 29253, 365, 52);
    VlkStatic(solo, 29254, 23, 56, 328, 328);
    VlkStatic(solo, 29255, 479, 145);
    VlkStatic(solo, 29256, 479, 116);
    VlkStatic(solo, 29257, 479, 174);
    VlkStatic(solo, 29258, 433, 216, 34, 34);
    VlkList(solo, kSoloList, 424, 268, 208, 85);

    CGUIDialog& duel = m_DuelDialog;
    VlkFrame(duel, 523);
    duel.AddButton(29286, 448, 14, VlkSprite(529), 0, true);
    duel.AddButton(29263, 588, 14, VlkSprite(527), 0, true);
    // The same id as the button in the single-player window. Both windows report to OnGUIEvent, so
    // the handler receives 29290 from either of them.
    duel.AddButton(29290, 518, 14, VlkSprite(530), 0, true);
    duel.AddButton(29280, 23, 162, VlkSprite(525), 0, true);
    duel.AddButton(29281, 561, 162, VlkSprite(528), 0, true);
    VlkStatic(duel, 29264, 26, 50, 71, 108);
    VlkStatic(duel, 29265, 564, 50, 71, 108);
    VlkStatic(duel, 29266, 161, 147);
    VlkStatic(duel, 29267, 497, 147);
    VlkStatic(duel, 29268, 279, 246);
    VlkStatic(duel, 29269, 338, 246);
    VlkStatic(duel, 29270, 20, 238, 248, 248);
    VlkStatic(duel, 29271, 394, 238, 248, 248);
    VlkStatic(duel, 29274, 46, 218);
    VlkStatic(duel, 29272, 115, 218);
    VlkStatic(duel, 29276, 226, 218);
    VlkStatic(duel, 29275, 421, 218);
    VlkStatic(duel, 29273, 490, 218);
    VlkStatic(duel, 29277, 599, 218);
    VlkStatic(duel, 29278, 283, 210, 34, 34);
    VlkStatic(duel, 29279, 343, 210, 34, 34);
    duel.AddIMEEditBox(29282, u"", 40, 360, 226, 172, 200, 18, true);
    VlkList(duel, kDuelList, 228, 54, 207, 108);

    CGUIDialog& rank = m_RankingDialog;
    VlkFrame(rank, 531);
    // Placed from the right edge, so it relies on the width VlkFrame has just set: a 500-wide
    // window puts it at x = 470.
    rank.AddButton(29292, rank.m_width - 30, 7, GetGUISprite(GUI_SPRITE_BTN_CANCEL), 0, true);
    rank.AddRadioButton(29288, 1, 48, 16, VlkSprite(532), 0, true, true);
    rank.AddRadioButton(29289, 1, 179, 16, VlkSprite(533), 0, true, false);
    VlkStatic(rank, 29295, 82, 325);
    // Today's list (29293) and the total list (29294) lie on the same rectangle. Both start
    // hidden, and ShowRanking reveals one of them at a time.
    for (int id : {29293, 29294}) {
        CGUIListControl* l = nullptr;
        rank.AddListControl(id, 126, 84, 244, 262, 4, nullptr, 0, 0, &l);
        if (l) {
            // A 16-pixel scroll bar and 23-pixel rows.
            l->m_nSBWidth = 16;
            l->m_nItemHeight = 23;
            l->SetColumnWidth(0, 88);
            l->SetColumnWidth(1, 47);
            l->SetColumnWidth(2, 37);
            l->SetVisible(false);
        }
    }
    for (CGUIDialog* d : {&solo, &duel, &rank}) VlkAppend(*d);
    FillTricks();
}

// Messages are not queued: one that arrives while the window or its list is hidden is dropped, as
// is a null text.
void CVLKeeper::AddSoloMessage(const char16_t* text, uint32_t colour) {
    auto* l = static_cast<CGUIListBox*>(m_SoloDialog.GetControl(kSoloList, GUI_CONTROL_LISTBOX));
    if (!l || !text || !m_SoloDialog.IsVisible() || !l->GetVisible()) return;
    l->AddItem(text, colour, 0);
    l->GetScrollBar()->ScrollToEnd();
}

CGUIListBox* CVLKeeper::DuelList() { return static_cast<CGUIListBox*>(m_DuelDialog.GetControl(kDuelList, GUI_CONTROL_LISTBOX)); }

// Drops messages under the same conditions as AddSoloMessage, but wraps long ones. The wrap width
// of 187 fits the 207-wide list: less the 16-pixel scroll bar 191 remain, which leaves 4 to spare.
void CVLKeeper::AddDuelMessage(const char16_t* text, uint32_t colour) {
    auto* l = static_cast<CGUIListBox*>(m_DuelDialog.GetControl(kDuelList, GUI_CONTROL_LISTBOX));
    if (!l || !text || !m_DuelDialog.IsVisible() || !l->GetVisible()) return;
    msgr::WrappedIntoBox(l, text, 187, colour);
}

// Fills the ranking window from the tables already held in m_TodayRanking and m_TotalRanking; a
// non-zero argument picks today's. Each call centres the window again, even when it is already
// open, and empties both lists before filling the chosen one, so repeated calls do not add up
// rows.
void CVLKeeper::ShowRanking(uint8_t today) {
    CGUIDialog& d = m_RankingDialog;
    if (!d.IsVisible()) d.SetVisible(true);
    d.SetLocation((GetScreenWidth() - d.m_width) / 2, (GetScreenHeight() - d.m_height) / 2);
    auto* todayList = static_cast<CGUIListControl*>(d.GetControl(29293, GUI_CONTROL_LISTCONTROL));
    auto* totalList = static_cast<CGUIListControl*>(d.GetControl(29294, GUI_CONTROL_LISTCONTROL));
    if (todayList) todayList->RemoveAllItems();
    if (totalList) totalList->RemoveAllItems();
    if (CGUIRadioButton* b = d.GetRadioButton(29288)) b->SetCheckedInternal(today != 0, false, false);
    if (CGUIRadioButton* b = d.GetRadioButton(29289)) b->SetCheckedInternal(today == 0, false, false);
    if (todayList) todayList->SetVisible(today != 0);
    if (totalList) totalList->SetVisible(today == 0);
    // Set before the null check on the list, so the tab is recorded even when there is no list to
    // fill.
    m_nRankingTab = today ? 0 : 1;
    CGUIListControl* list = today ? todayList : totalList;
    const VLKeeperRanking& t = today ? m_TodayRanking : m_TotalRanking;
    if (!list) return;
    static constexpr uint32_t kColours[] = {0xffecff4c, 0xffff9001, 0xffff3c22};
    for (int i = 0; i < VLKeeperRanking::kRows; ++i) {
        char16_t name[VLKeeperRanking::kNameBytes + 1] = {};
        // The table is stored by column first, then by row.
        int32_t v[3] = {t.anValue[0][i], t.anValue[1][i], t.anValue[2][i]};
        // An empty name marks an unused rank. Its third value is set to 6 because 6 is taken off
        // below, so the row reads "---", 0, 0, 0.
        if (t.aszName[i][0] == 0) {
            plat::WcsCopy(name, VLKeeperRanking::kNameBytes + 1, u"---");
            v[0] = 0, v[1] = 0, v[2] = 6;
        } else {
            AnsiToWide(name, t.aszName[i], g_nCodePage, VLKeeperRanking::kNameBytes + 1);
        }
        // The first three ranks have their own colours, the rest share one. A negative result
        // means no row was added, and going on would write the values into the previous row.
        if (list->AddItem(name, i < 3 ? kColours[i] : 0xff00adbc, 0, 0) < 0) continue;
        const int row = list->GetSize() - 1;
        // Widened to 64 bits before the subtraction, so a value near the lower 32-bit limit cannot
        // overflow. A stored 10 is shown as 4.
        const int64_t shown[3] = {v[0], v[1], static_cast<int64_t>(v[2]) - 6};
        // Column 0 already holds the name, hence c + 1.
        for (int c = 0; c < 3; ++c) list->SetItemText(row, c + 1, FormatFilled(u"%d", {shown[c]}).c_str());
    }
}

namespace {

// One slot with a file for either mode; a null name means that mode leaves the slot empty.
struct VlkGameSprite {
    int nSlot;
    const char16_t* pszSolo;
    const char16_t* pszDuel;
};
// Slots 41 and 57 are filled in two-player mode only. Slot 57 is the gap left by the null entry in
// kVlkCommonSprites (43 + 14).
constexpr VlkGameSprite kVlkGameSprites[] = {
    {32, u"VLKeeper_1P_Cursor.spr", u"VLKeeper_2P_Cursor.spr"},
    {34, u"VLKeeper_1P_UI_etc.spr", u"VLKeeper_2P_UI_etc.spr"},
    {37, u"VLKeeper_1P_UI_Number.spr", u"VLKeeper_2P_UI_Number.spr"},
    {38, u"VLKeeper_1P_Unit.spr", u"VLKeeper_2P_Unit.spr"},
    {39, u"VLKeeper_1P_Unit_Die.spr", u"VLKeeper_2P_Unit_Die.spr"},
    {41, nullptr, u"VLKeeper_2P_ui_readyOK.spr"},
    {57, nullptr, u"VLKeeper_AddSoul.spr"},
};
// The position decides the slot, 43 plus the index, so entries must not be reordered and the null
// entry has to stay as a placeholder: without it the two backgrounds would move from 58 and 59 to
// 57 and 58.
constexpr const char16_t* kVlkCommonSprites[] = {
    u"VLKeeper_ComboNumber.spr", u"VLKeeper_Loser.spr",     u"VLKeeper_NotUnit.spr",    u"VLKeeper_Pencil.spr",
    u"VLKeeper_ReadyStart.spr",  u"VLKeeper_StartNumber.spr", u"VLKeeper_TimeOver.spr", u"VLKeeper_Title.spr",
    u"VLKeeper_UnitDelete.spr",  u"VLKeeper_UnitScore.spr", u"VLKeeper_Wall.spr",       u"VLKeeper_Winner.spr",
    u"VLKeeper_TrickImage.spr",  u"VLKeeper_Challenge.spr", nullptr,                    u"Back800_600.spr",
    u"Back1024_768.spr",
};

}  // namespace

// m_bSinglePlay must be set before this runs, since it selects the files. Releasing first also
// clears slots the new mode does not fill, so no two-player sprite lingers in a single-player
// game.
void CVLKeeper::LoadSprites() {
    ReleaseSprites();
    for (const VlkGameSprite& g : kVlkGameSprites)
        if (const char16_t* f = m_bSinglePlay ? g.pszSolo : g.pszDuel) LoadSpriteByName(m_apSprites[g.nSlot - kSpriteFirst], f);
    // The count must match the length of kVlkCommonSprites; the 17 entries cover slots 43 to 59.
    for (int k = 0; k < 17; ++k)
        if (kVlkCommonSprites[k]) LoadSpriteByName(m_apSprites[43 + k - kSpriteFirst], kVlkCommonSprites[k]);
}

// The array owns its sprites. Iterating by reference lets each pointer be nulled after the delete,
// so a second call finds nothing to free.
void CVLKeeper::ReleaseSprites() {
    for (jSprite*& s : m_apSprites) {
        delete s;
        s = nullptr;
    }
}
