// The stage's clocks: the hour mark, the acknowledgement bar, the speed report, the keep-alives
// of the messenger and the channel server, the game tips and the channel list's stale flag.
// All periods count update steps (40 a second) unless they say milliseconds.
#include <cstring>

#include "core/CLog.h"
#include "core/SceneState.h"
#include "game/MyInfoState.h"
#include "media/device/jSprite.h"
#include "net/CFieldServer.h"
#include "objects/jObject.h"
#include "net/PacketRecords.h"
#include "platform/Clock.h"
#include "protocol/CChannelServer.h"
#include "protocol/CMessengerServer.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "stage/MyStageTimers.h"
#include "tables/TblClasses.h"
#include "ui/CChatWindow.h"

uint8_t g_bHourElapsed = 0;
uint8_t g_bChannelListStale = 0;
uint8_t g_bChannelListOpened = 0;
std::atomic<uint16_t> g_wReloginSteps{0};

namespace {

// The board's base-marker animation, when the board holds one.
void LoopBoardAnimation(CEventBoard& board, bool loop) {
    // A board without a base object is left alone, so callers need not check.
    if (board.m_pBaseObject) board.m_pBaseObject->SetLoop(loop);
}

}  // namespace

void MyStage::UpdateHourCounter() {
    NoteStep("UpdateHourCounter");
    // Counts first, then compares, so the mark falls on call number kHourMarkSteps. Restarting
    // from 0 keeps every hour equally long.
    if (++m_nHourFrames < kHourMarkSteps) return;
    ++m_wPlayHours;
    g_bHourElapsed = 1;
    m_nHourFrames = 0;
}

// The attached animation of the first event board loops while the bar fills.
void MyStage::StartTimedBar() {
    // Starting again while the bar runs simply begins it anew from step 0.
    m_bTimedBarActive = 1;
    m_nTimedBarStep = 0;
    m_dwTimedBarStart = plat::clock::Ms();
    // A start that falls on the clock's 0 would read as idle.
    if (m_dwTimedBarStart == 0) m_dwTimedBarStart = 1;
    LoopBoardAnimation(m_EventBoardA, false);
}

void MyStage::UpdateServerAckBar() {
    NoteStep("UpdateServerAckBar");
    // A start time of 0 means no bar is running.
    if (m_dwTimedBarStart == 0) return;
    // Unsigned subtraction stays right when the millisecond clock wraps: a start at 0xFFFFFFF0
    // read at 0x10 gives 32 ms.
    const uint32_t elapsed = plat::clock::Ms() - m_dwTimedBarStart;
    // At most one step is added per call, so after a long frame the bar catches up over the next
    // calls. From step 30 it moves on once half of kTimedBarMs has passed.
    if (m_nTimedBarStep < 60 && elapsed > static_cast<uint32_t>(m_nTimedBarStep) * kTimedBarMs / 60) ++m_nTimedBarStep;
    if (elapsed < kTimedBarMs) return;
    // The time decides the end, so a bar still lagging behind jumps to full here.
    m_nTimedBarStep = 60;
    m_dwTimedBarStart = 0;
    m_bTimedBarActive = 0;
    LoopBoardAnimation(m_EventBoardA, true);
}

// The loop does not stop at a match, so the last marked skill wins. With no match or no list the
// previous value stays.
void MyStage::RefreshReportValue() {
    int capacity = 0;
    const _SKILL_INFO* list = g_MyInfoState.SkillList(0, &capacity);
    for (int i = 0; list && i < capacity; ++i)
        if (list[i].bValue3) m_nReportValue = list[i].cLevel;
}

// Above 0 the countdown waits, at 0 it sends, below 0 it is idle. Set to 2, it spends two calls
// counting down, sends on the third and then rests at -1 until set again.
void MyStage::SendSpeedReport() {
    NoteStep("SendSpeedReport");
    if (m_nReportCountdown > 0) {
        --m_nReportCountdown;
        return;
    }
    if (m_nReportCountdown < 0) {
        m_nReportCountdown = -1;
        return;
    }
    RefreshReportValue();
    PKT_MSG_537 report;
    report.Init();
    report.Set<int32_t>(12, 0);
    report.Set<int32_t>(16, 0);
    report.Set<int32_t>(20, m_nReportValue);
    report.Set<float>(24, m_fReportValue);
    g_FieldServer.Send(report.Data(), PKT_MSG_537::kSize);
    m_nReportCountdown = -1;
}

void MyStage::UpdateMessengerKeepAlive() {
    NoteStep("UpdateMessengerKeepAlive");
    // The test lets the limit itself pass, so the record goes out on call kMessengerKeepAliveSteps
    // + 1.
    if (++m_nMessengerKeepAlive <= kMessengerKeepAliveSteps) return;
    const uint16_t record = kMessengerKeepAliveRecord;
    g_MessengerServer.SendRecord(&record, sizeof record);
    m_nMessengerKeepAlive = 0;
}

void MyStage::SendChannelKeepAlive() {
    NoteStep("SendChannelKeepAlive");
    // Without a connection the ping time stays as it is, so an overdue request goes out on the
    // first call after connecting.
    if (!g_ChannelServer.IsConnected()) return;
    const uint32_t now = plat::clock::Ms();
    if (now - g_MyCharSelect.GetLastPingTime() < kChannelKeepAliveMs) return;
    SendChannelServerKeepAlive();
    // Set whatever the request returned, so a failed one is tried again only after a full period.
    g_MyCharSelect.SetLastPingTime(now);
}

int SendChannelServerKeepAlive() { return g_ChannelServer.RequestServerList(); }

void MyStage::UpdateGameTips() {
    NoteStep("UpdateGameTips");
    if (--m_nGameTipCountdown > 0) return;
    // Rearmed before the table check, so a missing table also waits a full period before the next
    // look.
    m_nGameTipCountdown = kGameTipSteps;
    if (!g_pGameTipTbl) return;
    CChatWindow::AddLineSafe(g_pChatWindow, kGameTipChatKind, g_pGameTipTbl->String());
}

void MyStage::UpdateChannelListStale() {
    NoteStep("UpdateChannelListStale");
    const uint32_t now = plat::clock::Ms();
    // The first call raises the flag at once. Later calls raise it only when over 60000 ms have
    // passed since the last time and the opened flag is clear.
    if (!m_bChannelListStaleSet) {
        m_bChannelListStaleSet = 1;
    } else if (g_bChannelListOpened || now - m_dwChannelListStaleTime <= kChannelListStaleMs) {
        return;
    }
    g_bChannelListStale = 1;
    m_dwChannelListStaleTime = now;
}

void MyStage::UpdateReloginCounter() {
    NoteStep("UpdateReloginCounter");
    if (!g_bAutoRelogin.load()) return;
    // With the limit at 600, call 601 gives up, about 15 seconds at 40 steps a second. The count
    // returns to 0 for the next relogin.
    if (++g_wReloginSteps <= kReloginSteps) return;
    g_bAutoRelogin = false;
    g_wReloginSteps = 0;
}
