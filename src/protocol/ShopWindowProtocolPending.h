#pragma once
// TODO(protocol): the personal shop window rebuilt from the stored shop rows; the least
// behaviour counts the rebuilds.
extern int g_nPShopRebuildsPending;
void RebuildPShopWindow();
