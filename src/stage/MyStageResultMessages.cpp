// Small appliers of field messages: the stage's mode value (483), the red result line (550), the
// result box (597), the chat notice (598) and message 606, which leaves the stage as it is.
#include <cstring>

#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"

namespace {

int32_t RecordIntResultMessages(const uint8_t* record, int size) {
    int32_t v = 0;
    if (record && size >= 16) std::memcpy(&v, record + 12, 4);
    return v;
}

int ResultNoticeText(int32_t code) {
    switch (code) {
    case 1: return 1150062;
    case 2: return 1030044;
    case 3: return 1065062;
    default: return 1065016;
    }
}

int ResultBoxText(int32_t code) {
    switch (code) {
    case 0: return 1073056;
    case -1: return 210002;
    case -2: return 210010;
    case -3: return 1074211;
    case -4: return 1073057;
    case -5: return 1073051;
    case -6: return 1073019;
    case -7: return 1120012;
    default: return 1073052;
    }
}

}  // namespace

void MyStage::SetStageModeValue(const uint8_t* record, int size) { m_nStageModeValue = RecordIntResultMessages(record, size); }

void MyStage::ShowResultBox(const uint8_t* record, int size) {
    ShowMessageBox(GetStringText(ResultBoxText(RecordIntResultMessages(record, size))), 31102, 1, 0, 0, 0, 0, 8.0f,
                   53.0f, -1);
}

void MyStage::ShowResultNotice(const uint8_t* record, int size) {
    g_SystemMsg.AddMsg(GetStringText(ResultNoticeText(RecordIntResultMessages(record, size))), 250, 50, 50, 1000);
}

// The per-frame update adds the notice to the chat list once the kind and the value are in.
void MyStage::SetEventPair(const uint8_t* record, int size) {
    if (!record || size < 20) return;
    m_cChatNoticeKind = static_cast<int8_t>(record[12]);
    std::memcpy(&m_nChatNoticeValue, record + 16, 4);
    m_bPendingChatNotice = 1;
}

// The server sends 606 with nothing for the stage to change.
void MyStage::SetEventFlag(const uint8_t*, int) {}
