#pragma once
// The field server's generic text (2000), which shows a string-table text with one argument
// where the text's own display mode says, and the error-code box (2100).
#include <cstdint>
#include <string>
#include <vector>

#include "net/PacketRecords.h"

// The text the stage shows as its banner (display mode 2, kind 6).
extern std::u16string g_strServerBannerText;
// The countdown of the message box shown last (update steps).
extern int g_nBoxTimer;
// The four window flags that give a notice box its countdown. No window is named for them, so
// they stay clear and a notice box gets no countdown.
extern uint8_t g_abBoxTimerFlags[4];
// Set by the error codes that close the connection: the flag and the code.
extern uint8_t g_bClosePending;
extern int g_nCloseCode;

// The stage's name list (72-byte entries, a wide name each) that argument kind 7 indexes.
// Nothing is named that fills it, so it stays empty and a kind-7 text shows nothing.
struct StageNameEntry {
    char16_t szName[36];
};
static_assert(sizeof(StageNameEntry) == 72);
extern std::vector<StageNameEntry> g_StageNameList;

// The id and time of the last shown repeat-guarded text (1051143, 1051144).
extern int g_nLastGuardedTextId;
extern uint32_t g_dwLastGuardedTextTime;
constexpr uint32_t kGuardedTextMs = 1800000;

// The text of a server text record as it is shown, empty when nothing is to be shown.
std::u16string FormatServerText(const PKT_SC_2000& r);

void ShowServerText(const PKT_SC_2000& r);
void ShowErrorCode(const PKT_SC_2100& r);
