// The quest windows' statics: the offer windows' five texts with their goal lines and finish
// buttons, the journal windows' text, title and goals, the timer digits and the reward line.
#include "ui/StaticRenderQuest.h"

#include <algorithm>
#include <string>

#include "core/AccountGrade.h"
#include "core/MousePosition.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "game/QuestRewards.h"
#include "ui/CGUIListBoxTree.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "scenes/MyResource.h"
#include "tables/StringTbl.h"
#include "ui/StaticRenderCaptions.h"
#include "ui/StaticRenderQuestAsk.h"
#include "ui/events/LeavingSequences.h"

// The number is the key into m_QuestData; the kind matters here only through SpecialKind.
int16_t g_nShownQuest = 0, g_nShownQuestKind = 0;
// Worked out anew each time DrawOfferGoals runs, so a value set elsewhere lasts only until the
// next draw.
uint8_t g_bQuestGoalsDone = 0;

namespace quest_statics {

constexpr uint32_t kPink = 0xFFFF64FFu, kGoalGreen = 0xFF64FF00u, kOutline = 0xFF000000u;

// Gives null for a name that is not held; DrawFrame accepts that.
jSprite* Named(const char16_t* name) {
    const MyResource::Holder* h = g_MyResource.FindHolder(name);
    return h ? h->pSprite : nullptr;
}

// Drops a null sprite or a frame outside the sprite's range, so callers can pass on a lookup
// result or a button state unchecked.
void DrawFrame(jSprite* s, int frame, int x, int y) {
    if (s && frame >= 0 && frame < s->GetFrameCount()) s->Draw(frame, x, y);
}

void Wrapped(int x, int y, float width, float line, const char16_t* text, uint32_t colour, float scale = 1.0f,
             uint32_t style = kStyleOutlined) {
    g_pFontManager->DrawTextEx(x, y, width, line, text, style, scale, colour, true, false, false);
}

void Text(int x, int y, const std::u16string& text, uint32_t colour, uint32_t style = kStyleOutlined) {
    g_pFontManager->DrawText(x, y, text.c_str(), style, 1.0f, colour, 255, kOutline);
}

// These kinds get an extra paper picture in the offer windows, and the goal texts of window 16000
// move up for them.
bool SpecialKind() { return g_nShownQuestKind >= 151 && g_nShownQuestKind <= 159; }

// Uses find rather than the index operator, so that asking about an unknown quest adds no entry to
// the map.
bool ShownQuestInProgress() {
    const auto q = g_MyInfoState.m_QuestData.find(g_nShownQuest);
    return q != g_MyInfoState.m_QuestData.end() && q->second.state == 1;
}

CGUIDialog* Dialog(int id) { return FindGameDialog(id); }

// A missing text becomes an empty one, so the result can go straight into the formatting calls.
std::u16string Str(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

// The offer window's goal lines (15347 and 16048): they decide whether its finish button shows.
void DrawOfferGoals(CGUIStatic& s, const StaticOrigin& o, bool firstWindow) {
    const bool running = ShownQuestInProgress();
    // Cleared first, so that a quest that is not in progress, or one without goals, leaves the
    // finish button hidden.
    g_bQuestGoalsDone = 0;
    if (running) {
        const int16_t quest = g_nShownQuest;
        int monster = 0;
        AskQuestInt16("getkillMonsterID", quest, 0, monster);
        int need = 0;
        // A monster number below 1 means the quest has no kill goal, and no line is drawn for it.
        if (monster >= 1 && AskQuestInt16("getkillMonsterCount", quest, 0, need)) {
            // The index operator adds no entry here, because running has already shown that the
            // quest is in the map.
            const QUESTDATA& q = g_MyInfoState.m_QuestData[quest];
            const auto k = q.killMonster.find(monster);
            const int killed = k == q.killMonster.end() ? 0 : k->second;
            g_bQuestGoalsDone = need <= killed;
            // The count shown is capped at the goal: with 12 killed of 10 needed, the line gets 10
            // and 10.
            const std::u16string line = FormatSafe(Str(1015029), {std::min(killed, need), need});
            int x = o.x + 25, y = o.y + 35;
            // In window 16000 the line goes lower, and 40 pixels higher for the special kinds than
            // for the others.
            if (!firstWindow) x = o.x + 10, y = o.y + (SpecialKind() ? 120 : 160);
            Text(x, y, line, kGoalGreen);
        }
        int kinds = 0;
        AskQuestInt16("getGoalItemKind", quest, 0, kinds);
        // Goal items are numbered from 1, and at most five are asked for.
        for (int n = 1; n <= kinds && n <= 5; ++n) {
            int item = 0, count = 0;
            if (!AskQuestInt16("getGoalItem", quest, n, item) || !AskQuestInt16("getGoalItemCount", quest, n, count))
                continue;
            if (item <= 0) continue;
            int have = 0;
            // Tabs count from 1 while m_aInven counts from 0. The stacks of the whole page are
            // added up, so 3 in one slot and 4 in another count as 7. An item without a valid tab
            // counts as 0 held.
            const int tab = g_ItemManager.GetInvenTab(item, 1);
            if (tab >= 1 && tab <= MyInfoState::kPages)
                for (const _ITEM_INFO& slot : g_MyInfoState.m_aInven[tab - 1])
                    if (slot.nItemID == item) have += slot.sCount;
            g_bQuestGoalsDone = count <= have;
            const char16_t* name = g_ItemManager.GetName(item);
            Text(o.x + 10, o.y + 180,
                 FormatSafe(u"[%s] %d / %d\n", {std::u16string(name ? name : u""), std::min(have, count), count}),
                 kGoalGreen);
        }
    }
    // The button follows what was just drawn: shown only for a met goal of a quest in progress.
    if (s.m_pDialog)
        if (CGUIControl* finish = s.m_pDialog->FindControl(firstWindow ? 15351 : 16052))
            finish->SetVisible(g_bQuestGoalsDone && running);
}

}  // namespace quest_statics

// Draws one of the five offer texts, laid out by row. Most rows draw nothing when their text is
// empty, but row 3 still has work to do then.
void DrawQuestTextStatic(CGUIStatic& s) {
    using namespace quest_statics;

    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    const bool first = s.m_nID < 16000;
    // The two windows number their texts alike, so 15347 and 16048 are both row 3 and share the
    // code below.
    const int row = s.m_nID - (first ? 15344 : 16045);
    const bool text = s.m_szText[0] != 0;
    const float w = static_cast<float>(s.m_width);
    // Stays null for the first window, and also if the dialog is not found, so each use below
    // tests it.
    CGUIDialog* window16000 = first ? nullptr : Dialog(16000);
    switch (row) {
        case 0:
            if (!text) return;
            // Only the first window switches to slot 1 for this text and then to slot 0; the
            // second draws it in the font already selected.
            if (first) SelectFontSlot(1);
            Wrapped(o.x + 10, o.y - 50, w + 5, 14, s.m_szText, kWhiteText);
            if (first) SelectFontSlot(0);
            if (!first && window16000)
                DrawFrame(Named(u"quest_new_paper.spr"), 0, window16000->m_x + 9, window16000->m_y + 53);
            return;
        case 1: {
            if (!text) return;
            Wrapped(o.x + 10, o.y - 20, w - 20, 14, s.m_szText, kWhiteText);
            if (ShownQuestInProgress())
                Text(first ? o.x + 26 : o.x + 10, first ? o.y + 108 : o.y + 90, Str(1015153), kGoalGreen);
            // The pictures below are placed from the dialog's corner, not from the static's
            // origin.
            CGUIDialog* d = first ? Dialog(15335) : window16000;
            // A hint for staff only; what the server reveals stays the server's.
            if (first && d && IsGameMaster())
                Text(d->m_x + 350, d->m_y + 40, FormatSafe(u"QN: %d( %d )", {g_nShownQuest - 1, int{g_nShownQuest}}),
                     kGoalGreen);
            // One sprite serves both windows, with frame 1 for the first and frame 0 for the
            // second.
            if (SpecialKind() && d) {
                jSprite* paper = Named(u"quest_new_paper2.spr");
                if (first)
                    DrawFrame(paper, 1, d->m_x + 21, d->m_y + 69);
                else
                    DrawFrame(paper, 0, d->m_x + 53, d->m_y + 263);
            }
            return;
        }
        case 2:
            if (text) Wrapped(o.x + 10, o.y + 120, w + 5, 14, s.m_szText, kPink);
            return;
        case 3:
            if (text) Wrapped(o.x + 10, o.y + (!first && SpecialKind() ? 105 : 125), w + 5, 14, s.m_szText, kPink);
            // Runs even when the text is empty, since it also updates the finish button.
            DrawOfferGoals(s, o, first);
            return;
        case 4:
            if (!text) return;
            Wrapped(o.x + 10, o.y, w - 20, 14, s.m_szText, kPink);
            if (!first && window16000)
                DrawFrame(Named(u"quest_new_paper.spr"), 0, window16000->m_x + 9, window16000->m_y + 53);
            return;
        default:
            return;
    }
}

// Serves three statics in turn: 16008 is finished first, then the title 15342, and what remains is
// the quest text 15341 with its goals.
void DrawQuestJournalStatic(CGUIStatic& s) {
    using namespace quest_statics;

    StaticOrigin o;
    if (!StaticTextReady(s, o) || !s.m_pDialog) return;
    CGUIDialog& d = *s.m_pDialog;
    const float w = static_cast<float>(s.m_width);
    if (s.m_nID == 16008) {
        if (!s.m_szText[0]) return;
        Wrapped(o.x, o.y, w, 14, s.m_szText, kWhiteText);
        // The goals are left out while radio button 16006 is checked.
        if (!IsRadioChecked(&d, 16006)) DrawQuestGoals(s);
        return;
    }
    // Hides the title and the quest text, but not 16008, which has already returned.
    if (g_bQuestGoalHide) return;
    if (s.m_nID == 15342) {
        // Selected before measuring, because the widths below have to be those of the font that
        // draws the title.
        SelectFontSlot(1);
        std::u16string title = s.m_szText;
        // A title narrower than 299 pixels stays whole. A wider one is taken over character by
        // character until it reaches 279, which leaves about 20 pixels for the dots.
        if (g_pFontManager->GetTextWidth(title.c_str()) >= 299) {
            std::u16string cut;
            for (char16_t ch : title) {
                cut += ch;
                if (g_pFontManager->GetTextWidth(cut.c_str()) >= 279) break;
            }
            title = cut + u"...";
        }
        Wrapped(o.x, o.y, w, 14, title.c_str(), kYellowText);
        SelectFontSlot(0);
        return;
    }
    // 15341: on the letter tab a hint box while the mouse is over the tab's mark.
    if (IsRadioChecked(&d, 15340)) {
        // The mark's area is 80 by 30 pixels, measured from the dialog's corner so that it moves
        // with the window.
        const RECT mark{d.m_x + 373, d.m_y + 419, d.m_x + 453, d.m_y + 449};
        if (PtInRect(mark, g_nMouseX, g_nMouseY)) {
            const char16_t* hint = GetStringText(100072);
            SelectFontSlot(6);
            g_pFontManager->AddBoxText(hint ? hint : u"", 0x10000u, 1.0f, kWhiteText, false);
            g_pFontManager->DrawTextBox(g_nMouseX, g_nMouseY + 30, false, false, false);
        }
    }
    // Then the quest text and its goals.
    if (s.m_szText[0]) {
        g_pFontManager->DrawTextEx(o.x, o.y, w, 14, s.m_szText, kStyleOutlined, 1.0f, kWhiteText, true, false, true);
        // The goals belong to this text: they are skipped when it is empty, and also while radio
        // button 15339 is checked.
        if (!IsRadioChecked(&d, 15339)) DrawQuestGoals2(s);
    }
}

void DrawQuestTimerStatic(CGUIStatic& s) {
    using namespace quest_statics;

    const int left = g_MyInfoState.m_nPendingQuestTicks;
    // Without ticks left no clock is drawn at all, rather than one at zero.
    if (!s.m_pDialog || left <= 0) return;
    DrawTickClock(Named(u"quest_number.spr"), left, s.m_pDialog->m_x, s.m_pDialog->m_y + 26);
}

void DrawQuestRewardLineStatic(CGUIStatic& s) {
    using namespace quest_statics;

    // This method works out its position from the dialog itself instead of calling
    // StaticTextReady, so it has to check the font manager and the dialog on its own.
    if (!g_pFontManager || !s.m_pDialog) return;
    const int quest = g_nRewardQuestId;
    int money = 0, exp = 0, fame = 0, pvp = 0;
    AskQuestInt("getRewardMoney", quest, 0, money);
    AskQuestInt("getRewardExp", quest, 0, exp);
    // These two quests show 0 experience whatever the answer was.
    if (quest == 1421 || quest == 1425) exp = 0;
    AskQuestInt("getRewardFame", quest, 0, fame);
    AskQuestInt("getRewardPvpPoint", quest, 0, pvp);
    if (quest < 0) return;
    SelectFontSlot(0);
    const int x = s.m_pDialog->m_x + s.m_x, y = s.m_pDialog->m_y + s.m_y - 2;
    // The wrapping width is 40 pixels more than the static's own, for both halves of the line.
    const float w = static_cast<float>(s.m_width + 40);
    Wrapped(x - 16, y, w, 15, FormatSafe(Str(140000), {money, exp}).c_str(), kYellowText);
    Wrapped(x + 105, y, w, 15, FormatSafe(Str(140001), {pvp, fame}).c_str(), kYellowText);
}

// Draws the texts of the quest item window, each number with its own font slot and scale. The
// cases that use slot 2 select slot 0 again before they return.
void DrawQuestItemWindowStatic(CGUIStatic& s) {
    using namespace quest_statics;
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    const float w = static_cast<float>(s.m_width);
    switch (s.m_nID) {
    case 16025:
        SelectFontSlot(2);
        g_pFontManager->DrawText(o.x, o.y, s.m_szText, kStyleCentredOutlined, 0.85f, kWhiteText, 255, kOutline);
        SelectFontSlot(0);
        return;
    case 16026:
        SelectFontSlot(2);
        Wrapped(o.x, o.y, w, 20, s.m_szText, kWhiteText, 0.7f);
        SelectFontSlot(0);
        return;
    case 16027: {
        const int left = g_MyInfoState.m_nPendingQuestTicks;
        std::u16string line;
        uint32_t colour = kWhiteText;
        // Without a running timer the line is made from the quest's limitTime and stays white. A
        // quest that is not in the map, or has no limit, draws nothing.
        if (!g_nTimedQuestActive || left <= 0) {
            const int quest = g_MyInfoState.LoadQuestItemRewards();
            const auto q = g_MyInfoState.m_QuestData.find(quest);
            const int t = q == g_MyInfoState.m_QuestData.end() ? 0 : q->second.limitTime;
            if (t <= 0) return;
            line = FormatSafe(Str(1015059), {t / 60 >= 60 ? t / 3600 : 0, (t / 60) % 60, t % 60});
        } else {
            // 40 ticks make a second. 150000 ticks are 3750 seconds, so h is 1, m is 2 and 30
            // seconds remain; minutes and seconds are passed on digit by digit as 0, 2, 3, 0.
            const int sec = left / 40, m = (sec / 60) % 60, h = sec / 60 >= 60 ? sec / 3600 : 0;
            line = FormatSafe(Str(1015059), {h, m / 10, m % 10, (sec % 60) / 10, (sec % 60) % 10});
            colour = 0xFF00E600u;
        }
        Text(o.x, o.y, line, colour);
        return;
    }
    case 16043:
        SelectFontSlot(2);
        Wrapped(o.x, o.y, w, 15, s.m_szText, 0xFFFF2828u, 0.66f);
        SelectFontSlot(0);
        return;
    case 16062:
        SelectFontSlot(0);
        Wrapped(o.x + 173, o.y + 22, w, 15, s.m_szText, kWhiteText, 0.9f, kStyleCentred);
        // The button state is used as the frame number, and DrawFrame drops a state for which the
        // sprite has no frame.
        if (s.m_pSprite) DrawFrame(s.m_pSprite, s.m_nButtonState, o.x, o.y);
        return;
    default:  // 16028-16031
        SelectFontSlot(0);
        Wrapped(o.x, o.y, w, 15, s.m_szText, kWhiteText);
        SelectFontSlot(0);
        return;
    }
}

void DrawParcelFeeStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    SelectFontSlot(0);
    g_pFontManager->DrawText(o.x, o.y, s.m_szText, kStyleCentred, 1.0f, 0xFF32FF32u, 255, 0xFF000000u);
}

void DrawParcelPetFeeStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!StaticTextReady(s, o) || !s.m_pDialog) return;
    SelectFontSlot(0);
    const CGUISlot* pet = s.m_pDialog->GetSlot(15331);
    // No fee is shown until slot 15331 holds an item.
    if (!pet || pet->m_nShownId < 1) return;
    _ITEM_INFO it;
    // The slot is read only for the page and index the pet came from; the item record is fetched
    // from there at each draw, so the fee follows the current inventory.
    g_MyInfoState.GetItem(&it, static_cast<unsigned>(pet->m_nSourcePage), static_cast<unsigned>(pet->m_nSourceIndex));
    // The fee is one of two fixed texts, the lower one when the item's byFlag is set.
    const char16_t* fee = it.byFlag ? u"500,000" : u"5,000,000";
    g_pFontManager->DrawText(o.x, o.y, fee, kStyleCentred, 1.0f, 0xFFA5FEE0u, 255, 0xFF000000u);
}
