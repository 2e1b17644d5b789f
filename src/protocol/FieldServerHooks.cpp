// What the field connection reads of the game: the dispatcher, the messenger, the stage and
// the local player's ride request.
#include "game/MyInfoState.h"
#include "net/CFieldServer.h"
#include "protocol/CMessengerServer.h"
#include "protocol/FieldHandlers.h"
#include "protocol/FieldMessageTable.h"
#include "stage/MyStage.h"

namespace {
void CloseMessenger() { g_MessengerServer.Close(); }
bool MessengerConnected() { return g_MessengerServer.IsConnected() != 0; }
bool StageHeld() { return g_MyStage.m_bStageHold != 0; }
void StartNpcText(int key, int step, int kind) { g_MyStage.StartNpcText(key, step, kind); }
// The ride answer (message 315) clears the same flag, so the next request may go out.
bool RidePending() { return g_MyInfoState.GetPetRequestPending() != 0; }
void SetRidePending(int wait) {
    g_MyInfoState.SetPetRequestPending(1);
    g_MyInfoState.SetPetRequestWait(wait);
}
}  // namespace

void RegisterFieldServerHooks() {
    g_FieldServerHooks.dispatch = HandleFieldPacket;
    g_FieldServerHooks.closeMessenger = CloseMessenger;
    g_FieldServerHooks.messengerConnected = MessengerConnected;
    g_FieldServerHooks.sendStatusReport = SendStatusReport;
    g_FieldServerHooks.stageHeld = StageHeld;
    g_FieldServerHooks.startNpcText = StartNpcText;
    g_FieldServerHooks.ridePending = RidePending;
    g_FieldServerHooks.setRidePending = SetRidePending;
}
