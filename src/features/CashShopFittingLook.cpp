// The try-on look: the lists' selections over the last try-on look over the look at opening,
// the package and the 1108 lists last; then the stage applies it and the player takes the pose
// of a special weapon.
#include <cstring>
#include <string>

#include "core/TextUtil.h"
#include "data/CItemManager.h"
#include "features/CashShop.h"
#include "features/CashShopFittingRules.h"
#include "media/jMotionInstance.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "platform/Crt.h"
#include "net/PacketRecords.h"
#include "stage/MyStage.h"
#include "stage/PlayerRecordCompanions.h"

namespace {

using L = CashShopLook;
using cashfit::In;
using cashfit::SetValues;

// The pet a pet-summoning record calls (kind 3), else the item itself.
int32_t FitPetOfItem(int32_t item, bool itemWhenNone) {
    // Only a record with classValue 3 names a pet, in baseValue. For list 1145 the caller wants 0
    // when there is none, so that the pet of the base look can follow; for a class 7 item the item
    // itself is the pet.
    const ItemRec8800000* r = g_ItemManager.FindItem7810000(item);
    if (r && r->classValue == 3) return r->baseValue;
    return itemWhenNone ? item : 0;
}

}  // namespace

// Builds a complete look from scratch at each call. For most parts the order is the selection,
// then the base look, then the look at opening or 0. Packages and the 1108 lists write over that,
// so the order of the numbered steps decides who wins.
void CashShop::ComposeTryOn() {
    jObject_MyPlayer* me = g_pMyPlayer;
    const uint8_t* base = m_PreviewCharInfo;
    const uint8_t* own = m_CharInfo;
    uint8_t look[L::kBytes];
    L::MakeFresh(look);
    // Values below 1 count as unset, which covers both the 0 written by Deselected and the -1 that
    // stands for a hidden hat.
    const auto baseOr = [&](size_t at, int32_t fallback) {
        const int32_t v = L::Get(base, at);
        return v >= 1 ? v : fallback;
    };
    // The first list with an item wins, so the order inside the braces is a priority.
    const auto pick = [&](std::initializer_list<int> lists, int32_t fallback) {
        for (int list : lists)
            if (const int32_t item = SelectedItem(list); item > 0) return item;
        return fallback;
    };
    // weaponChanged decides the pose at the end; derivedPet keeps a pet nobody chose out of the
    // base look.
    bool weaponChanged = false, derivedPet = false;
    // The names the player's own companions carry now.
    const char16_t* petName = cashfit::NameOf(cashfit::OwnPet());
    // Both names point into the companions' own strings, so they are used only while building the
    // look, before the stage applies it.
    const char16_t* companionName = cashfit::NameOf(cashfit::OwnCompanion());
    const auto putPet = [&](int32_t pet) {
        L::Set(look, L::kPet, pet);
        cashfit::PutName(look + L::kPetName, L::kNameBytes, petName);
        look[L::kPetFlag] = 1;
        SetValues(look, L::kPetValues, 1, 1, 0);
    };
    const auto putCompanion = [&](int32_t companion) {
        L::Set(look, L::kCompanion, companion);
        cashfit::PutName(look + L::kCompanionName, L::kNameBytes, companionName);
        look[L::kCompanionFlag] = 1;
        SetValues(look, L::kCompanionValues, 1, 1, 0);
    };
    // 1-5. The player, eye, hair, hair accessory, faces.
    L::Set(look, L::kPlayer, me ? me->m_nServerId : L::Get(own, L::kPlayer));
    L::Set(look, L::kEye, pick({1111, 1112}, baseOr(L::kEye, L::Get(own, L::kEye))));
    if (const int32_t hair = pick({1113, 1114}, 0); hair > 0) {
        L::Set(look, L::kHair, hair);
        // A hat of -1 means that the chosen hair leaves no hat. Step 6 tests for it and then does
        // not bring back the hat of the base look.
        L::Set(look, L::kHat, -1);
    } else {
        L::Set(look, L::kHair, baseOr(L::kHair, L::Get(own, L::kHair)));
    }
    L::Set(look, L::kHairAcc, pick({1118}, baseOr(L::kHairAcc, L::Get(own, L::kHairAcc))));
    L::Set(look, L::kFace, pick({1115}, baseOr(L::kFace, 0)));
    L::Set(look, L::kFace2, pick({1116}, baseOr(L::kFace2, 0)));
    // 6. The hat.
    const int32_t mileage = SelectedItem(1171);
    // A hat from 1117 beats one from 1171. The mileage value was read before this TakeOff and does
    // not change with it, whereas the mantle step asks list 1171 again.
    if (const int32_t hat = SelectedItem(1117); hat > 0) {
        L::Set(look, L::kHat, hat);
        TakeOff(1171);
    } else if (In(mileage, 8610000, 8689999)) {
        L::Set(look, L::kHat, mileage);
    } else if (L::Get(look, L::kHat) != -1) {
        L::Set(look, L::kHat, baseOr(L::kHat, 0));
    }
    // 7-9. Dress, second dress, mantle.
    L::Set(look, L::kDress, L::Get(base, L::kDress));
    if (const int32_t d = pick({1121, 1122}, 0); d > 0) L::Set(look, L::kDress2, d);
    else if (In(mileage, 9510000, 9609999)) L::Set(look, L::kDress2, mileage);
    else L::Set(look, L::kDress2, baseOr(L::kDress2, 0));
    if (In(SelectedItem(1171), 8410000, 8509999)) {
        L::Set(look, L::kMantle, SelectedItem(1171));
        // Both lists could put another mantle over this one, 1181 as late as step 16, so they are
        // emptied now.
        TakeOff(1123);
        TakeOff(1181);
    } else if (const int32_t m = SelectedItem(1123); m > 0) {
        L::Set(look, L::kMantle, m);
        TakeOff(1171);
    } else {
        L::Set(look, L::kMantle, baseOr(L::kMantle, 0));
    }
    // 10, 11. Weapon and its accessory.
    if (const int32_t w = SelectedItem(1124); w > 0) {
        L::Set(look, L::kWeapon, w);
        weaponChanged = true;
    } else {
        // The weapon falls back to the look at opening, not to the base look, so a weapon tried on
        // earlier does not linger once its selection is gone.
        L::Set(look, L::kWeapon, L::Get(own, L::kWeapon));
    }
    L::Set(look, L::kWeaponAcc, pick({1126}, L::Get(own, L::kWeaponAcc)));
    // 12, 13. The pet and the second companion.
    if (const int32_t pet = SelectedItem(1141); pet > 0) {
        putPet(pet);
    } else if (const int32_t called = FitPetOfItem(SelectedItem(1145), false); called > 0) {
        // Reached only when 1141 is empty and the item in 1145 really calls a pet.
        putPet(called);
    } else if (L::Get(base, L::kPet) >= 1) {
        // A pet kept from the base look brings its name, flag and values along; the 12 bytes are
        // the three numbers that SetValues writes.
        L::Set(look, L::kPet, L::Get(base, L::kPet));
        std::memcpy(look + L::kPetName, base + L::kPetName, L::kNameBytes);
        look[L::kPetFlag] = base[L::kPetFlag];
        std::memcpy(look + L::kPetValues, base + L::kPetValues, 12);
    }
    // Equipment from the base look is carried over only when there is a pet to wear it.
    if (L::Get(look, L::kPet) > 0) L::Set(look, L::kPetEquip, L::Get(base, L::kPetEquip));
    if (const int32_t c = SelectedItem(1144); c > 0) {
        putCompanion(c);
    } else if (L::Get(base, L::kCompanion) >= 1) {
        L::Set(look, L::kCompanion, L::Get(base, L::kCompanion));
        std::memcpy(look + L::kCompanionName, base + L::kCompanionName, L::kNameBytes);
        std::memcpy(look + L::kCompanionValues, base + L::kCompanionValues, 12);
    }
    // 14. Pet equipment, deriving a pet when there is none.
    const auto derive = [&](int32_t equipment) {
        // A pet that is already in the look is kept; the random pick is only for equipment that
        // would otherwise have no wearer.
        if (L::Get(look, L::kPet) > 0) return;
        int32_t pet = 0;
        PickRandomLook(&pet, equipment);
        putPet(pet);
        derivedPet = true;
    };
    if (const int32_t e = SelectedItem(1142); e > 0) {
        L::Set(look, L::kPetEquip, e);
        derive(e);
    }
    // 15. The package tried on, or the parts of the one taken off put back.
    int packageList = 0;
    // Stops at the first package list with a selection, so at most one package is merged.
    for (int p = 1152; p <= 1156 && packageList == 0; ++p)
        if (SelectionOf(p) >= 0) packageList = p;
    if (packageList != 0) {
        const _CASHSHOP_PACKAGE& pkg = m_Lists.Packages(packageList)[SelectionOf(packageList)];
        const int32_t own1152 = EntryItem(packageList, SelectionOf(packageList));
        for (const _CASHSHOP_ITEM& part : pkg.aItem) {
            int32_t item = part.nItemID;
            // The first package list names some of its weapons by the package's own id; the
            // tests from 8010255 up are at-least tests.
            if (packageList == 1152 && (item == 7910255 || item == 7930255 || item == 7940255 || item >= 8010255))
                item = own1152;
            TryOnPackagePart(look, item, &weaponChanged, &derivedPet);
        }
    } else if (m_nDroppedPackage >= 0 && m_nDroppedPackage < CashShopItemLists::kRows) {
        // The package is no longer selected, so its row comes from m_nDroppedPackage and its list
        // from the mark. Only the first marked list is handled.
        for (int p = 0; p < 5; ++p) {
            if (!m_abPackageDropped[p]) continue;
            const _CASHSHOP_PACKAGE& pkg = m_Lists.Packages(1152 + p)[m_nDroppedPackage];
            for (const _CASHSHOP_ITEM& part : pkg.aItem) PutPackagePartBack(look, part.nItemID);
            break;
        }
    }
    // Cleared on every call, so that the parts of a package taken off are put back once and not
    // again at the next click.
    std::fill(std::begin(m_abPackageDropped), std::end(m_abPackageDropped), uint8_t{0});
    // 16. The 1108 lists and the item-pointer list.
    for (int list : {1181, 1182, 1183, 1185}) {
        // Read inside the loop, because steps above and earlier rounds may have taken selections
        // off. When two lists write the same part, the later one stays.
        const int32_t item = SelectedItem(list);
        if (item <= 0) continue;
        switch (const int kind = GetItemKind(item)) {
        case 0:
            L::Set(look, L::kWeapon, item);
            weaponChanged = true;
            break;
        case 2:
            L::Set(look, L::kMantle, item);
            TakeOff(1171);
            break;
        case 5:
            L::Set(look, L::kHair, item);
            L::Set(look, L::kHat, -1);
            break;
        case 7: putPet(FitPetOfItem(item, true)); break;
        case 16:
            L::Set(look, L::kPetEquip, item);
            derive(item);
            break;
        case 17: putCompanion(item); break;
        case 20:
            L::Set(look, L::kWeaponAcc, item);
            m_nPreviewCostume = item;
            break;
        case 3: case 4: case 6: case 8: case 9: case 19: {
            // Indexed by item class, for example 6 gives the eye. The zeros are never used, since
            // only the classes in the case labels above get here; a new case label needs its entry
            // filled in as well.
            static constexpr size_t kParts[21] = {0, 0, 0, L::kHat, L::kFace, 0, L::kEye, 0, L::kFace2, L::kDress2,
                                                  0, 0, 0, 0, 0, 0, 0, 0, 0, L::kHairAcc, 0};
            L::Set(look, kParts[kind], item);
            break;
        }
        default: break;
        }
    }
    // 17. The body and look values of the own look; the look becomes the base and is applied.
    L::Set(look, L::kBody, L::Get(own, L::kBody));
    std::memcpy(look + L::kLookA, own + L::kLookA, 4);
    look[L::kLookByte] = own[L::kLookByte];
    // The base look was read all through the steps above, so it can be replaced only now. From
    // here on it is the "last try-on look" for the next call.
    std::memcpy(m_PreviewCharInfo, look, L::kBytes);
    // The stage still shows the derived pet, but the base look forgets it. Otherwise the next call
    // would keep it as if the player had chosen it, even after the equipment is gone.
    if (derivedPet) L::Set(m_PreviewCharInfo, L::kPet, 0);
    m_byPreviewMode = 1;
    // Done after the copy, so only the look that is applied has these two bytes cleared.
    look[157] = look[159] = 0;
    g_MyStage.ApplyCharInfo(look);
    // 18. The pose of a special weapon.
    if (!me) return;
    // A special weapon's pose hides a worn weapon accessory; any other pose shows it again.
    jMotionInstance& accessory = me->m_AvatarWeaponAcc;
    const bool worn = accessory.m_pSprite != nullptr;
    // The player's own special weapon does not trigger the pose: a weapon must have been tried on
    // in this call.
    if (weaponChanged && cashfit::IsSpecialWeapon(L::Get(look, L::kWeapon))) {
        me->ChangeAction(12);
        m_bSpecialWeaponPose = 1;
        if (worn && accessory.m_bShown) accessory.m_bShown = 0;
    } else {
        m_bSpecialWeaponPose = 0;
        me->ChangeAction(0);
        if (worn && !accessory.m_bShown) accessory.m_bShown = 1;
    }
}

void CashShop::TryOnPackagePart(uint8_t* look, int32_t item, bool* weaponChanged, bool* derivedPet) {
    // Writes the part and empties the ordinary lists that feed it, so that their selections do not
    // return when the package is taken off.
    const auto set = [&](size_t at, std::initializer_list<int> off) {
        L::Set(look, at, item);
        for (int list : off) TakeOff(list);
    };
    switch (GetItemKind(item)) {
    case 0:
        set(L::kWeapon, {1124});
        *weaponChanged = true;
        break;
    case 2: set(L::kMantle, {1123}); break;
    case 3: set(L::kHat, {1117}); break;
    case 4: set(L::kFace, {1115}); break;
    case 5:
        set(L::kHair, {1113, 1114});
        // The parts are applied in package order: a hat before the hair is hidden by this, a hat
        // after it replaces the -1.
        L::Set(look, L::kHat, -1);
        break;
    case 6: set(L::kEye, {1111, 1112}); break;
    case 7:
        set(L::kPet, {1141});
        // Flag and values are set as for a pet chosen from a list, while the name field stays as
        // the earlier steps left it.
        look[L::kPetFlag] = 1;
        SetValues(look, L::kPetValues, 1, 1, 0);
        break;
    case 8: set(L::kFace2, {1116}); break;
    case 9: set(L::kDress2, {1121, 1122}); break;
    case 15: ApplySpecial(item, false); break;
    case 16:
        L::Set(look, L::kPetEquip, item);
        if (L::Get(look, L::kPet) <= 0) {
            const int r1 = plat::Rand(), r2 = plat::Rand();
            // Two draws pick one of nine pets: 9210011 to 9210013, 9210021 to 9210023 or 9210031
            // to 9210033. With r1 = 5 and r2 = 7 the remainders are 2 and 1, giving 9210011 + 20 +
            // 1 = 9210032.
            L::Set(look, L::kPet, 9210011 + 10 * (r1 % 3) + r2 % 3);
            look[L::kPetFlag] = 1;
            SetValues(look, L::kPetValues, 1, 1, 0);
            *derivedPet = true;
        }
        break;
    case 17:
        set(L::kCompanion, {1144});
        look[L::kCompanionFlag] = 1;
        SetValues(look, L::kCompanionValues, 1, 1, 0);
        break;
    case 20: set(L::kWeaponAcc, {1126}); break;
    default: break;
    }
}

void CashShop::PutPackagePartBack(uint8_t* look, int32_t item) {
    const uint8_t* own = m_CharInfo;
    // The first list that still has a selection supplies the part; with none, it returns to the
    // value of the look at opening.
    const auto back = [&](size_t at, std::initializer_list<int> lists) {
        for (int list : lists)
            if (const int32_t v = SelectedItem(list); v > 0) return L::Set(look, at, v);
        L::Set(look, at, L::Get(own, at));
    };
    const int32_t mileage = SelectionOf(1171) >= 0 ? SelectedItem(1171) : 0;
    switch (GetItemKind(item)) {
    case 0: back(L::kWeapon, {1124}); break;
    case 2: back(L::kMantle, {1123}); break;
    case 3:
        // Three cases: a hat selected in 1117, a selection in 1171, or neither. When 1171 holds
        // something other than a hat, the hat stays as composed so far.
        if (SelectedItem(1117) > 0) back(L::kHat, {1117});
        else if (SelectionOf(1171) >= 0) { if (In(mileage, 8610000, 8689999)) L::Set(look, L::kHat, mileage); }
        else L::Set(look, L::kHat, L::Get(own, L::kHat));
        break;
    case 4: back(L::kFace, {1115}); break;
    case 5: back(L::kHair, {1113, 1114}); break;
    case 6: back(L::kEye, {1111, 1112}); break;
    case 7: back(L::kPet, {1141}); break;
    case 8: back(L::kFace2, {1116}); break;
    case 9:
        // The same three cases as for the hat, with the second dress and its own id range.
        if (SelectedItem(1121) > 0 || SelectedItem(1122) > 0) back(L::kDress2, {1121, 1122});
        else if (SelectionOf(1171) >= 0) { if (In(mileage, 9510000, 9609999)) L::Set(look, L::kDress2, mileage); }
        else L::Set(look, L::kDress2, L::Get(own, L::kDress2));
        break;
    case 15: ApplySpecial(0, false); break;
    case 16: back(L::kPetEquip, {1142}); break;
    case 17: back(L::kCompanion, {1144}); break;
    case 20: back(L::kWeaponAcc, {1126}); break;
    default: break;
    }
}

// --- the shared rules ---

namespace cashfit {

// Compares exact ids, not a range: 8090183 is in the list and 8090184 is not.
bool IsSpecialWeapon(int32_t id) {
    for (int32_t w : {8090111, 8090121, 8090131, 8090141, 8090151, 8090161, 8090171, 8090181, 8090182, 8090183,
                      8090191, 8090192})
        if (id == w) return true;
    return false;
}

void PutName(uint8_t* field, size_t bytes, const char16_t* name) {
    // The whole field is zeroed first, so a null or empty name leaves no bytes of an older one
    // behind.
    std::memset(field, 0, bytes);
    if (!name || bytes == 0) return;
    // Characters are added one at a time; the last text that fits is kept, so no character of
    // the code page is cut in two.
    std::u16string wide;
    char narrow[96];
    // The text is converted again from the start for each added character, since one character may
    // take more than one byte. With a field of 5 bytes and two-byte characters the lengths are 2,
    // 4 and 6; 6 exceeds 4, so two characters and the terminator remain.
    for (int i = 0; name[i] && i < 32; ++i) {
        wide.push_back(name[i]);
        WideToAnsi(narrow, wide.c_str(), g_nCodePage, static_cast<int>(sizeof narrow));
        narrow[sizeof narrow - 1] = 0;
        const size_t n = std::strlen(narrow);
        if (n > bytes - 1) break;
        std::memcpy(field, narrow, n + 1);
    }
}

// Writes three consecutive 32-bit numbers, 12 bytes from the given offset.
void SetValues(uint8_t* look, size_t at, int32_t a, int32_t b, int32_t c) {
    CashShopLook::Set(look, at, a);
    CashShopLook::Set(look, at + 4, b);
    CashShopLook::Set(look, at + 8, c);
}

namespace {
jObject_PET* OwnOf(jObject* first) {
    // A null pointer or an object of another type gives null here, and an inactive companion or
    // one without an item also counts as none. NameOf then returns an empty text.
    auto* c = dynamic_cast<jObject_PET*>(first);
    return c && c->m_bActive && record_companions::CompanionItem(c) > 0 ? c : nullptr;
}
}  // namespace


jObject_PET* OwnPet() { return OwnOf(record_companions::LocalPet()); }
jObject_PET* OwnCompanion() { return OwnOf(record_companions::LocalDoll()); }
// The pointer belongs to the companion and is valid only while that object and its name stay
// unchanged.
const char16_t* NameOf(const jObject_PET* companion) { return companion ? companion->m_szName.c_str() : u""; }

}  // namespace cashfit
