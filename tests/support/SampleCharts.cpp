// The sample client's start-up tables in its chart folders: the string table with the texts the
// scenes show, and the tables the start-up loads. Kept apart from the table writers because the
// sprite slot lists they name belong to the interface.
#include "support/AuctionTables.h"
#include "support/CashShopTables.h"
#include "support/DailyMissionTable.h"
#include "support/SampleOverlaySprites.h"
#include "support/SampleAreaLinks.h"
#include "support/SampleCharSelectSprites.h"
#include "support/SampleDialogTables.h"
#include "support/SampleEventNpc.h"
#include "support/SampleGuiSprites.h"
#include "support/SampleMonsterDictionary.h"
#include "support/SampleInterfaceSprites.h"
#include "support/SamplePreloadFiles.h"
#include "support/SampleSceneSprites.h"
#include "support/SampleStageSprites.h"
#include "support/SampleStageWorldSprites.h"
#include "support/SampleTutorialMap.h"
#include "support/SampleTables.h"
#include "support/SampleTooltipTexts.h"
#include "support/SampleWorld.h"
#include <algorithm>
#include <cctype>
#include <system_error>
#include <tuple>
#include <vector>
#include "support/FixtureDir.h"
#include "support/InterfaceTables.h"
#include "support/ItemServiceTables.h"
#include "support/SampleEmotes.h"
#include "support/TitleNicknameTable.h"
#include "support/TooltipTables.h"
#include "support/RankingEventTable.h"
#include "support/SampleGuild.h"
#include "scenes/CharSelectScreenRules.h"
#include "support/NpcStoreTables.h"
#include "support/SampleStoreNpc.h"

namespace fixture {

namespace {

// A job's name as the sample's tables write it: its preview's name, capitalised, without the
// number of a second look.
std::string JobDisplayName(const JobRow& row) {
    std::string name = row.preview;
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.pop_back();
    return name;
}

// The names the character list shows under a character of a first job: class 1, first step 0,
// second step the job's code; each the job's own name.
std::vector<uint8_t> JobNameTblFile() {
    std::vector<TblColumn> cols = {{5, "nID"}, {7, "szName"}, {7, "szSecondName"}, {1, "byClass"},
                                   {1, "byFirstStep"}, {1, "bySecondStep"}};
    for (int i = 0; i < 4; ++i) cols.push_back({5, "pad"});
    TblWriter w(cols);
    for (int job = 0; job < kJobCount; ++job) {
        const JobRow& row = GetJobRow(job);
        const std::string name = JobDisplayName(row);
        w.Row({int64_t{job + 1}, name, name, int64_t{1}, int64_t{0}, int64_t{row.code}});
        // The status window names a first job by the character's faction: class 2, side 1 or 2
        // for the two factions, 0 for a character of neither.
        for (int64_t side = 0; side <= 2; ++side)
            w.Row({int64_t{100 * (side + 1) + job + 1}, name, name, int64_t{2}, side, int64_t{row.code}});
    }
    // An item that asks for no job names it by the key of no job at all (class 0).
    w.Row({int64_t{1000}, std::string("Any job"), std::string("Any job"), int64_t{0}, int64_t{0}, int64_t{0}});
    return w.Bytes();
}

// The job table the item boxes name an item's job from, by the job's code: each first job by its
// own name, and code 0 (an item for every job) as any job.
std::vector<uint8_t> JobBaseTblFile() {
    const std::vector<TblColumn> cols = TblLayout(40, 4, {4});
    TblWriter w(cols);
    auto row = [&](int64_t code, const std::string& name) {
        std::vector<TblCell> cells = {code, name};
        cells.resize(cols.size(), int64_t{0});
        w.Row(cells);
    };
    row(0, "Any job");
    for (int job = 0; job < kJobCount; ++job) {
        const JobRow& r = GetJobRow(job);
        row(r.code, JobDisplayName(r));
    }
    return w.Bytes();
}

}  // namespace

bool WriteSampleTables(const std::filesystem::path& dir) {
    const std::vector<std::pair<int32_t, std::string>> texts = SampleTexts();

    TblWriter chat(FilterTblColumns());
    chat.Row({int64_t{1}, std::string("badword")}).Row({int64_t{2}, std::string("worseword")});
    TblWriter name(FilterTblColumns());
    name.Row({int64_t{1}, std::string("admin")}).Row({int64_t{2}, std::string("gm")});
    TblWriter buff(ChatBuffTblColumns());
    buff.Row({int64_t{1}, int64_t{1}, std::string("cheer up")});
    TblWriter yangyak(YangYakTextColumns());
    yangyak.Row({int64_t{1}, int64_t{0}, std::string("Herb"), int64_t{1}, int64_t{0}, std::string("A mild herb.")});
    // The event icon's first texts (kind 0): levels 1-2 anywhere, on the event maps, level 3.
    yangyak.Row({int64_t{2}, int64_t{0}, std::string("Icon"), int64_t{0}, int64_t{0}, std::string("The castle event has begun.")});
    yangyak.Row({int64_t{3}, int64_t{0}, std::string("Icon"), int64_t{0}, int64_t{0}, std::string("The castle grounds are open.")});
    yangyak.Row({int64_t{4}, int64_t{0}, std::string("Icon"), int64_t{0}, int64_t{0}, std::string("The castle gates are open.")});

    try {
        WriteAll(dir / "tb_string.tbl", StringTblFile(texts));
        WriteAll(dir / "tb_FilterChat.tbl", chat.Bytes());
        WriteAll(dir / "tb_FilterName.tbl", name.Bytes());
        WriteAll(dir / "tb_ChatBuff.tbl", buff.Bytes());
        WriteAll(dir / "tb_YangyakText.tbl", yangyak.Bytes());
        // The taehwa link bonuses of grades 1-3: thousandths of a percent per count, in the
        // order of the information box's labels (SampleLinkBonusLabels).
        TblWriter links(TblLayout(24, 4, {}));
        for (int64_t g = 1; g <= 3; ++g) links.Row({g, int64_t{0}, 1250 * g, 500 * g, 250 * g, 100 * g});
        WriteAll(dir / "tb_TaehwaLinkBuff.tbl", links.Bytes());
        // The quest list the script start copies into the quest records.
        ListQuestRow lostRing;
        lostRing.id = 0;
        lostRing.name = "Lost ring";
        lostRing.desc = {"Find the ring.", "Ask the smith.", "", ""};
        lostRing.goal = "[Smith]";
        lostRing.goalKind = 2;
        // It names no quest (the quest index reads -1): a record of a quest with its level band
        // left at 0 keeps that quest from being offered to anyone above level 0.
        lostRing.values = {65535, 65535, 65535, 0};
        // The quest journal's records of the three sample quests, each at its quest's id, under
        // the first region group (the first quest under the second), without conditions. The
        // records run on from 0 without a gap: an empty record reads as a disabled quest 1.
        std::vector<ListQuestRow> questRows = {lostRing};
        for (const auto& [id, group, title] : std::vector<std::tuple<int, int, std::string>>{
                 {1, 2, "First steps"}, {2, 1, "Thin the pack"}, {3, 1, "Tokens of the road"}}) {
            ListQuestRow row;
            row.id = id;
            row.settings = {1, 99, 255, 255, 0, 255, 0, 0, 0};
            row.values = {static_cast<uint16_t>(id - 1), 65535, 65535, 0};
            row.value = static_cast<uint16_t>(group);
            row.name = title;
            questRows.push_back(row);
        }
        WriteAll(dir / "tb_ListQuest.tbl", ListQuestTable(questRows));
        WriteAll(dir / "tb_JobGrowth.tbl", JobNameTblFile());
        WriteAll(dir / "tb_JobBase.tbl", JobBaseTblFile());
        WriteAll(dir / "tb_TitleNickName.tbl", TitleNicknameTblFile(SampleTitleRows()));
        WriteAll(dir / "tb_IndunUiInfo.tbl", IndunUiTable(SampleDungeonRows()));
        // The auction's categories (two with sub-categories) and its registration options.
        WriteAll(dir / "tb_AucTionSearch.tbl",
                 AuctionBuyTable({{11000, "All items"}, {11001, "Everything"}, {12000, "Weapons"}, {12001, "Swords"},
                                  {12002, "Bows"}, {13000, "Armour"}, {13001, "Helmets"}}));
        WriteAll(dir / "tb_AucTionSellList.tbl",
                 AuctionSellTable({{101, 0, 100, "1 day"}, {103, 0, 300, "3 days"}, {107, 1, 500, "7 days"},
                                   {201, 0, 0, "Plain name"}, {202, 0, 200, "Red name"}, {301, 0, 0, "No limit"},
                                   {401, 0, 0, "Ordinary"}, {402, 0, 1000, "First place"}, {501, 0, 0, "No glow"},
                                   {502, 0, 400, "Glow"}}));
        WriteAll(dir / "tb_Daymission.tbl", DailyMissionTableFile(SampleDailyMissionRows()));
        // The ranking event's rewards the sample NPC's ranking button shows.
        WriteAll(dir / "tb_RankingEvent.tbl", RankingEventTable(SampleRankingRewards()));
        // The guild benefits the sample guild's purchase log names.
        WriteAll(dir / "tb_GuildBenefits.tbl", GuildBenefitsTable(SampleGuildBenefitRows()));
        // The NPC names the name plates show: the sample NPC's and the pedlar's kinds have plates.
        TblWriter npcs({{5, "nID"}, {7, "szName"}, {1, "byShowName"}});
        npcs.Row({int64_t{kSampleNpcKind}, std::string(kSampleNpcName), int64_t{1}});
        npcs.Row({int64_t{kSampleEventNpcKind}, std::string(kSampleEventNpcName), int64_t{1}});
        WriteAll(dir / "tb_IntergrationEventUiInfo.tbl", SampleEventWindowTable());
        npcs.Row({int64_t{kSampleStoreNpcKind}, std::string(kSampleStoreNpcName), int64_t{1}});
        WriteAll(dir / "tb_npc.tbl", npcs.Bytes());
        // The tips the chat shows now and then: ids run from 1 up, as the draw picks them.
        TblWriter tips({{5, "nID"}, {7, "szTip"}});
        tips.Row({int64_t{1}, std::string("Tip: press Z next to a monster to attack it.")});
        tips.Row({int64_t{2}, std::string("Tip: click an NPC to talk, then choose an option.")});
        tips.Row({int64_t{3}, std::string("Tip: walk onto a glowing portal to reach the next map.")});
        WriteAll(dir / "tb_GameTip.tbl", tips.Bytes());
        // The pedlar's store and its articles.
        WriteAll(dir / "tb_NpcStoreL.tbl", StoreListFile(SampleStoreLists()));
        WriteAll(dir / "tb_NpcStoreItem.tbl", StoreArticleFile(SampleStoreArticles()));
        WriteAll(dir / "tb_Map.tbl", SampleMapTable());
        std::vector<std::pair<std::string, std::string>> resourceRows = {
            {"white.spr", "Main"},  {"Dialog_Tooltip_Piece.spr", "Main"}, {"OpeningImg.spr", "Main"},
            {"slider.spr", "Main"}, {"rating.spr", "Main"},               {"z_orni.spr", "Main"},
            {"RainbowSuccess_Effect.spr", "Main"}, {"her.spr", "Main"}, {"inven_LastItemCursor.spr", "Main"}};
        for (auto& row : GuiSpriteResourceRows()) resourceRows.push_back(row);
        for (auto& row : SceneSpriteResourceRows()) resourceRows.push_back(row);
        for (auto& row : StageSpriteResourceRows()) resourceRows.push_back(row);
        for (auto& row : StageWorldSpriteResourceRows()) resourceRows.push_back(row);
        for (auto& row : TutorialSpriteResourceRows()) resourceRows.push_back(row);
        for (auto& row : EmoteResourceRows()) resourceRows.push_back(row);
        for (auto& row : MonsterDictionaryResourceRows()) resourceRows.push_back(row);
        auto rows = PreloadResourceRows("Load");
        for (auto& row : CharSelectScreenResourceRows("Select")) rows.push_back(row);
        for (auto& row : InterfaceSpriteResourceRows()) rows.push_back(row);
        for (auto& row : rows) {
            const bool listed = std::any_of(resourceRows.begin(), resourceRows.end(),
                                            [&](const auto& r) { return r.first == row.first; });
            if (!listed) resourceRows.push_back(row);
        }
        WriteAll(dir / "tb_ResourceDir.tbl", ResourcePathFile(resourceRows));
        WriteAll(dir / "tb_FortuneBase.tbl", SampleFortuneBaseFile());
        WriteAll(dir / "tb_FortuneText.tbl", SampleFortuneTextFile());
        // The refining window's materials and the growth of the training sword.
        WriteAll(dir / "tb_EquipRefine.tbl", RefineTableBytes({{1, kSampleRefineMaterialA, kSampleRefineMaterialB}}));
        WriteAll(dir / "tb_UpgradeItem.tbl",
                 GrowthTableBytes({{1, 8010001, 120, {kSampleGrowthMaterials[0], kSampleGrowthMaterials[1], 0, 0}, {3, 1, 0, 0}}}));
        if (!WriteSampleSkillAttributes(dir)) return false;
        // The item tooltip's set and gift-pocket boxes.
        WriteAll(dir / "tb_SetEquipItem.tbl", SetPieceTableBytes(SampleSetPieces()));
        WriteAll(dir / "tb_SetEquipItemValue.tbl", SetValueTableBytes(SampleSetValues()));
        WriteAll(dir / "tb_GiftPocket.tbl", GiftPocketTableBytes(SampleGiftRows()));
        // The cash shop's menu rows and rolling messages: a missing one would end the game.
        if (!WriteSampleCashShopTables(dir)) return false;
    } catch (...) {
        return false;
    }
    return true;
}

bool WriteSampleCharts(const std::filesystem::path& root) {
    for (const char* locale : {"zKorea", "zQtr", "zChina", "zThailand", "zTaiwan", "zVietnam"})
        if (!WriteSampleTables(root / locale / "Chart")) return false;
    return true;
}

}  // namespace fixture
