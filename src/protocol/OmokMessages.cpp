/*
 * Runs the client's side of a five-in-a-row game from relayed sub-commands. OnOmokRelay passes the
 * record to omokmsg::Relay, which checks the sender, the addressee and the opponent before it
 * picks a handler. The handlers share g_OmokGame, the board and sign fields of g_pMyPlayer, and
 * g_nSelectedPlayerId, which holds the opponent's index or -1 for none. A challenge sets that
 * index, acceptance opens the window, sub-command 5 starts the match, 10 and 11 carry the turns,
 * and 444 and 445 tear everything down. Handlers use g_pMyPlayer untested and rely on Relay's null
 * check.
 */
#include "protocol/OmokMessages.h"

#include <cstring>
#include <string>

#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/WordFilter.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIScrollBar.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/COmokGame.h"
#include "protocol/COmokMatch.h"
#include "protocol/MessengerReplyKit.h"
#include "protocol/PlayerStateNotices.h"
#include "protocol/FieldWideText.h"
#include "stage/MyStageTimers.h"
#include "tables/StringTbl.h"
#include "ui/GuiUtilities.h"
#include "world/jProject.h"

// Named, not anonymous: the folder compiles in batches, and these helpers' short names are
// taken by other files of it.
namespace omokmsg {

constexpr int kWindow = 29223, kChatList = 29229, kChatEdit = 29230, kChallengeYes = 29221;
constexpr uint32_t kGreen = 0xFF00C800, kDefaultColour = 0xFFFFFFFF;
constexpr int kChatWidth = 180, kChatBytes = 200, kFreeGames = 20;
// The challenge prompt answers itself with no after this many steps.
constexpr int kChallengeAnswerSteps = 2400;

// A null from GetStringText becomes an empty text, because building a std::u16string from a null
// pointer is undefined.
std::u16string Text(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}
void Notice(int id) { ShowMessageBox(Text(id), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1); }

CGUIDialog* Window() { return FindGameDialog(kWindow); }
CGUIListBox* ChatList() {
    CGUIDialog* d = Window();
    return d ? static_cast<CGUIListBox*>(d->GetControl(kChatList, 9)) : nullptr;
}
// Without the window or its list the line is silently dropped. The scroll follows the insertion so
// that the new line is in view.
void AddChat(const std::u16string& text, uint32_t colour) {
    if (CGUIListBox* list = ChatList()) {
        list->AddItem(text.c_str(), colour, 0);
        list->GetScrollBar()->ScrollToEnd();
    }
}

// The sender among the map's players: only a slot in use answers for an index.
jObject_Player* FindSender(int32_t index) { return index < 0 ? nullptr : statenotice::FirstRemotePlayer(index); }

// Challenge tests just these values: with -1 in the board fields or the sign closed, it turns the
// next challenger away without a prompt.
void ClearMyStall() {
    g_pMyPlayer->m_cBoardGameA = g_pMyPlayer->m_cBoardGameB = -1;
    g_pMyPlayer->m_bSignOpen = 0;
    g_pMyPlayer->m_szSignText[0] = 0;
}
// A stall owner keeps the stall open for the next challenger; anyone else closes it.
void ReopenOrClearMyStall() {
    if (g_pMyPlayer->m_bSignOpen) {
        // Challenge refuses -1 alone, so 1 in both fields lets the next challenger through.
        g_pMyPlayer->m_cBoardGameA = g_pMyPlayer->m_cBoardGameB = 1;
    } else {
        ClearMyStall();
    }
}

void ResetGame() {
    g_OmokGame.Close();
    g_OmokGame.m_bChatFlag = 0;
    g_OmokGame.m_nLastStoneX = g_OmokGame.m_nLastStoneY = -1;
}

void CloseWindow() {
    CGUIDialog* d = Window();
    if (!d) return;
    d->OnFocusOut();
    d->SetVisible(false);
    d->RemoveTempControls();
    if (CGUIListBox* list = ChatList()) list->RemoveAllItems();
}

void OpenWindow() {
    CloseTopDialog();
    if (CGUIDialog* d = Window()) {
        d->SetVisible(true);
        d->m_bFocus = true;
        if (CGUIControl* edit = d->FindControl(kChatEdit)) d->RequestFocus(edit);
        // The old lines must go before the greeting is added below; in the other order the list
        // would open empty.
        if (CGUIListBox* list = ChatList()) list->RemoveAllItems();
    }
    AddChat(Text(1030064), kGreen);
    g_OmokGame.Open(1);
}

bool WindowOpen() {
    const CGUIDialog* d = Window();
    return d && d->IsVisible();
}

// Who a result is told about: the pending challenger, else the sender.
int32_t ResultReceiver(int32_t sender) { return g_nSelectedPlayerId >= 0 ? g_nSelectedPlayerId : sender; }

void CancelGame() {
    if (WindowOpen()) Window()->SetVisible(false);
    ClearMyStall();
    g_pMyPlayer->SetSpeed(0.0f);
    g_pMyPlayer->SetAction(0);
    ResetGame();
    SendOmokRelay(-1, COmokGame::kCodeLeft);
}

void Challenge(const jObject_Player& sender) {
    const jObject_MyPlayer& me = *g_pMyPlayer;
    // A challenge is dropped without an answer when no stall is open or a game window is already
    // up. The next test finds the prompt by its yes button, so a second challenger can't replace
    // the first one's index while the question is still open.
    if (me.m_cBoardGameA == -1 || me.m_cBoardGameB == -1 || !me.m_bSignOpen || WindowOpen()) return;
    if (g_MessageBoxDialog.IsVisible() && g_MessageBoxDialog.FindControl(kChallengeYes)) return;
    g_nSelectedPlayerId = sender.m_nServerId;
    ShowMessageBox(FormatFilled(Text(1030004), {std::u16string(sender.m_szName.c_str())}), 29220, 1, 0, 0, 0, 0,
                   0.0f, 0.0f, -1);
    g_nMsgBoxAutoCountdown = kChallengeAnswerSteps;
}

void Accepted(const PKT_OMOK_MOVE& r, int32_t sender) {
    // Offsets 24 and 28 carry the map the other player is on. If it differs from ours, sub-command
    // 7 goes back and shows the same notice on the other side; if it matches, sub-command 4 opens
    // the window there. The opponent is forgotten only on a mismatch, since later sub-commands
    // need the index.
    if (r.Get<int32_t>(24) != g_nTheme || r.Get<int32_t>(28) != g_nStage) {
        Notice(1010093);
        g_nSelectedPlayerId = -1;
        SendOmokRelay(sender, 7);
        return;
    }
    OpenWindow();
    g_pMyPlayer->m_cBoardGameA = g_pMyPlayer->m_cBoardGameB = 1;
    g_pMyPlayer->SetAction(19);
    g_pMyPlayer->SetSpeed(0.0f);
    SendOmokRelay(sender, 4);
}

void FirstMovePhase() {
    if (COmokMatch* m = g_OmokGame.GetMatch()) {
        m->Start();
        m->SetWhiteRules(true, true);
        m->SetBlackRules(false, true);
    }
    g_OmokGame.Restart();
    g_OmokGame.SetState(1);
}

void ChatLine(const PKT_OMOK_MOVE& r, const jObject_Player& sender) {
    // The extra zeroed byte ends the text even when the sender fills all 200 bytes of the field,
    // which needs no terminator of its own.
    char narrow[kChatBytes + 1] = {};
    std::memcpy(narrow, r.Data() + 56, kChatBytes);
    if (ContainsChatFilterWord(narrow) || !WindowOpen()) return;
    const std::u16string text = FieldWideText(r.Data(), 56, kChatBytes);
    // Below 1 the line is shown as "name : text"; from 1 up the text stands alone, and exactly 1
    // also raises the chat flag.
    const int32_t style = r.Get<int32_t>(32);
    const std::u16string line =
        style < 1 ? FormatFilled(u"%s : %s", {std::u16string(sender.m_szName.c_str()), text}) : text;
    msgr::WrappedIntoBox(ChatList(), line, kChatWidth, kDefaultColour);
    if (style == 1) g_OmokGame.m_bChatFlag = 1;
}

void TurnTimer() {
    g_OmokGame.m_nTurnTimer = COmokGame::kTurnFrames;
    PlayEffectSound(501, u"sound/ETC/omok_turn.wav");
}

void Move(const PKT_OMOK_MOVE& r, const jObject_Player& sender) {
    const int32_t x = r.Get<int32_t>(24), y = r.Get<int32_t>(28);
    COmokMatch* m = g_OmokGame.GetMatch();
    if (m) m->Place(x, y);
    g_OmokGame.m_nLastStoneX = x, g_OmokGame.m_nLastStoneY = y;
    // Without a match the winner counts as 0, so the move ends in the last branch and just plays a
    // stone sound.
    const int winner = m ? m->GetWinner() : 0;
    const bool sign = g_pMyPlayer->m_bSignOpen != 0;
    const int32_t index = sender.m_nServerId;
    // The stone just placed is the opponent's, so this is our defeat: colour 2 beats a player
    // without an open sign, colour 1 beats the stall owner. With winner 2 and our sign open, for
    // example, no branch runs and just the turn timer restarts.
    if ((winner == 2 && !sign) || (winner == 1 && sign)) {
        g_OmokGame.SetState(3);
        AddChat(FormatFilled(Text(1030008), {std::u16string(sender.m_szName.c_str())}), kGreen);
        PlayEffectSound(45, u"sound/PET_Effect/LM0103.wav");
        // For winner 2 a result goes out in any case, to the sender if no opponent is set; for
        // winner 1 an opponent must be set.
        if (winner == 2 || g_nSelectedPlayerId >= 0) SendOmokResult(ResultReceiver(index), 0);
    } else if (winner == 0 && m && m->IsFull()) {
        g_OmokGame.SetState(3);
        AddChat(Text(1030016), kDefaultColour);
        // With 19 games played the extra line still appears; with 20 it doesn't.
        if (g_OmokGame.m_nMatchCount < kFreeGames) AddChat(Text(1030017), kDefaultColour);
        PlayEffectSound(500, u"sound/ETC/omok_draw.wav");
        SendOmokResult(ResultReceiver(index), 2);
    } else if (winner == 0) {
        if (sender.m_byBoardFlag == 1) {
            PlayEffectSound(43, u"sound/PET_Effect/LM0101.wav");
        } else {
            PlayEffectSound(46, u"sound/PET_Effect/LM0201.wav");
        }
    }
    TurnTimer();
}

// The timer restarts only when there is a match to advance, but the turn sound plays either way.
void TurnPassed() {
    if (COmokMatch* m = g_OmokGame.GetMatch()) {
        m->NextTurn();
        g_OmokGame.m_nTurnTimer = COmokGame::kTurnFrames;
    }
    PlayEffectSound(501, u"sound/ETC/omok_turn.wav");
}

void FreeGameNotice() {
    if (g_OmokGame.m_nMatchCount < kFreeGames) g_SystemMsg.AddMsg(Text(1065071), 0, 250, 0, 1600);
}

void OpponentLeft(int32_t sender) {
    ReopenOrClearMyStall();
    CloseWindow();
    // The state has to be read before ResetGame closes the game. Outside state 2, or with the
    // phase timer still running, the window closes with no result sent and no notice.
    if (g_OmokGame.m_nState == 2 && g_OmokGame.m_nPhaseTimer == 0) {
        SendOmokResult(ResultReceiver(sender), 2);
        FreeGameNotice();
        Notice(1030048);
    }
    ResetGame();
    g_nSelectedPlayerId = -1;
}

void EndedByServer(int32_t sender) {
    // The result goes out first because ResultReceiver reads g_nSelectedPlayerId, which is set to
    // -1 further down. The sign cleanup in between needs the same index.
    SendOmokResult(ResultReceiver(sender), 3);
    ReopenOrClearMyStall();
    CloseWindow();
    ResetGame();
    if (jObject_Player* p = FindSender(g_nSelectedPlayerId)) {
        p->m_abBoardSign[0] = p->m_abBoardSign[1] = 255;
        p->m_byBoardFlag = 0;
        p->m_szBoardTitle = u"";
    }
    g_nSelectedPlayerId = -1;
    FreeGameNotice();
    Notice(1030019);
}

// Declared here because a function can be defined from outside its namespace by a qualified name
// only if the namespace already declares it.
void Relay(const PKT_OMOK_MOVE& r);

}  // namespace omokmsg

void SendOmokResult(int32_t opponent, int16_t result) {
    PKT_OMOK_RESULT r;
    r.Init();
    r.Set<int32_t>(12, opponent);
    r.Set<int16_t>(16, result);
    g_FieldServer.Send(r.Data(), PKT_OMOK_RESULT::kSize);
}

void OnOmokRelay(const PKT_OMOK_MOVE& r) { omokmsg::Relay(r); }

void omokmsg::Relay(const PKT_OMOK_MOVE& r) {
    if (!g_pMyPlayer) return;
    int32_t s = r.Get<int32_t>(20);
    // Handled ahead of the sender and addressee checks and before the modulo, so 333 works without
    // a known sender, while 1333 passes the checks below and then matches no case.
    if (s == 333) {
        // Only a game in progress is cancelled: no stranger closes a stall that plays nothing.
        if (g_OmokGame.m_nState == -1 && !g_OmokGame.IsActive()) return;
        CancelGame();
        return;
    }
    // Sub-commands count modulo 1000 (1002 acts as 2, 1000 as nothing).
    if (s < 1) return;
    const int32_t index = r.Get<int32_t>(12);
    jObject_Player* sender = FindSender(index);
    // The sender must be a player found on this map and the record must be addressed to us;
    // otherwise it is dropped without a log line.
    if (!sender || r.Get<int32_t>(16) != g_nMyPlayerIndex) return;
    s %= 1000;
    // Past the challenge, only the other player of this game speaks for it.
    const bool fromOpponent = g_nSelectedPlayerId >= 0 && index == g_nSelectedPlayerId;
    // Worked example: 1010 becomes 10, a move, and is refused unless it comes from
    // g_nSelectedPlayerId. Sub-command 1 stays unguarded because it is what sets the opponent. 8
    // and 9 are guarded too, though the switch has no case for them.
    const bool guarded = (s >= 2 && s <= 11) || s == 444 || s == 445;
    if (guarded && !fromOpponent) {
        g_Log.Write("five-in-a-row: sub-command %d from %d, not the opponent %d, ignored", s, index,
                    g_nSelectedPlayerId);
        return;
    }
    switch (s) {
        case 1: Challenge(*sender); break;
        case 2: Accepted(r, index); break;
        case 3:
            Notice(1010096);
            g_nSelectedPlayerId = -1;
            break;
        case 4: OpenWindow(); break;
        case 5: FirstMovePhase(); break;
        case 6: ChatLine(r, *sender); break;
        case 7:
            Notice(1010093);
            g_nSelectedPlayerId = -1;
            break;
        case 10: Move(r, *sender); break;
        case 11: TurnPassed(); break;
        case 444: OpponentLeft(index); break;
        case 445: EndedByServer(index); break;
        default: break;
    }
}

void OnOmokGamesPlayed(const PKT_SC_397& r) {
    const int16_t count = r.Get<int16_t>(12);
    // A negative count is ignored and the previous one stays; the free-game lines compare this
    // value with kFreeGames.
    if (count >= 0) g_OmokGame.m_nMatchCount = count;
}
