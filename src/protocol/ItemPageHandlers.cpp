/*
 * Hands each item page message, and the guild war names, unchanged to g_MyInfoState, which applies
 * or stores them; no map or stage condition is tested on the way.
 */
#include "protocol/ItemPageHandlers.h"

#include "game/MyInfoState.h"
#include "net/PacketRecords.h"

void OnAllItemPages(const PKT_SC_100& r) { g_MyInfoState.ApplyAllItemPages(r); }
void OnItemPage1(const PKT_SC_102& r) { g_MyInfoState.ApplyItemPage1(r); }
void OnItemPage2(const PKT_SC_103& r) { g_MyInfoState.ApplyItemPage2(r); }
void OnItemPage3(const PKT_SC_104& r) { g_MyInfoState.ApplyItemPage3(r); }
void OnItemPage4(const PKT_SC_105& r) { g_MyInfoState.ApplyItemPage4(r); }
void OnItemPage5(const PKT_SC_106& r) { g_MyInfoState.ApplyItemPage5(r); }
void OnGuildWarNames(const PKT_304& r) { g_MyInfoState.StoreGuildWarNames(r); }
