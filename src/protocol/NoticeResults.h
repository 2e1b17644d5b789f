#pragma once
// The field messages whose handling is short: a result in the message box or as a system
// line, a value kept for the stage or the HUD, a dialog shown or hidden, a chat line relayed
// to the messenger server (362-604).
#include <array>
#include <cstdint>

#include "net/PacketRecords.h"

// The selection pair of message 448: the value (-1 none) and its state.
extern int32_t g_nSelectionValue, g_nSelectionState;

// The stage's three-row top list: a value and, per row, four values and a name.
struct CTopList {
    static constexpr int kRows = 3;
    static constexpr int kNameChars = 128;
    struct Row {
        int32_t anValue[4] = {};
        char16_t szName[kNameChars] = {};
    };
    int32_t m_nValue = 0;
    Row m_aRows[kRows];
    // A row above 2 is ignored; the name is cut to the row's characters.
    void SetRow(int row, const int32_t (&values)[4], const char16_t* name);
};
extern CTopList g_TopList;

// The records kept whole for their dialogs (15300 and 36000), the value of message 586, the
// hit-point drain switch and the special-item flags with the request-wait flag.
extern std::array<uint8_t, 256> g_abDialog15300Record;
extern std::array<uint8_t, 2236> g_abDialog36000Record;
extern int32_t g_nStageValue586;
extern uint8_t g_bHitPointDrain;
extern uint8_t g_bSpecialItem;
extern int32_t g_nSpecialItemCounter;
extern uint8_t g_bRequestWait;
// The amount result's text (message 518, result 1), as it was last shown.
extern char16_t g_szAmountResultText[256];
// The name of the community member last selected in the community window. No selection of
// the window is named as its writer, so it stays empty and nothing goes to the clipboard.
extern char16_t g_szCommunitySelectedName[20];

void OnResultNotice362(const PKT_SC_362& r);
void OnDialog40000Notice(const PKT_SC_364& r);
void OnKnockBack(const PKT_KNOCK_BACK& r);
void OnTopList(const PKT_393& r);
void OnQuestTimeout(const PKT_QUEST_TIMEOUT_FAIL_ACK& r);
void OnValueResult413(const PKT_SC_413& r);
void OnNamedNotice(const uint8_t* record);
void OnDialog15300Record(const uint8_t* record);
// The party list applied again with the item-distribution option the server gives.
void OnPartyItemOption(const PKT_418& r);
void OnSelectionOpened(const PKT_SC_448& r);
void OnSelectionClosed(const PKT_SC_451& r);
void OnSuccessOrFailure(const PKT_SC_462& r);
void OnItemResult472(const PKT_SC_472& r);
void OnSpecialItemResult(const PKT_SC_500& r);
void OnAmountResult(const PKT_SC_518& r);
void OnDialog36000Record(const uint8_t* record);
void OnStageValue586(const PKT_SC_586& r);
void OnHitPointDrain(const PKT_SC_590& r);
void OnChatRelay(const PKT_SC_602& r);
void OnSkillLearnResult(const PKT_SC_604& r);
