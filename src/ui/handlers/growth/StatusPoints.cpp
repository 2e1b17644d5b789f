/*
 * Turns the status window's buttons into requests to the field server. Each handler first looks at
 * the free points the client holds, then derives the statistic from the button's id or picks a
 * question by job. The free points are read here and not reduced.
 */
#include "ui/handlers/growth/StatusPoints.h"

#include <cstdint>

#include "game/MyInfoState.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "ui/events/AnswerKit.h"

namespace {

constexpr int kAutoQuestionKind = 10115;

// The statistic index of a button: the low byte of the id less the button family's offset.
uint8_t StatisticOf(int controlId, int offset) { return static_cast<uint8_t>((controlId - offset) & 0xFF); }

void SendRaise(uint8_t statistic) {
    if (g_MyInfoState.m_wStatPoint == 0) return;
    PKT_95 r;
    r.Init();
    r.Set<uint8_t>(12, statistic);
    g_FieldServer.SendReq95(r.Data());
}

int AutoQuestionText(int job) {
    switch (job) {
    case 0: case 1: case 4: case 6: case 9: case 11: return 1022085;
    case 2: case 5: case 7: case 10: return 1022081;
    case 3: case 8: return 1022061;
    default: return 0;
    }
}

}  // namespace

// Button 10001 less 16 is 9985, or 0x2701, whose low byte is statistic 1.
void OnStatusPointPlus(int controlId) { SendRaise(StatisticOf(controlId, 16)); }

// 10116 less 126 is 9990, whose low byte is 6.
void OnStatusPointPlus6(int controlId) { SendRaise(StatisticOf(controlId, 126)); }

void OnStatusAutoAsk() {
    // With fewer than four free points no question appears.
    if (g_MyInfoState.m_wStatPoint < 4) return;
    // A job without a text of its own asks with an empty box.
    const int text = AutoQuestionText(g_MyInfoState.m_cJob1);
    if (text == 0) return AskBoxWithText(u"", kAutoQuestionKind);
    AskBox(text, kAutoQuestionKind);
}

void AddTenStatusPoints(int controlId) {
    const uint16_t free = g_MyInfoState.m_wStatPoint;
    if (free == 0) return;
    // Button 10053 less 67 gives statistic 2. The second byte is 0 with ten or more points free
    // and 1 with fewer, so 7 free points send 1.
    SendFieldRequest(1848, {{12, 1, StatisticOf(controlId, 67)}, {13, 1, free >= 10 ? 0 : 1}});
}

void OnStatusPointEvent(int, int controlId, CGUIControl*&) {
    switch (controlId) {
    case 10001: case 10002: case 10003: case 10004: OnStatusPointPlus(controlId); break;
    case 10116: OnStatusPointPlus6(controlId); break;
    case 10106: OnStatusAutoAsk(); break;
    case 10052: case 10053: case 10054: case 10055: AddTenStatusPoints(controlId); break;
    default: break;
    }
}
