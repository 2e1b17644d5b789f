#pragma once
// TODO(ui): the store window's state the store handlers share: the open store's number, the
// picture values of its five tabs and its store-list key, whether an item opened it, and the
// NPC dialog's store flag.
#include <cstdint>

extern int32_t g_nNpcShopNumber;
extern uint16_t g_awStoreTab[5];
extern uint16_t g_wStoreKey;
extern bool g_bItemStore;
extern bool g_bNpcStoreDialog;
