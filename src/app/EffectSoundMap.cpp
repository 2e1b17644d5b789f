/*
 * Builds a fixed table that pairs effect sound slots with wave file paths and hands it to
 * g_pMSound. BuildMap writes the table through MapBuilder, whose helpers turn short name patterns
 * into entries and share one current folder. EffectSoundMap builds it on first use and keeps it;
 * RegisterEffectSounds walks it in table order and calls the message pump hook around and within
 * the loading. Table order is not slot order, and one slot may have two entries, so look entries
 * up by their slot field, not by index.
 */
#include "app/EffectSoundMap.h"

#include <cstdio>
#include <initializer_list>

#include "media/sound/CMSound.h"
#include "platform/MessagePump.h"

namespace {

// Builds the map in order; each helper appends consecutive slots from the one given.
class MapBuilder {
public:
    // Keeps a reference, so the vector must outlive the builder.
    explicit MapBuilder(std::vector<EffectSoundEntry>& out) : m_out(out) {}

    MapBuilder& Folder(const char* folder) {
        // Affects the entries added after this call and stays in force across statements until the
        // next Folder. Moving a line past a Folder call changes its paths.
        m_folder = std::string("sound/") + folder + "/";
        return *this;
    }
    // One file (the name without ".wav").
    MapBuilder& One(int slot, const char* name) {
        // The other helpers end here. After Folder("Cha_Effect"), One(22, "DragonTwister") stores
        // "sound/Cha_Effect/DragonTwister.wav" for slot 22.
        m_out.push_back({slot, m_folder + name + ".wav"});
        return *this;
    }
    // prefix + n + suffix for n = first..last, zero-padded to width digits.
    MapBuilder& Run(int slot, const char* prefix, int first, int last, const char* suffix = "", int width = 1) {
        // Both ends are included, so 1 to 3 takes three slots; a last below first adds nothing.
        for (int n = first; n <= last; ++n) {
            char num[16];
            // The width is a minimum: with width 2, 1 becomes "01" and 10 stays "10".
            std::snprintf(num, sizeof num, "%0*d", width, n);
            // The temporary string lives until One returns, and One copies the text into the
            // entry's path.
            One(slot++, (std::string(prefix) + num + suffix).c_str());
        }
        return *this;
    }
    // Name + suffix for each name of a list of sound numbers.
    MapBuilder& Each(int slot, std::initializer_list<const char*> names, const char* suffix) {
        // The position in the list decides the slot, so inserting or removing a name shifts the
        // ones after it.
        for (const char* n : names) One(slot++, (std::string(n) + suffix).c_str());
        return *this;
    }
    // The five-file set of a pet: attack, strong attack, growl, howl, death.
    MapBuilder& Five(int slot, const char* x) {
        // The order is fixed: Five(23, "SW") puts SW_Attack01 in 23 and SW_Die1 in 27, so the next
        // free slot is 28.
        for (const char* s : {"_Attack01", "_AttackS01", "_KRR01", "_Howling01", "_Die1"})
            One(slot++, (std::string(x) + s).c_str());
        return *this;
    }

private:
    std::vector<EffectSoundEntry>& m_out;
    std::string m_folder;
};

std::vector<EffectSoundEntry> BuildMap() {
    std::vector<EffectSoundEntry> v;
    // Equals the number of entries appended below, so the vector does not reallocate while it is
    // filled. It is no limit: more entries would just make it grow.
    v.reserve(1068);
    MapBuilder b(v);

    // These 19 names fill slots 0 to 18, which is why the next run starts at 19.
    b.Folder("Cha_Effect")
        .Each(0, {"Cha_MJ_pierce", "Cha_MJ_length", "Cha_MJ_width", "Cha_JA_length", "Cha_JA_width", "Cha_DJ_pierce",
                  "Cha_DJ_length", "Cha_DJ_width", "Cha_guard", "Cha_jump_1", "Cha_jump_2", "Cha_run", "Cha_rest",
                  "Cha_swishhand", "Cha_death_1", "Cha_death_2", "Cha_dssuction", "Cha_warp", "Cha_lvup"},
              "")
        .Run(19, "vrdmaattack", 1, 3)
        .One(22, "DragonTwister");

    b.Folder("PET_Effect").Five(23, "SW").Five(28, "LW").Five(33, "SE").Five(38, "LE");
    // The digits in the prefix belong to the name: "LM010" with 1 gives LM0101 in slot 43.
    b.Run(43, "LM010", 1, 3).Run(46, "LM020", 1, 3).Five(49, "SP").Five(54, "LP");
    b.Each(59, {"wolf_run", "hawk_fly", "panda_run", "Pet_Jump01", "Pet_Jump02"}, "");
    b.Five(64, "ST").Five(69, "LT").Five(74, "SJ");
    // Written out because this set has two howls: six slots, 79 to 84, where Five would fill five.
    b.Each(79, {"LJ_Attack01", "LJ_AttackS01", "LJ_KRR01", "LJ_Howling01", "LJ_Howling02", "LJ_Die1"}, "");
    b.Five(85, "SH").Five(90, "LH");

    b.Folder("Cha_Effect").Run(95, "hwanmaattack", 1, 3).One(98, "vrdma_run").One(99, "hwanma_run");
    // Fills the single slot between the Skill_2B_ run, which ends at 672, and Skill_2R_1 at 674.
    b.One(673, "Dragonfire");
    b.Folder("PET_Effect").Five(800, "SB").Five(805, "LB");
    b.Folder("Cha_Effect").One(810, "Skill_Sky");
    b.Folder("PET_Effect").Five(811, "SK").Five(816, "LK");
    b.Each(821, {"SD_Attack01", "SD_Attack02", "SD_howling02", "SD_howling03", "SD_Die01", "LD_Attack01", "LD_Attack02",
                 "LD_howling02", "LD_howling03", "LD_Die01"},
           "");
    b.Five(831, "SHT").Five(836, "LHT");
    b.Each(841, {"salra_s_Attack01", "salra_s_Attack02", "salra_s_wait02", "salra_s_wait03", "salra_s_Die1.wav",
                 "salra_l_Attack01", "salra_l_Attack02", "salra_l_wait02.wav", "salra_l_wait03.wav", "salra_l_Die1"},
           "");
    b.Five(851, "SGRF").Five(856, "LGRF");
    b.Each(861, {"SFEL_Attack1", "SFEL_Attack2", "SFEL_Stay2", "SFEL_Stay3", "SFEL_Die1", "LFEL_Attack1", "LFEL_Attack2",
                 "LFEL_Stay2", "LFEL_Stay3", "LFEL_Die1"},
           "");

    b.Folder("Skill_Effect")
        .Run(100, "Skill_M_", 1, 8)
        .Run(108, "Skill_J_", 1, 8)
        .Run(116, "Skill_D_", 1, 8)
        .Run(124, "Skill_B_", 1, 8);
    b.Run(600, "Skill_2M_", 1, 18).Run(618, "Skill_2J_", 1, 18).Run(636, "Skill_2D_", 1, 11);
    // Numbers 13 and 12 are swapped against their slots, 647 and 648, so the Skill_2D_ files
    // cannot be one run from 636.
    b.One(647, "Skill_2D_13").One(648, "Skill_2D_12").Run(649, "Skill_2D_", 14, 20).Run(656, "Skill_2B_", 1, 17);
    b.Run(132, "Skill_R_", 1, 8);
    b.Each(140, {"Skill_M_9", "Skill_M_10", "Skill_J_9_1", "Skill_J_9_2", "Skill_J_10_2", "Skill_D_9", "Skill_D_10_1"},
           "");
    // Slot 151 follows the four that the next statement fills, 147 to 150.
    b.One(151, "Skill_D_10_2");
    b.Each(147, {"Skill_B_10", "Skill_B_9", "Skill_R_9", "Skill_R_10"}, "");
    b.Run(152, "Skill_TH_M_", 1, 4)
        .Run(156, "Skill_TH_J_", 1, 4)
        .Run(160, "Skill_TH_D_", 1, 4)
        .Run(164, "Skill_TH_Y_", 1, 4)
        .Run(168, "Skill_TH_S_", 1, 4)
        .Run(172, "Skill_TH_M_", 5, 7);
    b.One(187, "Skill_TH_M_7_1");
    b.Run(175, "Skill_TH_J_", 5, 7).Run(178, "Skill_TH_D_", 5, 7).Run(181, "Skill_TH_Y_", 5, 7).Run(184, "Skill_TH_S_", 5, 7);
    b.Run(188, "Skill_TH_M_", 8, 10).Run(191, "Skill_TH_J_", 8, 10);
    // Slot 196 plays the same file as slot 146. The run after it ends at 199, the last slot before
    // the Mob_Effect block at 200.
    b.One(194, "Skill_TH_D_8").One(195, "Skill_TH_D_9").One(196, "Skill_D_10_1").Run(197, "Skill_TH_Y_", 8, 10);
    // Continues the Skill_TH_S_ series, whose number 7 is in slot 186, in a higher block because
    // 187 onwards is taken.
    b.Run(1520, "Skill_TH_S_", 8, 10).One(1523, "Skill_TH_Y_11");
    // The "_1" variants of 2 and 10 sit in the series at 675 and 683; the plain files come after
    // it, at 692 and 693.
    b.One(674, "Skill_2R_1").One(675, "Skill_2R_2_1").Run(676, "Skill_2R_", 3, 9).One(683, "Skill_2R_10_1");
    b.Run(684, "Skill_2R_", 11, 18).One(692, "Skill_2R_2").One(693, "Skill_2R_10").One(694, "con_use_1");
    // These five runs of four carry on series begun in the 600s and fill 1500 to 1519, right up to
    // the run at 1520.
    b.Run(1500, "Skill_2M_", 19, 22)
        .Run(1504, "Skill_2J_", 19, 22)
        .Run(1508, "Skill_2D_", 21, 24)
        .Run(1512, "Skill_2B_", 18, 21)
        .Run(1516, "Skill_2R_", 19, 22);

    // The first list is not in numeric order ("45" follows "48") and must not be sorted, since its
    // 43 names map by position to slots 200 to 242.
    b.Folder("Mob_Effect")
        .Each(200, {"03", "05", "07", "08", "10", "12", "14", "18", "22", "24", "26", "28", "30", "32", "34",
                    "35", "36", "37", "38", "39", "40", "42", "43", "44", "46", "48", "45", "49", "50", "51",
                    "52", "54", "55", "56", "57", "59", "60", "61", "62", "66", "67", "68", "70"},
              "_Attack")
        .One(243, "70_Attack2")
        .Each(244, {"71", "72", "74", "75", "77", "79", "47"}, "_Attack")
        .Each(251, {"49_Attack02", "50_Attack02", "53_Attack", "55_Attack02", "57_Attack02", "58_Attack", "60_Attack02"},
              "");
    b.Run(258, "80_Attack", 1, 2).Run(260, "81_Attack", 1, 2).Run(262, "84_Attack", 1, 2).Run(264, "85_Attack", 1, 2);
    b.Each(266, {"86", "88", "89"}, "_Attack1").One(269, "89_Attack2");
    b.Run(270, "90_Attack", 1, 2).Run(272, "92_Attack", 1, 2).Run(274, "94_Attack", 1, 2).Run(276, "95_Attack", 1, 2);
    b.Run(278, "82_Attack", 1, 2).Run(280, "83_Attack", 1, 2).Run(282, "87_Attack", 1, 2).Run(284, "97_Attack", 1, 2);
    b.Run(286, "201_Attack", 1, 4).One(290, "27_Attack");

    b.Run(700, "29_Attack", 1, 2).One(702, "57_Attack2").Run(703, "31_Attack", 1, 2).Run(705, "33_Attack", 1, 2);
    // Two attack files per name: "101" takes 707 and 708, and the 16 names end at 738. One more
    // name would run into slot 739.
    int s = 707;
    for (const char* n : {"101", "103", "104", "105", "107", "108", "109", "110", "111", "112", "113", "116", "118", "119",
                          "120", "123"}) {
        b.Run(s, (std::string(n) + "_Attack").c_str(), 1, 2);
        s += 2;
    }
    b.One(739, "202_fattack1").One(740, "202_fattack2");
    b.Run(741, "202_1attack", 1, 2).Run(743, "202_2attack", 1, 2).Run(745, "202_3attack", 1, 2);
    b.Run(747, "120a_attack", 1, 2).One(749, "125_attack").Run(750, "130_attack", 1, 2);
    b.Run(752, "132_attack", 1, 2).Run(754, "134_attack", 1, 2);
    b.Each(756, {"9", "13", "17", "23", "15", "25"}, "_Attack").One(762, "27_attack").Run(763, "30_1_Attack", 1, 2);
    b.Each(765, {"32", "34", "36"}, "_1_Attack").One(768, "25_Attack").Run(769, "30_1_Attack", 1, 2);
    b.Each(771, {"27_attack", "15_1_Attack", "61_attack", "136_attack"}, "").Run(775, "137_attack", 1, 2);
    b.One(777, "55_attack02").Run(778, "140_attack", 1, 2).One(780, "37_attack");
    b.Run(781, "142_attack", 1, 2).Run(783, "143_attack", 1, 2).Run(785, "144_attack", 1, 2);
    b.Run(787, "146_attack", 1, 2).Run(789, "60_attack", 1, 9);

    // The same pairing for ten names, slots 1000 to 1019; slot 1020 is used right after the loop.
    s = 1000;
    for (const char* n : {"130_1", "145", "146_1", "147", "148", "149", "150", "140_1", "141_2", "143_2"}) {
        b.Run(s, (std::string(n) + "_attack").c_str(), 1, 2);
        s += 2;
    }
    b.One(1020, "145_2_attack1").Run(1021, "145_3_attack", 1, 2);
    b.Run(1023, "spm_45_attack", 1, 2).Run(1025, "spm_55_attack", 1, 2);
    s = 1052;
    for (const char* n : {"151", "152", "153", "154", "155"}) {
        b.Run(s, (std::string(n) + "_attack").c_str(), 1, 2);
        s += 2;
    }
    b.Run(1095, "130_2_Attack", 1, 6).One(1101, "130_3_Attack1").One(1102, "60_41_Attack1");
    // Twelve names in pairs, slots 1103 to 1126.
    s = 1103;
    for (const char* n : {"171_1", "172_1", "173_1", "174_1", "175_1", "58_3", "58_4", "58_5", "171_2", "172_2", "173_2",
                          "174_2"}) {
        b.Run(s, (std::string(n) + "_Attack").c_str(), 1, 2);
        s += 2;
    }
    b.Run(1140, "160_3_Attack", 1, 2).Run(1142, "160_5_Attack", 1, 8);

    // Width 2 gives "01_Death" in slot 300. Number 4 is left out of the row, so 5 lands in 303;
    // "04_Death" is in slot 901.
    b.Run(300, "", 1, 3, "_Death", 2).Run(303, "", 5, 8, "_Death", 2);
    // 54 names, slots 307 to 360. The last six repeat 71 to 79 and take 355 to 360.
    b.Each(307, {"10", "12", "14", "16", "18", "20", "21", "22", "24", "26", "28", "30", "32", "34", "35", "36", "37", "38",
                 "39", "40", "42", "43", "44", "46", "48", "45", "49", "50", "51", "52", "54", "55", "56", "57", "59", "60",
                 "61", "62", "66", "67", "68", "70", "71", "72", "74", "75", "77", "79", "71", "72", "74", "75", "77", "79"},
           "_Death");
    // Starts at 355 again, so slots 355 to 360 have two entries each: for 355, "71_Death" and then
    // "47_Death". They reach LoadSound in that order, which a reordering of these statements would
    // change.
    b.Each(355, {"47_Death", "49_Death02", "50_Death02", "53_Death", "55_Death02", "57_Death02", "58_Death", "60_Death02"},
           "");
    b.Each(363, {"80", "81", "84", "85", "86", "89", "90", "92", "94", "95"}, "_Death");
    b.Each(374, {"82", "83", "87"}, "_Death");
    // Fills the gap between the lists that end at 372 and start at 374.
    b.One(373, "E_death01");
    b.Each(377, {"97", "201", "25", "29", "31", "33", "101", "103", "104", "105", "107", "108", "109", "110", "111", "112",
                 "113", "116", "118", "119"},
           "_Death");
    b.Each(901, {"04", "09", "13", "17", "23", "15", "25", "27"}, "_Death");
    b.Each(909, {"30", "32", "34", "36", "38", "40", "43", "07", "15"}, "_1_Death");
    b.Each(918, {"61_Death", "137_death", "55_death02", "140_death", "37_Death"}, "");
    // With an empty prefix the number opens the name: "142_death" in slot 923.
    b.Run(923, "", 142, 144, "_death").One(926, "146_death").One(927, "60_death1");
    b.Each(928, {"130_1_Death", "145_Death", "146_1_Death"}, "").Run(931, "", 147, 150, "_Death").One(935, "140_1_Death");
    b.Each(936, {"141", "143", "145"}, "_2_Death").One(939, "145_3_Death");
    b.One(953, "spm_45_Death").One(954, "spm_55_Death");
    b.Each(940, {"120", "21", "123"}, "_Death").One(943, "202_fdeath").Run(944, "202_", 1, 3, "death");
    b.Each(947, {"120a", "125", "127", "130", "132", "134"}, "_death");
    b.Run(979, "", 151, 155, "_death");
    b.One(997, "130_2_Death");
    b.Each(4000, {"171", "172", "173", "174", "175"}, "_1_Death").Each(4005, {"171", "172", "173", "174"}, "_2_Death");
    b.Each(4014, {"160_3_Death", "160_5_Death", "160_4_Death"}, "").Run(4017, "181_", 1, 3, "_Death");
    b.One(4020, "182_3_Death").One(4021, "183_2_Death").Run(4022, "185_", 1, 4, "_Death");
    b.One(4026, "185_12_Death").One(4027, "185_21_Death");

    b.Folder("Ui_Effect")
        .Each(400, {"UI_error", "UI_buttonselect", "UI_remedyselect", "UI_itemselect", "UI_itemmove", "UI_itempickup",
                    "UI_infoselect", "UI_PaperOpen", "gamble1", "gamble2", "PCharm0", "PCharm1", "con_on_1", "con_off_1"},
              "");
    b.Folder("ETC")
        .Run(450, "chungumgwan_effect", 1, 3)
        .Run(453, "ETC_damage", 1, 3, "", 2)
        .Each(456, {"ETC_mamul", "ETC_unionmamul", "dungeon_effect1", "dungeon_effect2", "anger_1", "fightstart",
                    "drizzle", "waterfall", "paperarrive", "jobchange"},
              "");
    b.Each(468, {"torchlight_s", "torchlight_e", "firecracker_s"}, "").Run(471, "firecracker_e", 1, 3);
    b.Each(474, {"moungjuplain", "snowsound", "thunder1", "thunder2", "CY_fishingplace"}, "").Run(479, "fishing", 1, 4);
    b.Run(483, "divination", 1, 4).Each(487, {"mining1", "mining2-1", "mining2-2", "mining3", "getting1", "getting2",
                                              "lost", "countdown", "countbegin", "encyclopedia_open", "encyclopedia_close",
                                              "encyclopedia_turn", "encyclopedia_tab", "omok_draw", "omok_turn"},
                                        "");
    b.Each(503, {"fire_explosion", "mch_boom", "do_win"}, "");
    b.Folder("VLKeeper").One(506, "B_Ready").Run(507, "B_Count", 1, 5);
    b.Each(512, {"B_Start", "B_Lose", "B_Choice", "B_Move", "B_Del", "B_Tup", "B_Remove"}, "");
    b.One(526, "B_Win");
    // Slot 527 repeats the waterfall file of slot 463; a file may serve several slots.
    b.Folder("ETC").One(524, "bubble").One(525, "ttingyo").One(527, "waterfall");
    b.Folder("Ui_Effect").One(546, "clear_gong").One(547, "UI_buttonselect");
    b.One(549, "Ui_Effect_ServChannnelCollide").One(550, "Ui_Effect_GroupAppear").One(548, "Ui_Effect_GameStart");
    b.Folder("Cha_Effect").One(900, "Cha_bow");

    b.Folder("Sean_Effect").Run(2000, "VL_Summons_", 1, 9, "", 2);
    // Repeats are meant by position: VL_Summons_09, already in 2008, also fills 2009, 2011, 2012,
    // 2014 and 2015.
    b.Each(2009, {"VL_Summons_09", "VL_Summons_11", "VL_Summons_09", "VL_Summons_09", "VL_Summons_10", "VL_Summons_09",
                  "VL_Summons_09", "VL_Summons_12", "VL_Summons_13"},
           "");
    b.Run(2300, "GE_Attack_", 1, 10, "", 2);
    b.Each(2310, {"GE_Attack_17", "GE_Attack_18", "GE_Attack_12", "GE_Attack_11", "GE_Attack_05", "GE_Attack_06",
                  "GE_Attack_15", "GE_Attack_16", "GE_Attack_19", "GE_Attack_13", "GE_Attack_14"},
           "");
    b.Folder("Ui_Effect")
        .Each(528, {"GI_UI_Select", "GI_UI_Add", "GI_UI_Select_Cancel", "GI_UI_Composition_Eff", "GI_UI_Composition_Cancel",
                    "GI_UI_Composition_Ok", "GI_UI_ETC"},
              "");
    b.Folder("Pet_Fusion").One(535, "PetCombine01").One(536, "PetCombine02");
    b.Folder("ETC").Each(537, {"WhisperOfMonsterLogo", "WhisperOfMonsterIconOver", "WhisperOfMonster_TaehwaWin",
                               "WhisperOfMonster_VlmWin", "WhisperOfMonsterSuho", "WhisperOfMonsterSuhoLoop",
                               "WhisperOfMonsterBonusScore", "WhisperOfMonsterHost", "ES_Burning_Ruins"},
                         "");
    b.Folder("VLM_SND").Each(2600, {"vd_change", "vd_cancel", "vd_up", "vd_s_up", "vd_s_down"}, "");
    b.Run(2605, "vda_", 1, 8, "", 2).One(2613, "vd_w_white").One(2614, "vd_w_black");
    // The prefix supplies the leading zero, so 11 gives "vd_ws_011" in slot 2615 and the run ends
    // at 2621.
    b.Run(2615, "vd_ws_0", 11, 17).Run(2622, "vd_bs_0", 11, 17).One(2629, "vd_w_ice").One(2630, "vd_w_fire");
    b.Run(2631, "vd_is_", 1, 7, "", 2).Run(2638, "vd_fs_", 1, 7, "", 2).Run(2645, "vd_gs_", 1, 7, "", 2);
    b.Run(2652, "vd_ss_", 1, 7, "", 2);
    b.Each(2659, {"vd_w_gust", "vd_w_stone", "vd_w_life", "vd_w_poison"}, "");
    b.Run(2663, "vd_ps_", 1, 7, "", 2).Run(2670, "vd_lf_", 1, 7, "", 2);
    return v;
}

}  // namespace

const std::vector<EffectSoundEntry>& EffectSoundMap() {
    // Built once, on the first call; later calls return the same vector, so the reference stays
    // good until the program's statics are destroyed.
    static const std::vector<EffectSoundEntry> s_map = BuildMap();
    return s_map;
}

void RegisterEffectSounds() {
    // Without a sound object nothing is loaded and the hook is not called. The function does not
    // try again by itself, so g_pMSound must be set before the call.
    if (!g_pMSound) return;
    const auto& map = EffectSoundMap();
    // An index into the table, not a slot: the hook runs again once 554 of the 1068 entries are
    // loaded, just before slot 773. In a table of 554 entries or fewer this middle call would not
    // happen.
    const size_t half = 554;
    plat::RunMessagePumpHook();
    for (size_t i = 0; i < map.size(); ++i) {
        if (i == half) plat::RunMessagePumpHook();
        // Passes each path as a pointer into the static table, which outlives the call.
        g_pMSound->LoadSound(map[i].slot, map[i].path.c_str());
    }
    // The last of three hook calls: before the first load, part way through and after the last.
    plat::RunMessagePumpHook();
}
