#pragma once
// The field server's short answers to the client's requests (632-1827): a text for each result
// code, and for some the end of the action the request began. The state they leave behind is
// read by the stage, the dialogs and the item code.
#include <cstdint>

// Which action waits for the answer of the name check (request 631): the parcel window's
// send, or the messenger's block list (set before the request goes out). With neither, the
// answer releases the messenger's memo.
extern bool g_bParcelNameCheck;
extern bool g_bFindNameForBlock;

// 637 answered with code 0.
extern bool g_bRequest637Done;
// Message 668's switch, the server-move block (set, the special-server dialogs refuse the move),
// and the countdown that its code 2 starts.
extern bool g_bServerMoveSwitch;
extern int32_t g_nServerMoveCountdown;
// The two lists message 678 clears (count plus one entries each) and their counts.
constexpr int kClearedListEntries = 64;
extern int32_t g_anClearedList1[kClearedListEntries], g_anClearedList2[kClearedListEntries];
extern int32_t g_nClearedList1Count, g_nClearedList2Count;
// The value the item tooltip shows (709).
extern int32_t g_nTooltipItemValue;
// The use counter of item 8849037 (739) and the value item use reads (770).
extern int32_t g_nItem8849037Count;
extern int32_t g_nItemUseValue770;
// The four event texts of 923 and whether they are shown.
constexpr int kEventTextChars = 256;
extern char16_t g_aszEventTexts[4][kEventTextChars];
extern bool g_bEventTextsShown;
// The war-side copy and the value of 1009.
extern uint8_t g_byWarSide1009;
extern int32_t g_nWarValue1009;
// The counter the stage draws beside the local player while it is positive (1827).
extern int32_t g_nPlayerCounter1827;

// Every value above back to its start (tests and the connection's start).
void ResetRequestResults();

// The text of a result, shown the way its row says: nothing for a code without a row.
// True when something was shown.
bool ShowRequestResult(int id, int32_t code);

struct PKT_SC_632;
struct PKT_SC_638;
struct PKT_SC_643;
struct PKT_SC_668;
struct PKT_SC_671;
struct PKT_SC_678;
struct PKT_SC_681;
struct PKT_SC_709;
struct PKT_SC_735;
struct PKT_SC_739;
struct PKT_SC_747;
struct PKT_SC_761;
struct PKT_SC_763;
struct PKT_SC_768;
struct PKT_SC_770;
struct PKT_SC_775;
struct PKT_SC_781;
struct PKT_SC_787;
struct PKT_SC_808;
struct PKT_SC_810;
struct PKT_SC_816;
struct PKT_SC_841;
struct PKT_SC_906;
struct PKT_SC_918;
struct PKT_SC_922;
struct PKT_SC_923;
struct PKT_SC_926;
struct PKT_SC_927;
struct PKT_SC_1009;
struct PKT_SC_1013;
struct PKT_SC_1827;

void OnNameCheckAnswer(const PKT_SC_632& r);
// The answers that show a text and nothing else: the id from the record's header.
void OnResultText(const void* record);
void OnResult638(const PKT_SC_638& r);
void OnServerMoveState(const PKT_SC_668& r);
void OnListsCleared(const PKT_SC_678& r);
void OnTooltipItemValue(const PKT_SC_709& r);
void OnServiceItemResult(const PKT_SC_735& r);
void OnResult739(const PKT_SC_739& r);
void OnRecycleResult(const PKT_SC_763& r);
void OnResult770(const PKT_SC_770& r);
void OnResult787(const PKT_SC_787& r);
void OnResult816(const PKT_SC_816& r);
void OnPeerReachable841(const PKT_SC_841& r);
void OnRelaySwitches(const PKT_SC_918& r);
void OnResult922(const PKT_SC_922& r);
void OnEventTexts(const PKT_SC_923& r);
void OnResult926(const PKT_SC_926& r);
void OnValue927(const PKT_SC_927& r);
void OnWarSide1009(const PKT_SC_1009& r);
void OnResult1013(const PKT_SC_1013& r);
void OnPlayerCounter(const PKT_SC_1827& r);
