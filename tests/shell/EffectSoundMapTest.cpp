/*
 * Checks the table that ties sound slots to wave files, and the function that registers those
 * sounds. The table is tested for its exact set of slots, for the form of its paths, for chosen
 * slot and file pairs, and for the slots that occur twice, where the order of entries counts. The
 * last test swaps the global sound object and the message pump hook and must put both back for the
 * tests that follow.
 */
#include "app/EffectSoundMap.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "media/sound/CMSound.h"
#include "platform/MessagePump.h"

namespace {

// Returns the first entry of a slot, or null when there is none. For slot 360, which has two
// files, that is 79_Death.wav and not 57_Death02.wav. The pointer leads into the table itself.
const std::string* FileOf(int slot) {
    for (const auto& e : EffectSoundMap())
        if (e.slot == slot) return &e.path;
    return nullptr;
}

TEST(EffectSoundMap, HoldsEveryEntryInItsRanges) {
    const auto& map = EffectSoundMap();
    EXPECT_EQ(map.size(), 1068u);
    std::set<int> slots;
    for (const auto& e : map) slots.insert(e.slot);
    // Six fewer than the entries, because six slots are given twice.
    EXPECT_EQ(slots.size(), 1062u);
    // The slots in use form exactly these ranges.
    const std::vector<std::pair<int, int>> ranges = {
        {0, 290},     {300, 396},   {400, 413},   {450, 465},   {468, 501},   {503, 518},   {524, 550},   {600, 694},
        {700, 797},   {800, 870},   {900, 954},   {979, 983},   {997, 997},   {1000, 1026}, {1052, 1061}, {1095, 1126},
        {1140, 1149}, {1500, 1523}, {2000, 2017}, {2300, 2320}, {2600, 2676}, {4000, 4008}, {4014, 4027}};
    // Both ends of a range count: 0 to 290 gives 291 slots, and 291 to 299 must stay unused. All
    // ranges together give 1062.
    std::set<int> expected;
    for (const auto& [a, b] : ranges)
        for (int s = a; s <= b; ++s) expected.insert(s);
    EXPECT_EQ(slots, expected);
    EXPECT_EQ(*slots.rbegin(), 4027);
    for (const auto& e : map) {
        EXPECT_EQ(e.path.rfind("sound/", 0), 0u) << e.path;
        EXPECT_TRUE(e.path.ends_with(".wav")) << e.path;
    }
}

TEST(EffectSoundMap, SlotsNameTheirFiles) {
    struct Case {
        int slot;
        const char* path;
    };
    // The doubled ending .wav.wav at 845 and 848 is part of the expected name.
    const Case cases[] = {
        {0, "sound/Cha_Effect/Cha_MJ_pierce.wav"},       {22, "sound/Cha_Effect/DragonTwister.wav"},
        {27, "sound/PET_Effect/SW_Die1.wav"},             {45, "sound/PET_Effect/LM0103.wav"},
        {83, "sound/PET_Effect/LJ_Howling02.wav"},        {845, "sound/PET_Effect/salra_s_Die1.wav.wav"},
        {848, "sound/PET_Effect/salra_l_wait02.wav.wav"}, {196, "sound/Skill_Effect/Skill_D_10_1.wav"},
        {648, "sound/Skill_Effect/Skill_2D_12.wav"},      {200, "sound/Mob_Effect/03_Attack.wav"},
        {242, "sound/Mob_Effect/70_Attack.wav"},          {250, "sound/Mob_Effect/47_Attack.wav"},
        {702, "sound/Mob_Effect/57_Attack2.wav"},         {738, "sound/Mob_Effect/123_Attack2.wav"},
        {1144, "sound/Mob_Effect/160_5_Attack3.wav"},     {1149, "sound/Mob_Effect/160_5_Attack8.wav"},
        {300, "sound/Mob_Effect/01_Death.wav"},           {360, "sound/Mob_Effect/79_Death.wav"},
        {373, "sound/Mob_Effect/E_death01.wav"},          {946, "sound/Mob_Effect/202_3death.wav"},
        {4027, "sound/Mob_Effect/185_21_Death.wav"},      {453, "sound/ETC/ETC_damage01.wav"},
        {547, "sound/Ui_Effect/UI_buttonselect.wav"},     {2009, "sound/Sean_Effect/VL_Summons_09.wav"},
        {2314, "sound/Sean_Effect/GE_Attack_05.wav"},     {2615, "sound/VLM_SND/vd_ws_011.wav"},
        {2676, "sound/VLM_SND/vd_lf_07.wav"},             {900, "sound/Cha_Effect/Cha_bow.wav"},
    };
    for (const auto& c : cases) {
        const std::string* f = FileOf(c.slot);
        ASSERT_NE(f, nullptr) << c.slot;
        EXPECT_EQ(*f, c.path) << c.slot;
    }
}

TEST(EffectSoundMap, SlotsGivenTwiceKeepBothFilesInOrder) {
    // Entries are appended in table order, so files[0] is the one that stands first in the table.
    std::map<int, std::vector<std::string>> bySlot;
    for (const auto& e : EffectSoundMap()) bySlot[e.slot].push_back(e.path);
    const char* first[] = {"71", "72", "74", "75", "77", "79"};
    const char* second[] = {"47_Death", "49_Death02", "50_Death02", "53_Death", "55_Death02", "57_Death02"};
    int twice = 0;
    for (const auto& [slot, files] : bySlot) twice += files.size() > 1;
    EXPECT_EQ(twice, 6);
    for (int i = 0; i < 6; ++i) {
        // Slots 355 to 360 in turn: i = 0 expects 71_Death.wav and then 47_Death.wav. A missing
        // slot would give an empty list here and fail the size check.
        const auto& files = bySlot[355 + i];
        ASSERT_EQ(files.size(), 2u) << 355 + i;
        EXPECT_EQ(files[0], std::string("sound/Mob_Effect/") + first[i] + "_Death.wav");
        EXPECT_EQ(files[1], std::string("sound/Mob_Effect/") + second[i] + ".wav");
    }
}

TEST(EffectSoundMap, RegistrationPumpsThreeTimesAndNeedsTheSoundObject) {
    int pumps = 0;
    plat::SetMessagePumpHook([&] {
        ++pumps;
        return 0;
    });
    CMSound* saved = g_pMSound;
    g_pMSound = nullptr;
    RegisterEffectSounds();
    EXPECT_EQ(pumps, 0);  // no sound object: nothing at all
    CMSound sound;
    g_pMSound = &sound;
    RegisterEffectSounds();
    EXPECT_EQ(pumps, 3);
    // Restored before the local sound object is destroyed, or the global would point to a dead
    // object. The hook is cleared for the same reason, as it refers to the local counter.
    g_pMSound = saved;
    plat::SetMessagePumpHook(nullptr);
}

}  // namespace
