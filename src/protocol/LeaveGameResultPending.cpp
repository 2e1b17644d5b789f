// TODO(protocol): replaced by the field handler of message 201.
#include "protocol/LeaveGameResultPending.h"

#include <cstring>
#include <string>

#include "core/SceneIndex.h"
#include "gui/MessageBox.h"
#include "net/CFieldServer.h"
#include "protocol/CMessengerServer.h"
#include "tables/StringTbl.h"
#include "ui/events/LeavingSequences.h"

// Handles the server's answer to a leave request, closing both connections before it changes the
// scene phase. A null or short record leaves the value at 0 and so counts as a refusal: the box is
// shown and the player stays connected. g_bToCharSelect is cleared as it is used, so it decides
// one leave only.
void OnLeaveGameResult(const uint8_t* record, int length) {
    int32_t value = 0;
    if (record && length >= kLeaveGameResultBytes) std::memcpy(&value, record + 12, sizeof value);
    if (value != 1) {
        const char16_t* text = GetStringText(1150015);
        ShowMessageBox(std::u16string(text ? text : u""), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
        return;
    }
    g_FieldServer.Disconnect();
    g_MessengerServer.Disconnect();
    if (g_bToCharSelect) {
        g_bToCharSelect = 0;
        SetScenePhase(kPhaseReturn);
    } else {
        SetScenePhase(kPhaseQuit);
    }
}
