// The list control's drawing: the generic rows and the lists with a layout of their own
// (letters, rankings, channels, titles, radio-button lists, the messenger contacts).
#include <cstdio>
#include <cstring>
#include <string>

#include "media/text/FontSlots.h"
#include "core/TextUtil.h"
#include "features/CPvpLeague.h"
#include "features/CInfinityDungeon.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "ui/CGUIListControl.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GUISprites.h"
#include "gui/GuiIdSets.h"
#include "media/FillSprite.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "protocol/MessengerCommunity.h"
#include "scenes/CMyChapter.h"
#include "core/ChannelState.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "gui/GuiEvents.h"

namespace {
// The styles are bit sets: kOutlinedCentred is 0x10001 | 0x1001 = 0x11001, and kBoldCentred is the
// centred value with 0x10 added.
constexpr uint32_t kPlain = 0x1u, kOutlined = 0x10001u, kCentredListControlRender = 0x1001u, kOutlinedCentred = 0x11001u,
                   kBoldCentred = 0x1011u, kOutlineListControlRender = 0xFF000000u;
constexpr uint32_t kYellowListControlRender = 0xFFFFFF00u, kWhiteListControlRender = 0xFFFFFFFFu, kRedListControlRender = 0xFFFF0000u, kMagenta = 0xFFFF00FFu;
constexpr uint32_t kSenderColour = 0xFF1C6BE3u, kGreyChannel = 0xFF646464u;
// Rank names measuring this width or more are shortened in Fitted.
constexpr int kNameFitListControlRender = 115;
// Column texts are compared through a buffer of this many units.
constexpr size_t kColumnUnits = 512;

// Each flag is set by the first FitPage call that uses it and is not cleared in this code, so the
// page size is not worked out again on later frames.
bool g_bFirstDraw71355 = false, g_bFirstDraw71349 = false, g_bFirstDraw71082 = false, g_bFirstDraw71089 = false;
bool g_bFirstDrawGeneric = false;

// Without a font manager the text is dropped, so the drawings can call this without checking
// first.
void TextListControlRender(int x, int y, const std::u16string& t, uint32_t flags, uint32_t colour, float scale = 1.0f) {
    if (g_pFontManager) g_pFontManager->DrawText(x, y, t.c_str(), flags, scale, colour, 255, kOutlineListControlRender);
}
void FlushListControlRender() {
    if (g_pFontManager) g_pFontManager->Flush();
}
// A column text as the drawing sees it: at most 511 units.
std::u16string Bounded(const std::u16string& t) { return t.size() < kColumnUnits ? t : t.substr(0, kColumnUnits - 1); }

template <class... A>
std::u16string Ascii(const char* fmt, A... args) {
    // snprintf cuts longer output to 63 characters. Each byte then becomes one UTF-16 unit, which
    // is right only for plain ASCII such as digits and colons.
    char t[64];
    std::snprintf(t, sizeof t, fmt, args...);
    return std::u16string(t, t + std::strlen(t));
}

// A dialog that does not exist counts as hidden.
bool DialogVisible(int id) {
    CGUIDialog* d = FindGameDialog(id);
    return d && d->m_bVisible;
}

// The controls beside the rows of a list: which ids, which type, and the kept scroll position.
struct BesideRows {
    int list, first, last, type;
    // RenderGeneric compares this with the current scroll position and copies row states to the
    // controls only when the two differ.
    int kept;
};
// Control first + k belongs to the row at scroll position + k. List 70401 has controls 70404 to
// 70407, so at position 5 they stand for rows 5 to 8.
BesideRows g_aBeside[] = {
    {71402, 71403, 71413, GUI_CONTROL_CHECKBOX, 0},    {70401, 70404, 70407, GUI_CONTROL_RADIOBUTTON, 0},
    {24122, 24116, 24119, GUI_CONTROL_RADIOBUTTON, 0}, {49237, 49239, 49242, GUI_CONTROL_RADIOBUTTON, 0},
    {49224, 49226, 49229, GUI_CONTROL_RADIOBUTTON, 0}, {24145, 24146, 24149, GUI_CONTROL_RADIOBUTTON, 0},
    {70307, 70311, 70314, GUI_CONTROL_RADIOBUTTON, 0}, {24164, 24165, 24168, GUI_CONTROL_RADIOBUTTON, 0},
    {24171, 24172, 24175, GUI_CONTROL_RADIOBUTTON, 0}, {70351, 70355, 70358, GUI_CONTROL_RADIOBUTTON, 0},
    {24178, 24179, 24182, GUI_CONTROL_RADIOBUTTON, 0},
};
// The pointer leads into the table itself, so a change to kept lasts into the next frame. Null
// means the list has no such controls.
BesideRows* BesideOf(int list) {
    for (BesideRows& b : g_aBeside)
        if (b.list == list) return &b;
    return nullptr;
}

// The generic offsets of a list's columns.
struct ColumnOffset {
    int list, dx, dy;
};
// A list without an entry here gets the default (14, 1) set in RenderGeneric.
constexpr ColumnOffset kOffsets[] = {{71991, 14, 38}, {14463, 34, 1}, {14967, 38, 1}, {14982, 38, 1},
                                     {28007, 28, 1},  {71483, 14, -1}, {71455, -15, -1}};

// Whether a channel of the current server is shown open and uncrowded; a capacity of 0 or
// below counts as full.
bool ChannelOpen(int row) {
    const _CHANNEL_INFO* c = g_MyCharSelect.Channel(g_MyCharSelect.GetServerIndex(), row);
    if (!c || c->byState != 1) return false;
    // The signed cast turns stored capacities above 32767 negative, and the next check then
    // reports them as full.
    const int capacity = static_cast<int16_t>(c->wCapacity);
    if (capacity <= 0) return false;
    // The division is done in floating point. With a capacity of 100, 89 users still count as open
    // and 90 do not, because 0.9 is not below 0.9.
    return static_cast<double>(c->dwUsers) / capacity < 0.9;
}
}  // namespace

// All three fields are taken modulo 60: 3725 seconds gives 1, 2 and 5, shown as 01:02:05.
std::u16string FormatRankTime(int32_t seconds) {
    return Ascii("%02d:%02d:%02d", seconds / 3600 % 60, seconds / 60 % 60, seconds % 60);
}

// Picks the drawing by control id and finishes with the scroll bar. Only list 50007 under a
// visible dialog 50005 returns early, after its own row loop; with that dialog hidden it goes
// through the generic drawing.
void CGUIListControl::Render() {
    if (!m_bVisible) return;
    if (m_nID == 71483 && DialogVisible(71300)) {
        CGUIDialog* room = FindGameDialog(71300);
        const int pos = m_ScrollBar.GetTrackPos();
        // The eleven controls 71524 to 71534 follow the scrolling: at position 3, control 71524
        // stands for entry 3 and 71534 for entry 13. The range check keeps the index inside
        // abLocked. The rows themselves are still drawn below.
        for (int id = 71524; id <= 71534; ++id) {
            CGUIControl* c = room->FindControl(id);
            const int row = pos + (id - 71524);
            if (c) c->m_bVisible = row >= 0 && row < kRoomEntries && g_ChatRoom.abLocked[row] != 0;
        }
    }
    if (m_nID == 50007 && DialogVisible(50005)) {
        RECT r = m_rcText;
        // This loop differs from VisitRows: it runs to the last item without stopping at the
        // bottom of the text area, draws no background, and lets a missing item keep its empty
        // space.
        for (int i = m_ScrollBar.GetTrackPos(); i < GetSize(); ++i) {
            if (ListCtrlItem* it = GetItem(i)) {
                const int x0 = r.left + m_cTextOffsetX;
                for (size_t k = 0; k < it->vecText.size(); ++k)
                    TextListControlRender(x0 + ColumnX(static_cast<int>(k)), r.top + m_cTextOffsetY, Bounded(it->vecText[k]), kCentredListControlRender,
                         it->dwColor);
            }
            r.top += m_nItemHeight;
        }
        RenderEnd();
        return;
    }
    if (m_nID == 71355 || m_nID == 71349) {
        RenderLetters();
    } else if (m_nID == 71082 || m_nID == 71089) {
        RenderRanks();
    } else {
        RenderGeneric();
    }
    RenderEnd();
}

void CGUIListControl::RenderEnd() {
    const CGUIScrollBar& b = m_ScrollBar;
    // The bar is drawn only when it is visible, taller than 35 and its thumb is taller than 7.
    if (b.m_rcThumb.bottom - b.m_rcThumb.top > 7 && b.m_height > 35 && b.m_bVisible) m_ScrollBar.Render();
}

namespace {
// Row iteration shared by every drawing: rows from the first one while they fit the text area.
template <class Draw>
void VisitRows(CGUIListControl& l, int first, int count, Draw draw) {
    // The callback gets the row index, the row's rectangle and whether to draw a background. It
    // returns true when the row has used its space.
    RECT r = l.m_rcText;
    r.bottom = r.top + l.m_nItemHeight;
    // RowBackground draws frame 1, so the sprite needs at least two frames.
    const bool background = l.m_pSprite && l.m_pSprite->GetFrameCount() >= 2 && l.m_nID != 50007;
    // A row may reach below the text area by the vertical text offset. With an area from 0 to 100,
    // rows of 20 and an offset of 3, bottoms 20 to 100 pass and 120 stops the loop, giving five
    // rows.
    for (int i = first; i < count && r.bottom <= l.m_rcText.bottom + l.m_cTextOffsetY; ++i) {
        if (i < 0) continue;
        // A refused row does not move the rectangle, so the next item is drawn in its place and no
        // gap appears.
        if (!draw(i, r, background)) continue;
        r.top += l.m_nItemHeight;
        r.bottom += l.m_nItemHeight;
    }
}
void RowBackground(CGUIListControl& l, const RECT& r, bool background) {
    if (background) l.m_pSprite->Draw(1, r.left, r.top);
}
// The page size a list fits once: with or without the text offset.
void FitPage(CGUIListControl& l, bool& done, bool withOffset) {
    if (done) return;
    done = true;
    const int h = l.m_rcBoundingBox.bottom - l.m_rcBoundingBox.top;
    // A row height of 0 would divide by zero, so the box height itself becomes the page. With
    // height 196, rows of 20 and an offset of 4, the result is 10 with the offset and 9 without
    // it.
    const int page = l.m_nItemHeight ? (h + (withOffset ? l.m_cTextOffsetY : 0)) / l.m_nItemHeight : h;
    l.m_ScrollBar.SetPageSize(page);
}
}  // namespace

// Draws both letter lists: 71349 reads box 0 with controls from 71378, the other list box 1 with
// controls from 71389. The controls are updated before the size check, so they follow the letter
// box even when the list has no rows.
void CGUIListControl::RenderLetters() {
    const bool received = m_nID == 71349;
    const int box = received ? 0 : 1;
    SelectGuiFontSlot(10);
    const int first = received ? 71378 : 71389;
    CGUIDialog* owner = m_pDialog;
    for (int id = first; id < first + 10; ++id) {
        CGUIControl* c = owner ? owner->FindControl(id) : nullptr;
        // Each of the ten controls stands for one visible letter: at scroll position 4 the third
        // control shows letter 6. The range check below must come before the array access.
        const int letter = m_ScrollBar.GetTrackPos() + (id - first);
        if (c)
            c->m_bVisible = letter >= 0 && letter < MyStage::kLetterBoxEntries && g_MyStage.m_aLetterBox[box][letter].bHasItem;
    }
    if (GetSize() > 0) {
        FitPage(*this, received ? g_bFirstDraw71349 : g_bFirstDraw71355, !received);
        const std::u16string sender = GetStringText(100010);
        VisitRows(*this, m_ScrollBar.GetTrackPos(), GetSize(), [&](int i, RECT& r, bool background) {
            ListCtrlItem* it = GetItem(i);
            if (!it) return false;
            RowBackground(*this, r, background);
            const int x0 = r.left + m_cTextOffsetX, y0 = r.top + m_cTextOffsetY;
            const bool lit = i == m_nSelected;
            for (size_t k = 0; k < it->vecText.size(); ++k) {
                const std::u16string t = Bounded(it->vecText[k]);
                const int x = x0 + ColumnX(static_cast<int>(k));
                if (lit) {
                    // In a selected row the third column is left out only for list 71349.
                    // Unselected rows leave it out in both lists.
                    if (!received || k != 2) TextListControlRender(x, y0 - 2, t, kPlain, kYellowListControlRender);
                    continue;
                }
                if (k == 2) continue;
                uint32_t colour = it->dwColor;
                // A text equal to string 100010 takes the sender colour first, so the magenta for
                // state 0 applies only to the other columns of that row.
                if (t == sender) colour = kSenderColour;
                else if (received && it->nState == 0) colour = kMagenta;
                TextListControlRender(x, y0 - 2, t, kPlain, colour);
            }
            return true;
        });
    }
    SelectGuiFontSlot(2);
    FlushListControlRender();
}

// Draws list 71082 from m_RankA and the other list from m_RankB, using names prepared by Fitted.
// The font slot is chosen first because Fitted measures text widths with the font manager.
void CGUIListControl::RenderRanks() {
    const bool a = m_nID == 71082;
    CGrowableArray<ListCtrlRankEntry*>& entries = a ? m_RankA : m_RankB;
    SelectGuiFontSlot(10);
    if (a) {
        if (CGUIDialog* d = FindGameDialog(71081))
            if (CGUIControl* b = d->GetControl(71083, GUI_CONTROL_BUTTON)) b->m_bVisible = true;
    } else {
        g_InfinityDungeonRankLists.DrawRankHighlight();
    }
    if (entries.GetSize() > 0) {
        FitPage(*this, a ? g_bFirstDraw71082 : g_bFirstDraw71089, false);
        const std::vector<std::u16string>& names = Fitted(a);
        VisitRows(*this, m_ScrollBar.GetTrackPos(), entries.GetSize(), [&](int i, RECT& r, bool background) {
            ListCtrlRankEntry* e = entries.GetAt(i);
            if (!e) return false;
            RowBackground(*this, r, background);
            const int x0 = r.left + m_cTextOffsetX, y0 = r.top + m_cTextOffsetY;
            TextListControlRender(x0 - 10, y0 - 2, Ascii("%d", e->nRank), kOutlined, kWhiteListControlRender);
            // The names stand in two columns and three lines: name 3 goes to x 220 on the middle
            // line. Both arrays have six places, so kNames must not exceed six.
            static constexpr int kNameX[6] = {95, 220, 95, 220, 95, 220}, kNameY[6] = {-17, -17, 0, 0, 17, 17};
            for (int n = 0; n < ListCtrlRankEntry::kNames; ++n) {
                const uint32_t style = a && n == 5 ? kCentredListControlRender : kOutlinedCentred;
                // The names lie in one flat array, kNames for each entry. With six names, entry 2
                // and name 3 give index 15.
                TextListControlRender(x0 + kNameX[n], y0 + kNameY[n], names[static_cast<size_t>(i) * ListCtrlRankEntry::kNames + n],
                     style, kWhiteListControlRender);
            }
            TextListControlRender(x0 + 330, y0 - 2, Ascii("%d", e->nValue1), kOutlinedCentred, kWhiteListControlRender);
            TextListControlRender(x0 + 420, y0 - 2, Ascii("%d", e->nValue2), kOutlinedCentred, kWhiteListControlRender);
            TextListControlRender(x0 + 510, y0 - 2, FormatRankTime(e->nSeconds), kOutlinedCentred, kWhiteListControlRender);
            return true;
        });
    }
    UpdateRects();
    SelectGuiFontSlot(2);
    FlushListControlRender();
}

// Keeps converted and shortened names between frames and rebuilds them only when built differs
// from change. Code that alters the entries must therefore change that counter, or the old names
// stay on screen. The returned reference shows the new contents after a rebuild.
const std::vector<std::u16string>& CGUIListControl::Fitted(bool a) {
    FittedNames& f = a ? m_FittedA : m_FittedB;
    if (f.built == f.change) return f.names;
    CGrowableArray<ListCtrlRankEntry*>& entries = a ? m_RankA : m_RankB;
    // Every place starts as an empty string, so a null entry leaves blanks and the indexes of
    // later entries do not shift.
    f.names.assign(static_cast<size_t>(entries.GetSize()) * ListCtrlRankEntry::kNames, std::u16string());
    for (int i = 0; i < entries.GetSize(); ++i) {
        const ListCtrlRankEntry* e = entries.GetAt(i);
        for (int n = 0; e && n < ListCtrlRankEntry::kNames; ++n) {
            // The extra zeroed byte ends the string even when a name fills all kNameBytes bytes.
            char narrow[ListCtrlRankEntry::kNameBytes + 1] = {};
            std::memcpy(narrow, e->szName[n], ListCtrlRankEntry::kNameBytes);
            char16_t wide[201] = {};
            AnsiToWide(wide, narrow, g_nCodePage, 201);
            std::u16string name = wide;
            // The name is cut to at most nine units before the two dots are added. Without a font
            // manager nothing can be measured, and the full name is kept.
            if (g_pFontManager && g_pFontManager->GetTextWidth(name.c_str()) >= kNameFitListControlRender) name = name.substr(0, 9) + u"..";
            f.names[static_cast<size_t>(i) * ListCtrlRankEntry::kNames + n] = std::move(name);
        }
    }
    f.built = f.change;
    return f.names;
}

// Works in stages: controls beside the rows, page size, list-specific backgrounds, then the rows.
// Ids with a layout of their own return from the switch; the rest go on to the shared column
// drawing.
void CGUIListControl::RenderGeneric() {
    SelectGuiFontSlot(1);
    const int pos = m_ScrollBar.GetTrackPos();
    BesideRows* beside = BesideOf(m_nID);
    // This runs before the empty-list return so that an empty list hides its controls too. With 6
    // rows at position 4, the third control would stand for row 6 and is hidden.
    if (beside && m_pDialog)
        for (int id = beside->first; id <= beside->last; ++id)
            if (CGUIControl* c = m_pDialog->GetControl(id, beside->type)) c->m_bVisible = pos + (id - beside->first) < GetSize();
    if (GetSize() == 0) return;
    FitPage(*this, g_bFirstDrawGeneric, true);
    // Row states are pushed to the controls only after the list has scrolled. In frames without
    // scrolling the controls keep the state they have.
    if (beside && m_pDialog && m_ScrollBar.GetTrackPos() != beside->kept) {
        for (int id = beside->first; id <= beside->last; ++id) {
            CGUIControl* c = m_pDialog->GetControl(id, beside->type);
            ListCtrlItem* it = GetItem(m_ScrollBar.GetTrackPos() + (id - beside->first));
            if (!c || !c->m_bVisible || !it) continue;
            if (beside->type == GUI_CONTROL_CHECKBOX) static_cast<CGUICheckBox*>(c)->SetCheckedInternal(it->nFlag != 0, false);
            else static_cast<CGUIRadioButton*>(c)->SetCheckedInternal(it->bSelected, true, false);
        }
        beside->kept = m_ScrollBar.GetTrackPos();
    }
    // The fill is drawn before the rows so that it lies behind them.
    if (m_nID == 28007 && m_pDialog && g_sprFill.GetFrameCount() > 0)
        g_sprFill.DrawStretch(0, m_pDialog->m_x + m_x - 8, m_pDialog->m_y + m_y, 67, 108, 0, 0xFF313842u);
    // The rows of list 71503 are drawn only while its dialog is at least 666 wide.
    if (m_nID == 71503 && (!m_pDialog || m_pDialog->m_width < 666)) {
        FlushListControlRender();
        return;
    }
    int dx = 14, dy = 1;
    for (const ColumnOffset& o : kOffsets)
        if (o.list == m_nID) dx = o.dx, dy = o.dy;
    // This extra shift is applied only by the generic lambda below, not by columns.
    const int dY = InIdSet(m_nID, {{71560, 71560}, {71567, 71567}, {71591, 71591}, {71593, 71593}})
                       ? -3
                       : (m_nID == 71710 || m_nID == 71722 ? -19 : 0);
    const bool smallFirst = m_nID == 71161 || m_nID == 71174;
    const bool perRowMarks = InIdSet(m_nID, {{71312, 71312}, {71416, 71416}, {71423, 71423}});
    const bool multi = (m_dwStyle & kMultiSelection) != 0;
    // Lists with per-row marks use the item's own flag, and single selection compares the index.
    // In a multi-selection drag, the rows between start and current row take the start row's
    // state: from 5 up to 2 that is rows 2 to 4, from 2 down to 5 rows 3 to 5.
    auto highlighted = [&](int i, const ListCtrlItem& it) {
        if (perRowMarks) return it.bSelected;
        if (!multi) return i == m_nSelected;
        if (m_bDrag && ((m_nSelected <= i && i < m_nSelStart) || (m_nSelStart < i && i <= m_nSelected)))
            if (ListCtrlItem* anchor = GetItem(m_nSelStart)) return anchor->bSelected;
        return it.bSelected;
    };
    // The contact lists take their first row from RowBar() instead of the list's own scroll bar.
    const int first = m_nID == kContactsA || m_nID == kContactsB ? RowBar().GetTrackPos() : pos;
    VisitRows(*this, first, GetSize(), [&](int i, RECT& r, bool background) {
        ListCtrlItem* it = GetItem(i);
        if (!it) return false;
        RowBackground(*this, r, background);
        const int x0 = r.left + m_cTextOffsetX, y0 = r.top + m_cTextOffsetY;
        bool lit = highlighted(i, *it);
        const size_t n = it->vecText.size();
        // Draws the whole row in one style and colour at a fixed shift, without the per-list
        // offsets dx, dy and dY.
        auto columns = [&](int ox, int oy, uint32_t style, uint32_t colour) {
            for (size_t k = 0; k < n; ++k)
                TextListControlRender(x0 + ColumnX(static_cast<int>(k)) + ox, y0 + oy, Bounded(it->vecText[k]), style, colour);
        };
        const uint32_t c = it->dwColor;
        switch (m_nID) {
        case 24122: case 70401: columns(0, 8, kPlain, lit ? kYellowListControlRender : c); return true;
        case 49224: case 49237: case 24145: case 70307: case 24171: case 70351: columns(0, 8, kPlain, kWhiteListControlRender); return true;
        case 24164: case 24178: columns(0, 8, kPlain, lit ? kWhiteListControlRender : c); return true;
        case 71416: case 71423: columns(0, 0, kPlain, lit ? kRedListControlRender : kWhiteListControlRender); return true;
        case 70676: case 71312: case 28014: case 28016: case 28018:
            columns(6, -1, lit ? kBoldCentred : kCentredListControlRender, lit ? kYellowListControlRender : c);
            return true;
        case kContactsA: case kContactsB:
            SelectGuiFontSlot(1);
            for (size_t k = 0; k < n; ++k)
                TextListControlRender(x0 + ColumnX(static_cast<int>(k) + 1), y0 + 2, Bounded(it->vecText[k]), kCentredListControlRender, lit ? kYellowListControlRender : c);
            return true;
        case 14099: case 14101: case 14951:
            SelectGuiFontSlot(1);
            columns(0, 2, kCentredListControlRender, lit ? kYellowListControlRender : c);
            return true;
        case 30035:
            if (n) TextListControlRender(x0, y0, Bounded(it->vecText[0]), kOutlined, lit ? kYellowListControlRender : c);
            return true;
        case 70002:
            // With both dialogs hidden the text is left out, but the row still takes up its
            // height.
            if (n && (DialogVisible(70000) || DialogVisible(70100)))
                TextListControlRender(x0 - 30, y0, Bounded(it->vecText[0]), kOutlined, lit ? kYellowListControlRender : c, 0.8f);
            return true;
        default: break;
        }
        // The generic columns.
        if (m_nID == 14967 && !lit && i == m_nClickedRow) m_nClickedRow = -1;
        // The first row of list 70817 counts as lit whatever the selection, which leads it to the
        // league branch below.
        if (m_nID == 70817 && i == 0) {
            lit = true;
            m_nClickedRow = 0;
        }
        auto mark = [&] {
            if (i == m_nMarkedRow && g_GUISprites[250].GetFrameCount() > 0) g_GUISprites[250].Draw(0, x0 + 244, y0 - 2);
        };
        auto generic = [&](uint32_t colour) {
            for (size_t k = 0; k < n; ++k)
                TextListControlRender(x0 + ColumnX(static_cast<int>(k)) + dx, y0 + dy + dY, Bounded(it->vecText[k]), kOutlinedCentred,
                     colour, smallFirst && k == 0 ? 0.8f : 1.0f);
        };
        if (lit) {
            if (m_nID == 71455) {
                columns(-15, -1, kOutlined, kYellowListControlRender);
            } else if (m_nID == 800101) {
                // ColumnX is not used here, so each text of the row starts at the same x.
                for (size_t k = 0; k < n; ++k) TextListControlRender(x0 + 14, y0 + 1, Bounded(it->vecText[k]), kOutlined, kYellowListControlRender);
                mark();
            } else if (m_nID == 70817) {
                // While the league is inactive, a lit row of list 70817 draws no text. Otherwise
                // the own side picks the colour: 0, 1, or white for other values.
                if (g_PvpLeague.m_bActive) {
                    const uint32_t side = g_PvpLeague.m_nOwnSide == 0   ? 0xFF0096FFu
                                          : g_PvpLeague.m_nOwnSide == 1 ? 0xFFFF9600u
                                                                          : kWhiteListControlRender;
                    columns(14, 1, kOutlinedCentred, side);
                }
            } else {
                generic(kYellowListControlRender);
            }
        } else {
            uint32_t colour = c;
            // Only unselected rows turn grey; a selected channel keeps the yellow from the branch
            // above.
            if (m_nID == 28007 && g_nScene.load() == 2 && !ChannelOpen(i)) colour = kGreyChannel;
            if (m_nID == 71455) {
                columns(-15, -1, kOutlined, colour);
            } else if (m_nID == 800101) {
                for (size_t k = 0; k < n; ++k) TextListControlRender(x0 + 14, y0 + 1, Bounded(it->vecText[k]), kOutlined, colour);
                mark();
            } else {
                generic(colour);
            }
        }
        if (m_nID == 28007 && g_pChannelStateSprite) {
            const int state = ChannelOpen(i) ? 1 : 0;
            if (jSpriteFrame* f = g_pChannelStateSprite->GetFrame(state)) {
                RECT fr{0, 0, 0, 0};
                if (f->GetSizeRect(&fr))
                    g_pChannelStateSprite->DrawRectCenter(state, m_rcBoundingBox.left, m_rcBoundingBox.top + 6 + 13 * i,
                                                          fr.left, fr.top, fr.right, fr.bottom, kWhiteListControlRender);
            }
        }
        return true;
    });
    FlushListControlRender();
}
