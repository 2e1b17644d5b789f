#include "support/SampleGuiSprites.h"
#include "support/SampleInterfaceSprites.h"
#include "support/SampleClientData.h"
#include "support/AniCursorWriter.h"

#include "support/AvatarSet.h"

#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>

#include "platform/ByteReader.h"
#include "support/EtbWriter.h"
#include "support/FixtureDir.h"
#include "support/HelpSayWriter.h"
#include "support/SampleAreaLinks.h"
#include "support/ItemFileWriter.h"
#include "support/SampleElderTrades.h"
#include "support/SampleFamilyItems.h"
#include "support/SampleLookItems.h"
#include "support/SampleItemTrade.h"
#include "support/SampleWornItems.h"
#include "support/ItemServiceTables.h"
#include "support/MotionWriter.h"
#include "support/ScrambledFileWriter.h"
#include "support/PropertyRateWriter.h"
#include "support/SampleCharSelectSprites.h"
#include "support/SampleEmotes.h"
#include "support/SampleFigures.h"
#include "support/SamplePreloadFiles.h"
#include "support/SampleSceneSprites.h"
#include "support/SampleSeanceAlbum.h"
#include "support/SampleStageSprites.h"
#include "support/SampleStageWorldSprites.h"
#include "support/SampleTutorialMap.h"
#include "support/SampleTooltipArt.h"
#include "support/SampleWorldMapArt.h"
#include "support/SpriteWriter.h"
#include "support/TblCatalogue.h"
#include "support/SampleGrowth.h"

namespace fixture {

namespace {


EtbWriter Sheet(int columns, int textColumn = -1, int lines = 1) {
    auto cols = EtbLetterColumns(columns, 0);
    if (textColumn >= 0) cols[static_cast<size_t>(textColumn)].type = 2;
    return EtbWriter(cols, lines);
}

}  // namespace

bool WriteClientDataFiles(const std::filesystem::path& root, const std::filesystem::path& table) {
    try {
        auto socket = Sheet(15);
        socket.AddRow({EtbValue{int32_t{8700001}}, EtbValue{int32_t{3}}, EtbValue{int32_t{1}}, EtbValue{int32_t{10}}, EtbValue{int32_t{1}}});
        WriteAll(table / "sockettable.etb", socket.Packed());
        auto select = Sheet(11);
        select.AddRow({EtbValue{int32_t{9000500}}, EtbValue{int32_t{1}}, EtbValue{int32_t{2}}});
        WriteAll(table / "Selectbox.etb", select.Plain());
        auto cool = Sheet(4, 0);
        cool.AddRow({EtbValue{std::u16string(u"Small potion")}, EtbValue{int32_t{8800001}}, EtbValue{int32_t{30}}, EtbValue{int32_t{1}}});
        WriteAll(table / "spendcool.etb", cool.Packed());
        // A tip of the first map at any level (its rule of the map, for players of no job step).
        HelpTip tip = Tip(1, u"Press the skill key to attack.");
        tip.v[1] = 1, tip.v[2] = 99, tip.v[7] = 1, tip.v[8] = 1;
        WriteAll(table / "helpsay.etb", WriteHelpSay({tip}));
        const std::string links = WriteAreaLinks(SampleAreaLinks(), "\r\n");
        WriteAll(table / "arealink.dat", std::vector<uint8_t>(links.begin(), links.end()));
        EtbWriter petSay([] {
            auto cols = EtbLetterColumns(13, 2);
            cols[0].type = 0;
            cols[1].type = 0;
            return cols;
        }(), 10);
        petSay.AddNamedRow({{u"B", int32_t{0}}, {u"C", std::u16string(u"Hello!")}});
        petSay.Set(0, 5, u"C", std::u16string(u"Hi again."));
        WriteAll(table / "PetSay.etb", petSay.Packed());
        EtbWriter pet([] {
            auto cols = EtbLetterColumns(26, 0);
            cols[1].type = 2;
            return cols;
        }(), 10);
        pet.AddNamedRow({{u"A", int32_t{9210001}}, {u"B", std::u16string(u"Sprout")}, {u"H", int32_t{1}}, {u"V", int32_t{150}}});
        AddSampleFamilyPetRow(pet);
        WriteAll(table / "Pet.etb", pet.Plain());
        // The channel sheet the character select reads when the server list is entered:
        // column A a number, B-I bytes, J a text.
        EtbWriter channels([] {
            auto cols = EtbLetterColumns(10, 0);
            cols[9].type = 2;
            return cols;
        }());
        channels.AddNamedRow({{u"A", int32_t{1}}, {u"B", int32_t{100}}, {u"J", std::u16string(u"Channel 1")}});
        channels.AddNamedRow({{u"A", int32_t{2}}, {u"B", int32_t{100}}, {u"J", std::u16string(u"Channel 2")}});
        WriteAll(table / "ChannelExp.etb", channels.Plain());
        // The TaeHwa skill table sits beside the table folder, in the locale folder itself.
        EtbWriter taehwa({{u"A", 0}, {u"B", 0}, {u"C", 2}, {u"D", 0}, {u"E", 2}, {u"F", 0}});
        taehwa.AddRow({EtbValue{int32_t{1}}, EtbValue{int32_t{13101}}, EtbValue{std::u16string(u"Blooming strike")},
                       EtbValue{int32_t{1}}, EtbValue{std::u16string(u"First form")}, EtbValue{int32_t{3}}});
        WriteAll(table.parent_path() / "taehwaskill.etb", taehwa.Plain());
        // The cash shop's hidden goods: none in the sample.
        WriteAll(table / "Hidden_cash.etb", Sheet(10).Plain());
        WriteAll(table / "WorldMapData.etb", WorldMapEtb(SampleWorldMapArtRows()));
        for (const char16_t* name : {u"Mon_Data", u"indun_text", u"npc_text"}) {
            auto t = Sheet(3, 1);
            t.AddRow({EtbValue{int32_t{1}}, EtbValue{std::u16string(u"sample")}, EtbValue{int32_t{0}}});
            WriteAll(table / (std::filesystem::path(std::u16string(name) + u".etb")), t.Plain());
        }

        // The Seance album's exchange table and pocket contents.
        WriteAll(table / "Trade_Table.etb", SampleTradeTable());
        WriteAll(table.parent_path() / "Chart" / "tb_PocketInfo.tbl", PocketInfoTableBytes(SamplePocketRows()));

        ItemFileWriter items;
        AppendSampleSeanceCards(items.items);
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 5; ++c) items.slotTable[r][c] = (10 - r) * (c + 1);
        auto sword = MakeItem<ItemRec8010000>(8010001, u"Training sword");
        sword.level = 1;
        items.items.cat1.Append(sword);
        auto potion = MakeItem<ItemRec8800000>(8800001, u"Small potion");
        potion.baseValue = 1;
        SetText(potion.description, u"Restores a little health.");
        items.items.cat11.Append(potion);
        // The pedlar's wares (its store's articles): two blades, a potion stack and a tonic.
        items.items.cat1.Append(MakeItem<ItemRec8010000>(8100001, u"Short blade"));
        items.items.cat1.Append(MakeItem<ItemRec8010000>(8100002, u"Long blade"));
        // The cash shop's second weapon, which the cash storage holds in its first slot.
        items.items.cat1.Append(MakeItem<ItemRec8010000>(8010002, u"Wooden sword"));
        items.items.cat11.Append(MakeItem<ItemRec8800000>(8810001, u"Red potion"));
        items.items.cat11.Append(MakeItem<ItemRec8800000>(8820001, u"Blue tonic"));
        // The item use's samples: arrows for a bow and the storage key of page 4.
        items.items.cat11.Append(MakeItem<ItemRec8800000>(8880011, u"Arrows"));
        items.items.cat14.Append(MakeItem<ItemRec8910000>(8950602, u"Storage key"));
        // The key a warehouse page's lock asks for, named in its question's answer.
        items.items.cat14.Append(MakeItem<ItemRec8910000>(8950304, u"Lock key"));
        // The dungeon's entry item and its tokens.
        items.items.cat14.Append(MakeItem<ItemRec8910000>(8990163, u"Dungeon pass"));
        items.items.cat14.Append(MakeItem<ItemRec8910000>(8990164, u"Dungeon token"));
        // The elder's look coupon, her exchange's token and the tonic it hands out.
        items.items.cat14.Append(MakeItem<ItemRec8910000>(kSampleLookCoupon, u"Look coupon"));
        items.items.cat14.Append(MakeItem<ItemRec8910000>(kSampleElderToken, u"Elder's token"));
        items.items.cat11.Append(MakeItem<ItemRec8800000>(kSampleElderTonic, u"Elder's tonic"));
        // The interaction window's samples: a guard and a blade of ranks and levels the
        // transfer window compares, the grade stone that opens the enhancement window, a
        // level and a tier stone of the transfer window, and its transfer stone. The guard is
        // not the robe of the sword's set below, which the player wears: an id names one record.
        auto guard = MakeItem<ItemRec8110000>(8110021, u"Iron guard");
        guard.b1 = 3;
        guard.level = 40;
        items.items.cat3.Append(guard);
        auto blade = MakeItem<ItemRec8010000>(8010021, u"Tempered blade");
        blade.b1 = 7;
        blade.level = 40;
        items.items.cat1.Append(blade);
        // The ring the first page holds for its place in the character window.
        auto ring = MakeItem<ItemRec8410000>(8410005, u"Copper ring");
        ring.level = 5;
        ring.w1[2] = 2;  // strength
        items.items.cat7.Append(ring);
        items.items.cat11.Append(MakeItem<ItemRec8800000>(8844025, u"Grade stone"));
        items.items.cat11.Append(MakeItem<ItemRec8800000>(8849005, u"Level stone"));
        items.items.cat11.Append(MakeItem<ItemRec8800000>(8849046, u"Tier stone"));
        items.items.cat14.Append(MakeItem<ItemRec8910000>(8921011, u"Transfer stone"));
        // The side windows' samples: one item of each combination family (combine mode 1) with
        // its catalyst, the refining and the growth materials.
        auto charm = MakeItem<ItemRec9510000>(kSampleCombinationItems[0], u"Ember charm");
        charm.classCode = 1;
        items.items.cat4.Append(charm);
        auto rune = MakeItem<ItemRec8610000>(kSampleCombinationItems[1], u"Frost rune");
        rune.classCode = 1;
        items.items.cat8.Append(rune);
        auto storm = MakeItem<ItemRec8410000>(kSampleCombinationItems[2], u"Storm stone");
        storm.classCode = 1;
        items.items.cat7.Append(storm);
        const char16_t* catalysts[3] = {u"Ember dust", u"Frost dust", u"Storm dust"};
        for (int i = 0; i < 3; ++i) items.items.cat11.Append(MakeItem<ItemRec8800000>(kSampleCatalysts[i], catalysts[i]));
        items.items.cat11.Append(MakeItem<ItemRec8800000>(kSampleRefineMaterialA, u"Whetstone"));
        items.items.cat11.Append(MakeItem<ItemRec8800000>(kSampleRefineMaterialB, u"Polish"));
        items.items.cat11.Append(MakeItem<ItemRec8800000>(kSampleGrowthMaterials[0], u"Growth shard"));
        items.items.cat11.Append(MakeItem<ItemRec8800000>(kSampleGrowthMaterials[1], u"Growth core"));
        // The enchantment's helpful items, which its side panel names and offers.
        for (const SampleHelpfulItem& h : SampleHelpfulItems()) {
            auto helpful = MakeItem<ItemRec8800000>(h.id, std::u16string(h.name, h.name + std::strlen(h.name)));
            SetText(helpful.description, std::u16string(h.description, h.description + std::strlen(h.description)));
            items.items.cat11.Append(helpful);
        }
        // The tooltip's samples: the robe of the sword's set and a gift pocket.
        items.items.cat3.Append(MakeItem<ItemRec8110000>(8110001, u"Training robe"));
        items.items.cat11.Append(MakeItem<ItemRec8800000>(8800005, u"Gift pocket"));
        // The worn families' tooltip samples.
        AppendSampleWornRecords(items);
        AppendSampleFamilyRecords(items);
        // The look, accessory, socket, counter and range families' samples.
        AppendSampleLookRecords(items);
        AppendSampleGrowthLooks(items);
        MarkSampleItemsTradable(items);
        WriteAll(table / "item.itm", items.Enciphered());

        SkillDataRec skill;
        skill.id = 1001;
        std::memcpy(skill.name, u"Slash", 12);
        SkillEffect fx;
        fx.kind = 12;
        for (int l = 0; l < kSkillLevels; ++l) fx.values[l] = static_cast<float>(l + 1);
        skill.effects.push_back(fx);
        std::memcpy(skill.description, u"A quick cut.", 26);
        // A skill of job 1 against one target, with value rows of kind 5 that hold the same value
        // at every level.
        const auto job1Skill = [](int32_t id, float cooldown, const char16_t* name, std::initializer_list<float> values) {
            SkillDataRec rec;
            rec.id = id;
            rec.b1 = 1;
            rec.byHitCount = 1;
            rec.f9 = cooldown;
            for (size_t i = 0; name[i] && i + 1 < std::size(rec.name); ++i) rec.name[i] = name[i];
            for (float v : values) {
                SkillEffect row;
                row.kind = 5;
                for (float& x : row.values) x = v;
                rec.effects.push_back(row);
            }
            return rec;
        };
        // The basic strike of the sample character's job 1: no costs, damage 100 % of the roll,
        // a reach of 2; and a casting strike: the magic roll at 120 %, a reach of 3.
        const SkillDataRec strike = job1Skill(1002, 1.0f, u"Strike", {0.0f, 100.0f, 2.0f});
        const SkillDataRec cast = job1Skill(31312, 2.0f, u"Spark", {0.0f, 120.0f, 3.0f, 1.0f});
        // A strike of job line 1: the physical roll at 130 %, a reach of 2.
        const SkillDataRec cleave = job1Skill(10403, 1.5f, u"Cleave", {0.0f, 130.0f, 2.0f});
        // A strike of job line 5 that asks for the job (the sample character's 1): the physical
        // roll at 110 %, a reach of 2, its parameter 1.5.
        const SkillDataRec pierce = job1Skill(51602, 1.5f, u"Pierce", {0.0f, 110.0f, 2.0f, 1.5f});
        // A soul skill: the greater of the two rolls decides, 110 % physical or 150 % magic (row
        // 5), a reach of 3, a box of 3 x 50 pixels.
        const SkillDataRec ember = job1Skill(2011, 1.0f, u"Ember", {0.0f, 110.0f, 2.0f, 3.0f, 3.0f, 150.0f});
        // The base skills of the first list, named for the skill window's first tab: the jump, a
        // stance, and the two basic attacks (the greater roll at 100 %, a reach of 2).
        const auto baseSkill = [&job1Skill](int32_t id, const char16_t* name, std::initializer_list<float> values) {
            SkillDataRec rec = job1Skill(id, 1.0f, name, values);
            rec.b1 = 0;  // any job
            return rec;
        };
        std::vector<SkillDataRec> skills = {skill, strike, cast, cleave, pierce, ember,
                                            baseSkill(2, u"Jump", {}),
                                            baseSkill(3, u"Guard stance", {}),
                                            baseSkill(4, u"Quick blow", {0.0f, 100.0f, 100.0f, 2.0f}),
                                            baseSkill(7, u"Heavy blow", {0.0f, 100.0f, 100.0f, 2.0f})};
        // The skill list takes its level limits from the records: every skill goes to 20, and the
        // second limit is the list's own default for each id.
        for (SkillDataRec& rec : skills) {
            rec.t6 = 20;
            rec.t5 = rec.id == 1001 ? 1 : rec.id == 2 ? 5 : rec.id <= 7 ? 6 : rec.id == 2011 ? 8 : 20;
        }
        WriteAll(table / "M000011.spr", Encipher(SkillDataFile(skills), M000011Tbl::kFileKind));
        // The element rate tables, plain: each element takes hold at one hit in ten at level 1,
        // a tenth more each level.
        std::vector<PropertyRates> rates(10);
        for (PropertyRates& row : rates)
            for (size_t l = 0; l < row.size(); ++l) row[l] = static_cast<uint32_t>(1000 + 100 * l);
        WriteAll(table / "minsick.pms", PropertyRateFile(rates));
        WriteAll(table / "skillcnt.cnt", SkillCountFile({{1001, 1}}));
        WriteAll(table / "M000012.spr", SampleEmoteWordFile());

        if (!WriteSampleSeanceCards(root)) return false;
        const auto cursors = root / "Image" / "Cursor";
        WriteAll(cursors / "normal.ani", AniCursorFile({0xFFFFFFFFu, 0xFFC0C0C0u}));
        WriteAll(cursors / "lighting.ani", AniCursorFile({0xFFFFD000u}));
        WriteAll(cursors / "usernpc.ani", AniCursorFile({0xFF40C040u}));
        WriteAll(cursors / "click.ani", AniCursorFile({0xFF4080FFu, 0xFF2040C0u}));
    } catch (...) {
        return false;
    }
    return true;
}

const std::vector<int32_t>& DefaultBodyItems() {
    static const std::vector<int32_t> s = {8110011, 8110012};
    return s;
}

const std::vector<AvatarPackFile>& AvatarPackFiles() {
    static const std::vector<AvatarPackFile> s = {
        {65, "Avatar_skin", false},      {49, "Avatar_dress", false},     {50, "Avatar_dress1", false},
        {51, "Avatar_dress_2", false},   {52, "Avatar_dress_2_2", false}, {53, "Avatar_dress_2_3", false},
        {59, "Avatar_eye", false},       {57, "Avatar_face", false},      {58, "Avatar_face_2", false},
        {56, "Avatar_hat", false},       {55, "Avatar_hair", false},      {48, "Avatar_weapon", false},
        {63, "Avatar_weaponAcc", false}, {54, "Avatar_mantle", true},     {60, "Avatar_hairaccessory", false},
    };
    return s;
}

namespace {

// A small named sprite of solid square frames (8 x 8 unless given).
std::vector<uint8_t> NamedSprite(const std::string& name, int frames, uint16_t pixel, int side = 8) {
    std::vector<FrameRecord> fr(static_cast<size_t>(frames));
    for (auto& f : fr) {
        f.body = {{0, 0, side, side}};
        f.hasImage = true;
        f.image = Image16(1, side, side, std::vector<uint16_t>(static_cast<size_t>(side) * side, pixel));
    }
    return WriteSprite(name, "sample", fr);
}

}  // namespace

bool WriteStartupMediaFiles(const std::filesystem::path& root) {
    try {
        const auto obj = root / "data" / "OBJ";
        for (const char* body : {"boy", "girl"}) {
            const std::string b(body);
            WriteAll(obj / (b + ".spr"), NamedSprite(b + ".spr", 2, b == "boy" ? 0x001F : 0xF81F));
            WriteAll(obj / (b + ".mot"), SimpleMotion({Frame(4, 0), Frame(4, 1)}, b + ".mot"));
        }
        const auto avatar = root / "data" / "Avatar";
        int32_t id = 7900001;
        for (const AvatarPackFile& p : AvatarPackFiles()) {
            std::vector<PackEntryRecord> sprites, motions;
            const std::vector<int32_t> ids = {id++};
            MotionRecord m;
            m.name = std::string(p.base) + ".mot";
            m.actions.push_back({0, "stand", {Frame(4, 0)}, -1});
            sprites.push_back({0, 0, ids, SimpleSprite(1, 0x07E0)});
            motions.push_back({0, 0, ids, WriteMotion(m, p.extended)});
            // Every job's dress (the default body that character creation stands its figure
            // in among them), weapons, hairs and eyes, with every action of a player.
            for (PackEntryRecord& e : FigureSpriteEntries(p.pack)) sprites.push_back(std::move(e));
            for (PackEntryRecord& e : FigureMotionEntries(p.pack)) motions.push_back(std::move(e));
            WriteAll(avatar / (std::string(p.base) + ".csp"), WriteSpritePack(sprites));
            WriteAll(avatar / (std::string(p.base) + ".cmo"), WriteMotionPack(motions));
        }
        if (!WriteSampleSeanceCards(root)) return false;
        const auto cursors = root / "Image" / "Cursor";
        WriteAll(cursors / "cursor.spr", NamedSprite("cursor.spr", 2, 0xFFFF));
        WriteAll(cursors / "cursor.mot", SimpleMotion({Frame(6, 0), Frame(6, 1)}, "cursor.mot"));
    } catch (...) {
        return false;
    }
    return true;
}

bool WriteBaseInterfaceSprites(const std::filesystem::path& localeRoot) {
    try {
        const auto main = localeRoot / "Ui" / "Main";
        // The screen fade scales frame 0 by screen width / 20: the fill is 20 pixels square.
        WriteAll(main / "white.spr", NamedSprite("white.spr", 1, 0xFFFF, 20));
        // The hint box frame: its pieces opaque white, which each box draws in its own colours, and
        // the item boxes' gauge bars.
        WriteAll(main / "Dialog_Tooltip_Piece.spr", SampleTooltipPieceSprite());
        WriteAll(main / "OpeningImg.spr", NamedSprite("OpeningImg.spr", 1, 0x0010));
        WriteAll(main / "slider.spr", NamedSprite("slider.spr", 3, 0x8410));
        WriteAll(main / "rating.spr", NamedSprite("rating.spr", 1, 0xFFE0));
        WriteAll(main / "z_orni.spr", NamedSprite("z_orni.spr", 1, 0x07FF));
    } catch (...) {
        return false;
    }
    return true;
}

bool WriteMissingTables(const std::filesystem::path& chartFolder) {
    try {
        for (const TblClassCase& c : TblClassCases()) {
            const auto path = chartFolder / c.spec.file;
            if (!std::filesystem::exists(path)) WriteAll(path, TblSpecFile(c.spec, 0, "sample"));
        }
    } catch (...) {
        return false;
    }
    return true;
}

const std::vector<SampleHelpfulItem>& SampleHelpfulItems() {
    static const std::vector<SampleHelpfulItem> items = {
        {8844028, "Weapon ward", "Keeps a weapon whole when its enchantment fails."},
        {8844029, "Armour ward", "Keeps armour whole when its enchantment fails."},
        {8844101, "Lucky charm", "Raises the odds of the next enchantment."}};
    return items;
}

bool WriteSampleClientData(const std::filesystem::path& root) {
    for (const char* locale : {"zKorea", "zQtr", "zChina", "zThailand", "zTaiwan", "zVietnam"}) {
        if (!WriteClientDataFiles(root, root / locale / "table")) return false;
        if (!WriteBaseInterfaceSprites(root / locale)) return false;
        if (!WriteGuiSprites(root / locale)) return false;
        // The interface sprites of the shared start-up only for the Korean folder the sample
        // runs use: six copies of some 800 files would slow every test that writes the folder.
        if (std::strcmp(locale, "zKorea") == 0 && !WriteInterfaceSprites(root / locale)) return false;
        if (!WriteSceneSprites(root / locale)) return false;
        if (!WriteStageSprites(root / locale)) return false;
        if (!WriteStageWorldSprites(root / locale)) return false;
        if (!WriteTutorialSprites(root / locale)) return false;
        if (!WriteSampleEmotePacks(root / locale)) return false;
        if (!WritePreloadFiles(root, root / locale / "Ui" / "Load")) return false;
        if (!WriteCharSelectScreenFiles(root, root / locale / "Ui" / "Select")) return false;
        if (!WriteMissingTables(root / locale / "Chart")) return false;
    }
    if (!WriteSkillIconSprite(root)) return false;
    return WriteStartupMediaFiles(root);
}

}  // namespace fixture
