// The field server's messages about learned skills: the whole list (115), one level (117), the
// card skill or character state (578), the Seance lists (610), the marked skill's value (695),
// the remote skill effect (696), the end of a skill's state (728) and the lit marks (910).
#include <iterator>

#include "core/PlayerIndex.h"
#include "data/M000011Tbl.h"
#include "features/CSeanceAlbum.h"
#include "game/MyInfoState.h"
#include "game/SkillMark.h"
#include "game/SkillMessages.h"
#include "gui/CGUIDialog.h"
#include "ui/CGUIListBoxSCol.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "ui/QuickSlotEntry.h"
#include "world/jProject.h"

namespace {

// Copies the field server's skill messages into the player's skill lists and brings the windows
// that show them up to date. The whole-list message is driven by a table of offsets and then
// rebuilds the window tabs, while the smaller messages change single entries. All handlers write
// into the arrays that SkillList returns, and those arrays are also read by skill use and by the
// passive bonus. The free functions at the end pass each message to the one global player state.
constexpr int kSkillWindowId = 12000, kAltSkillWindowId = 18029, kSkillListBox = 12012;
constexpr int kRadioEvent = 769;
constexpr int kMyInfoStateSkillMessagesMarkDialog = 70820, kFirstMark = 70823, kMarks = 3;

// Where message 115 carries a list: ids (16 or 32 bits), levels, second values (-1 none).
struct SkillListBlock {
    int list, count, idOffset, idWidth, levelOffset, secondOffset;
};
// Entry 2 of list 3 has its id at 172 + 2 * 4 = 180, its level at 254 and its second value at 274.
constexpr SkillListBlock kSkillListBlocks[] = {
    {0, 10, 12, 2, 32, 42},     {1, 20, 52, 2, 92, 112},    {2, 10, 132, 2, 152, 162},
    {3, 20, 172, 4, 252, 272},  {4, 10, 292, 4, 332, 342},  {5, 10, 352, 4, 392, -1},
    {6, 10, 404, 4, 444, -1},   {8, 10, 536, 4, 576, -1},   {11, 10, 588, 4, 628, 638},
    {12, 10, 648, 4, 688, 698},
};
// Twenty 32-bit values, one for each entry of list 1, fill bytes 456 to 535, right up to the ids
// of list 8.
constexpr int kList1Value8 = 456;

// The skill window's tabs: button, list, place, and the GUI sprite of its look. The start-up
// registers the nine tab looks right after the skill window's grounds (203-211): the window's
// seven tabs in their order, then the soul panel's two.
struct SkillTab {
    int id, list, y, sprite;
};
constexpr SkillTab kSkillTabs[] = {{12001, 0, 43, 203},  {12002, 1, 71, 204},   {12003, 2, 99, 205},
                                   {12004, 3, 127, 206}, {12014, 4, 155, 207},  {12017, 11, 183, 208},
                                   {12018, 12, 211, 209}};
constexpr int kSoulTabSprite = 210, kSoulTab2Sprite = 211;

// Sends the window the event for a tab button. A missing dialog or button makes this do nothing.
void RadioEvent(CGUIDialog* dialog, int buttonId) {
    if (!dialog) return;
    if (CGUIRadioButton* b = dialog->GetRadioButton(buttonId)) dialog->SendEvent(kRadioEvent, true, b);
}

void UpdateAllRects(CGUIDialog* dialog) {
    if (!dialog) return;
    for (int i = 0; i < dialog->GetControlCount(); ++i)
        if (CGUIControl* c = dialog->GetControlAt(i)) c->UpdateRects();
}

bool AnySkill(const _SKILL_INFO* l, int cap) {
    for (int i = 0; l && i < cap; ++i)
        if (l[i].nSkillID > 0) return true;
    return false;
}

bool AltLayoutFlag() { return g_MyInfoState.m_bAltSkillSet != 0; }

}  // namespace

void MyInfoState::ApplySkillList(const PKT_SKILL_LIST& r) {
    if (!m_bLoaded) return;
    // This runs while the lists still hold the old skills; the loop below overwrites them.
    g_MyStage.CancelToggleSkills(false);
    // Indexed by list number, which goes up to 12, so it needs 13 places.
    bool held[13] = {};
    for (const SkillListBlock& b : kSkillListBlocks) {
        int cap = 0;
        _SKILL_INFO* l = SkillList(b.list, &cap);
        // The loop ends at the message's count or the list's capacity, whichever is smaller, and
        // skips a list that is null.
        for (int n = 0; l && n < b.count && n < cap; ++n) {
            const int32_t id = b.idWidth == 2 ? r.Get<int16_t>(b.idOffset + 2 * n) : r.Get<int32_t>(b.idOffset + 4 * n);
            SetSkillUseCount(id, 0);
            l[n].nSkillID = id;
            l[n].cLevel = r.Get<int8_t>(b.levelOffset + n);
            // Lists 5, 6 and 8 carry no second value, so their entries keep the cValue2 they had.
            if (b.secondOffset >= 0) l[n].cValue2 = r.Get<int8_t>(b.secondOffset + n);
            if (b.list == 1) l[n].nValue8 = r.Get<int32_t>(kList1Value8 + 4 * n);
            if (id > 0) held[b.list] = true;
        }
    }
    // The selected skill: 8, 9 or 10 of list 0; 8 or 9 of list 6, or its 10 in the alternate set.
    int cap = 0;
    const _SKILL_INFO* l0 = SkillList(0, &cap);
    // The last match wins, and list 6 is read after list 0, so its choice replaces the one made
    // here. Without a match in either list, the current skill stays as it was.
    for (int i = 0; i < cap; ++i)
        if (l0[i].nSkillID >= 8 && l0[i].nSkillID <= 10) m_nCurrentSkillID = l0[i].nSkillID;
    const _SKILL_INFO* l6 = SkillList(6, &cap);
    for (int i = 0; i < cap; ++i) {
        const int32_t id = l6[i].nSkillID;
        if (id == 8 || id == 9 || (id == 10 && m_bAltSkillSet)) m_nCurrentSkillID = id;
    }

    CGUIDialog* window = FindGameDialog(kSkillWindowId);
    CGUIDialog* alt = FindGameDialog(kAltSkillWindowId);
    // Temporary controls are cleared before the tabs are added, so that a repeated message starts
    // from a clean window.
    if (window) window->RemoveTempControlsExcept(0, 0, 0, 0, 0);
    if (alt) alt->RemoveTempControlsExcept(0, 0, 0, 0, 0);
    if (AltLayoutFlag()) {
        if (alt) {
            alt->AddRadioButton(12015, 3, 590, 49, GetGUISprite(kSoulTabSprite), 0, false, true);
            alt->AddRadioButton(12016, 3, 590, 86, GetGUISprite(kSoulTab2Sprite), 0, false, false);
        }
        RadioEvent(window, 12015);
    } else if (window) {
        // A tab appears only if its list received at least one skill with an id above 0. Tab 12001
        // starts as the chosen one, and its event is sent only when list 0 holds a skill.
        for (const SkillTab& t : kSkillTabs)
            if (held[t.list])
                window->AddRadioButton(t.id, 3, 16, t.y, GetGUISprite(t.sprite), 0, false, t.id == 12001);
        if (held[0]) RadioEvent(window, 12001);
    }
    UpdateAllRects(window);
    UpdateAllRects(alt);
}

void MyInfoState::OnSkillLevel(const PKT_SC_117& r) {
    if (!m_bLoaded) return;
    const int list = r.Get<uint8_t>(14);
    const int index = r.Get<int8_t>(15);
    // Other lists are ignored, but the skill points below are stored in any case.
    if (list <= 4 || list == 11 || list == 12) {
        int cap = 0;
        _SKILL_INFO* l = SkillList(list, &cap);
        // The index is read as a signed byte, so negative values have to be refused along with
        // those past the capacity.
        if (l && index >= 0 && index < cap) {
            l[index].cLevel = r.Get<int8_t>(16);
            l[index].cValue2 = r.Get<int8_t>(17);
        }
    }
    m_wSkillPoint = r.Get<uint16_t>(12);
}

void MyInfoState::OnCardSkillOrState(const PKT_SEANCE_ALBUM_578& r) {
    if (!m_bLoaded) return;
    const int index = r.Get<int8_t>(12);
    const int32_t mode = r.Get<int32_t>(20), id = r.Get<int32_t>(24);
    // In mode 0 the message carries a character state instead of a skill: the id is stored and no
    // list is touched.
    if (mode == 0) {
        m_nField200 = id;
        m_bState92002 = id == 92002 ? 1 : 0;
        return;
    }
    // An index outside list 0 would write past the list; it is ignored.
    int cap = 0;
    _SKILL_INFO* l0 = SkillList(0, &cap);
    if (index < 0 || index >= cap || index > 9) return;
    _SKILL_INFO& s = l0[index];
    s.nSkillID = id;
    // Steps count from 0 and levels from 1, so step 0 gives level 1.
    s.cLevel = static_cast<int8_t>(g_SeanceAlbum.GetSlotStep(1) + 1);
    // A skill whose state is still running keeps its times; otherwise the new skill would inherit
    // those of the entry's former one.
    if (!s.bValue3) s.nValue4 = s.nCoolTime = s.nBuffTime = s.nValue7 = 0;
    m_cField199 = static_cast<int8_t>(index);
    if (AltLayoutFlag()) return;
    CGUIDialog* window = FindGameDialog(kSkillWindowId);
    if (!window) return;
    CGUIRadioButton* tab = window->GetRadioButton(12001);
    // The list box is rebuilt only while the tab of list 0 is checked, since other tabs show other
    // lists. If the window is open on another tab, the last line of this method switches it to
    // this one.
    if (tab && tab->m_bChecked) {
        if (CGUIListBoxSCol* list = dynamic_cast<CGUIListBoxSCol*>(window->FindControl(kSkillListBox))) {
            list->RemoveAllItems();
            for (int i = 0; i < cap; ++i)
                if (l0[i].nSkillID > 0) list->AddItemId(l0[i].nSkillID);
        }
    }
    if (window->IsVisible() && tab && !tab->m_bChecked) tab->SetCheckedInternal(true, true, false);
}

void MyInfoState::OnSkillLists78(const PKT_SC_610& r) {
    if (!m_bLoaded) return;
    int cap5 = 0, cap6 = 0;
    _SKILL_INFO* l5 = SkillList(5, &cap5);
    _SKILL_INFO* l6 = SkillList(6, &cap6);
    // Entry 3 of list 5 has its id at 12 + 12 = 24 and its level at 55. The same entry of list 6
    // is read from 76 and 107.
    for (int i = 0; i < 10; ++i) {
        if (i < cap5) l5[i].nSkillID = r.Get<int32_t>(12 + 4 * i), l5[i].cLevel = r.Get<int8_t>(52 + i);
        if (i < cap6) l6[i].nSkillID = r.Get<int32_t>(64 + 4 * i), l6[i].cLevel = r.Get<int8_t>(104 + i);
    }
    CGUIDialog* window = FindGameDialog(kSkillWindowId);
    CGUIDialog* alt = FindGameDialog(kAltSkillWindowId);
    if (window) window->RemoveTempControlsExcept(0, 0, 0, 0, 0);
    if (alt) alt->RemoveTempControlsExcept(0, 0, 0, 0, 0);
    // The soul tabs are added back only for lists that hold a skill, so an empty list leaves its
    // tab out.
    if (AnySkill(l5, cap5) && alt) alt->AddRadioButton(12015, 3, 590, 49, GetGUISprite(kSoulTabSprite), 0, false, true);
    if (AnySkill(l6, cap6)) {
        if (alt) alt->AddRadioButton(12016, 3, 590, 86, GetGUISprite(kSoulTab2Sprite), 0, false, false);
        if (window && alt)
            if (CGUIRadioButton* b = alt->GetRadioButton(12015)) window->SendEvent(kRadioEvent, true, b);
    }
    UpdateAllRects(window);
    UpdateAllRects(alt);
    // The quick bar gets skill 105 in its first empty entry unless it holds a skill already.
    for (const auto& row : g_QuickSlots)
        for (const QuickSlotEntry& e : row)
            if (e.nID > 100 && e.nID < 8999) return;
    // Rows are searched in order and the first entry with id -1 is taken. If there is none, the
    // bar stays unchanged.
    for (auto& row : g_QuickSlots)
        for (QuickSlotEntry& e : row)
            if (e.nID == -1) {
                e.nID = 105, e.nPage = 6, e.nIndex = 0;
                return;
            }
}

void MyInfoState::OnMarkedSkillValue(const PKT_SC_695& r) {
    // The message carries only the value, so the target is the entry held in g_SkillMark. A mark
    // outside the twenty entries of list 1 is ignored.
    if (g_SkillMark.byList != 1 || g_SkillMark.byIndex >= 20) return;
    int cap = 0;
    _SKILL_INFO* l1 = SkillList(1, &cap);
    if (l1 && g_SkillMark.byIndex < cap) l1[g_SkillMark.byIndex].nValue8 = r.Get<int32_t>(12);
}

namespace {

// Either id selects the row. The record is an index into list 10, and the kind is the character
// effect to create.
struct RemoteSkillEffect {
    int32_t a, b;
    int record, kind;
};
constexpr RemoteSkillEffect kRemoteSkillEffects[] = {
    {13105, 14105, 0, 2715}, {10313, 11313, 1, 2213}, {13305, 14305, 1, 2717}, {13205, 14205, 2, 2716},
    {13405, 14405, 3, 2718}, {13505, 14505, 4, 2719}, {13604, 13604, 6, 2657}, {33510, 33510, 7, 2667},
};

void ShowRemoteSkillEffect(jObject* p, int kind) {
    double x = 0.0, y = 0.0;
    p->GetPosition(&x, &y);
    g_MyStage.CreateCharEffect(p->m_nServerId, kind, static_cast<int>(x), static_cast<int>(y), p->GetDirection(), 1,
                               0, 1);
}

}  // namespace

void MyInfoState::OnSkillEffect696(const PKT_SC_696& r) {
    const int32_t player = r.Get<int32_t>(12), skillId = r.Get<int32_t>(16);
    const int8_t level = r.Get<int8_t>(20);
    const bool show = r.Get<uint8_t>(21) != 0;
    // Stays 0 for a skill without a row in the table, which stops an effect from being shown
    // below.
    int kind = 0;
    for (const RemoteSkillEffect& e : kRemoteSkillEffects)
        if (skillId == e.a || skillId == e.b) {
            int cap = 0;
            _SKILL_INFO* l10 = SkillList(10, &cap);
            if (l10 && e.record < cap) l10[e.record].nSkillID = skillId, l10[e.record].cLevel = level;
            kind = e.kind;
        }
    if (!g_pProject || !g_pProject->GetMap()) return;
    // The local player is handled through its own object and the method returns. Other players are
    // found by comparing their server id with the one in the message.
    if (player == g_nMyPlayerIndex) {
        if (g_pMyPlayer && g_pMyPlayer->m_bActive && kind != 0 && show) ShowRemoteSkillEffect(g_pMyPlayer, kind);
        return;
    }
    if (kind == 0 || !show) return;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_bActive && p->m_nServerId == player) ShowRemoteSkillEffect(p, kind);
    }
}

void MyInfoState::OnSkillEffectEnd(int32_t skillId) {
    // An id without a skill record is dropped before the entry is looked up.
    if (skillId < 0 || !g_M000011Tbl.Find(skillId)) return;
    _SKILL_INFO* s = FindSkill(skillId);
    if (!s) return;
    // Clearing this flag ends what OnSkillUsed began, and GetPassiveBonus25 stops counting the
    // skill. The buff icon is removed only if the entry was found.
    s->bValue3 = false;
    g_MyStage.RemoveBuffIcon(skillId);
}

namespace {

// The first lit marks are shown and the rest hidden: with 2, controls 70823 and 70824 are visible
// and 70825 is not.
void ShowMarks(int lit) {
    CGUIDialog* d = FindGameDialog(kMyInfoStateSkillMessagesMarkDialog);
    if (!d) return;
    for (int i = 0; i < kMarks; ++i)
        if (CGUIStatic* s = d->GetStatic(kFirstMark + i)) s->m_bVisible = i < lit;
}

}  // namespace

void MyInfoState::OnSkillMarks(const PKT_SC_910& r) {
    int n = r.Get<int32_t>(16);
    // The count is held to the three marks the dialog has: 5 becomes 3 and -1 becomes 0.
    n = n < 0 ? 0 : n > kMarks ? kMarks : n;
    ShowMarks(n);
    // Both tests need the old count, so they come before the assignment. Going from 1 to 2 sets
    // the spark and going from 2 to 1 doesn't; the blink alpha restarts unless all three marks
    // were already lit.
    if (m_nPipCount < n) m_bStepSparkOnce = 1;
    if (m_nPipCount != kMarks) m_nPipBlinkAlpha = 255;
    m_nPipCount = n;
    m_nPipValue = r.Get<int32_t>(20);
    m_nCurrentSkillID = r.Get<int32_t>(12);
}

// Also drops the selected skill, which OnSkillMarks takes from the same message as the marks, and
// then hides the dialog.
void MyInfoState::ClearSkillMarks() {
    m_nPipCount = m_nPipValue = m_nCurrentSkillID = 0;
    ShowMarks(0);
    if (CGUIDialog* d = FindGameDialog(kMyInfoStateSkillMessagesMarkDialog)) d->SetVisible(false);
}

// Entry points with plain function signatures; the checks on the loaded state and on the values
// are left to the methods they call.
void OnSkillListMessage(const PKT_SKILL_LIST& r) { g_MyInfoState.ApplySkillList(r); }
void OnSkillLevelMessage(const PKT_SC_117& r) { g_MyInfoState.OnSkillLevel(r); }
void OnCardSkillMessage(const PKT_SEANCE_ALBUM_578& r) { g_MyInfoState.OnCardSkillOrState(r); }
void OnSkillLists78Message(const PKT_SC_610& r) { g_MyInfoState.OnSkillLists78(r); }
void OnMarkedSkillValueMessage(const PKT_SC_695& r) { g_MyInfoState.OnMarkedSkillValue(r); }
void OnSkillEffect696Message(const PKT_SC_696& r) { g_MyInfoState.OnSkillEffect696(r); }
void OnSkillEffectEndMessage(const PKT_SC_728& r) { g_MyInfoState.OnSkillEffectEnd(r.Get<int32_t>(12)); }
void OnSkillMarksMessage(const PKT_SC_910& r) { g_MyInfoState.OnSkillMarks(r); }
