#pragma once
// The cash shop's messages: its state and balance records (230, 242, 243), the results of a
// purchase (232), a gift (234) and of the shop's other requests (240, 245, 253, 255), and the
// list packets (284-299). Each notice is shown over the shop while its window is open.
#include <cstdint>

struct PKT_SC_232;
struct PKT_SC_234;
struct PKT_SC_240;
struct PKT_SC_245;
struct PKT_SC_253;
struct PKT_SC_255;

// The notices' place: (565, 120) over the open shop, else the default.
void ShowCashShopNotice(int textId, int kind = 31102);
// Request 587: the balance, a header with sequence word 0.
void SendCashBalanceRequest();

// The cash storage (230), the mileage (242) and the balance (243), handed to the shop; the
// balance's second word (+16) is also the amount the menu bar's shop button hints.
void OnCashShopState(const void* record);
void OnCashBalance(const void* record);
void OnCashBalanceAmount(const void* record);
void OnCashPurchaseResult(const PKT_SC_232& record);
void OnCashGiftResult(const PKT_SC_234& record);
void OnCashResult240(const PKT_SC_240& record);
void OnCashResult245(const PKT_SC_245& record);
void OnCashResult253(const PKT_SC_253& record);
void OnCashResult255(const PKT_SC_255& record);
// A list packet of that id (284-299, 290 none), the packet as its row copied it (the packet's
// whole length), written into g_CashShopIncoming.
void OnCashCatalogue(int id, const uint8_t* record);
// The length of a list packet's id, 0 for another id.
uint32_t CashCatalogueBytes(int id);
