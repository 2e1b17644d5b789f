// The item and combat values on item pages as the page messages may fill them: arbitrary ids,
// counts, percents and flags in every page, an ammunition place, preview ids and player values,
// then the move check, the pet-item check, ammunition, projectiles, costumes, plates, bonuses,
// the highlight and the rolls.
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "FuzzBytes.h"
#include "data/CItemManager.h"
#include "data/StartupDataSets.h"
#include "game/MyInfoState.h"
#include "net/PacketRecords.h"
#include "support/ItemFileWriter.h"

namespace {

// Ids near the ranges the rules tell apart, so that short inputs reach them.
constexpr int32_t kIds[] = {0,       7991011, 8010001, 8000001, 8520000, 8530011, 9220011, 9230001, 9210010,
                            7300001, 7410036, 7410061, 7510001, 7530001, 8410001, 8699001, 8510001, 8510050,
                            8880091, 8880111, 8880201, 8880231, 8880441, 8950574, 8950601, 8980097, 8950117,
                            7511051, 7511054, 7810001, 7849001, 7820501, 7810515, 9900005, 8040001, 7930011};

// Reads an id in one of two ways. The table has 36 entries, so a first byte below 72 picks one of
// them, with 10 added from 36 on: 2 gives 8010001 and 38 gives 8010011. Any larger byte is
// followed by a raw 32-bit value, which may be negative.
int32_t Id(vdfuzz::Bytes& in) {
    const uint8_t pick = in.Byte();
    if (pick < 2 * std::size(kIds)) return kIds[pick % std::size(kIds)] + (pick >= std::size(kIds) ? 10 : 0);
    int32_t raw = 0;
    in.Take(raw);
    return raw;
}

// Fills the global item manager and socket table that the rules look ids up in. The records go
// through the writer and the real loader, so they arrive the same way as those of a data file.
void LoadData() {
    fixture::ItemFileWriter w;
    auto weapon = fixture::MakeItem<ItemRec8010000>(8010001);
    weapon.sexLimit = 2;
    weapon.level = 30;
    w.items.cat1.Append(weapon);
    auto charge = fixture::MakeItem<ItemRec8510000>(8510001);
    // This record has a non-zero value here, and the next one of the same category keeps 0, so
    // both cases can be reached.
    charge.d1[0] = 100;
    w.items.cat15.Append(charge);
    w.items.cat15.Append(fixture::MakeItem<ItemRec8510000>(8510050));  // capacity 0
    auto food = fixture::MakeItem<ItemRec8800000>(7810001);
    food.classCode = 1;
    food.b4 = 1;
    w.items.cat18.Append(food);
    const auto bytes = w.Plain();
    g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
    g_SocketTable.Clear();
    // All five rows share one id and three also share the second value, so a search has to tell
    // them apart by the remaining one, which is negative in the last row.
    for (const SocketRow& r : {SocketRow{8880091, 3, 2}, SocketRow{8880091, 3, 14}, SocketRow{8880091, 1, 9},
                               SocketRow{8880091, 2, 10}, SocketRow{8880091, 3, -1}})
        g_SocketTable.Append(r);
}

// Overwrites only the fields named here. The two anState10 values differ in source: the first goes
// through Id and so often matches a known range, the second is any 32-bit value.
void FillItem(vdfuzz::Bytes& in, _ITEM_INFO& it) {
    it.nItemID = Id(in);
    it.sCount = static_cast<int16_t>(in.U16());
    it.sPercent = static_cast<int16_t>(in.U16());
    it.byFlag = in.Byte() & 1;
    it.sState5 = in.Byte() % 4;
    for (uint8_t& b : it.abyState2) b = in.Byte();
    it.anState10[0] = Id(in);
    in.Take(it.anState10[1]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The tables do not depend on the input, so they are loaded once per process and reused.
    static bool loaded = false;
    if (!loaded) {
        LoadData();
        loaded = true;
    }
    static MyInfoState s;
    vdfuzz::Bytes in{data, size};
    // s is static and FillItem touches only the places an input picks, so the pages must be
    // emptied before the fills below.
    s.ClearItemPages();
    s.m_bLoaded = in.Byte() != 0;
    s.m_cSex = static_cast<int8_t>(in.Byte() % 3);
    s.m_cJob1 = static_cast<int8_t>(in.Byte() % 10);
    s.m_byLevel = in.Byte();
    s.m_bItemMoveLock = in.Byte() & 1;
    // Page and slot cover -128 to 127 without any limit, so places outside the pages are tried
    // too.
    s.m_cAmmoPage = static_cast<int8_t>(in.Byte());
    s.m_cAmmoSlot = static_cast<int8_t>(in.Byte());
    s.m_PetInfo.m_byPetLevel = in.Byte();
    in.Take(s.m_PetInfo.m_nPetValue3);
    s.m_PetInfo2.m_byPet2Level = in.Byte();
    in.Take(s.m_PetInfo2.m_nPet2Value3);
    for (int32_t& v : s.m_anPreviewItem) v = Id(in);
    const int equipped = in.Byte() % (MyInfoState::kEquipSlots + 1);
    // The slot's byte is read before the item's bytes. The same slot may come up twice, and the
    // later item then overwrites the earlier one.
    for (int i = 0; i < equipped; ++i) FillItem(in, s.m_aEquip[in.Byte() % MyInfoState::kEquipSlots]);
    for (int page = 0; page < MyInfoState::kInvenPages; ++page) {
        const int n = in.Byte() % 8;
        for (int i = 0; i < n; ++i) FillItem(in, s.m_aInven[page][in.Byte() % MyInfoState::kInvenSlots]);
    }
    for (_ITEM_INFO& it : s.m_aItemExtra4) it.nItemID = Id(in);

    PKT_ITEM_MOVE move;
    move.Init();
    // Init must come first, as these four bytes are set on top of what it prepares.
    for (int i = 12; i < 16; ++i) move.Set<uint8_t>(i, in.Byte());
    s.CanMoveItems(move);
    s.CanUsePetItem(Id(in));
    _ITEM_INFO out;
    s.GetItem(&out, in.Byte(), in.Byte());
    s.FindShopItem(&out, Id(in));
    s.GetSlotOverlay(static_cast<int8_t>(in.Byte()), static_cast<int8_t>(in.Byte()));
    s.GetEffectItemKind();
    s.GetCostumeAttackEffect();
    s.GetProjectileKind(in.Byte() % 3);
    s.UseAmmunition(static_cast<int16_t>(in.U16()), in.Byte() % 3);
    s.RefillEquipSlot5();
    MyInfoState::GetNamePlateOfItem(Id(in));
    MyInfoState::GetDecorationOfItem(Id(in));
    s.GetNamePlateKind();
    s.HasDecorationItem();
    s.HasItem8950601();
    // The bonus totals live in the static s, so they start from zero here; otherwise sums from
    // earlier inputs would carry over.
    for (int i = 0; i < 13; ++i) s.m_anStatBonus[i] = 0;
    s.m_nJewelBonusA = s.m_nJewelBonusB = 0;
    for (const _ITEM_INFO& it : s.m_aEquip) {
        s.AddJewelOptionBonus(it.nItemID, it.abyState2);
        s.AddSocketJewelBonus(it.anState10[0], it.anState10[1]);
        // Zero and negative ids are kept from this call only; the two calls above receive them as
        // they are.
        if (it.anState10[0] > 0) s.AddSocketStatBonus(it.anState10[0], it.anState10[1]);
    }
    int32_t kind = 0;
    in.Take(kind);
    s.GetStatBonus(kind);
    s.StartNewItemHighlight(Id(in), static_cast<int16_t>(in.U16()));
    s.UpdateNewItemHighlight();
    s.ClearNewItemHighlightIfShown();
    // The two limits are read independently, so the minimum may exceed the maximum and either may
    // be negative when the rolls below use them.
    in.Take(s.m_lAttackMin);
    in.Take(s.m_lAttackMax);
    in.Take(s.m_lField20);
    in.Take(s.m_lField21);
    s.m_wTimer507Value = in.U16();
    s.RollAttackDamage(in.Byte() & 1);
    s.RollJob3AttackDamage(in.Byte() & 1);
    s.RollSkillDamage(true);
    s.RollJob3SkillDamage(true);
    // Cleared so that a countdown left by an earlier input is not still running when
    // StartAttackDelay is called.
    s.m_nFrameCountdown2 = 0;
    s.m_cField26 = static_cast<int8_t>(in.Byte());
    s.m_wTimer84Value = in.U16();
    s.StartAttackDelay();
    s.GetMoveSpeed();
    s.GetJumpPower();
    s.GetPassiveBonus25(in.Byte() & 1);
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // Loaded, sex 1, job 2, level 40, no lock, ammunition at page 3 slot 2, pets at levels 3.
    std::vector<uint8_t> base = {1, 1, 2, 40, 0, 3, 2, 3, 10, 0, 0, 0, 3, 10, 0, 0, 0};
    // These bytes run 0, 3, 6 up to 21, all below 36, so each one read by Id picks a table entry
    // without further bytes: 3 gives 8000001.
    for (int i = 0; i < 8; ++i) base.push_back(static_cast<uint8_t>(i * 3));
    std::vector<uint8_t> moves = base;
    moves.insert(moves.end(), {2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    out->push_back(base);
    out->push_back(moves);
}
