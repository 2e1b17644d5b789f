// TODO(ui): replaced by the store window handlers' state.
#include "ui/StoreWindowPending.h"

int32_t g_nNpcShopNumber = 0;
uint16_t g_awStoreTab[5] = {};
uint16_t g_wStoreKey = 0;
bool g_bItemStore = false;
bool g_bNpcStoreDialog = false;
