/*
 * Counts the select box's records with a positive id; others add 0.
 */
#include "ui/ItemSelectEntries.h"

int CountFilledItemSelectEntries() {
    int filled = 0;
    for (const _ITEM_INFO& e : g_aItemSelectEntries) filled += e.nItemID > 0;
    return filled;
}
