// Two small appliers of field messages: the stage's mode value (483) and the result box (597).
#include <cstring>

#include "gui/MessageBox.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"

namespace {

int32_t RecordIntResultMessages(const uint8_t* record, int size) {
    int32_t v = 0;
    if (record && size >= 16) std::memcpy(&v, record + 12, 4);
    return v;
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
