/*
 * Draws the rows of the multi-column list box, one layout for each kind of list it can hold.
 * Render picks the layout from the control's ID, sets the scroll bar's page size where the layout
 * asks for it, calls the matching Draw method and puts the scroll bar on top. The Draw methods
 * read the entries without changing them, walk a row rectangle down the text area, and go through
 * the small helpers for numbers, text, icons and glow. Some state lives in globals shared with
 * other code: the shop view flag, the auction page and the last scroll position of the emoticon
 * list. The two price rules, the territory discount and the fame discount, come together in the
 * item-pair layout.
 */
#include <climits>
#include <ctime>
#include <string>
#include <unordered_map>

#include "media/text/FontSlots.h"
#include "core/ScreenSize.h"
#include "media/text/FontSlots.h"
#include "data/DataLookups.h"
#include "core/NumberText.h"
#include "core/TextUtil.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIIMEEditBox.h"
#include "ui/CGUIListBoxMCol.h"
#include "gui/CGUIStatic.h"
#include "ui/GameListRecords.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "objects/WorldObjects.h"
#include "protocol/FieldStates.h"
#include "platform/Crt.h"
#include "tables/StringTbl.h"
#include "gui/GuiEvents.h"
#include "ui/handlers/npc/NpcStoreState.h"

namespace {
constexpr uint32_t kLeftListBoxMColRender = 0x10001u, kCentredListBoxMColRender = 0x11001u, kRight = 0x110001u, kOutlineListBoxMColRender = 0xFF000000u;
constexpr uint32_t kWhiteListBoxMColRender = 0xFFFFFFFFu;
constexpr int kNameFitListBoxMColRender = 130;

// One flag per layout variant, kept for the whole file and not per box. IDs that pass the same
// variant number to fitOnce, such as 70703, 70720 and 70786, share a flag.
bool g_abPageFitted[10] = {};

// Digits and the minus sign are plain ASCII, so widening the string char by char is enough.
std::u16string NumListBoxMColRender(long long v) {
    const std::string s = std::to_string(v);
    return std::u16string(s.begin(), s.end());
}
std::u16string Thousands(int64_t v) {
    // The longest 64-bit value has 19 digits, 6 separators and a sign, 26 characters, so 32 units
    // leave room for the terminator.
    char16_t t[32];
    FormatThousands(v, t);
    return t;
}
// cap is the number of characters without the terminator: callers pass the size of the source
// array less one, for example 19 for a char[20].
std::u16string Wide(const char* narrow, int cap) {
    // The buffer starts zero-filled and one unit longer than cap, then shrinks to the first
    // terminator, so the returned string carries no trailing zeros into later concatenation or
    // measuring.
    std::u16string out(static_cast<size_t>(cap) + 1, u'\0');
    AnsiToWide(out.data(), narrow, g_nCodePage, cap + 1);
    out.resize(std::char_traits<char16_t>::length(out.c_str()));
    return out;
}
void TextListBoxMColRender(int x, int y, const std::u16string& t, uint32_t flags, uint32_t colour, float scale = 1.0f) {
    if (g_pFontManager) g_pFontManager->DrawText(x, y, t.c_str(), flags, scale, colour, 255, kOutlineListBoxMColRender);
}
void Wrapped(int x, int y, const std::u16string& t, uint32_t colour) {
    if (g_pFontManager) g_pFontManager->DrawTextEx(x, y, 200.0f, 15.0f, t.c_str(), kCentredListBoxMColRender, 1.0f, colour, true, false, false);
}
void FlushListBoxMColRender() {
    if (g_pFontManager) g_pFontManager->Flush();
}
void MColIcon(int32_t id, int x, int y) {
    if (jSprite* s = GetItemIconSprite(id)) s->DrawCenter(0, x, y);
}
// The low byte of g_sItemGlowPulse becomes the alpha of a fixed tint, so the glow over a
// full-durability item fades in and out as that counter changes. A pulse of 0x80 gives the colour
// 0x80FF96FF.
void Glow(int32_t id, int64_t durability, int x, int y) {
    if (g_GameListSprites.pWhite && IsFullDurabilityItem(id, durability))
        g_GameListSprites.pWhite->DrawStretchCenter(0, x, y, 34, 34, 1,
                                                    (static_cast<uint32_t>(g_sItemGlowPulse & 0xFF) << 24) | 0xFF96FFu);
}
std::u16string FormattedListBoxMColRender(int textId, const int* args, int n) {
    char16_t out[256];
    FormatWithInts(out, 256, GetStringText(textId), args, n);
    return out;
}
// Month, day and hour of the local time of a timestamp.
std::u16string TimeText(int textId, int32_t when) {
    const time_t t = when;
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm_mon counts from 0, so January needs the 1 added; tm_mday already starts at 1.
    const int args[3] = {tm.tm_mon + 1, tm.tm_mday, tm.tm_hour};
    return FormattedListBoxMColRender(textId, args, 3);
}
uint32_t ClassColour(int16_t c) {
    if (c == 202 || c == 212) return 0xFF00C8FFu;
    if (c == 203 || c == 213) return 0xFF00FF00u;
    if (c == 204 || c == 214) return 0xFFFFFF00u;
    return kWhiteListBoxMColRender;
}
// Returns a frame of the grade sprite, or -1 when the grade has no frame. Callers must test for -1
// before drawing.
int GradeFrame(int16_t g) {
    if (g == 502 || g == 512) return 0;
    if (g == 503 || g == 513) return 1;
    if (g == 504 || g == 514) return 2;
    return -1;
}
// Turns a day index into a week row from 0 to 3. Everything from 21 up lands in row 3, so the
// result can index the four-element offset tables without a further check, provided the index is
// not negative.
int WeekOf(int i) { return i < 7 ? 0 : (i < 14 ? 1 : (i < 21 ? 2 : 3)); }
}  // namespace

// Names wider than the column are cut where the taken part and 15 pixels pass 130 (that
// character included) and get "...".
// The cut takes a width per character; each name is fitted once per font and kept.
std::u16string FitItemName(const std::u16string& name) {
    // Without a font manager nothing can be measured, so the name goes back whole and is not
    // cached.
    if (!g_pFontManager) return name;
    static std::unordered_map<std::u16string, std::u16string> fitted;
    static const void* fittedFont = nullptr;
    const void* font = g_pFontManager->GetCurrentFont();
    // Widths depend on the font, so the cache is emptied when the current font changes; callers
    // must therefore select their font slot before asking for a fit. The size limit keeps the
    // static map from growing without end.
    if (font != fittedFont || fitted.size() > 4096) {
        fitted.clear();
        fittedFont = font;
    }
    if (auto it = fitted.find(name); it != fitted.end()) return it->second;
    std::u16string out = name;
    // A name that fits within 130 stays whole even when it would not leave the 15 spare pixels:
    // one 120 wide is returned unchanged, while one 131 wide is cut. The measurement takes no
    // scale, so the limit applies to the full-size text and not to the smaller scale it may be
    // drawn with.
    if (g_pFontManager->GetTextWidth(name.c_str()) > kNameFitListBoxMColRender) {
        std::u16string taken;
        for (char16_t c : name) {
            taken += c;
            if (g_pFontManager->GetTextWidth(taken.c_str()) + 15 > kNameFitListBoxMColRender) break;
        }
        out = taken + u"...";
    }
    // The map keeps its own copies and the caller gets another, so a later clear cannot invalidate
    // a string already returned.
    fitted.emplace(name, out);
    return out;
}

// The rate is the float 0.1f widened to double, slightly more than a tenth, and the cast drops the
// fraction. Round prices therefore come out one lower than plain arithmetic suggests: 1000 gives
// 899.9999985 and so 899. Replacing 0.1f by 0.1 would change the prices shown.
int64_t ApplyTerritoryDiscount(int64_t price) {
    return static_cast<int64_t>(static_cast<double>(price) * (1.0 - static_cast<double>(0.1f)));
}

// Tells whether a row may still be drawn. The limit is the bottom of the text area plus m_nRows
// and m_cRowInset, both taken as pixels, so the last row may stick out by that much; slack lets it
// stick out further.
bool CGUIListBoxMCol::RowsFit(const RECT& r, int slack) const {
    return r.bottom - slack <= m_rcText.bottom + m_nRows + m_cRowInset;
}

// An ID without a case of its own is drawn as an item-pair list. Each case looks first at the list
// it is about to draw, so an empty list draws no rows and does not use up its page-fit flag.
void CGUIListBoxMCol::Render() {
    if (!m_bVisible) return;
    auto fitOnce = [this](int variant) {
        if (g_abPageFitted[variant]) return;
        g_abPageFitted[variant] = true;
        const int h = m_rcBoundingBox.bottom - m_rcBoundingBox.top;
        // The page size is the number of whole rows that fit the bounding box: a height of 300
        // with items 42 high gives 7. An item height of zero would divide by zero, so the height
        // itself is used then.
        m_ScrollBar.SetPageSize(m_nItemHeight ? h / m_nItemHeight : h);
    };
    switch (m_nID) {
    case 14701:
        // The comma joins both calls into the one statement under the if; splitting it into two
        // statements without braces would draw even when the list is empty.
        if (m_NameList.GetSize()) fitOnce(0), DrawEmoticons();
        break;
    case 70703:
    case 70720:
        if (m_List2.GetSize()) fitOnce(1), DrawAuction();
        break;
    case 70786:
        if (m_List3.GetSize()) fitOnce(1), DrawAuction();
        break;
    case 71632:
    case 71633:
        if (m_List4.GetSize()) fitOnce(2), DrawRankRewards(m_nID == 71633);
        break;
    case 71634:
        if (m_List5.GetSize()) fitOnce(3), DrawRanking(false);
        break;
    case 71679:
        if (m_List6.GetSize()) fitOnce(4), DrawRanking(true);
        break;
    case 71682:
        if (m_List7.GetSize()) DrawCalendar();
        break;
    case 73936:
    case 73937:
        if ((m_nID == 73936 ? m_List8 : m_List9).GetSize()) DrawLevelRewards();
        break;
    case 71977:
        if (m_List10.GetSize()) DrawRaidRanking();
        break;
    case 71978:
    case 71979:
    case 71980:
    case 71981:
        if (m_List11.GetSize()) DrawRewardItems();
        break;
    default:
        if (m_Items.GetSize()) fitOnce(5), DrawItemPairs();
        break;
    }
    // Comes after the rows so that the bar lies over them. A bar or thumb too small to show
    // properly is left out.
    if (m_ScrollBar.m_bShowThumb && RectHeight(m_ScrollBar.m_rcThumb) > 7 && m_ScrollBar.m_height > 35)
        m_ScrollBar.Render();
}

void CGUIListBoxMCol::DrawEmoticons() {
    SelectGuiFontSlot(4);
    const int s = m_ScrollBar.GetTrackPos();
    CGUIDialog* owner = FindGameDialog(14500);
    // Keeps the shortcut edit box of dialog 14500 on its list row when the list scrolls. Rows are
    // 42 high and start at 68: at y 152 the box is in row 2, and scrolling from position 2 to 3
    // moves it to row 1, y 110. Rows scrolled out of the page hide the box, but its y still
    // follows them, negative rows included, so that scrolling back finds the row again.
    if (CGUIIMEEditBox* edit = owner ? owner->GetIMEEditBox(14800) : nullptr; edit && s != g_nEmoticonListLastPos) {
        const int row = (g_nEmoticonListLastPos - s) + (edit->m_y - 68) / 42;
        edit->m_bVisible = row >= 0 && row < m_ScrollBar.GetPageSize();
        edit->SetY(row * 42 + 68);
        g_nEmoticonListLastPos = s;
    }
    CGUICheckBox* check = m_pDialog ? m_pDialog->GetCheckBox(14502) : nullptr;
    // The check box decides the colour of the strip behind each name, so without it no rows are
    // drawn. The edit box above has been moved by then.
    if (!check) return;
    RECT r = m_rcText;
    r.bottom = r.top + m_nItemHeight;
    for (int i = s; i < m_NameList.GetSize() && RowsFit(r, 0); ++i) {
        const EmoticonPairRow* row = m_NameList.GetAt(i);
        if (!row) continue;
        for (int h = 0; h < 2; ++h) {
            if (row->nID[h] <= 0) continue;
            const int X = r.left + h * m_nColWidth, T = r.top;
            if (g_GameListSprites.pWhite && g_GameListSprites.pWhite->m_nFrameCount > 0)
                g_GameListSprites.pWhite->DrawStretch(0, X + 38, T + 18, 100, 16, 1,
                                                      check->GetChecked() ? 0xDCA8E224u : 0xC8323232u);
            // Shows the middle frame of the emoticon as its still picture. The name and shortcut
            // depend on the sprite too; without it only the strip appears.
            if (jSprite* e = GetEmoticonSprite(row->nID[h])) {
                e->DrawCenter(e->m_nFrameCount / 2, X + 17, T + 17);
                TextListBoxMColRender(X + 40, T + m_cRowInset + 1, row->szName[h], kLeftListBoxMColRender, 0xFFFFFF9Bu, h == 0 ? 0.8f : 0.9f);
                TextListBoxMColRender(X + 40, T + m_cRowInset + 19, row->szShortcut[h], kLeftListBoxMColRender, kWhiteListBoxMColRender, 0.9f);
            }
        }
        r.top += m_nItemHeight;
        r.bottom += m_nItemHeight;
    }
    FlushListBoxMColRender();
}

void CGUIListBoxMCol::DrawAuction() {
    SelectGuiFontSlot(1);
    const bool sell = m_nID == 70720, search = m_nID == 70786;
    const int dialogId = search ? 70773 : (sell ? 70712 : 70692);
    const int staticId = search ? 70782 : (sell ? 70738 : 70710);
    CGUIDialog* d = FindGameDialog(dialogId);
    CGUIStatic* st = d ? d->GetStatic(staticId) : nullptr;
    // The page number is read back from the text of the dialog's page label. If the label is
    // missing or holds no number the page is 0, and the loop below, whose last index is page * n -
    // 1, then draws nothing.
    const int page = st ? plat::Wtoi(st->GetText()) : 0;
    const int n = sell ? 5 : 10;
    // Pages count from 1. Page 3 of the sell list, with 5 rows per page, starts at index 10 and
    // ends at 14.
    const int first = page > 1 ? (page - 1) * n : 0;
    // Kept in globals so that code outside this method can turn a row on the page into a list
    // index.
    g_nAuctionPage = page;
    g_nAuctionFirst = first;
    const int count = search ? m_List3.GetSize() : m_List2.GetSize();
    const int P = m_cRowInset;
    RECT r = m_rcText;
    r.bottom = r.top + m_nItemHeight;
    for (int i = first; i < count && i <= page * n - 1 && RowsFit(r, 3); ++i) {
        const AuctionSaleEntry* sale = search ? nullptr : m_List2.GetAt(i);
        const AuctionSearchEntry* found = search ? m_List3.GetAt(i) : nullptr;
        // Just one of the two pointers is set, depending on the list. From here on a null sale
        // means a search row, which the conditional reads below rely on.
        if (!sale && !found) continue;
        const int32_t id = sale ? sale->nItemID : found->nItemID;
        // Every page repeats the first page's one pixel more per row.
        const int dd = i - first;
        const int L = r.left, T = r.top;
        // A row without an icon draws nothing but still takes its height, since the rectangle is
        // moved on after this block.
        if (GetItemIconSprite(id) && id > 0) {
            uint32_t c = sale ? ClassColour(sale->sColourClass) : kWhiteListBoxMColRender;
            if (sell && (sale->byStatus == 1 || sale->byStatus == 2)) c = 0xFFFF0000u;
            jSprite* grade = g_GameListSprites.pAuctionSelectItem;
            // Search entries carry no grade, so they get no grade picture.
            if (sale && grade && GradeFrame(sale->sGrade) >= 0)
                grade->DrawEx(GradeFrame(sale->sGrade), L + 35, T + dd - (sell ? 6 : 10), 1, 1.0f, 0.0f,
                              sell || page > 1 ? 0x50FFFFFFu : 0x32FFFFFFu, 0.0f, 0.0f);
            const int iy = sell ? T + dd + 15 : T + P + dd - 1;
            MColIcon(id, L + 17, iy);
            const uint8_t special = sale ? sale->bySpecial : found->bySpecial;
            if (special && g_GameListSprites.pMiniIcon) {
                if (sell) g_GameListSprites.pMiniIcon->Draw(16, L + 1, T + dd - 1);
                else g_GameListSprites.pMiniIcon->DrawCenter(16, L + 17, iy);
            }
            if (sale && g_GameListSprites.pLookChangeMark && (sell ? sale->nLookMark > 0 : sale->nLookMark != 0))
                g_GameListSprites.pLookChangeMark->Draw(0, L + 23, sell ? T + dd + 22 : T + P + dd + 4);
            // m_nSelected is a row on the page here, so the first index is added: on page 3 of the
            // sell list, row 2 marks entry 12. DrawItemPairs uses the same field as an index into
            // the whole list.
            if (i == first + m_nSelected && m_cSelHalf == 0 && g_GameListSprites.pAuctionSelectBox)
                g_GameListSprites.pAuctionSelectBox->Draw(0, L - 9, sell ? T + dd - 11 : T + P + dd - 25);
            std::u16string name = GetItemName(id) ? GetItemName(id) : u"";
            if (sell && id == 9800006) name = Wide(sale->szItemName, 41);
            TextListBoxMColRender(L + 130, sell ? T + P + dd + 2 : T + dd + 3, name, kCentredListBoxMColRender, c);
            const int level = sale ? sale->nLevel : found->nLevel;
            const int ty = sell ? T + P + dd + 2 : T + P + dd - 6;
            TextListBoxMColRender(L + 235, ty, NumListBoxMColRender(level), kCentredListBoxMColRender, c);
            const int cnt = sale ? sale->sCount : found->sCount;
            if (cnt > 1) TextListBoxMColRender(L - 1, sell ? T + P - 8 : T + P + dd - 17, NumListBoxMColRender(cnt), kLeftListBoxMColRender, kWhiteListBoxMColRender);
            Glow(id, sale ? sale->sDurability : found->sDurability, L + 17, sell ? T + P + dd + 8 : T + P + dd - 3);
            // A sale entry keeps its price as two 32-bit halves: 5 in the sixth value and 1 in the
            // seventh give 4294967301. A search entry already holds it in 64 bits.
            TextListBoxMColRender(L + 358, ty, Thousands(sale ? sale->Price() : found->nPrice), kRight, c);
            // The last column depends on the list. Search rows show the seller, the others a time,
            // and in list 70720 the status picks the text around that time. The search test must
            // come first because the other branches read sale.
            if (search) Wrapped(L + 420, T + P + dd - 6, Wide(found->szSeller, 20), c);
            else if (!sell) Wrapped(L + 420, T + P + dd - 6, TimeText(1046025, sale->nTime), c);
            else if (sale->byStatus == 1 || sale->byStatus == 2)
                Wrapped(L + 420, T + P + dd - 5, TimeText(sale->byStatus == 1 ? 1046019 : 1046020, sale->nTime), c);
            else Wrapped(L + 420, T + P + dd + 2, TimeText(1046025, sale->nTime), c);
        }
        r.top += m_nItemHeight;
        r.bottom += m_nItemHeight;
    }
    FlushListBoxMColRender();
}

// Draws the rewards in one of two forms. With brackets set, the rows stand at hand-placed offsets
// from the tables and carry a rank range; without it, they follow the item height and carry the
// reward value and an achieved mark.
void CGUIListBoxMCol::DrawRankRewards(bool brackets) {
    SelectGuiFontSlot(1);
    static constexpr int kIconDy[8] = {10, 10, 25, 25, 40, 40, 61, 77};
    static constexpr int kTextDy[8] = {10, 10, 30, 30, 45, 45, 65, 80};
    static const char16_t* const kBracket[5] = {u"1 ~ 3", u"4 ~ 10", u"11 ~ 20", u"21 ~ 50", u"51 ~ 100"};
    static constexpr int kBracketDy[5] = {30, 85, 140, 180, 195};
    const int P = m_cRowInset;
    RECT r = m_rcText;
    r.bottom = r.top + m_nItemHeight;
    for (int i = m_ScrollBar.GetTrackPos(); i < m_List4.GetSize() && RowsFit(r, 0); ++i) {
        const RankRewardEntry* e = m_List4.GetAt(i);
        if (!e) continue;
        const int L = r.left, T = r.top;
        const bool icon = e->nItemID > 0 && GetItemIconSprite(e->nItemID);
        if (!brackets) {
            if (icon) MColIcon(e->nItemID, L + 88, T + P + 7 + i / 10);
            // g_nRankRewardReached is a count: with 3, the rows at index 0, 1 and 2 get the mark.
            if (i < g_nRankRewardReached && g_GameListSprites.pAchieveMark)
                g_GameListSprites.pAchieveMark->Draw(0, L + 240, T - 6);
            const int arg = e->nReward;
            TextListBoxMColRender(L + 30, T + 3, FormattedListBoxMColRender(1140460, &arg, 1), kCentredListBoxMColRender, kWhiteListBoxMColRender);
            TextListBoxMColRender(L + 120, T + 3, e->pText ? e->pText : u"", kLeftListBoxMColRender, kWhiteListBoxMColRender);
        } else if (icon) {
            // The offset tables have eight entries, so this test also guards the index. The first
            // six rows add their own index to the offset: row 4 lies at 4 + 40 = 44, while row 6
            // takes 61 as it is.
            if (i < 8) MColIcon(e->nItemID, L + 93, T + P + (i < 6 ? i : 0) + kIconDy[i]);
            Wrapped(L + 30, T + (i < 5 ? kBracketDy[i] : 30), i < 5 ? kBracket[i] : u"", kWhiteListBoxMColRender);
            if (i < 8) TextListBoxMColRender(L + 130, T + kTextDy[i], e->pText ? e->pText : u"", kLeftListBoxMColRender, kWhiteListBoxMColRender);
        }
        Glow(e->nItemID, e->sDurability, L + 17, T + P - 3);
        r.top += m_nItemHeight;
        r.bottom += m_nItemHeight;
    }
    FlushListBoxMColRender();
}

// The two ranking lists hold the same columns in integers of different width, so each row is first
// copied into common variables and then drawn by the same lines. The name is a pointer into the
// entry and is used within the iteration.
void CGUIListBoxMCol::DrawRanking(bool shortList) {
    SelectGuiFontSlot(1);
    const int s = m_ScrollBar.GetTrackPos();
    const int count = shortList ? m_List6.GetSize() : m_List5.GetSize();
    RECT r = m_rcText;
    r.bottom = r.top + m_nItemHeight;
    for (int i = s; i < count && RowsFit(r, 0); ++i) {
        int rank, level, score;
        const char* name;
        if (shortList) {
            const RankEntryShort* e = m_List6.GetAt(i);
            rank = e->sRank, level = e->sLevel, score = e->nScore, name = e->szName;
        } else {
            const RankEntry* e = m_List5.GetAt(i);
            rank = e->nRank, level = e->nLevel, score = e->nScore, name = e->szName;
        }
        // Each row is pulled up 3 pixels more than the one before it, which makes the spacing the
        // item height less 3, and the shift starts again after ten rows. The fifth visible row
        // lies at 32 - 12 = 20 below its rectangle's top.
        const int y = r.top + 32 - 3 * ((i - s) % 10);
        TextListBoxMColRender(r.left + 1, y, NumListBoxMColRender(rank), kCentredListBoxMColRender, kWhiteListBoxMColRender);
        TextListBoxMColRender(r.left + (shortList ? 100 : 90), y, Wide(name, 19), kCentredListBoxMColRender, kWhiteListBoxMColRender);
        TextListBoxMColRender(r.left + (shortList ? 190 : 170), y, NumListBoxMColRender(level), kCentredListBoxMColRender, kWhiteListBoxMColRender);
        TextListBoxMColRender(r.left + (shortList ? 270 : 240), y, Thousands(score), kCentredListBoxMColRender, kWhiteListBoxMColRender);
        r.top += m_nItemHeight;
        r.bottom += m_nItemHeight;
    }
    FlushListBoxMColRender();
}

// Lays the days out in rows of seven. The column comes from the day's place in its week, and the
// rectangle moves down only when a week ends, so the item height here is the height of a week.
void CGUIListBoxMCol::DrawCalendar() {
    SelectGuiFontSlot(1);
    static constexpr int kA[4] = {128, 120, 110, 102}, kB[4] = {148, 138, 130, 120};
    RECT r = m_rcText;
    r.bottom = r.top + m_nItemHeight;
    // An item without a duration shows its count, such as X5. One with a duration shows whole
    // days: 259200 seconds become 3day, and less than one day gives an empty label.
    auto label = [](int count, int duration) -> std::u16string {
        if (duration <= 0) return u"X" + NumListBoxMColRender(count);
        if (duration / 86400 > 0) return NumListBoxMColRender(duration / 86400) + u"day";
        return u"";
    };
    for (int i = m_ScrollBar.GetTrackPos(); i < m_List7.GetSize() && RowsFit(r, 0); ++i) {
        const CalendarDayEntry* e = m_List7.GetAt(i);
        if (!e) continue;
        const int w = WeekOf(i);
        // Day index 9 is in week 1, column 2, so its x is the left edge plus 25 + 194 = 219.
        const int x = r.left + 25 + 97 * (i - 7 * w), T = r.top;
        if (e->nItemA > 0 && GetItemIconSprite(e->nItemA)) {
            MColIcon(e->nItemA, x, T + kA[w]);
            TextListBoxMColRender(x, T + kB[w], label(e->nCountA, e->nDurationA), kCentredListBoxMColRender, kWhiteListBoxMColRender);
        }
        if (e->nItemB > 0 && GetItemIconSprite(e->nItemB)) {
            MColIcon(e->nItemB, x + 43, w == 3 ? T + 103 : T + kA[w]);
            TextListBoxMColRender(x + 43, T + kB[w], label(e->nCountB, e->nDurationB), kCentredListBoxMColRender, kWhiteListBoxMColRender);
        }
        FlushListBoxMColRender();
        if (i == 6 || i == 13 || i == 20) {
            r.top += m_nItemHeight;
            r.bottom += m_nItemHeight;
        }
    }
    // These offsets count from r.top as the loop above leaves it, three item heights down once
    // index 20 has been drawn. That is why the first three weeks have negative values. A change to
    // how the loop moves the rectangle must be matched here.
    static constexpr int kE[4] = {-210, -120, -28, 63};
    // The count comes from the server: the calendar has four weeks, so no more marks than its days.
    static constexpr int kCalendarDays = 28;
    if (jSprite* mark = g_GameListSprites.pDayCheck)
        for (int k = 0; k < g_nCheckedDays && k < kCalendarDays; ++k) {
            const int v = WeekOf(k);
            mark->Draw(0, r.left + 10 + 97 * (k - 7 * v), r.top + kE[v]);
        }
}

void CGUIListBoxMCol::DrawLevelRewards() {
    SelectGuiFontSlot(1);
    const bool second = m_nID == 73937;
    const CGrowableArray<LevelRewardEntry*>& list = second ? m_List9 : m_List8;
    for (int i = m_ScrollBar.GetTrackPos(); i < list.GetSize(); ++i) {
        const LevelRewardEntry* e = list.GetAt(i);
        // The second list shows its entries 5 to 9 in the same five places as the first list's 0
        // to 4. Index 7 becomes place 2, with its x at the left edge plus 30 + 220 = 250.
        const int k = second ? i - 5 : i;
        if (!e || k < 0 || k > 4 || e->nItemID <= 0) continue;
        MColIcon(e->nItemID, m_rcText.left + 30 + 110 * k, m_rcText.top + 45);
    }
}

void CGUIListBoxMCol::DrawRaidRanking() {
    SelectGuiFontSlot(1);
    const int L = m_rcText.left, T = m_rcText.top;
    for (int i = m_ScrollBar.GetTrackPos(); i < m_List10.GetSize(); ++i) {
        const RaidRankEntry* e = m_List10.GetAt(i);
        // A rank of 0 marks an empty place. Its line stays blank, because y is worked out from the
        // index and not from the rows drawn so far.
        if (!e || e->nRank == 0) continue;
        // The first row sits apart from the regular grid: row 0 is at 86, row 1 at 121 and row 2
        // at 154, so the first gap is 35 and the later ones 33.
        const int y = i == 0 ? T + 86 : T + 88 + 33 * i;
        TextListBoxMColRender(L + 24, y, NumListBoxMColRender(e->nRank), kCentredListBoxMColRender, kWhiteListBoxMColRender);
        // A row with a rank but no name shows the rank alone.
        if (!e->szName[0]) continue;
        TextListBoxMColRender(L + 113, y, Wide(e->szName, 63), kCentredListBoxMColRender, kWhiteListBoxMColRender);
        TextListBoxMColRender(L + 190, y, NumListBoxMColRender(e->nValue1), kCentredListBoxMColRender, kWhiteListBoxMColRender);
        TextListBoxMColRender(L + 245, y, NumListBoxMColRender(e->nValue2), kCentredListBoxMColRender, kWhiteListBoxMColRender);
        TextListBoxMColRender(L + 345, y, NumListBoxMColRender(e->nValue3), kCentredListBoxMColRender, kWhiteListBoxMColRender);
        TextListBoxMColRender(L + 453, y, NumListBoxMColRender(e->nValue4), kCentredListBoxMColRender, kWhiteListBoxMColRender);
    }
    FlushListBoxMColRender();
}

void CGUIListBoxMCol::DrawRewardItems() {
    const bool upper = m_nID == 71978 || m_nID == 71979;
    const int L = m_rcText.left, T = m_rcText.top;
    for (int i = m_ScrollBar.GetTrackPos(); i < m_List11.GetSize(); ++i) {
        const RewardItemEntry* e = m_List11.GetAt(i);
        if (!e) continue;
        // The two dialog layouts have different starting points and row spacing. The third item
        // lies at 78 + 116 = 194 in the upper one and at 61 + 120 = 181 in the other.
        const int y = upper ? T + 78 + 58 * i : T + 61 + 60 * i;
        MColIcon(e->nItemID, upper ? L + 106 : L + 135, y + 5);
        const char16_t* name = g_ItemManager.GetName(e->nItemID);
        TextListBoxMColRender(upper ? L + 200 : L + 215, y, std::u16string(name ? name : u"") + u" X" + NumListBoxMColRender(e->nCount), kCentredListBoxMColRender, kWhiteListBoxMColRender);
    }
    FlushListBoxMColRender();
}

namespace {
// The territory discount holds for the stores of these NPCs when the owner is the player's side.
constexpr int32_t kDiscountNpcs[] = {4214001, 4213001, 4215002, 4216001, 4217001,
                                     4213009, 4210002, 4221013, 4222001, 4216006};
}  // namespace

// Tells whether the player gets the territory price. With checkNpc false the answer rests on
// territory ownership alone; with it true, the open store must also belong to one of the listed
// NPCs.
bool TerritoryDiscountApplies(bool checkNpc) {
    const int faction = g_MyInfoState.m_cFaction;
    if (faction == -1) return false;
    const int flag = g_pMyPlayer ? g_pMyPlayer->m_byTerritoryFlag : -1;
    // A player of faction 2 also counts as side 0 or 1, as the territory flag says. With flag 1,
    // the discount holds when the territory owner is either 2 or 1.
    const int f = faction == 2 && flag == 0 ? 0 : (faction == 2 && flag == 1 ? 1 : -1);
    if (g_nTerritoryOwner != faction && g_nTerritoryOwner != f) return false;
    if (!checkNpc) return true;
    CGUIDialog* store = FindGameDialog(27000);
    // Button 27001 of the store dialog keeps the NPC's ID in m_nKeptValue. If the dialog or button
    // cannot be found, the NPC is unknown and there is no discount.
    CGUIButton* b = store ? store->GetButton(27001) : nullptr;
    if (!b) return false;
    for (int32_t npc : kDiscountNpcs)
        if (b->m_nKeptValue == npc) return true;
    return false;
}

// Draws two items per row, either as a shop view with discounts and no stack counts, or as a plain
// view with counts, glow and undiscounted prices.
void CGUIListBoxMCol::DrawItemPairs() {
    SelectGuiFontSlot(2);
    const int P = m_cRowInset;
    RECT r = m_rcText;
    r.bottom = r.top + m_nItemHeight;
    // Worked out once per draw, since the answer is the same for all rows and the test looks up a
    // dialog and a button.
    const bool discount = g_bShopView && TerritoryDiscountApplies(true);
    for (int i = m_ScrollBar.GetTrackPos(); i < m_Items.GetSize() && RowsFit(r, 0); ++i) {
        const MColPairRow* row = m_Items.GetAt(i);
        if (!row) continue;
        for (int h = 0; h < 2; ++h) {
            const int32_t id = row->nItemID[h];
            if (id <= 0 || !GetItemIconSprite(id)) continue;
            const int X = r.left + h * m_nColWidth, T = r.top;
            MColIcon(id, X + 17, T + 17);
            if (g_GameListSprites.pTradeMoney) g_GameListSprites.pTradeMoney->Draw(row->nCurrencyIcon[h], X + 36, T + 19);
            if (row->nMark[h] > 0 && g_GameListSprites.pLookChangeMark)
                g_GameListSprites.pLookChangeMark->Draw(0, X + 23, T + 23);
            // The selection needs both the row's index in the whole list and the half, because
            // each half is an item of its own.
            if (i == m_nSelected && m_cSelHalf == h && g_GameListSprites.pShopSelectBox)
                g_GameListSprites.pShopSelectBox->Draw(0, X - 3, T - 3);
            const char16_t* base = g_ItemManager.GetName(id);
            std::u16string name = base ? base : u"";
            if (g_bShopView && id >= 8880001 && id <= 8880551) name += u" X100";
            // This one item is shortened by length before the general fit by width, and only in
            // the left half. FitItemName may still cut the result further.
            if (h == 0 && id == 8843101 && name.size() > 16) name = name.substr(0, 16) + u"..";
            TextListBoxMColRender(X + 135, T + P - 1, FitItemName(name), kRight, 0xFFFFFF9Bu, 0.66f);
            int64_t price;
            if (!g_bShopView) {
                if (row->sCount[h] > 1) TextListBoxMColRender(X + 1, T + P, NumListBoxMColRender(row->sCount[h]), kLeftListBoxMColRender, kWhiteListBoxMColRender, h == 0 ? 0.54f : 0.66f);
                Glow(id, row->nDurability[h], X + 17, T + P + 15);
                // When bDivided is set, the stored price is for one unit and is multiplied by the
                // count: 50 with a count of 20 shows 1,000. Otherwise the price already covers the
                // whole stack.
                price = row->bDivided[h] ? row->nPrice[h] * row->sCount[h] : row->nPrice[h];
            } else {
                // The full 64-bit price is shown; the discounts are taken from it.
                price = discount ? ApplyTerritoryDiscount(row->nPrice[h]) : row->nPrice[h];
                // The fame discount works on 32-bit prices, so a larger value skips it instead of
                // being cut off by the cast. The test follows the territory discount:
                // 2,300,000,000 drops to about 2.07 billion and then fits, while 3,000,000,000
                // stays too large.
                if (price >= INT32_MIN && price <= INT32_MAX)
                    price = g_MyInfoState.ApplyFameDiscount(static_cast<int32_t>(price), id);
            }
            TextListBoxMColRender(X + 130, T + P + 17, Thousands(price), kRight, kWhiteListBoxMColRender, 0.66f);
        }
        r.top += m_nItemHeight;
        r.bottom += m_nItemHeight;
    }
    // Slot 2 was needed for the rows alone. Slot 1 is put back for whatever is drawn next;
    // DrawRewardItems, for one, selects no slot of its own.
    SelectGuiFontSlot(1);
    FlushListBoxMColRender();
}
