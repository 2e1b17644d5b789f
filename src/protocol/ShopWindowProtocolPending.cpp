// TODO(protocol): replaced by the personal shop window's rebuild.
#include "protocol/ShopWindowProtocolPending.h"

int g_nPShopRebuildsPending = 0;
void RebuildPShopWindow() { ++g_nPShopRebuildsPending; }
