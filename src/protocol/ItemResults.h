#pragma once
// The field messages that report the local player's item results: items received, the
// storage's pages and money, pick-up and receive results, the item-work window's results and
// the code dialog's reply.
#include <cstdint>

struct PKT_SC_135;
struct PKT_SC_170;
struct PKT_SC_171;
struct PKT_SC_217;
struct PKT_SC_308;
struct PKT_SC_310;
struct PKT_SC_313;
struct PKT_SC_318;
struct PKT_SC_330;
struct PKT_SC_355;

// The page value of each of the five storage pages, as message 170 last gave it.
extern int32_t g_anStoragePageValue[5];

void OnItemReceived(const PKT_SC_135& r);
void OnStoragePage(const PKT_SC_170& r);
void OnStorageMoney(const PKT_SC_171& r);
void OnPickupResult(const PKT_SC_217& r);
void OnItemResult308(const PKT_SC_308& r);
void OnUpgradeResult(const PKT_SC_310& r);
void OnItemResult313(const PKT_SC_313& r);
void OnCombinationResult(const PKT_SC_318& r);
void OnItemWorkClosed(const PKT_SC_330& r);
void OnCodeDialogReply(const PKT_SC_355& r);
