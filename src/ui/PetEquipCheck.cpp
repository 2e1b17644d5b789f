// Which family of pets each pet-equipment item fits, and the refusal when it does not.
#include "core/ItemRef.h"
#include "media/misc/CSystemMsg.h"
#include "ui/GameChecks.h"
#include "protocol/LoginState.h"
#include "objects/WorldObjects.h"
#include "tables/StringTbl.h"
#include "gui/ControlState.h"
#include "world/jProject.h"

namespace {
// Both ends are included; a range whose first exceeds its last, such as {0, -1}, holds no id.
struct IdRangePetEquipCheck {
    int32_t first, last;
    bool Holds(int32_t id) const { return id >= first && id <= last; }
};
struct PetEquipRow {
    IdRangePetEquipCheck items;
    IdRangePetEquipCheck pets;
    IdRangePetEquipCheck morePets;  // a second accepted range ({0, -1} for none)
    int refusal;
};
// The item ranges do not overlap, so at most one row matches an item and the row order does not
// matter. A new row should keep this, because the first match decides.
constexpr PetEquipRow kPetEquipRows[] = {
    {{9220011, 9220013}, {9210011, 9210054}, {0, -1}, 1113122},
    {{9220021, 9220024}, {9210061, 9210064}, {0, -1}, 1113124},
    {{9220031, 9220034}, {9210071, 9210076}, {0, -1}, 1113117},
    {{9220041, 9220041}, {9210011, 9210013}, {0, -1}, 1113115},
    {{9220051, 9220053}, {9210021, 9210023}, {0, -1}, 1113118},
    {{9220061, 9220061}, {9210041, 9210046}, {0, -1}, 1113116},
    {{9220071, 9220073}, {9210031, 9210033}, {0, -1}, 1113121},
    {{9220081, 9220084}, {9210051, 9210054}, {0, -1}, 1113119},
    {{9220091, 9220094}, {9210081, 9210084}, {0, -1}, 1113113},
    {{9220101, 9220101}, {9210091, 9210099}, {9210911, 9210911}, 1113120},
    {{9220111, 9220111}, {9210101, 9210108}, {0, -1}, 1113123},
    {{9220121, 9220125}, {9210111, 9210116}, {0, -1}, 1113125},
    {{9220131, 9220135}, {9210121, 9210127}, {0, -1}, 1113137},
    {{9220141, 9220146}, {9210131, 9210136}, {0, -1}, 1113138},
};

// Shows the text and lets go of the held item, then returns false so that the check can return its
// result directly.
bool RefusePetEquipCheck(const char16_t* text) {
    g_SystemMsg.AddMsg(text, 255, 255, 255, 1000);
    g_HeldItem.Reset();
    return false;
}
}  // namespace

bool CanEquipPetItem(int32_t itemId) {
    if (!g_pProject) return true;
    const jObject_PET* pet = g_pProject->GetPet(0);
    // Without a pet the id is 0, which lies in no pet range, so every item listed in the table is
    // refused.
    const int32_t petItem = pet ? pet->m_nKind : 0;
    for (const PetEquipRow& r : kPetEquipRows) {
        if (!r.items.Holds(itemId)) continue;
        // Item 9220101 with pet 9210911 misses the first range, 9210091-9210099, but passes
        // through the second. Item 9220041 with pet 9210014 misses both and is refused with text
        // 1113115.
        if (r.pets.Holds(petItem) || r.morePets.Holds(petItem)) return true;
        return RefusePetEquipCheck(GetStringText(r.refusal));
    }
    // Staff see that the item is missing from the table; everyone else may equip it.
    if (g_nAccountGrade >= 1 && g_nAccountGrade <= 3) return RefusePetEquipCheck(u"Pet Equip Error[53]");
    return true;
}
