/*
 * Pairs table classes with the record layout their files must have, and with two callbacks that
 * run the class over such a file. A test takes a case, has TblSpecFile generate bytes from its
 * spec, puts them where the class looks for its file, and calls load or loadOnly. The layout in
 * the spec drives both sides: TblLayout turns it into columns for writing, and LoadAndRead uses
 * the same text offsets to pick texts out of the loaded records. A wrong offset therefore shows up
 * as wrong texts, not as a compile error.
 */
#include "support/TblCatalogue.h"

#include <cstring>
#include <memory>

#include "tables/SkillTbl.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"

namespace fixture {

namespace {

// A class is made, loaded and destroyed through its table base: its constructor lives with
// the tables, and the loader is reached through the virtual Load, so that this file does not
// compile a loader of its own for every record type (that took most of its compile time).
template <typename T, typename Map>
std::unique_ptr<CTblChart<T, Map>> AsChart(CTblChart<T, Map>* table) {
    // T and Map are deduced from the CTblChart base of the class passed in, so callers name the
    // class alone and never its record type. The returned pointer owns the table and deletes it
    // through that base.
    return std::unique_ptr<CTblChart<T, Map>>(table);
}

// Loads one table and copies out what a test compares. Count and index are read even when Load
// gives false, so a refused file can also be checked for what it left behind. The texts come out
// flat: with offsets {5, 9} and 3 records there are 6, and the text at 9 of record r is texts[2 *
// r + 1].
template <typename Cls, typename... Args>
TblLoadOutcome LoadAndRead(const std::vector<size_t>& offsets, Args... args) {
    auto t = AsChart(new Cls(args...));
    TblLoadOutcome out;
    out.ok = t->Load();
    out.count = t->Count();
    for (const auto& e : t->Index()) {
        out.keysInOrder.push_back(e.first);
        for (size_t off : offsets) {
            TblText h;
            // Text columns can sit at odd offsets such as 5 or 13, so the handle is copied out
            // bytewise; reading it through a cast pointer would be a misaligned access.
            std::memcpy(&h, reinterpret_cast<const uint8_t*>(e.second) + off, sizeof h);
            const char16_t* s = t->Text(h);
            // A null text becomes a visible marker, which keeps one entry per offset and tells it
            // apart from an empty text.
            out.texts.push_back(s ? s : u"<null>");
        }
    }
    return out;
}

// The cheap path, without copying keys or texts. The result of Load is dropped, so a failed load
// can be noticed only through the count.
template <typename Cls, typename... Args>
int LoadOnly(Args... args) {
    auto t = AsChart(new Cls(args...));
    t->Load();
    return t->Count();
}

template <typename Cls>
TblClassCase Case(TblSpec spec) {
    // The offsets are copied before the spec is moved. The braces below are evaluated left to
    // right, so a lambda capturing spec.texts there would find it already moved from.
    auto offsets = spec.texts;
    return {std::move(spec), [offsets] { return LoadAndRead<Cls>(offsets); }, [] { return LoadOnly<Cls>(); }};
}

}  // namespace

const std::vector<TblClassCase>& TblClassCases() {
    // Built once, on the first call, and kept until the program ends, so callers may hold
    // references to the cases.
    static const std::vector<TblClassCase> s_cases = [] {
        std::vector<TblClassCase> v;
        v.push_back(Case<GameTipTbl>({"GameTipTbl", "tb_GameTip.tbl", 8, 4, {4}, false}));
        // The fields are class name, file, record size, key width, text offsets and multi. Here
        // the key takes bytes 0-3, the text 13-16, and the 9 bytes between become integer columns
        // of 4, 4 and 1; the text ends exactly at the record size of 17.
        v.push_back(Case<FortuneBaseTbl>({"FortuneBaseTbl", "tb_FortuneBase.tbl", 17, 4, {13}, false}));
        v.push_back(Case<FortuneTextTbl>({"FortuneTextTbl", "tb_FortuneText.tbl", 6, 2, {2}, false}));
        v.push_back(Case<StringTbl>({"StringTbl", "tb_string.tbl", 13, 4, {5, 9}, false}));
        v.push_back(Case<SkillAttrTbl>({"SkillAttrTbl", "tb_SkillAttribute.tbl", 9, 2, {2}, false}));
        v.push_back(Case<RecycleTbl>({"RecycleTbl", "tb_RecipeList.tbl", 75, 4, {8, 20}, false}));
        v.push_back(Case<AuctionBuyCtrlTbl>({"AuctionBuyCtrlTbl", "tb_AucTionSearch.tbl", 9, 4, {5}, false}));
        v.push_back(Case<AuctionSellCtrlTbl>({"AuctionSellCtrlTbl", "tb_AucTionSellList.tbl", 15, 4, {11}, false}));
        v.push_back(Case<JobBaseTbl>({"JobBaseTbl", "tb_JobBase.tbl", 40, 4, {4}, false}));
        v.push_back(Case<JobGrowthTbl>({"JobGrowthTbl", "tb_JobGrowth.tbl", 31, 4, {4, 8}, false}));
        v.push_back(Case<ConditionTbl>({"ConditionTbl", "tb_Condition.tbl", 14, 2, {2, 8}, false}));
        v.push_back(Case<SocketTbl>({"SocketTbl", "tb_socket.tbl", 29, 4, {6}, false}));
        // The last field is true for tables that may hold several records under one key; these are
        // the ones for which sameKey files make sense.
        v.push_back(Case<PocketInfoTbl>({"PocketInfoTbl", "tb_PocketInfo.tbl", 18, 4, {}, true}));
        v.push_back(Case<JobBalanceChartTbl>({"JobBalanceChartTbl", "tb_JobStLv.tbl", 79, 4, {4}, false}));
        // With a text at offset 0 the first column is that text and the key width of 4 has no
        // effect. The generated rows then carry no integer key: their first cell is the prefix
        // followed by 0.
        v.push_back(Case<CharacterLevelUpChartTbl>(
            {"CharacterLevelUpChartTbl", "tb_CharacterLevelup.tbl", 44, 4, {0}, false}));
        v.push_back(Case<CharacterStatusChartTbl>(
            {"CharacterStatusChartTbl", "tb_CharacterStatus.tbl", 40, 4, {0}, false}));
        v.push_back(Case<EmotionChartTbl>({"EmotionChartTbl", "tb_emoticon.tbl", 16, 4, {4}, false}));
        v.push_back(Case<WeaponAccTbl>({"WeaponAccTbl", "tb_WeaponAcc.tbl", 20, 4, {4}, false}));
        v.push_back(Case<ThemeTbl>({"ThemeTbl", "tb_theme.tbl", 3, 2, {}, false}));
        v.push_back(Case<ExpChartTbl>({"ExpChartTbl", "tb_exp.tbl", 9, 4, {}, false}));
        v.push_back(Case<HelpSayTbl>({"HelpSayTbl", "tb_helpsay.tbl", 30, 4, {26}, false}));
        v.push_back(Case<LearnSkillTbl>({"LearnSkillTbl", "tb_LearnSkill.tbl", 37, 4, {13, 17, 21, 25, 29}, false}));
        v.push_back(Case<SelectboxTbl>({"SelectboxTbl", "tb_selectbox.tbl", 28, 4, {}, true}));
        v.push_back(Case<SetequipitemTbl>({"SetequipitemTbl", "tb_SetEquipItem.tbl", 7, 2, {}, true}));
        v.push_back(Case<SetequipitemTblValue>(
            {"SetequipitemTblValue", "tb_SetEquipItemValue.tbl", 21, 2, {9, 13, 17}, true}));
        v.push_back(Case<EquipEleTbl>({"EquipEleTbl", "tb_EquipElemental.tbl", 30, 4, {}, false}));
        {
            // FilterTbl takes its file name in the constructor, while Case only makes classes
            // without arguments, so both callbacks are written out. The offsets {4} and the name
            // are repeated in them and must agree with the spec.
            TblSpec spec{"FilterTbl", "tb_FilterChat.tbl", 8, 4, {4}, false};
            v.push_back({spec, [] { return LoadAndRead<FilterTbl>({4}, u"tb_FilterChat.tbl"); },
                         [] { return LoadOnly<FilterTbl>(u"tb_FilterChat.tbl"); }});
            // The entry above holds its own copy of the spec, so changing the file name here
            // affects just the second entry.
            spec.file = "tb_FilterName.tbl";
            v.push_back({spec, [] { return LoadAndRead<FilterTbl>({4}, u"tb_FilterName.tbl"); },
                         [] { return LoadOnly<FilterTbl>(u"tb_FilterName.tbl"); }});
        }
        v.push_back(Case<ThemeStageTbl>({"ThemeStageTbl", "tb_themestage.tbl", 16, 4, {8, 12}, true}));
        v.push_back(Case<MapTbl>({"MapTbl", "tb_Map.tbl", 25, 4, {8, 12, 16, 20}, true}));
        v.push_back(Case<NPCNameTbl>({"NPCNameTbl", "tb_npc.tbl", 9, 4, {4}, false}));
        v.push_back(Case<SkillTbl>({"SkillTbl", "tb_Skill.tbl", 35, 4, {}, false}));
        v.push_back(Case<SkillLevelTbl>({"SkillLevelTbl", "tb_SkillLevel.tbl", 64, 4, {}, false}));
        v.push_back(Case<ResourcePathTbl>({"ResourcePathTbl", "tb_ResourceDir.tbl", 14, 4, {6, 10}, false}));
        v.push_back(Case<CashshopMenuTbl>({"CashshopMenuTbl", "tb_CashshopMenu.tbl", 9, 4, {5}, false}));
        v.push_back(Case<CashShopRollingMsgTbl>(
            {"CashShopRollingMsgTbl", "tb_CashShopRollingMsg.tbl", 8, 4, {4}, false}));
        v.push_back(Case<MantleTbl>({"MantleTbl", "tb_Mantle.tbl", 14, 4, {}, false}));
        v.push_back(Case<MantleFrmTbl>({"MantleFrmTbl", "tb_MantleFrm.tbl", 13, 4, {}, false}));
        v.push_back(Case<ChatBuffTbl>({"ChatBuffTbl", "tb_ChatBuff.tbl", 9, 4, {5}, false}));
        v.push_back(Case<TitleTbl>({"TitleTbl", "tb_Title.tbl", 10, 2, {2, 6}, false}));
        v.push_back(Case<YangYakTextTbl>({"YangYakTextTbl", "tb_YangyakText.tbl", 18, 4, {5, 14}, false}));
        v.push_back(Case<DailyMissionTbl>({"DailyMissionTbl", "tb_Daymission.tbl", 13, 4, {}, false}));
        v.push_back(Case<IndunUiInfo>(
            {"IndunUiInfo", "tb_IndunUiInfo.tbl", 73, 4, {9, 15, 19, 23, 27, 31, 65, 69}, false}));
        v.push_back(Case<EnchantEffectTbl>({"EnchantEffectTbl", "tb_Enchanteffect.tbl", 114, 4, {}, false}));
        // Single bytes can separate texts: the one at 18 ends at 21, byte 22 is a column of its
        // own, and the next text starts at 23. The same happens at byte 43, between the texts at
        // 39 and 44.
        v.push_back(Case<ListQuestTbl>({"ListQuestTbl", "tb_ListQuest.tbl", 104, 2,
                                        {18, 23, 27, 31, 35, 39, 44, 48, 52, 56, 60}, false}));
        v.push_back(Case<RouletteTbl>({"RouletteTbl", "tb_Roulette.tbl", 26, 4, {}, false}));
        v.push_back(Case<PersonalShopTbl>({"PersonalShopTbl", "tb_PersonalShopPoint.tbl", 24, 4, {}, false}));
        v.push_back(Case<SkillEffectTbl>({"SkillEffectTbl", "tb_skilleffect.tbl", 8, 4, {}, false}));
        {
            // One text at 22, then an unbroken run of 24 from 54 to 146 in steps of 4. The last
            // covers bytes 146-149 and so closes the record of 150.
            std::vector<size_t> texts = {22};
            for (size_t o = 54; o <= 146; o += 4) texts.push_back(o);
            v.push_back(Case<WorldMapDataTbl>({"WorldMapDataTbl", "tb_Worldmap.tbl", 150, 4, texts, false}));
        }
        v.push_back(Case<GiftPocketTbl>({"GiftPocketTbl", "tb_GiftPocket.tbl", 37, 4, {33}, false}));
        v.push_back(Case<DisuseTbl>({"DisuseTbl", "tb_DisUse.tbl", 21, 4, {}, false}));
        v.push_back(Case<EquipelEmentrelationTbl>(
            {"EquipelEmentrelationTbl", "tb_EquipElementRelation.tbl", 32, 4, {}, false}));
        v.push_back(Case<TitleNicknameTbl>({"TitleNicknameTbl", "tb_TitleNickName.tbl", 47, 4, {4, 39, 43}, false}));
        v.push_back(Case<ComebackItemTbl>({"ComebackItemTbl", "tb_ComeBackItem.tbl", 24, 4, {}, false}));
        v.push_back(Case<GuildbenefitsTbl>({"GuildbenefitsTbl", "tb_GuildBenefits.tbl", 42, 4, {7, 34, 38}, false}));
        v.push_back(Case<RankingEventTbl>({"RankingEventTbl", "tb_RankingEvent.tbl", 34, 4, {14}, false}));
        v.push_back(Case<UpgradeEquipTbl>({"UpgradeEquipTbl", "tb_UpgradeEquip.tbl", 24, 4, {}, false}));
        v.push_back(Case<EquipRefineTbl>({"EquipRefineTbl", "tb_EquipRefine.tbl", 20, 4, {}, false}));
        v.push_back(Case<ConvenientFunctionTbl>(
            {"ConvenientFunctionTbl", "tb_ConvenientFunction.tbl", 24, 4, {16, 20}, false}));
        v.push_back(Case<NpcStorelTbl>({"NpcStorelTbl", "tb_NpcStoreL.tbl", 25, 4, {21}, false}));
        v.push_back(Case<NpcStoreItemTbl>({"NpcStoreItemTbl", "tb_NpcStoreItem.tbl", 25, 4, {}, false}));
        v.push_back(Case<NestOfAncientDragonReward>(
            {"NestOfAncientDragonReward", "tb_NestOfAncientDragonReward.tbl", 31, 4, {15}, false}));
        v.push_back(Case<TgaAvatarlist>({"TgaAvatarlist", "tb_TgaAvatarList.tbl", 8, 2, {}, false}));
        v.push_back(Case<TaehwachainBuffTbl>({"TaehwachainBuffTbl", "tb_TaehwaLinkBuff.tbl", 24, 4, {}, false}));
        v.push_back(Case<LetterQuestTbl>({"LetterQuestTbl", "tb_LetterQuest.tbl", 40, 4, {12, 20, 32, 36}, false}));
        v.push_back(Case<InterGrationEventUIInfoTbl>(
            {"InterGrationEventUIInfoTbl", "tb_IntergrationEventUiInfo.tbl", 9, 4, {}, false}));
        v.push_back(Case<DonateStoneEventInfoTbl>(
            {"DonateStoneEventInfoTbl", "tb_donatestoneeventinfo.tbl", 50, 4, {}, false}));
        v.push_back(Case<DonateStoneEventTimeTbl>(
            {"DonateStoneEventTimeTbl", "tb_donatestoneeventtime.tbl", 8, 4, {}, false}));
        v.push_back(Case<LevelUpEventTbl>({"LevelUpEventTbl", "tb_LevelUpEvent.tbl", 31, 4, {}, false}));
        v.push_back(Case<TaehwaSlotTbl>({"TaehwaSlotTbl", "tb_TaehwaSlot.tbl", 16, 4, {}, false}));
        v.push_back(Case<EnchantAccTbl>({"EnchantAccTbl", "tb_EnchantAcc.tbl", 124, 4, {}, false}));
        v.push_back(Case<EquipGrowupTbl>({"EquipGrowupTbl", "tb_UpgradeItem.tbl", 56, 4, {}, false}));
        return v;
    }();
    return s_cases;
}

// Writes count rows for the layout; a count of 0 still gives a complete header and column list.
std::vector<uint8_t> TblSpecFile(const TblSpec& spec, int count, const std::string& prefix, bool sameKey) {
    auto cols = TblLayout(spec.recordSize, spec.keyWidth, spec.texts);
    TblWriter w(cols);
    // The seed stays i even when sameKey makes every key 1, so records sharing a key still differ
    // in their other integer columns. For StringTbl with prefix "p", the row at i = 2 has key 3,
    // the byte column 2 + 1 = 3, and the texts "p2" and "p3". Narrow columns keep the low bytes
    // only, so two-byte keys stay distinct up to 65536 rows.
    for (int i = 0; i < count; ++i) w.Row(TblGeneratedRow(cols, sameKey ? 1 : i + 1, prefix, i));
    return w.Bytes();
}

}  // namespace fixture
