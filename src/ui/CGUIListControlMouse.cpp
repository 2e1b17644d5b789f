// The list control's mouse handling: selection by press, drag, Shift and Control, the wheel,
// and the per-list actions (member menus, messenger requests, the channel change question).
#include <algorithm>
#include <string>

#include "core/CharacterName.h"
#include "core/jWinApp.h"
#include "core/MapNumbers.h"
#include "core/TextUtil.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CInfinityDungeon.h"
#include "features/WhisperOfMonsterMaps.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "ui/CGUIListControl.h"
#include "ui/TitleDetails.h"
#include "gui/CGUIManager.h"
#include "gui/GuiIdSets.h"
#include "gui/ListLayout.h"
#include "gui/MessageBox.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerRecords.h"
#include "platform/Crt.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "core/ChannelState.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "gui/GuiEvents.h"

char16_t g_szLetterSubject[512] = {};

namespace {
constexpr int kNoticeKindListControlMouse = 31102;
// These match the MK_SHIFT and MK_CONTROL bits that Windows puts in wParam of mouse messages.
constexpr uintptr_t kShift = 4, kControl = 8;

// Lists chosen with the controls beside their rows, or not at all.
constexpr GuiIdRange kNoClick[] = {{70401, 70401}, {24122, 24122}, {24145, 24145}, {70307, 70307}, {24164, 24164},
                                   {24171, 24171}, {70351, 70351}, {24178, 24178}, {49224, 49224}, {49237, 49237},
                                   {70676, 70676}, {70002, 70002}, {71991, 71991}};
// Lists whose selected row stays selected under a second press.
constexpr GuiIdRange kKeepSelection[] = {{28014, 28014}, {28016, 28016}, {28018, 28018}, {71349, 71349},
                                         {71355, 71355}, {24342, 24342}, {800101, 800101}};

// Marks or clears a row; a slot without a row is left alone.
void MarkRow(CGUIListControl& list, int i, bool on) {
    if (ListCtrlItem* r = list.GetItem(i)) r->bSelected = on;
}

void NoticeListControlMouse(int textId) { ShowMessageBox(GetStringText(textId), kNoticeKindListControlMouse, true, 0, 0, 0, -1); }

int MouseX() { return g_pWinApp ? g_pWinApp->m_nMouseX : 0; }
int MouseY() { return g_pWinApp ? g_pWinApp->m_nMouseY : 0; }

CGUIDialog* VisibleListControlMouse(int id) {
    CGUIDialog* d = FindGameDialog(id);
    return d && d->m_bVisible ? d : nullptr;
}

// Opening a menu dialog at a place: shown, placed, laid out, and focused over the topmost one.
void OpenAt(CGUIDialog* d, int x, int y) {
    d->SetVisible(true);
    d->m_x = x;
    d->m_y = y;
    d->UpdateBoundingBox();
    d->UpdateRects();
    // The old topmost dialog loses focus first; with the flag set last, d ends up focused even if
    // it was the topmost itself.
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    d->m_bFocus = true;
}
// The menu rule: centred on the mouse across, and lifted for the rows past the sixth.
void OpenMenu(int id, int selected) {
    CGUIDialog* d = FindGameDialog(id);
    if (!d) return;
    // Row 5 opens at the mouse, row 6 opens 16 pixels higher and row 8 opens 48 pixels higher,
    // since (5 - 8) * 16 = -48.
    const int y = selected < 6 ? MouseY() : MouseY() + (5 - selected) * 16;
    OpenAt(d, MouseX() - d->m_width / 2, y);
}

void SendLetterRead(int32_t key, int box) {
    MSG_REQ_3910 r;
    r.Init();
    r.Set<int32_t>(4, key);
    r.Set<uint8_t>(9, static_cast<uint8_t>(box));
    g_MessengerServer.SendReq3910(r);
}
void SendMemberRequest(const std::u16string& name) {
    MSG_REQ_3114 r;
    r.Init();
    r.SetText(2, 20, name.c_str(), g_nCodePage);
    g_MessengerServer.SendReq3114(r);
}
// Cuts the subject to 511 characters so the terminator fits; a row without a sub-text empties the
// buffer.
void CopySubject(const ListCtrlItem& it) {
    const std::u16string s = it.vecSubText.empty() ? std::u16string() : it.vecSubText[0];
    const size_t n = std::min(s.size(), std::size(g_szLetterSubject) - 1);
    std::copy_n(s.begin(), n, g_szLetterSubject);
    g_szLetterSubject[n] = u'\0';
}
}  // namespace

// Turns a y into a row index: with the text top at 100, rows 16 high, y 150 and track position 10,
// 50 / 16 gives 3 and the row is 13. A height of 0 gives -1. The result can lie past the last row,
// so the caller must check it.
int CGUIListControl::RowAtPoint(int y) {
    if (m_nItemHeight == 0) return -1;
    return (y - m_rcText.top) / m_nItemHeight + RowBar().GetTrackPos();
}

bool CGUIListControl::HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) {
    if (!m_bVisible) return false;
    // Focus is asked for before the scroll bar sees the message, so a press on the bar focuses the
    // list too.
    if (msg == plat::WM_LBUTTONDOWN && !m_bHasFocus && m_pDialog) m_pDialog->RequestFocus(this);
    if (m_ScrollBar.HandleMouse(msg, x, y, wp, lp)) return true;
    if (m_nID == 70817) return false;
    switch (msg) {
    case plat::WM_MOUSEMOVE:
        Move(x, y, wp, lp);
        return false;
    case plat::WM_LBUTTONDOWN:
    case plat::WM_LBUTTONDBLCLK:
        return Press(msg, x, y, wp);
    case plat::WM_LBUTTONUP:
        return LeftUp();
    case plat::WM_RBUTTONUP:
        return RightUp();
    case plat::WM_MOUSEWHEEL:
        ScrollByWheel(m_ScrollBar, wp);
        return true;
    default:
        return false;
    }
}

void CGUIListControl::Move(int x, int y, uintptr_t wp, intptr_t lp) {
    if (ContainsPoint(x, y)) OnMouseEnter();
    if (m_nSelected != -1)
        if (CGUIListControl* other = PairedList()) other->m_nSelected = other->m_nClickedRow = -1;
    m_ScrollBar.HandleMouse(plat::WM_MOUSEMOVE, x, y, wp, lp);
    if (!m_bDrag || g_bChatResizing) return;
    const int row = m_nItemHeight ? (y - m_rcText.top) / m_nItemHeight + m_ScrollBar.GetTrackPos() : -1;
    const int pos = m_ScrollBar.GetTrackPos(), page = m_ScrollBar.GetPageSize();
    // With position 10 and page 5, a drag over rows 10 to 14 selects the row under the mouse.
    // Outside them the list scrolls one step per move message and selects the first or last
    // visible row; the min keeps a short last page from selecting past the end. m_nSelStart stays
    // at the pressed row, so LeftUp can mark the range.
    if (row >= pos && row < GetSize() && row < pos + page) {
        m_nSelected = row;
    } else if (row < pos) {
        m_ScrollBar.Scroll(-1);
        m_nSelected = m_ScrollBar.GetTrackPos();
    } else if (row >= pos + page) {
        m_ScrollBar.Scroll(1);
        m_nSelected = std::min(GetSize(), m_ScrollBar.GetTrackPos() + page) - 1;
    }
}

bool CGUIListControl::Press(uint32_t msg, int x, int y, uintptr_t wp) {
    if (GetSize() == 0 || !PtInRect(m_rcSelection, x, y)) return false;
    if (InIdSet(m_nID, kNoClick)) return false;
    // The contact lists drop their selection on a press, so the selected row and its name are
    // saved first. Windows sends a double click as press, release, then the double-click message;
    // the first press selected the contact, and the later message finds it here as earlier.
    ListCtrlItem* earlier = nullptr;
    std::u16string earlierName;
    if (m_nID == kContactsA || m_nID == kContactsB) {
        earlier = GetItem(GetSelectedIndex(-1));
        if (earlier && earlier->vecText.size() > 1) earlierName = earlier->vecText[1];
        m_nSelected = m_nClickedRow = -1;
        if (CGUIListControl* other = PairedList()) other->m_nSelected = other->m_nClickedRow = -1;
    }
    const int row = RowAtPoint(y);
    const CGUIScrollBar& bar = RowBar();
    if (row < bar.GetTrackPos() || row >= GetSize() || row > bar.GetTrackPos() + bar.GetPageSize()) return false;
    if (m_nID != 800101) m_bDrag = true;
    if (msg == plat::WM_LBUTTONDBLCLK && m_nID != 800101) {
        if (earlier && (m_nID == kContactsA || m_nID == kContactsB)) SendMemberRequest(earlierName);
        return true;
    }
    ListCtrlItem* it = GetItem(row);
    // Each press flips the row's own mark, which RightUp counts later. A menu opened for the
    // earlier marks is closed because they have changed.
    if (m_nID == 71312) {
        it->bSelected = !it->bSelected;
        if (CGUIDialog* menu = VisibleListControlMouse(71322)) {
            CGUIDialog::ClearFocus();
            menu->SetVisible(false);
        }
    }
    if (m_nID == 71416 || m_nID == 71423) {
        if (m_pDialog)
            if (auto* other = static_cast<CGUIListControl*>(
                    m_pDialog->GetControl(m_nID == 71416 ? 71423 : 71416, GUI_CONTROL_LISTCONTROL)))
                for (int i = 0; i < other->GetSize(); ++i) MarkRow(*other, i, false);
        for (int i = 0; i < GetSize(); ++i) MarkRow(*this, i, false);
        it->bSelected = true;
    }
    // Pressing the selected row again deselects it. The contact lists do not get here with a
    // selection, since it was reset above, so there a second press selects the row again.
    if (row == m_nSelected) {
        if (!InIdSet(m_nID, kKeepSelection)) m_nSelected = -1;
    } else {
        m_nSelected = row;
    }
    // A press without Shift moves the anchor m_nSelStart to the pressed row; with Shift the anchor
    // stays, and the range below reaches from it.
    if (!(wp & kShift)) {
        if (m_nSelected == -1) {
            if (m_nID == 71455) m_nClickedRow = -1;
            return true;
        }
        m_nSelStart = m_nClickedRow = m_nSelected;
        if (m_nID == 800101) ShowTitleDetails(*this, m_nSelected);
        if (m_nID == 71349 || m_nID == 71355) {
            ListCtrlItem* letter = GetItem(m_nSelected);
            if (!letter) return true;
            // The read request goes out while nState is 0; LeftUp sets it to 1, so a later press
            // on the letter sends none.
            if (letter->nState == 0) SendLetterRead(letter->nKey, m_nID == 71349 ? 0 : 1);
            CopySubject(*letter);
        }
    }
    if (m_dwStyle & kMultiSelection) {
        if (m_nSelected == -1) return true;
        ListCtrlItem* s = GetItem(m_nSelected);
        if (!s) return true;
        // With the anchor on 2 and a press on 5: Control flips row 5 alone, Shift marks 2 to 5 and
        // clears the rest, both keys give rows 3 and 4 the anchor's mark and mark 5, and no key
        // leaves 5 as the one marked row.
        const bool shift = (wp & kShift) != 0, control = (wp & kControl) != 0;
        const int lo = std::min(m_nSelStart, m_nSelected), hi = std::max(m_nSelStart, m_nSelected);
        if (control && !shift) {
            s->bSelected = !s->bSelected;
        } else if (shift && !control) {
            for (int i = 0; i < GetSize(); ++i) MarkRow(*this, i, i >= lo && i <= hi);
        } else if (shift && control) {
            ListCtrlItem* anchor = GetItem(m_nSelStart);
            const bool mark = anchor && anchor->bSelected;
            // The anchor may lie past rows removed since it was set: only rows that exist change.
            for (int i = lo + 1; i < hi && i < GetSize(); ++i) MarkRow(*this, i, mark);
            s->bSelected = true;
            // Returning to the anchor leaves LeftUp no range to fill, so the marks set here
            // survive the release.
            m_nSelected = m_nSelStart;
        } else {
            for (int i = 0; i < GetSize(); ++i) MarkRow(*this, i, false);
            s->bSelected = true;
        }
    }
    return true;
}

bool CGUIListControl::LeftUp() {
    if (m_nID != 71991 && InIdSet(m_nID, kNoClick)) return false;
    m_bDrag = false;
    if (std::min(m_nSelStart, m_nSelected) == -1) return true;
    if (m_nSelected == -1 || m_nSelStart >= GetSize()) return true;
    if (ListCtrlItem* anchor = GetItem(m_nSelStart)) {
        if (GetItem(m_nSelected)) {
            const int lo = std::min(m_nSelStart, m_nSelected), hi = std::max(m_nSelStart, m_nSelected);
            // Finishes a drag: from anchor 2 to row 5, rows 3 to 5 take the mark of row 2. After a
            // plain press both indexes are equal and no mark changes.
            for (int i = lo + 1; i < hi; ++i) MarkRow(*this, i, anchor->bSelected);
            MarkRow(*this, m_nSelected, anchor->bSelected);
        }
    }
    ListCtrlItem* sel = GetItem(m_nSelected);
    if (!sel) return true;
    if (m_nID == 71349 || m_nID == 71355) {
        sel->nState = 1;
        CopySubject(*sel);
    }
    switch (m_nID) {
    case 28007: ChangeChannel(m_nSelected); break;
    case 28014:
    case 28016:
        if (g_nTheme == 102) return false;
        OpenMenu(28019, m_nSelected);
        g_MyStage.m_sPopupRow = static_cast<int16_t>(m_nSelected);
        break;
    case 28018:
        if (g_nTheme == 102 && g_nStage >= 51 && g_nStage <= 64) return false;
        if (CGUIDialog* d = FindGameDialog(28020)) OpenAt(d, MouseX() - d->m_width / 2, MouseY());
        g_MyStage.m_sPopupRow = static_cast<int16_t>(m_nSelected);
        break;
    case 71503: {
        if (g_nTheme == 102) return false;
        const std::u16string name = sel->vecText.size() > 1 ? sel->vecText[1] : std::u16string();
        // The menu opens for the room owner and not on the owner's own row; column 1 holds the
        // name.
        if (g_ChatRoom.bOwner && plat::WcsIcmp(name.c_str(), GetCharacterName().c_str()) != 0) {
            if (CGUIDialog* d = FindGameDialog(71519)) OpenAt(d, MouseX() - d->m_width / 2, MouseY() - d->m_height / 2);
            g_MyStage.m_cFriendMenuRow = static_cast<int8_t>(m_nSelected);
            g_MyStage.m_sFriendMenuTimer = 400;
        }
        break;
    }
    case 24342: {
        if (g_nTheme == 102) return false;
        RECT area = m_rcBoundingBox;
        // LeftUp is given no coordinates, so the mouse position is checked here: it must be inside
        // the list, less 16 pixels at the right, before the message is shown.
        area.right -= 16;
        if (PtInRect(area, MouseX(), MouseY())) {
            ShowMessageBox(GetStringText(1100132), 24343, true, 0, 0, 0, -1);
            g_MyStage.m_nRouteSearchRow = m_nSelected;
        }
        break;
    }
    default: break;
    }
    return true;
}

// The row is the channel's index. The checks run in order and the first that applies shows its
// notice and ends the call; c may be null and must be tested before its fields are read.
void CGUIListControl::ChangeChannel(int row) {
    const int t = g_nTheme, s = g_nStage;
    const _CHANNEL_INFO* c = g_MyCharSelect.Channel(g_MyCharSelect.GetServerIndex(), row);
    if (IsWhisperOfMonsterField(t, s) || IsWhisperOfMonsterLobby(t, s)) return NoticeListControlMouse(1065009);
    if (row == g_MyCharSelect.GetChannelIndex()) return NoticeListControlMouse(150002);
    if (!c || c->byState != 1) return NoticeListControlMouse(150003);
    if ((t == 100 && s == 41) || t == 104) return NoticeListControlMouse(1150067);
    if ((t == 10 || t == 15) && s >= 21 && s <= 28) return NoticeListControlMouse(1063026);
    if (CChaosWar::IsWarMap(t, s)) return NoticeListControlMouse(1065197);
    if (CChaosServerWar::IsWarMap(t, s) || CChaosServerWar::IsWarLobby(t, s)) return NoticeListControlMouse(1065207);
    if (CInfinityDungeon::IsDungeonMap(t, s)) return NoticeListControlMouse(1074285);
    if (t == 102) return NoticeListControlMouse(1065046);
    if (VisibleListControlMouse(71687) || VisibleListControlMouse(75041)) return NoticeListControlMouse(1074285);
    // A capacity of 0 (or a negative one) would divide by nothing: the channel counts as full.
    const int capacity = static_cast<int16_t>(c->wCapacity);
    // With a capacity of 100, 90 users count as full and 89 do not.
    if (capacity <= 0 || static_cast<double>(c->dwUsers) / capacity >= 0.9) return NoticeListControlMouse(150003);
    // The number counts from 1, so row 0 becomes channel 1. It is stored before the message box is
    // answered; the change itself is not made here.
    g_nChannelNumber = row + 1;
    char16_t text[256];
    const int arg = static_cast<int8_t>(row + 1);
    FormatWithInts(text, 256, GetStringText(100035), &arg, 1);
    ShowMessageBox(text, 28008, true, 0, 0, 0, -1);
}

bool CGUIListControl::RightUp() {
    if (m_nID != 71312) return false;
    if (g_nTheme == 102 || GetSize() == 0) return false;
    // With 5 friends and 8 rows, marks on rows 5 to 7 are not counted.
    const int n = std::min(g_CommunityValues.nFriendCount, GetSize());
    int marked = 0, index = -1;
    for (int i = 0; i < n; ++i)
        if (ListCtrlItem* r = GetItem(i); r && r->bSelected) ++marked, index = i;
    // The menu needs exactly one marked row and remembers it, while its height on screen follows
    // m_nSelected; none or several marks give the notice.
    if (marked == 1) {
        g_MyStage.m_sMarkedRow = static_cast<int16_t>(index);
        OpenMenu(71322, m_nSelected);
    } else {
        NoticeListControlMouse(1044061);
    }
    return false;
}
