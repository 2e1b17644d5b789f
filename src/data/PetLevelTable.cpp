/*
 * Copies one level's values out of a pet record, given directly or found by item id, and reads an
 * accessory's bonus.
 */
#include "data/PetLevelTable.h"

#include "data/CItemManager.h"

bool PetLevelOf(const PetItemRec& rec, int level, PetLevelRow& out) {
    if (level < 1 || level > 10) return false;
    // Levels count from 1 and lines from 0, so level 10 reads lines[9].
    const PetLineGroup& g = rec.lines[level - 1];
    out.nExp = g.j;
    out.nGaugeAMax = static_cast<uint32_t>(g.k);
    out.nGaugeBMax = static_cast<uint32_t>(g.l);
    out.sAttackBase = g.mu[0];
    out.sDefence = g.mu[1];
    // The first two values repeat sAttackBase and sDefence.
    for (int i = 0; i < 4; ++i) out.anValue[i] = g.mu[i];
    return true;
}

bool FindPetLevelRow(int32_t petItem, int level, PetLevelRow& out) {
    const PetItemRec* rec = g_ItemManager.FindItem9210000(petItem);
    // On false, out keeps what it held.
    return rec && PetLevelOf(*rec, level, out);
}

uint16_t PetAccessoryBonus(int32_t accessory) {
    const ItemRec9220011* rec = g_ItemManager.FindItem9220011(accessory);
    return rec ? rec->w2[0] : 0;
}
