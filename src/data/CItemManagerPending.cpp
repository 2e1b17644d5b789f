// TODO(data): stand-in for the item data manager.
#include "data/CItemManagerPending.h"

CItemManager g_ItemManager;

const ItemRec8800000* CItemManager::FindItem8800000(int id) const {
    if (id < 8800000 || id > 8909999) return nullptr;
    for (const ItemRec8800000& r : m_aItem8800000)
        if (r.id == id) return &r;
    return nullptr;
}
