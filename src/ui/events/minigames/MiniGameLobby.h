#pragma once
// The board mini-games' lobby (29201), its room name window (29206), the five-in-a-row board's
// exit (29223) and the questions of invitation, start and leaving: everything goes to the field
// server as one 256-byte record whose command says what happens.
#include <cstdint>

class CGUIControl;

// The commands of the mini-game record.
enum MiniGameCommand : int32_t {
    kMiniGameInvite = 1,
    kMiniGameAccept = 2,
    kMiniGameRefuse = 3,
    kMiniGameNextRound = 5,
    kMiniGameGiveUp = 6,
    kMiniGameLeave = 444,
};

// OK of the lobby: the chosen game's question, or the refusal while the player is busy or
// seated; the lobby goes away once a game was chosen.
void AskMiniGameRoom();
// The third game's room name window: its title and the window shown.
void OpenRoomNameDialog(int answerId);
// The invitation to the selected player, unless the local player is busy.
void SendMiniGameInvite();
// 29221 accepts with the current map, 29222 refuses and forgets the inviter.
void AnswerMiniGameInvite(int answerId);
// Leaves the room the local player sat in.
void LeaveMiniGameRoom();
// Leaves the board after a round: the board, the game and the other player's seat go.
void LeaveOmokGame();
// During a round: the announced give-up, the board stays; otherwise the board is left.
void GiveUpOrLeaveOmok();
// The board cleared for the next round, which the other player is told about.
void StartNextOmokRound();

void OnMiniGameEvent(int event, int controlId, CGUIControl*& control);
