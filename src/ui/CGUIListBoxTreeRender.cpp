/*
 * Draws the visible rows of the quest trees in the quest window and the quest list window, plus
 * the detail text and rewards of the selected quest. Render walks the rows from the scroll
 * position and sends them to DrawHeaderRow or DrawQuestRow; the checked radio button, not the row,
 * decides which source a quest row is read from. Drawing the selected row runs ShowDetails, which
 * fills the detail static and sets g_nShownQuestIndex. DrawRewardPanel reads that index later in
 * the same frame, so rows must be drawn before it. Script answers used by rows are cached per tree
 * until its fill stamp changes.
 */
#include <algorithm>
#include <cstring>
#include <map>
#include <utility>
#include <string>

#include "core/ListTables.h"
#include "media/text/FontSlots.h"
#include "core/TextUtil.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "ui/CGUIListBoxTree.h"
#include "gui/CGUIRadioButton.h"
#include "game/LuaDispatcher.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "ui/QuestList.h"
#include "ui/QuestRecords.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "tables/TblRecords.h"
#include "gui/GuiEvents.h"

// What the number means depends on the tab that set it: an index into the data records for script
// and data quests, a letter quest id for letter quests. A negative value means no quest is shown,
// and Render then clears the rewards.
int32_t g_nShownQuestIndex = -1;
// Refilled by DrawRewardPanel for script quests. A skill reward takes slot 0 and leaves its count
// at the default; item rewards keep the script's numbering, so item 3 lands in slot 2 even when
// slot 1 is empty.
QuestRewardEntry g_QuestReward[4];
// Screen rectangles of the bracketed names in the detail text, rebuilt from nothing by
// LayoutQuestTextLinks on every call.
std::vector<QuestTextLink> g_QuestTextLinks;
bool g_bQuestGoalHide = false;

bool g_bThreeSlotPanelOpen = false;
LetterQuestProgress g_LetterQuestProgress;
int32_t g_nShownLetterQuest = 0;

namespace {
constexpr int kQuestWindowListBoxTreeRender = 16000, kQuestListWindowListBoxTreeRender = 15335;

// The three-slot panel's own drawing: its button 24231 shows only while the panel is open.
void DrawThreeSlotPanelListBoxTreeRender() {
    CGUIDialog* w = FindGameDialog(kQuestListWindowListBoxTreeRender);
    if (CGUIControl* b = w ? w->GetButton(24231) : nullptr) b->SetVisible(g_bThreeSlotPanelOpen);
}
constexpr uint32_t kRowStyle = 0x10001u, kLabelStyle = 0x110001u, kOutlineListBoxTreeRender = 0xFF000000u;
constexpr uint32_t kWhiteListBoxTreeRender = 0xFFFFFFFFu, kHighlight = 0xFFFFFF00u, kGrey = 0xFFB4B4B4u;
constexpr uint32_t kRewardColour = 0xFFFFF1E3u;
constexpr int kLinkLineHeight = 13;
constexpr int kStepTexts = 4;  // the data record's texts after its description, one per step

// One kind holds for all rows of a tree at a time, because KindOf takes it from the window's radio
// buttons. It also decides what a row's nQuestId indexes: a script quest, a data record or a
// letter quest.
enum RowKind { kKindNone = 0, kKindScript1 = 1, kKindScript2 = 2, kKindData = 3, kKindLetter = 4 };

// Two blinking states toggled at most every 500 ms, started on first use.
struct BlinkListBoxTreeRender {
    bool started = false;
    int state = 0;
    uint32_t last = 0;
    int Get() {
        const uint32_t now = plat::clock::Ms();
        if (!started) {
            started = true;
            last = now;
        } else if (now - last > 500) {
            state ^= 1;
            last = now;
        }
        return state;
    }
};
// The finished script quests and the finished letter quest blink on separate timers, each starting
// when its own mark is first drawn.
BlinkListBoxTreeRender g_DoneBlink, g_LetterBlink;
bool g_bTreePageFitted = false;

std::u16string NumListBoxTreeRender(int v) {
    const std::string s = std::to_string(v);
    // Digits and the minus sign are ASCII, so widening char by char gives valid UTF-16.
    return std::u16string(s.begin(), s.end());
}

// A missing string becomes an empty one, so callers can join the result without a null check.
std::u16string TreeRenderStr(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

std::u16string FormatInts(int textId, std::initializer_list<int> args) {
    char16_t out[512];
    const std::vector<int> v(args);
    FormatWithInts(out, std::size(out), GetStringText(textId), v.data(), static_cast<int>(v.size()));
    return out;
}

// The loaded count is clamped to the array's capacity, so loops over the records stay inside
// entries even when the count is negative or too large.
int DataRecordCount() { return std::clamp(g_TextEntryTable.nCount, 0, kListTableEntries); }

// Returns a pointer into the global table, or null for an index outside the loaded records;
// callers rely on that null as their range check.
const TextEntry* DataRecord(int index) {
    if (index < 0 || index >= DataRecordCount()) return nullptr;
    return &g_TextEntryTable.entries[index];
}
// Used as the quest's level: it stands in brackets before the name in the quest list window and is
// compared with the player's level in FarBelowPlayer.
int ColumnC(const TextEntry& r) { return r.aby[1]; }
// Holds the script quest id less one, read as a signed 16-bit value. A record with 1473 here
// belongs to quest 1474.
int ColumnK(const TextEntry& r) { return static_cast<int16_t>(r.awValue[0]); }
// Selects the kind label at the right of a row; DrawKindLabel accepts 0 to 5 and draws nothing for
// other values.
int ColumnN(const TextEntry& r) { return static_cast<int16_t>(r.awValue[3]); }

// The data records of a script quest: those whose column K holds the quest id - 1.
template <typename F>
void ForScriptRecords(int questId, F f) {
    // Scans the whole table on each call and does not stop at a match, so f runs once for every
    // record that carries the quest.
    const int n = DataRecordCount();
    for (int i = 0; i < n; ++i)
        if (ColumnK(g_TextEntryTable.entries[i]) == questId - 1) f(i, g_TextEntryTable.entries[i]);
}
int ScriptRecordIndex(int questId) {
    int found = -1;
    ForScriptRecords(questId, [&](int i, const TextEntry&) {
        // The scan cannot be cut short, so this test is what keeps the first match; -1 remains
        // when no record matches.
        if (found < 0) found = i;
    });
    return found;
}

const TB_LETTERQUEST* LetterEntryListBoxTreeRender(int id) { return g_pLetterQuestTbl ? g_pLetterQuestTbl->Find(id) : nullptr; }
std::u16string LetterText(TblText t) {
    const char16_t* s = g_pLetterQuestTbl ? g_pLetterQuestTbl->Text(t) : nullptr;
    return s ? s : u"";
}
// The two ends of the letter quest's level range, shown as "low ~ high"; a player above the high
// end gets the row in grey.
int LetterLow(const TB_LETTERQUEST& e) { return e.by9; }
int LetterHigh(const TB_LETTERQUEST& e) { return e.by10; }

bool Checked(int dialogId, int radio) { return IsRadioChecked(FindGameDialog(dialogId), radio); }

// Any tree other than the quest window's is read from the quest list window's radios. With no
// radio checked the kind is kKindNone, QuestRowText then fails, and quest rows are not drawn.
RowKind KindOf(int treeId) {
    if (treeId == CGUIListBoxTree::kQuestWindowTree) {
        if (Checked(kQuestWindowListBoxTreeRender, 16002)) return kKindScript1;
        if (Checked(kQuestWindowListBoxTreeRender, 16003)) return kKindScript2;
        if (Checked(kQuestWindowListBoxTreeRender, 16006)) return kKindData;
        return kKindNone;
    }
    if (Checked(kQuestListWindowListBoxTreeRender, 15337)) return kKindScript1;
    if (Checked(kQuestListWindowListBoxTreeRender, 15338)) return kKindScript2;
    if (Checked(kQuestListWindowListBoxTreeRender, 15339)) return kKindData;
    if (Checked(kQuestListWindowListBoxTreeRender, 15340)) return kKindLetter;
    return kKindNone;
}

CGUIStatic* WindowStatic(int dialogId, int id) {
    CGUIDialog* d = FindGameDialog(dialogId);
    return d ? d->GetStatic(id) : nullptr;
}

size_t LastPlainEntry(const std::vector<std::u16string>& list) {
    // Walks from the end down to index 1; entry 0 is returned without being tested. For three
    // entries where the last contains ANSWER_, index 2 is passed over and 1 is returned. An empty
    // list also gives 0, so callers must rule it out before indexing.
    for (size_t i = list.size(); i-- > 1;)
        if (list[i].find(u"ANSWER_") == std::u16string::npos) return i;
    return 0;
}

// A bracketed name in a text starting at `open`: the index one past its closing bracket (inner
// brackets nest), or npos when it is not closed.
size_t TagEnd(const std::u16string& text, size_t open) {
    // The character at open must be '[' for the count to work. In "[a[b]c]d" from 0 the depth goes
    // 1, 2, 1, 0 and the result is 7, one past the outer bracket.
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == u'[') ++depth;
        else if (text[i] == u']' && --depth == 0) return i + 1;
    }
    return std::u16string::npos;
}

// The widths of a text's pieces as the font manager measures them, each character measured
// once: laying out a line measured the whole line again for every character it added. A piece
// is the sum of its characters' widths wherever that sum is what the whole measure gives; a
// piece holding a character whose width depends on its neighbours (a tag opener, half a
// surrogate pair, a lead byte left without its trail) is measured whole.
class QuestLinkWidths {
public:
    // Builds running sums in which index i covers the first i characters, hence the extra element.
    // Widths come from the font selected at this moment, so the font slot has to be chosen before
    // construction and kept while pieces are measured.
    explicit QuestLinkWidths(const std::u16string& text) : m_text(text) {
        m_width.assign(text.size() + 1, 0);
        m_bytes.assign(text.size() + 1, 0);
        m_whole.assign(text.size() + 1, 0);
        for (size_t i = 0; i < text.size(); ++i) {
            int w = 0, bytes = 0;
            // A character that cannot be summed may still add its bytes to m_bytes. That does no
            // harm: a piece holding it is measured whole, and for other pieces the amount cancels
            // in the subtraction.
            const bool summed = Measure(text[i], w, bytes);
            m_width[i + 1] = m_width[i] + w;
            m_bytes[i + 1] = m_bytes[i] + bytes;
            m_whole[i + 1] = m_whole[i] + (summed ? 0 : 1);
        }
    }

    // The width of text[begin, end).
    int operator()(size_t begin, size_t end) const {
        // A difference between the two counts means at least one character inside the piece needs
        // the whole measure.
        if (m_whole[end] != m_whole[begin])
            return g_pFontManager->GetTextWidth(m_text.substr(begin, end - begin).c_str());
        // The font manager measures only the characters whose code-page form fits its
        // conversion buffer; the rest of a longer piece adds nothing.
        const auto first = m_bytes.begin() + static_cast<std::ptrdiff_t>(begin);
        const auto last = m_bytes.begin() + static_cast<std::ptrdiff_t>(end) + 1;
        // The byte sums never fall, so a binary search works. It finds the first index whose sum
        // passes the limit and steps back one. For 2000 one-byte characters from 0 that gives
        // 1023; when everything fits the search ends past end and the result is end itself.
        const size_t fits =
            static_cast<size_t>(std::upper_bound(first, last, m_bytes[begin] + kMeasuredBytes) - m_bytes.begin()) - 1;
        return m_width[fits] - m_width[begin];
    }

private:
    static constexpr int kMeasuredBytes = 1023;  // the font manager's 1,024-byte buffer and its end

    // One character's width and code-page bytes; false when only a whole measure is right.
    static bool Measure(char16_t ch, int& width, int& bytes) {
        if (ch == u'{' || (ch >= 0xD800 && ch <= 0xDFFF)) return false;
        // Converts the character alone, zero-terminated, so its glyph width can be read without
        // its neighbours.
        const char16_t one[2] = {ch, 0};
        char mb[8] = {};
        WideToAnsi(mb, one, g_nCodePage, static_cast<int>(sizeof mb));
        bytes = static_cast<int>(std::strlen(mb));
        // No bytes means the conversion gave nothing to measure, so the piece falls back to the
        // whole measure.
        if (bytes == 0) return false;
        // Each glyph the measure reads must start and end inside this character's bytes.
        for (int at = 0; at < bytes;) {
            const auto b = static_cast<uint8_t>(mb[at]);
            // The converted bytes are checked as well as the character, since a conversion can
            // produce a tag opener from a different character.
            if (b == '{') return false;
            if (plat::text::IsLeadByte(g_nCodePage, b)) {
                if (at + 1 >= bytes) return false;
                at += 2;
            } else {
                ++at;
            }
        }
        width = g_pFontManager->GetTextWidthA(mb);
        return true;
    }

    // Held by reference, so the string passed in must outlive this object and stay unchanged, or
    // the sums no longer match it.
    const std::u16string& m_text;
    std::vector<int> m_width, m_bytes;  // sums over the characters before each index
    std::vector<int> m_whole;           // characters before each index that need a whole measure
};

// Whether the player holds every goal item of the quest in the needed number.
bool GoalItemsHeld(int questId, int kinds) {
    // Script item numbers start at 1. With kinds at 0 the loop is skipped and the answer is true,
    // which is why GoalMet tests for a positive count first.
    for (int i = 1; i <= kinds; ++i) {
        const int item = QuestScriptInt("getGoalItem", questId, i);
        const int need = QuestScriptInt("getGoalItemCount", questId, i);
        const int tab = g_ItemManager.GetInvenTab(item, -1);
        // The tab is used as an inventory page, so an item without a valid one counts as not held.
        if (tab < 0 || tab >= MyInfoState::kPages) return false;
        int held = 0;
        for (int s = 0; s < MyInfoState::kSlots; ++s) {
            _ITEM_INFO info;
            g_MyInfoState.GetItem(&info, tab, s);
            // Stacks are added up over the whole page: a need of 10 is met by stacks of 6 and 4.
            if (info.nItemID == item) held += info.sCount;
        }
        if (held < need) return false;
    }
    return true;
}
}  // namespace

// Mirrors the line breaking of the detail text to find where each bracketed name lands on screen.
// The old links are dropped first, so null text leaves none. Font slot 1 stays selected on return.
void LayoutQuestTextLinks(const char16_t* text, int x, int y, int width) {
    g_QuestTextLinks.clear();
    if (!text || !g_pFontManager) return;
    const std::u16string all(text);
    // Must come before widthOf is built, because its constructor already measures every character
    // with the current font.
    SelectGuiFontSlot(1);
    const QuestLinkWidths widthOf(all);
    // The line being laid out is all[lineStart, i); its tags are kept relative to lineStart.
    size_t lineStart = 0;
    struct Tag {
        size_t start, end;  // in the line
    };
    std::vector<Tag> tags;
    int lineNo = 0;
    // Closes the current line: turns its tags into links, then moves lineStart to next and counts
    // the line. Lines without tags need it too, since lineNo sets the vertical position of later
    // links.
    auto flush = [&](size_t next) {
        for (const Tag& t : tags) {
            QuestTextLink link;
            // The 2 removes the brackets, so "[Wolf]" with start 0 and end 6 copies 4 characters.
            // Longer names are cut to leave room for the terminator.
            const size_t n = std::min<size_t>(t.end - t.start - 2, QuestTextLink::kNameChars - 1);
            const auto inner = all.begin() + static_cast<std::ptrdiff_t>(lineStart + t.start + 1);
            std::copy(inner, inner + static_cast<std::ptrdiff_t>(n), link.szName);
            link.szName[n] = 0;
            link.rc.left = x + (t.start == 0 ? 0 : widthOf(lineStart, lineStart + t.start));
            link.rc.right = x + widthOf(lineStart, lineStart + t.end);
            // With y at 100 the third line has lineNo 2, giving a top of 126 and a bottom of 139.
            link.rc.top = y + kLinkLineHeight * lineNo;
            link.rc.bottom = link.rc.top + kLinkLineHeight;
            g_QuestTextLinks.push_back(link);
        }
        tags.clear();
        lineStart = next;
        ++lineNo;
    };
    size_t i = 0;
    while (i < all.size()) {
        if (all[i] == u'\n') {
            // The next line starts after the newline, so the newline is never measured as part of
            // a line.
            flush(i + 1);
            ++i;
            continue;
        }
        // A tag moves to the next line whole when it does not fit.
        size_t piece = 1;
        const bool tag = all[i] == u'[';
        // An unclosed '[' keeps a piece length of 1 and is laid out as an ordinary character,
        // without a link.
        if (tag)
            if (const size_t end = TagEnd(all, i); end != std::u16string::npos) piece = end - i;
        // The first test stops a piece too wide for any line from producing an empty line before
        // it; such a piece simply runs past the width.
        if (i > lineStart && widthOf(lineStart, i + piece) > width) flush(i);
        // Recorded after the possible flush, because flush clears the tags and changes lineStart,
        // to which these offsets are relative.
        if (tag && piece > 1) tags.push_back({i - lineStart, i - lineStart + piece});
        i += piece;
    }
    // Text that does not end in a newline leaves its last line open, and its links would be lost
    // without this call.
    if (i > lineStart) flush(i);
}

void CGUIListBoxTree::FitPageOnce() {
    if (g_bTreePageFitted) return;
    g_bTreePageFitted = true;
    const int h = RectHeight(m_rcBoundingBox);
    // The page size is counted in whole rows: a box 300 high with rows of 15 gives 20. The test
    // avoids dividing by a zero row height.
    m_ScrollBar.SetPageSize(m_nItemHeight > 0 ? h / m_nItemHeight : h);
}

void CGUIListBoxTree::DrawEmptyMessage() {
    int id = 0;
    if (Checked(kQuestListWindowListBoxTreeRender, 15337)) id = 1032225;
    else if (Checked(kQuestListWindowListBoxTreeRender, 15338)) id = 1032226;
    // The messages belong to the two script tabs of the quest list window; with neither checked
    // nothing is drawn.
    if (id == 0) return;
    const std::u16string text = TreeRenderStr(id);
    g_pFontManager->DrawText(m_rcText.left + 159, m_rcText.top + 164, text.c_str(), 0x11001u, 1.0f, kWhiteListBoxTreeRender, 255,
                             kOutlineListBoxTreeRender);
}

void CGUIListBoxTree::DrawHeaderRow(const QuestTreeRow& row, int index, const RECT& rc) {
    const int inset = m_cRowInset;
    const bool listTree = m_nID == kQuestListTree;
    // Row 0 of the first tab of the quest list window opens the three-slot panel.
    const bool panelRow = listTree && index == 0 && Checked(kQuestListWindowListBoxTreeRender, 15337);
    jSprite* icon = listTree ? &g_QuestUISprites[6] : GetGUISprite(534);
    int frame = row.bOpen ? 1 : 0;
    uint32_t colour = row.bOpen ? 0xFFB6F4FBu : kWhiteListBoxTreeRender;
    if (panelRow) {
        // Frames 0 and 1 are the closed and open states of normal headers, 2 and 3 the same for
        // the panel row, whose colour and frame follow the panel flag instead of row.bOpen.
        frame = g_bThreeSlotPanelOpen ? 3 : 2;
        colour = g_bThreeSlotPanelOpen ? 0xFF00FF96u : 0xFFFF64FFu;
    }
    if (icon && frame < icon->GetFrameCount()) icon->Draw(frame, rc.left - 4, rc.top + inset - 4);
    // Button 24231 is updated from here, so its visibility follows the flag while row 0 is being
    // drawn.
    if (panelRow) DrawThreeSlotPanelListBoxTreeRender();
    // Each level of depth moves the text and the count 10 pixels right; the icon above keeps its
    // place.
    const int x = rc.left + 10 * row.nDepth;
    g_pFontManager->DrawText(x + 20, rc.top + inset, row.strText, kRowStyle, 1.0f, colour, 255, kOutlineListBoxTreeRender);
    if (panelRow) return;
    const int category = listTree ? GetQuestListWindowTab() : GetQuestListTab();
    // The quest count is looked up through the tree node with the row's key, in the category of
    // the window this tree belongs to.
    const std::u16string count = u"[" + NumListBoxTreeRender(CountQuestChildren(FindNodeByKey(category, row.nKey))) + u"]";
    g_pFontManager->DrawText(x + (listTree ? 240 : 120), rc.top + inset, count.c_str(), kRowStyle, 1.0f, colour, 255,
                             kOutlineListBoxTreeRender);
}

namespace {
// What the quest rows ask the scripts (name, need level, kill and goal counts), kept for the
// tree being drawn until its nodes or rows change: a frame asks again only after a fill.
struct RowScriptCacheRender {
    const CGUIListBoxTree* tree = nullptr;
    uint32_t stamp = 0;
    std::map<std::pair<std::string, int>, int> ints;
    std::map<int, std::u16string> names;
} g_RowScriptCacheRender;

void UseRowScriptCache(const CGUIListBoxTree& tree) {
    RowScriptCacheRender& c = g_RowScriptCacheRender;
    // Room is kept for a single tree, so drawing a different tree empties the cache just as a new
    // fill stamp does. DrawQuestRow must call this before any RowScript lookup, or answers from
    // another tree or an older fill could be used.
    if (c.tree == &tree && c.stamp == tree.m_nFillStamp) return;
    c.tree = &tree;
    c.stamp = tree.m_nFillStamp;
    c.ints.clear();
    c.names.clear();
}

// Keyed by function name and quest id, so it suits script functions that take just the quest id.
// Answers are held until the next fill; values that change during play, such as held items, are
// read elsewhere.
int RowScriptInt(const char* function, int questId) {
    auto& ints = g_RowScriptCacheRender.ints;
    const auto key = std::make_pair(std::string(function), questId);
    if (const auto it = ints.find(key); it != ints.end()) return it->second;
    return ints.emplace(key, QuestScriptInt(function, questId)).first->second;
}

std::u16string RowQuestName(int questId) {
    auto& names = g_RowScriptCacheRender.names;
    if (const auto it = names.find(questId); it != names.end()) return it->second;
    return names.emplace(questId, QuestScriptText("getName", questId)).first->second;
}

// The shown name of a quest: the first '[' and the first ']' taken out, the level put before
// it; false when the name has no ']' or the quest has no source record.
bool QuestRowText(int treeId, RowKind kind, int questId, std::u16string& out) {
    std::u16string name;
    std::u16string level;
    switch (kind) {
    case kKindScript1:
    case kKindScript2:
        name = RowQuestName(questId);
        level = NumListBoxTreeRender(RowScriptInt("getNeedLevel", questId));
        break;
    case kKindData: {
        const TextEntry* r = DataRecord(questId);
        if (!r) return false;
        // The search for the terminator is bounded by the array, so a title that fills it
        // completely is still read correctly.
        name.assign(r->szTitle, std::find(std::begin(r->szTitle), std::end(r->szTitle), u'\0'));
        // The two windows take the level of a data quest from different tables: the data record
        // here, the quest list dialog's settings in the quest window.
        if (treeId == CGUIListBoxTree::kQuestListTree) level = NumListBoxTreeRender(ColumnC(*r));
        else level = NumListBoxTreeRender(questId < kListTableEntries ? g_QuestListDialog.entries[questId].abySetting[0] : 0);
        break;
    }
    case kKindLetter: {
        const TB_LETTERQUEST* e = LetterEntryListBoxTreeRender(questId);
        if (!e || treeId != CGUIListBoxTree::kQuestListTree) return false;
        name = LetterText(e->szQuestName);
        level = NumListBoxTreeRender(LetterLow(*e)) + u" ~ " + NumListBoxTreeRender(LetterHigh(*e));
        break;
    }
    default:
        return false;
    }
    // Taking out the first bracket pair makes room for the level: "[Hunt] Wolves" at level 12
    // becomes "[12] Hunt Wolves". On failure out is left untouched.
    if (const size_t open = name.find(u'['); open != std::u16string::npos) name.erase(open, 1);
    const size_t close = name.find(u']');
    if (close == std::u16string::npos) return false;
    name.erase(close, 1);
    out = u"[" + level + u"] " + name;
    return true;
}

// Cuts a text that reaches `cutAt` pixels: the character that makes the kept part reach
// `keepMax` (at least that wide, or wider with `strict`) and what follows become "...".
void CutText(std::u16string& text, int cutAt, int keepMax, bool strict) {
    // Cutting to a smaller width than the trigger leaves space for the dots. With 10-pixel
    // characters, a limit of 231 and a keep width of 210 in strict mode, a 24-character text
    // passes 210 at its 22nd character, so 21 are kept.
    if (g_pFontManager->GetTextWidth(text.c_str()) < cutAt) return;
    for (size_t k = 0; k < text.size(); ++k) {
        const int w = g_pFontManager->GetTextWidth(text.substr(0, k + 1).c_str());
        if (strict ? w > keepMax : w >= keepMax) {
            text = text.substr(0, k) + u"...";
            return;
        }
    }
}

bool GoalMet(int questId) {
    const int monster = RowScriptInt("getkillMonsterID", questId);
    // A kill goal decides alone, and item goals are looked at only when there is no monster. A
    // quest with neither kind of goal is never reported as met.
    if (monster > 0) return GetQuestEntry(questId).killMonster[monster] >= RowScriptInt("getkillMonsterCount", questId);
    const int kinds = RowScriptInt("getGoalItemKind", questId);
    return kinds > 0 && GoalItemsHeld(questId, kinds);
}

bool FarBelowPlayer(RowKind kind, int questId) {
    const int level = g_MyInfoState.m_byLevel;
    if (kind == kKindData) {
        const TextEntry* r = DataRecord(questId);
        // For a player at level 20 a record of level 16 is far below and one of 17 is not.
        return r && ColumnC(*r) < level - 3;
    }
    if (kind == kKindLetter) {
        const TB_LETTERQUEST* e = LetterEntryListBoxTreeRender(questId);
        return e && level > LetterHigh(*e);
    }
    bool far = false;
    // One low record is enough; a quest without any records is not treated as far below.
    ForScriptRecords(questId, [&](int, const TextEntry& r) { far = far || ColumnC(r) < level - 3; });
    return far;
}

void DrawKindLabel(int kindColumn, int x, int y, uint32_t colour) {
    // Indexed by column N, and the ids do not rise with it: 1 gives 1015123 while 4 gives 1015121.
    static constexpr int kLabels[6] = {1015120, 1015123, 1015124, 1015125, 1015121, 1015126};
    if (kindColumn < 0 || kindColumn > 5) return;
    const std::u16string label = u"[" + TreeRenderStr(kLabels[kindColumn]) + u"]";
    g_pFontManager->DrawText(x, y, label.c_str(), kLabelStyle, 1.0f, colour, 255, kOutlineListBoxTreeRender);
}

void DrawCentred(jSprite* s, int frame, int x, int y) {
    if (s && frame < s->GetFrameCount()) s->DrawCenter(frame, x, y);
}

void SetDetail(int treeId, const std::u16string& text) {
    if (treeId == CGUIListBoxTree::kQuestWindowTree) {
        if (CGUIStatic* s = WindowStatic(kQuestWindowListBoxTreeRender, 16008)) s->SetText(text.c_str());
        return;
    }
    CGUIDialog* d = FindGameDialog(kQuestListWindowListBoxTreeRender);
    CGUIStatic* s = d ? d->GetStatic(15341) : nullptr;
    if (!s) return;
    s->SetText(text.c_str());
    // Lays out the text as read back from the control, with the control's own position and width,
    // so the links match what it holds.
    LayoutQuestTextLinks(s->GetText(), s->m_rcBoundingBox.left, s->m_rcBoundingBox.top, s->m_width);
}

void MarkRead(int questId) {
    uint8_t& flag = g_QuestReadFlags[questId];
    // ShowDetails calls this on every frame the row is selected, so the flag check is what keeps
    // the unread count from dropping more than once per quest.
    if (flag) return;
    flag = 1;
    --g_nUnreadQuestCount;
}

// Copies up to the terminator, or cap characters when there is none.
std::u16string Whole(const char16_t* text, size_t cap) { return std::u16string(text, std::find(text, text + cap, u'\0')); }

// The detail text and the shown quest of the highlighted row.
void ShowDetails(int treeId, RowKind kind, int questId) {
    const bool listTree = treeId == CGUIListBoxTree::kQuestListTree;
    if (kind == kKindScript1 || kind == kKindScript2) {
        const std::vector<std::u16string> info = QuestScriptList("getInfo", questId);
        // Quests without goal texts show their last contents entry that is not an answer, and
        // leave g_nShownQuestIndex alone.
        if (info.empty()) {
            const std::vector<std::u16string> contents = QuestScriptList("getContents", questId);
            if (!contents.empty()) SetDetail(treeId, contents[LastPlainEntry(contents)]);
            return;
        }
        const auto found = g_MyInfoState.m_QuestData.find(questId);
        if (found == g_MyInfoState.m_QuestData.end()) return;
        // The quest's info value is the step of its goal texts.
        const int step = found->second.info, len = static_cast<int>(info.size());
        if (listTree && kind == kKindScript1) {
            if (step > len) {
                SetDetail(treeId, info[LastPlainEntry(info)]);
                return;
            }
            const int r = ScriptRecordIndex(questId);
            if (r < 0) return;
            // Text 0 of the record is the description, so steps 0 to 3 read texts 1 to 4: step 2
            // reads aszText[3]. A negative step or one of 4 and above falls back to text 4.
            const int s = step >= 0 && step < kStepTexts ? step : kStepTexts - 1;
            SetDetail(treeId, Whole(g_TextEntryTable.entries[r].aszText[1 + s], 512));
            g_nShownQuestIndex = r;
            return;
        }
        if (step >= 0 && step < len) {
            SetDetail(treeId, info[static_cast<size_t>(step)]);
            // The shown index is a record index, so it changes only if the quest has a record.
            if (listTree)
                if (const int r = ScriptRecordIndex(questId); r >= 0) g_nShownQuestIndex = r;
        } else {
            SetDetail(treeId, info[LastPlainEntry(info)]);
        }
        return;
    }
    if (kind == kKindData) {
        if (listTree) {
            const TextEntry* r = DataRecord(questId);
            if (!r) return;
            SetDetail(treeId, Whole(r->aszText[0], 512));
        } else {
            if (questId < 0 || questId >= kListTableEntries) return;
            SetDetail(treeId, Whole(g_QuestListDialog.entries[questId].szText2, 512));
        }
        g_nShownQuestIndex = questId;
        MarkRead(questId);
        return;
    }
    if (kind == kKindLetter && listTree) {
        const TB_LETTERQUEST* e = LetterEntryListBoxTreeRender(questId);
        if (!e) return;
        SetDetail(treeId, LetterText(e->szText36));
        if (CGUIStatic* s = WindowStatic(kQuestListWindowListBoxTreeRender, 15344))
            s->SetText((u"{0xFF00FF00}" + LetterText(e->szQuestName) + u"{END}").c_str());
        // Here the index holds a letter quest id, which DrawRewardPanel looks up in the letter
        // table while radio 15340 is checked.
        g_nShownQuestIndex = questId;
        g_nShownLetterQuest = questId;
    }
}
}  // namespace

// False means the quest has no usable name or record and nothing was drawn; Render then gives its
// place to the next row.
bool CGUIListBoxTree::DrawQuestRow(const QuestTreeRow& row, bool lit, const RECT& rc) {
    const RowKind kind = KindOf(m_nID);
    const int questId = row.nQuestId;
    std::u16string text;
    UseRowScriptCache(*this);
    if (!QuestRowText(m_nID, kind, questId, text)) return false;
    // Drawing a quest with a kill goal keeps its counter in the state map.
    if (const int monster = RowScriptInt("getkillMonsterID", questId); monster > 0)
        GetQuestEntry(questId).killMonster.try_emplace(monster, 0);
    const int y = rc.top + m_cRowInset;
    if (m_nID == kQuestWindowTree) {
        CutText(text, m_width - 30, m_width - 40, false);
        g_pFontManager->DrawText(rc.left, y, text.c_str(), kRowStyle, 1.0f, lit ? kHighlight : kWhiteListBoxTreeRender, 255, kOutlineListBoxTreeRender);
    } else {
        CutText(text, 231, 210, true);
        // Selection wins over the grey of quests far below the player, and the kind label beside
        // the name takes the same colour.
        const uint32_t colour = lit ? kHighlight : FarBelowPlayer(kind, questId) ? kGrey : kWhiteListBoxTreeRender;
        g_pFontManager->DrawText(rc.left + 36, y, text.c_str(), kRowStyle, 1.0f, colour, 255, kOutlineListBoxTreeRender);
        if (kind == kKindData) {
            if (const TextEntry* r = DataRecord(questId)) DrawKindLabel(ColumnN(*r), rc.left + 286, y, colour);
        } else if (kind != kKindLetter) {
            ForScriptRecords(questId, [&](int, const TextEntry& r) { DrawKindLabel(ColumnN(r), rc.left + 286, y, colour); });
        }
        DrawCentred(&g_QuestUISprites[0], 0, rc.left + 162, rc.top + 8);
        if (kind == kKindScript1 && GoalMet(questId)) DrawCentred(&g_QuestUISprites[3], g_DoneBlink.Get(), rc.left + 22, rc.top + 8);
        if (kind == kKindLetter && g_LetterQuestProgress.nQuestId == questId) {
            if (g_LetterQuestProgress.nState == 2) {
                DrawCentred(&g_QuestUISprites[3], g_LetterBlink.Get(), rc.left + 22, rc.top + 8);
            } else if (g_LetterQuestProgress.nState == 1) {
                const std::u16string label = u"[" + TreeRenderStr(1065271) + u"]";
                g_pFontManager->DrawText(rc.left + 286, y, label.c_str(), kLabelStyle, 1.0f, colour, 255, kOutlineListBoxTreeRender);
            }
        }
    }
    // Runs before Render reaches the reward panel, so a new selection shows its rewards in the
    // same frame.
    if (lit) ShowDetails(m_nID, kind, questId);
    return true;
}

void CGUIListBoxTree::DrawRewardPanel() {
    CGUIDialog* w = FindGameDialog(kQuestListWindowListBoxTreeRender);
    if (!w) return;
    SelectGuiFontSlot(1);
    // Panel positions are offsets from the window's corner, so the texts move with the window.
    const int ox = w->m_x, oy = w->m_y;
    const float wrap = static_cast<float>(m_width + 40);
    auto draw = [&](int x, int y, const std::u16string& text, uint32_t colour) {
        g_pFontManager->DrawTextEx(ox + x, oy + y, wrap, 15.0f, text.c_str(), kRowStyle, 1.0f, colour, true, false,
                                   false);
    };
    const int shown = g_nShownQuestIndex;
    if (IsRadioChecked(w, 15340)) {
        // The counter belongs to the letter quest in progress; any other shown letter quest
        // displays 0 against its goal.
        const bool running = g_LetterQuestProgress.nQuestId == shown;
        const TB_LETTERQUEST* e = LetterEntryListBoxTreeRender(running ? g_LetterQuestProgress.nQuestId : shown);
        if (!e) return;
        draw(345, 361, FormatInts(1012147, {e->nGroupID}), kRewardColour);
        draw(345, 375, FormatInts(1015029, {running ? g_LetterQuestProgress.nCount : 0, e->wGoalCount}), 0xFF00F100u);
        return;
    }
    const bool scriptTab = IsRadioChecked(w, 15337) || IsRadioChecked(w, 15338);
    const TextEntry* record = DataRecord(shown);
    if (scriptTab && record) {
        // Turns the record back into the script's quest id, since shown is a record index: a
        // column K of 1473 asks for quest 1474.
        const int q = ColumnK(*record) + 1;
        // These two quests draw no reward lines and leave g_QuestReward as it was.
        if (q != 1474 && q != 1538) {
            const int exp = (q == 1421 || q == 1425) ? 0 : QuestScriptInt("getRewardExp", q);
            draw(345, 333, FormatInts(1012146, {QuestScriptInt("getRewardPvpPoint", q)}), kRewardColour);
            draw(345, 347, FormatInts(1012145, {QuestScriptInt("getRewardFame", q)}), kRewardColour);
            draw(345, 361, FormatInts(1012147, {exp}), kRewardColour);
            draw(345, 375, FormatInts(1012144, {QuestScriptInt("getRewardMoney", q)}), kRewardColour);
            // Cleared before filling because the loop below writes just the slots with a positive
            // item id; without this, rewards of the previous quest would remain in the others.
            std::fill(std::begin(g_QuestReward), std::end(g_QuestReward), QuestRewardEntry{});
            // A skill reward replaces the item rewards: with one present the items are not asked
            // for.
            if (const int skill = QuestScriptInt("getRewardSkill", q); skill > 0) {
                g_QuestReward[0].nId = skill;
            } else {
                // The record has four entries, whatever the script says.
                const int kinds = std::min(QuestScriptInt("getRewardItemKind", q), 4);
                for (int i = 1; i <= kinds; ++i)
                    if (const int item = QuestScriptInt("getRewardItem", q, i); item > 0) {
                        g_QuestReward[i - 1].nId = item;
                        g_QuestReward[i - 1].nCount = QuestScriptInt("getRewardItemCount", q, i);
                    }
            }
        }
    }
    // Game masters also see the record's quest number in both forms, such as "QN: 1473 ( 1474 )",
    // on the script and data tabs.
    if (record && IsGameMaster() && (scriptTab || IsRadioChecked(w, 15339))) {
        const int k = ColumnK(*record);
        const std::u16string qn = u"QN: " + NumListBoxTreeRender(k) + u" ( " + NumListBoxTreeRender(k + 1) + u" ) ";
        g_pFontManager->DrawTextEx(350 + ox, 40 + oy, wrap, 15.0f, qn.c_str(), kRowStyle, 1.0f, 0xFFFF8232u, true,
                                   false, false);
    }
}

void CGUIListBoxTree::DrawScrollBar() {
    // A thumb of 7 pixels or less, or a bar of 35 or less, is not drawn, and the saved position is
    // then left unchanged.
    if (RectHeight(m_ScrollBar.m_rcThumb) <= 7 || RectHeight(m_ScrollBar.m_rcBoundingBox) <= 35) return;
    m_ScrollBar.Render();
    const int category = m_nID == kQuestListTree ? GetQuestListWindowTab() : GetQuestListTab();
    // The position is stored per category after the bar has rendered; the range check protects the
    // array when the tab gives no valid category.
    if (category >= 0 && category < kCategories) m_anSavedTrackPos[category] = m_ScrollBar.GetTrackPos();
}

void CGUIListBoxTree::Render() {
    if (!m_bVisible || !g_pFontManager) return;
    if (m_Rows.empty()) {
        DrawEmptyMessage();
        DrawScrollBar();
        return;
    }
    FitPageOnce();
    const bool drawsRows = m_nID == kQuestWindowTree || m_nID == kQuestListTree;
    RECT rc = m_rcText;
    rc.bottom = rc.top + m_nItemHeight;
    const int count = GetRowCount();
    // Starts at the first scrolled row and stops when the next rectangle would end below the text
    // area, with a tolerance of the row inset plus m_nRows pixels.
    for (int i = m_ScrollBar.GetTrackPos(); drawsRows && i < count && rc.bottom <= m_rcText.bottom + m_cRowInset + m_nRows;
         ++i) {
        const QuestTreeRow& row = *m_Rows[static_cast<size_t>(i)];
        // Rows with a negative quest id take up no space; 0 marks a header and positive ids are
        // quests.
        if (row.nQuestId < 0) continue;
        SelectGuiFontSlot(1);
        bool drawn = true;
        if (row.nQuestId == 0) DrawHeaderRow(row, i, rc);
        else drawn = DrawQuestRow(row, i == m_nSelected, rc);
        SelectGuiFontSlot(2);
        // The rectangle advances only after a drawn row, so a quest that cannot be shown leaves no
        // gap.
        if (!drawn) continue;
        rc.top += m_nItemHeight;
        rc.bottom += m_nItemHeight;
    }
    // While the three-slot panel is open, the reward panel is skipped and g_QuestReward keeps its
    // contents.
    if (g_bThreeSlotPanelOpen) return;
    if (g_nShownQuestIndex < 0) {
        std::fill(std::begin(g_QuestReward), std::end(g_QuestReward), QuestRewardEntry{});
    } else {
        DrawRewardPanel();
        // The letter tab is left out because the shown index is then a letter quest id, not a
        // record index that could supply a title.
        if (m_nID == kQuestListTree && !Checked(kQuestListWindowListBoxTreeRender, 15340))
            if (const TextEntry* r = DataRecord(g_nShownQuestIndex))
                if (CGUIStatic* s = WindowStatic(kQuestListWindowListBoxTreeRender, 15342)) s->SetText(Whole(r->szTitle, 64).c_str());
    }
    g_pFontManager->Flush();
    DrawScrollBar();
}
