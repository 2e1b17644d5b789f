#pragma once
// The field messages that carry lists and table data into windows: the parcel window's
// received list, the registration, search and mail windows, the party result, the item list
// window, the inventory's set page, the ranking window and the game master's information.
#include <cstdint>

struct AuctionSaleEntry;

// A listing entry of the registration and search windows (252 bytes) as the row the list
// keeps: the fields at their places, the flag byte in front of the last text cleared.
constexpr int kListingEntryBytes = 252;
AuctionSaleEntry ListingRow(const uint8_t* entry);
// An entry whose 64-bit key is zero is empty.
bool ListingEntryEmpty(const uint8_t* entry);

// The registration window's six time stamps (806), the ranking window's count (838), the
// inventory's block of sixteen values (980), the text of window 29516 (1043) and the game
// master's information record (974).
extern int32_t g_anRegistrationTimes[6];
extern int16_t g_nRankingCount838;
extern int32_t g_anInventoryValues980[16];
constexpr int kWindow29516TextBytes = 16;
extern char g_szWindow29516Text[kWindow29516TextBytes + 1];
constexpr int kGmInfoBytes = 29460;
extern uint8_t g_abGmInfoRecord[kGmInfoBytes];
extern int32_t g_nGmInfoSelection;

void ResetListWindowMessages();

struct PKT_720;
struct PKT_SC_743;
struct PKT_SC_749;
struct PKT_924;
struct PKT_SC_756;
struct PKT_SC_805;
struct PKT_SC_806;
struct PKT_SC_838;
struct PKT_SC_903;
struct PKT_SC_980;
struct PKT_SC_1043;

void OnParcelList(const PKT_720& r);
void OnSetPageSelection(const PKT_SC_743& r);
void OnItemListWindow(const PKT_SC_756& r);
// The party's request result and its second option.
void OnPartyResult(const PKT_SC_749& r);
void OnPartySecondOption(const PKT_924& r);
// The records of the largest lists are kept by size only: their handlers take the bytes.
void OnRegistrationList(const void* record);
// The search list: only the entries that arrived whole.
void OnSearchList(const uint8_t* record, int received);
void OnSearchPurchase(const PKT_SC_805& r);
void OnRegistrationTimes(const PKT_SC_806& r);
void OnRankingValues(const PKT_SC_838& r);
void OnRankingList840(const void* record);
void OnMailList(const void* record);
void OnMailResult(const PKT_SC_903& r);
void OnRankingList955(const void* record);
void OnGmInfo(const void* record);
void OnInventoryValues(const PKT_SC_980& r);
void OnWindow29516Text(const PKT_SC_1043& r);
