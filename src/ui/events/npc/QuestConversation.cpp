/*
 * Drives the quest part of an NPC talk, turning each click into a page change, a server request or
 * a closed dialog. The control id gives the quest (40000 plus its id) and the button's kept value
 * gives the role of the click. OnNpcQuestButton checks the player's level and quest count, then
 * picks RunSpeech, which keeps its page with the talking NPC, or RunOffer, which keeps it in
 * g_nQuestContentsPage. Both read their pages from the script and redraw the dialog by removing
 * the temporary buttons and adding new ones, whose codes come back with the next click.
 */
#include "ui/events/npc/QuestConversation.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "game/LuaDispatcher.h"
#include "game/MyInfoState.h"
#include "game/NpcSpeaker.h"
#include "game/NpcSpeech.h"
#include "game/QuestRewards.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "media/misc/CSystemMsg.h"
#include "media/text/jFontManager.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_NPC.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/NpcDialog.h"
#include "world/NpcRegistry.h"

// One page index serves the offers of all quests, so it may come from another quest; Clamp brings
// it into range.
int32_t g_nQuestContentsPage = 0;
int32_t g_nTalkNpcId = 0;

namespace questtalk {

constexpr int kQuestBase = 40000;
constexpr int kAcceptButton = 49012, kBackButton = 49399, kNpcNameStatic = 49185;
// The codes from here to kAnswerNo are stored in a button's kept value and are not used as control
// ids here.
constexpr int kOfferNext = 49001, kOfferPrevious = 49002, kRefuse = 49003;
constexpr int kSayNext = 49004, kSayPrevious = 49005, kSayClose = 49006, kSayNo = 49007;
constexpr int kAnswerYes = 49015, kAnswerNo = 49016;
constexpr int kTextLevel = 1022011, kTextTooMany = 1032017, kTextPrevious = 1012076, kTextNext = 1012028,
              kTextBack = 1112036;
constexpr int kMostInProgress = 14;
constexpr int kLookAhead = 4;
using Pages = std::vector<std::u16string>;

bool Has(const std::u16string& s, const char16_t* marker) { return s.find(marker) != std::u16string::npos; }
bool IsAnswer(const std::u16string& s) { return Has(s, u"ANSWER_"); }
// The marker is at the page's start: that many characters go.
std::u16string Drop(const std::u16string& s, size_t n) { return s.size() > n ? s.substr(n) : std::u16string(); }

std::u16string NameEverywhere(std::u16string s) {
    const char16_t* name = g_MyInfoState.m_szName;
    const size_t len = std::char_traits<char16_t>::length(name);
    // The search goes on behind the inserted name; otherwise a player name that contains the
    // marker would be replaced again without end. The marker is 10 characters long. The cut comes
    // last because a long name can lengthen the text.
    for (size_t at = s.find(u"PLAYERNAME"); at != std::u16string::npos; at = s.find(u"PLAYERNAME", at + len))
        s.replace(at, 10, name, len);
    return s.substr(0, kNpcSpeechUnits - 1);
}

const char16_t* Text(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

int NpcIdOfScript() {
    int id = 0;
    LuaDispatcher call(g_pLuaState, "getNPCid", 1);
    call.PopInt(id);
    return id;
}

// Forgets the clicked control: removing the temporary controls deletes it.
void Refill(CGUIControl*& control) {
    // Whatever is needed from the clicked button, such as its code, must be read before this call.
    control = nullptr;
    g_pControlMouseOver = nullptr;
    g_NpcDialog.RemoveTempControls();
    CGUIDialog::ClearFocus();
}

void Show(const std::u16string& text) { g_NpcDialog.SetSpeechText(text.c_str()); }

// Requests 123 (give up) and 124 (complete, reward item 0): the quest id as 16 bits.
void SendQuestRequest(uint16_t id, int quest) {
    // Request 123 uses the first 16 bytes and 124 the full 24. If InitRecord fails nothing is
    // sent.
    uint8_t r[24] = {};
    const size_t size = id == 123 ? 16 : 24;
    if (!InitRecord(id, r, size)) return;
    const uint16_t q = static_cast<uint16_t>(quest);
    std::memcpy(r + 12, &q, 2);
    if (id == 123) g_FieldServer.SendReq123(r);
    else g_FieldServer.SendReq124(r);
}
void SendGiveUp(int quest) { SendQuestRequest(123, quest); }
void SendComplete(int quest) { SendQuestRequest(124, quest); }

// The row of buttons under the speech: y moves down as buttons are added; a caption wider
// than the wrap width wraps into 15-pixel lines. Each button's rectangles follow its size, or
// the mouse would find it nowhere: a size set alone leaves them as the empty ones of its place.
struct Rows {
    int quest;
    int wrap;
    int y;

    // The first row is measured from the bottom of the speech, so the speech text must be set
    // before a Rows is made.
    Rows(int q, int wrapWidth) : quest(q), wrap(wrapWidth), y(g_NpcDialog.GetSpeechBottom() + 20) {}

    CGUIButton* Answer(const std::u16string& caption, int code, int id = 0) {
        CGUIButton* b = nullptr;
        g_NpcDialog.AddButton(id ? id : kQuestBase + quest, 140, y, nullptr, 0, false, &b);
        if (!b) return nullptr;
        // The code is what OnNpcQuestButton reads when this button is clicked. If the button could
        // not be added, null is returned and y does not move.
        b->m_nKeptValue = code;
        b->SetTextAutoSize(caption.c_str());
        const int w = g_pFontManager ? g_pFontManager->GetTextWidth(b->m_szText) : 0;
        if (wrap > 0 && w > wrap) {
            // With a wrap width of 300, a caption 650 wide gets 650 / 300 + 1 = 3 lines, so a
            // height of 45, and the next button starts 50 lower.
            b->SetSize(wrap, (w / wrap + 1) * 15);
            y += b->m_height + 5;
        } else {
            b->SetSize(w, 15);
            y += 20;
        }
        b->UpdateRects();
        return b;
    }
    // A page button: the width of its text, one line.
    CGUIButton* Page(int textId, int code, int x = 140, int id = 0) {
        // Unlike Answer this leaves y where it is, so a caller adds 20 itself when another row
        // follows, or uses the same y for a button beside it.
        CGUIButton* b = nullptr;
        g_NpcDialog.AddButton(id ? id : kQuestBase + quest, x, y, nullptr, 0, false, &b);
        if (!b) return nullptr;
        b->m_nKeptValue = code;
        b->SetTextAutoSize(Text(textId));
        b->SetSize(g_pFontManager ? g_pFontManager->GetTextWidth(b->m_szText) : 0, 15);
        b->UpdateRects();
        return b;
    }
};

int LastPage(const Pages& pages) { return static_cast<int>(pages.size()) - 1; }

// Kept pages can be stale for another quest's list: they stay inside this one.
int Clamp(int p, const Pages& pages) { return std::clamp(p, 0, std::max(LastPage(pages), 0)); }

// The last page ends the search even if it is an answer, so the result stays a valid index.
int SkipAnswers(int p, const Pages& pages) {
    while (p < LastPage(pages) && IsAnswer(pages[p])) ++p;
    return p;
}

// The last page has nothing behind it and so gives true.
bool AllAnswersAfter(int p, const Pages& pages) {
    for (int i = p + 1; i <= LastPage(pages); ++i)
        if (!IsAnswer(pages[i])) return false;
    return true;
}

// The first of the next four pages that holds the marker, or -1.
int FindAhead(int p, const Pages& pages, const char16_t* marker) {
    for (int i = p + 1; i <= std::min(p + kLookAhead, LastPage(pages)); ++i)
        if (Has(pages[i], marker)) return i;
    return -1;
}

int FindFirst(const Pages& pages, const char16_t* marker) {
    for (int i = 0; i <= LastPage(pages); ++i)
        if (Has(pages[i], marker)) return i;
    return -1;
}

// Success also guarantees a page pointer, which is why callers write through who.page without a
// test.
bool TalkingObject(int npcId, NpcSpeaker& who) { return FindNpcSpeaker(npcId, who) && who.page; }

// Pages p+2 .. p+4 that follow a first answer: yes and no buttons.
void FollowingAnswers(Rows& rows, int p, const Pages& pages, int yesCode, int noCode) {
    // Page p+1 already has its button from the caller, so this starts at p+2 and ends at the first
    // page that is no answer. Answer pages with other markers, such as ANSWER_IF_NO, get no
    // button.
    for (int i = p + 2; i <= std::min(p + kLookAhead, LastPage(pages)) && IsAnswer(pages[i]); ++i) {
        if (Has(pages[i], u"ANSWER_YES:")) rows.Answer(Drop(pages[i], 11), yesCode);
        else if (Has(pages[i], u"ANSWER_NO:")) rows.Answer(Drop(pages[i], 10), noCode);
    }
}

void ShowSpeechPage(int q, int p, const Pages& pages, NpcSpeaker& who) {
    if (pages.empty()) return;
    p = SkipAnswers(Clamp(p, pages), pages);
    Show(SubstitutePlayerName(pages[p]));
    *who.page = p;
    Rows rows(q, g_NpcDialog.m_width - 40);
    // The way back is offered only when the page before is speech. After an answer page there is
    // none, as stepping back would land on the answer.
    if (p > 0 && !IsAnswer(pages[p - 1])) {
        rows.Page(kTextPrevious, kSayPrevious);
        rows.y += 20;
    }
    // Only answers are left, so this is the end of the talk: yes and end close the dialog, while
    // no carries kAnswerNo, which OnNpcQuestButton hands to RunOffer. ANSWER_YES: and ANSWER_END:
    // are both 11 characters long, so one Drop serves both.
    if (p < LastPage(pages) && AllAnswersAfter(p, pages)) {
        for (int i = p + 1; i <= LastPage(pages); ++i) {
            if (Has(pages[i], u"ANSWER_YES:") || Has(pages[i], u"ANSWER_END:")) rows.Answer(Drop(pages[i], 11), kSayClose);
            else if (Has(pages[i], u"ANSWER_NO:")) rows.Answer(Drop(pages[i], 10), kAnswerNo);
        }
        return;
    }
    if (p == LastPage(pages)) return;
    const std::u16string& s = pages[p + 1];
    const bool yes = Has(s, u"ANSWER_YES:");
    if (yes || Has(s, u"ANSWER_END:")) {
        // In the middle of a talk yes leads on and end closes. If page 0 is followed by answers on
        // 1 and 2, yes steps to 1 and SkipAnswers moves on to the speech on 3.
        rows.Answer(Drop(s, 11), yes ? kSayNext : kSayClose);
        FollowingAnswers(rows, p, pages, kSayNext, kSayNo);
    } else {
        rows.Page(kTextNext, kSayNext);
    }
}

void RunSpeech(int q, int code, CGUIControl*& control) {
    NpcSpeaker who;
    if (!TalkingObject(NpcIdOfScript(), who)) return;
    int p = *who.page;
    const Pages pages = QuestScriptList("getNpcSay", q);
    switch (code) {
    case kSayNext: ++p; break;
    case kSayPrevious: --p; break;
    case kSayClose:
        Refill(control);
        g_NpcDialog.SetVisible(false);
        return;
    case kSayNo: {
        if (control) control->m_bMouseOver = false;
        // The reply to a no is looked up within the next four pages. The give-up request is sent
        // whether or not there is one; with a reply the dialog stays open to show it, without one
        // it is hidden and the talk goes back to page 0.
        const int ifNo = pages.empty() ? -1 : FindAhead(Clamp(p, pages), pages, u"ANSWER_IF_NO:");
        SendGiveUp(q);
        if (ifNo >= 0) {
            Refill(control);
            Show(Drop(pages[ifNo], 13));
            return;
        }
        g_NpcDialog.SetVisible(false);
        p = *who.page = 0;
        break;
    }
    // Any other code, such as that of a button that opens the quest, starts the talk at its first
    // page.
    default: p = *who.page = 0; break;
    }
    Refill(control);
    ShowSpeechPage(q, p, pages, who);
}

void AddBackButton(Rows& rows, int y) {
    // Page draws at rows.y, so y is moved for this one button and then restored for the rows that
    // follow.
    const int saved = rows.y;
    rows.y = y;
    rows.Page(kTextBack, 0, 340, kBackButton);
    rows.y = saved;
}

bool HasBackButton(int q) { return q >= 900 && q <= 999; }

void ShowOfferPage(int q, int p, const Pages& pages, CGUIControl*& control) {
    Refill(control);
    // The quest and NPC are kept beyond this page: ReturnToNpcTalk finds its NPC by g_nTalkNpcId.
    // They are set before the early return, so they change even when there is no page to show.
    g_nRewardQuestId = q;
    g_nTalkNpcId = NpcIdOfScript();
    FillQuestRewards(g_QuestReward, q, true);
    NpcSpeaker who;
    if (!TalkingObject(g_nTalkNpcId, who) || pages.empty()) return;
    p = SkipAnswers(Clamp(p, pages), pages);
    Show(NameEverywhere(pages[p]));
    g_nQuestContentsPage = p;
    Rows rows(q, g_NpcDialog.m_width - 170);
    if (p > 0 && !IsAnswer(pages[p - 1])) {
        rows.Page(kTextPrevious, kOfferPrevious);
        rows.y += 20;
    }
    // The offer ends here, so the accept and refuse buttons take their captions from the script's
    // getAnswer list, in that order; a missing entry gives an empty caption. Accept has its own
    // id, 49012, and carries the quest id as its kept value, while refuse comes back as a quest
    // button with kRefuse.
    if (p == LastPage(pages) || AllAnswersAfter(p, pages)) {
        const Pages answers = QuestScriptList("getAnswer", q);
        const std::u16string accept = answers.size() > 0 ? SubstitutePlayerName(answers[0]) : std::u16string();
        const std::u16string refuse = answers.size() > 1 ? SubstitutePlayerName(answers[1]) : std::u16string();
        rows.Answer(accept, q, kAcceptButton);
        const int refuseY = rows.y;
        rows.Answer(refuse, kRefuse);
        // With a one-line accept button at y 200, refuse stands at 220 and the back button at 180,
        // one row above accept.
        if (HasBackButton(q)) AddBackButton(rows, refuseY - 40);
        return;
    }
    const std::u16string& s = pages[p + 1];
    if (Has(s, u"ANSWER_YES:")) {
        rows.Answer(Drop(s, 11), kOfferNext);
        FollowingAnswers(rows, p, pages, kOfferNext, kRefuse);
    } else {
        const int y = rows.y;
        rows.Page(kTextNext, kOfferNext);
        if (HasBackButton(q)) AddBackButton(rows, y);
    }
}

void RunOffer(int q, int code, CGUIControl*& control) {
    const Pages pages = QuestScriptList("getContents", q);
    int p = g_nQuestContentsPage;
    switch (code) {
    case kOfferNext:
    case kBackButton: ++p; break;
    case kOfferPrevious: --p; break;
    case kRefuse: {
        if (control) control->m_bMouseOver = false;
        const int ifNo = pages.empty() ? -1 : FindAhead(Clamp(p, pages), pages, u"ANSWER_IF_NO:");
        SendGiveUp(q);
        if (ifNo >= 0) {
            g_nQuestContentsPage = ifNo;
            // The reply is shown without buttons.
            const std::u16string shown = SubstitutePlayerName(Drop(pages[ifNo], 13));
            Refill(control);
            Show(shown);
            return;
        }
        g_NpcDialog.SetVisible(false);
        p = g_nQuestContentsPage = 0;
        break;
    }
    case kAnswerYes: {
        // Completion is requested only if the offer has an ANSWER_QUEST_YES page. Without one the
        // dialog closes and nothing is sent.
        const int at = FindFirst(pages, u"ANSWER_QUEST_YES:");
        Refill(control);
        if (at < 0) {
            g_NpcDialog.SetVisible(false);
            return;
        }
        Show(Drop(pages[at], 17));
        SendComplete(q);
        return;
    }
    case kAnswerNo: {
        const int at = FindFirst(pages, u"ANSWER_QUEST_NO:");
        // Here giving up is the fallback: it is sent only when there is no ANSWER_QUEST_NO page,
        // and the speech is then emptied. With such a page its text is shown and no request goes
        // out.
        if (at < 0) SendGiveUp(q);
        Refill(control);
        Show(at < 0 ? std::u16string() : Drop(pages[at], 16));
        return;
    }
    default: p = 0; break;
    }
    ShowOfferPage(q, p, pages, control);
}

// The quests in progress, in quest order; a quest in progress counts those up to itself.
int InProgress(int q) {
    // If q is the third quest in progress the result is 3, even with more behind it. For a quest
    // not in progress the full number counts, so with 14 running a new one is refused.
    int n = 0;
    for (const auto& [id, quest] : g_MyInfoState.m_QuestData) {
        if (quest.state != 1) continue;
        ++n;
        if (id == q) break;
    }
    return n;
}

}  // namespace questtalk

void OnNpcQuestButton(int controlId, CGUIControl*& control) {
    using namespace questtalk;
    // The click's role is the button's: without the button there is nothing to answer.
    auto* button = dynamic_cast<CGUIButton*>(control);
    if (!g_pLuaState || !button) return;
    const int q = controlId - kQuestBase;
    const int code = button->m_nKeptValue;
    if (g_MyInfoState.m_byLevel < QuestScriptInt("getNeedLevel", q)) {
        Refill(control);
        g_NpcDialog.SetSpeechText(Text(kTextLevel));
        return;
    }
    if (InProgress(q) >= kMostInProgress) {
        g_SystemMsg.AddMsg(Text(kTextTooMany), 255, 0, 0, 1000);
        return;
    }
    const auto it = g_MyInfoState.m_QuestData.find(q);
    if (it == g_MyInfoState.m_QuestData.end()) return;
    // Started quests go to the speech, but yes, no and refuse go to RunOffer in any state, because
    // their replies stand in the pages of getContents, which RunOffer reads.
    if (it->second.state != 0 && code != kAnswerYes && code != kAnswerNo && code != kRefuse)
        RunSpeech(q, code, control);
    else
        RunOffer(q, code, control);
}

void ReturnToNpcTalk(CGUIControl*& control) {
    using namespace questtalk;
    Refill(control);
    g_NpcDialog.SetSpeechText(u"");
    g_NpcDialog.UpdateRects();
    // The NPC is looked up again by its id, as it may have left the registry since the offer was
    // shown. The dialog then stays with an empty speech; otherwise the name is set and the NPC's
    // say script runs to fill the talk again.
    const auto it = g_mapNpcByKind.find(g_nTalkNpcId);
    auto* npc = it != g_mapNpcByKind.end() ? dynamic_cast<jObject_NPC*>(it->second) : nullptr;
    if (!npc) return;
    if (CGUIStatic* name = g_NpcDialog.GetStatic(kNpcNameStatic)) {
        const char16_t* shown = g_pNPCNameTbl ? g_pNPCNameTbl->GetName(npc->m_nKind) : nullptr;
        name->SetText(shown ? shown : u"");
    }
    if (g_pLuaState) RunNpcSayScript(g_pLuaState, npc);
}
