// The tooltip pass of one frame at its worst: a buff icon's box, the skill box of a skill with ten
// attribute lines and a next-level column, a hovered inventory item's box with the worn item's
// comparison box held by the compare key, a set box under each of them and a gift pocket of two
// boxes, and a HUD control's box; queued with the pixels clipped away (a 1 x 1 back buffer) and
// drawn on a 1024 x 768 software device; and the heap allocations of 100 such frames, counted by
// a replaced operator new.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/Edition.h"
#include "core/MapNumbers.h"
#include "core/TextUtil.h"
#include "core/jWinApp.h"
#include "data/CItemManager.h"
#include "data/M000011Tbl.h"
#include "features/CashShop.h"
#include "data/StartupDataSets.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/GuiEvents.h"
#include "gui/HoverInfo.h"
#include "media/device/BaseSpriteSet.h"
#include "media/device/jSprite.h"
#include "media/input/cInputLayer.h"
#include "media/device/jD3DDevice.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "support/FixtureCharts.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"
#include "support/ItemFileWriter.h"
#include "support/PetRecords.h"
#include "support/SampleTooltipTexts.h"
#include "support/ScopedTextTables.h"
#include "support/ScrambledFileWriter.h"
#include "support/SolidSprite.h"
#include "support/TblWriter.h"
#include "support/TooltipTables.h"
#include "tables/TblClasses.h"
#include "stage/MyStage.h"
#include "ui/CToolTip.h"
#include "ui/ToolTipPet.h"
#include "world/jMap.h"
#include "world/jProject.h"
#include "support/MonsterDictionaryTable.h"

namespace {
// Counts calls, not bytes, and is never reset: a benchmark subtracts a reading taken before the
// work from one taken after it.
std::atomic<uint64_t> g_allocs{0};
}

// The replacements pair malloc with free; the compiler cannot see that they belong together.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t n) {
    ++g_allocs;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Forwards to the scalar form, which does the counting, so an array allocation adds one and not
// two.
void* operator new[](size_t n) { return operator new(n); }
// The library's temporary buffers (a stable sort's) take the non-throwing form: it is counted and
// freed by the same pair, so the sanitizers see no mismatched free.
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    // Counted before malloc runs, so a failed request is included. Failure comes back as null
    // here, where the throwing form raises bad_alloc.
    ++g_allocs;
    return std::malloc(n ? n : 1);
}
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return operator new(n, std::nothrow); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace {

const std::vector<std::pair<int32_t, std::string>> kTexts = {
    {1090088, "%d minutes left"}, {220000, "Kind"},     {1090067, "Active"}, {1090028, "Passive"},
    {220003, "Weapon"},           {101102, "Sword"},    {220004, "Uses"},    {220005, "Inflicts"},
    {220007, "Level %d"},         {220008, "Next %d"},  {151000, "Health points of the character"},
};

// The hovered sword and the worn axe belong to one four-piece set; the pocket holds 45 gifts.
constexpr int32_t kSword = 8010001, kAxe = 8010002, kPocket = 8800005;

// The benchmark's own texts come first and the samples follow. Ids are not checked for repeats
// here; FamilyTexts drops repeats from the list it builds on this one.
std::vector<std::pair<int32_t, std::string>> AllTexts() {
    std::vector<std::pair<int32_t, std::string>> all = kTexts;
    for (auto& t : fixture::TooltipSampleTexts()) all.push_back(t);
    return all;
}
// Builds 45 rows numbered 1 to 45, all for the same pocket and the same item 8843231, the tonic
// that TipScene loads. The fifth value alternates between 0 (23 rows, even i) and 604800 (22 rows,
// odd i), so both kinds of row are present.
std::vector<fixture::GiftRow> Gifts() {
    std::vector<fixture::GiftRow> rows;
    for (int i = 0; i < 45; ++i) rows.push_back({i + 1, kPocket, 8843231, 5, i % 2 ? 86400 * 7 : 0, 0});
    return rows;
}

// A device of the given size with the test font, the sample records and the hovered state.
struct TipScene {
    fixture::FixtureDir dir{"benchtips"};
    // Declared before the font manager, which is built from this device's pointer. Members are
    // destroyed in reverse order, so the fonts go first.
    std::unique_ptr<jD3DDevice> device = std::make_unique<jD3DDevice>();
    std::unique_ptr<jFontManager> fonts;
    std::unique_ptr<jWinApp> app = std::make_unique<jWinApp>();
    std::unique_ptr<jObject_MyPlayer> me = std::make_unique<jObject_MyPlayer>();
    // Held by pointer so that a benchmark can swap in a larger set of texts after the scene is
    // built.
    std::unique_ptr<fixture::ScopedTextTables> texts;
    std::unique_ptr<SkillAttrTbl> attrs;
    std::unique_ptr<ConditionTbl> conditions;
    std::unique_ptr<fixture::ScopedTooltipTables> sets;
    std::unique_ptr<cInputLayer> input = std::make_unique<cInputLayer>(false);
    jMap map;
    jProject project;
    // The GUI manager is given the addresses of these two members, so the destructor has to take
    // them out of its list before they die.
    CGUIDialog bar{18621}, hud{18000};

    // Builds the devices and tables and publishes each through its global, then loads the records,
    // then sets the player's state and the hovered things. The ids tie the parts together: the
    // skill, the set pieces and the gift item named in the tables must be the ones loaded below. A
    // benchmark that needs other records loads them after this constructor, because it loads its
    // own through the same calls.
    explicit TipScene(int w, int h) {
        g_nCodePage = 949;
        const std::string font = dir.Write("f.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16), 16)).string();
        // One font file serves every slot, so whichever slot a box asks for has the test glyphs.
        // The path is cut to kFontNameBytes, terminator included, if the folder's name is long.
        for (int i = 0; i < kFontSlots; ++i) std::snprintf(g_aBitmapFontPath[i], kFontNameBytes, "%s", font.c_str());
        device->Create(nullptr, w, h, true);
        device->SetScreenTransform(w, h);
        g_pD3DDevice = device.get();
        fonts = std::make_unique<jFontManager>(device.get());
        g_pFontManager = fonts.get();
        g_pWinApp = app.get();
        g_pMyPlayer = me.get();
        texts = std::make_unique<fixture::ScopedTextTables>(AllTexts(), std::vector<fixture::ChatBuffRow>{});
        // All pieces belong to set 7. The sword and the axe share place 0 and the robes take
        // places 1 to 3, which makes four places from five items. The value row numbered 0 carries
        // the set's name, and rows 2, 3 and 4 carry the values 5, 9 and 14.
        sets = std::make_unique<fixture::ScopedTooltipTables>(
            std::vector<fixture::SetPieceRow>{{7, 0, kSword}, {7, 0, kAxe}, {7, 1, 8110001}, {7, 2, 8110002}, {7, 3, 8110003}},
            std::vector<fixture::SetValueRow>{{7, 0, 0, 0, "Road Warden"}, {7, 2, 1, 5, ""}, {7, 3, 1, 9, ""}, {7, 4, 1, 14, ""}},
            Gifts());
        // The sprite is a global, not a member, so the destructor clears it by hand.
        fixture::FillSolidSprite(g_sprTooltipPiece, std::vector<fixture::SolidFrame>(13, {8, 8, 0xFFFFFF}));
        map.SetBounds(RECT{0, 0, 2000, 1000});
        project.m_pMap = &map;
        g_pProject = &project;
        g_pInputLayer = input.get();

        std::vector<fixture::SkillAttributeRow> attributes;
        // The ids run from 10 to 19 and have to match the kinds given to the skill's effects
        // below; otherwise the effects would have no attribute row to name them.
        for (int k = 0; k < 10; ++k) attributes.push_back({10 + k, "Attribute " + std::to_string(k)});
        const auto layout = fixture::TblLayout(14, 2, {2, 8});
        fixture::TblWriter c(layout);
        c.Row(fixture::TblGeneratedRow(layout, 3, "cond", 0));
        std::filesystem::create_directories(dir.Path() / "zKorea" / "Chart");
        dir.Write("zKorea/Chart/tb_SkillAttribute.tbl", fixture::SkillAttributeTblFile(attributes));
        dir.Write("zKorea/Chart/tb_Condition.tbl", c.Bytes());
        // Both tables are created and loaded inside the call, after their files were written, so
        // they read the fixture's charts. They are published only once loaded.
        fixture::LoadFromFixtureFolder(dir.Path(), [this] {
            attrs = std::make_unique<SkillAttrTbl>();
            conditions = std::make_unique<ConditionTbl>();
            attrs->Load();
            conditions->Load();
        });
        g_pSkillAttrTbl = attrs.get();
        g_pConditionTbl = conditions.get();

        // The records go through the item file's bytes and the manager's own loader instead of
        // being placed in it directly. The tonic is both the gift in the pocket and the buff
        // icon's item, and the three robes, 8110001 to 8110003, fill the set's remaining places.
        fixture::ItemFileWriter items;
        auto tonic = fixture::MakeItem<ItemRec8800000>(8843231, u"Tonic of the Long Road");
        fixture::SetText(tonic.description, u"Restores strength over a long walk; stacks with food.");
        items.items.cat11.Append(tonic);
        auto sword = fixture::MakeItem<ItemRec8010000>(kSword, u"Blade of the Road Warden");
        sword.classValue = 120000;
        items.items.cat1.Append(sword);
        items.items.cat1.Append(fixture::MakeItem<ItemRec8010000>(kAxe, u"Axe of the Road Warden"));
        for (int k = 1; k <= 3; ++k) items.items.cat3.Append(fixture::MakeItem<ItemRec8110000>(8110000 + k, u"Warden Robe"));
        items.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(kPocket, u"Pocket of Tonics"));
        const std::vector<uint8_t> itemBytes = items.Plain();
        g_ItemManager.LoadItemBytes(itemBytes.data(), itemBytes.size());

        SkillDataRec skill;
        skill.id = 5001;
        for (const char16_t* n = u"Sweeping Blade"; *n; ++n) skill.name[n - u"Sweeping Blade"] = *n;
        for (const char16_t* d = u"Cuts every foe in front of the wielder."; *d; ++d)
            skill.description[d - u"Cuts every foe in front of the wielder."] = *d;
        skill.b4 = 2;
        skill.byHitExtra = 3;
        skill.t1 = true;
        skill.t6 = 20;
        // Effect k has kind 10 + k and the value k * 10 + l at level index l. For k = 3 and l = 6
        // that is kind 13 with the value 36, so a wrong row or column shows in the drawn number.
        for (int k = 0; k < 10; ++k) {
            SkillEffect e;
            e.kind = static_cast<uint16_t>(10 + k);
            for (int l = 0; l < kSkillLevels; ++l) e.values[l] = static_cast<float>(k * 10 + l);
            skill.effects.push_back(e);
        }
        const std::vector<uint8_t> skillBytes = fixture::SkillDataFile({skill});
        g_M000011Tbl.LoadBytes(skillBytes.data(), skillBytes.size());

        MyInfoState& s = g_MyInfoState;
        s.m_bLoaded = true;
        // The same id as the skill record above and as g_nHoverSkillId below; the three have to
        // agree for the skill box to find both the record and the learned level.
        s.m_aSkillList[0].nSkillID = 5001;
        s.m_aSkillList[0].cLevel = 7;
        s.m_cJob1 = 2;
        // The worn axe is what the hovered sword is compared with. Together with the robe in the
        // next slot it puts two of the set's four places on the player.
        s.m_aEquip[0].nItemID = kAxe;
        s.m_aEquip[1].nItemID = 8110001;
        // Page index 0, slot 3: the cell that Frame publishes as page 1, slot 3, because the
        // hover's pages count from one.
        s.m_aInven[0][3].nItemID = kSword;
        s.m_aInven[0][3].abyState3[8] = 3;
        input->m_abActionHeld[11] = 1;  // the compare key
        s.m_nTimer89Time = 40 * 60 * 25;

        bar.SetSize(200, 40);
        bar.SetVisible(true);
        g_GUIManager.m_Dialogs.Add(&bar);
        hud.SetVisible(true);
        hud.AddStatic(18010, 10, 10, nullptr, 0, false);
        g_GUIManager.m_Dialogs.Add(&hud);
        // A raw pointer into the hud dialog's control. The destructor nulls it first, before the
        // dialog is taken from the manager and destroyed.
        g_pControlMouseOver = hud.GetControl(18010, GUI_CONTROL_STATIC);
        g_nTheme = 1;
        g_nHoverSkillId = 5001;
        // The cursor at (420, 300) lies inside the buff icon's rectangle that Frame sets, 410 to
        // 440 across and 290 to 320 down.
        app->m_nMouseX = 420;
        app->m_nMouseY = 300;
    }
    // The body runs before any member is destroyed, so the tooltip and sprite resets still find
    // the device and the fonts alive. After them each global that points at a member is nulled, so
    // that nothing outside keeps a pointer into a dead scene and the next benchmark can build its
    // own.
    ~TipScene() {
        g_pControlMouseOver = nullptr;
        g_HoverInfo.Reset();
        g_ToolTip.Reset();
        g_sprTooltipPiece.Clear();
        project.m_pMap = nullptr;  // the scene owns the map
        g_pProject = nullptr;
        g_pInputLayer = nullptr;
        for (CGUIDialog* d : {&bar, &hud}) {
            // Looked up by address, since the position in the list may have changed since the
            // dialog was added; -1 means that it is no longer there.
            const int i = g_GUIManager.m_Dialogs.IndexOf(d);
            if (i >= 0) g_GUIManager.m_Dialogs.Remove(i);
        }
        g_pSkillAttrTbl = nullptr;
        g_pConditionTbl = nullptr;
        g_pMyPlayer = nullptr;
        g_pFontManager = nullptr;
        g_pD3DDevice = nullptr;
        g_pWinApp = nullptr;
        g_nTheme = 0;
    }
    // Publishes the hovered things first, then draws between BeginScene and EndScene. The order
    // inside matters as well: the pocket's boxes are placed from the position that RenderTips has
    // just left in g_ToolTip, so drawing them earlier would use the box of the frame before.
    void Frame() {
        // The buff bar's drawing writes the hovered icon each frame.
        g_ToolTip.m_nBuffIconId = 8843231;
        g_ToolTip.m_rcBuffIcon = RECT{410, 290, 440, 320};
        // The inventory grid's mouse handling publishes the hovered cell each frame.
        g_HoverInfo.Set(1, 3, 11000);
        device->BeginScene();
        g_ToolTip.RenderTips();
        // The gift pocket's boxes, where the item box puts them for a pocket item.
        g_ToolTip.ShowGiftPocketTip(kPocket, g_ToolTip.m_nBoxRight + 18, g_ToolTip.m_nBoxY);
        device->EndScene();
    }
};

// range(0) is the back buffer's width: 1024 draws the boxes, 1 leaves only the queueing.
void BM_TooltipPass(benchmark::State& state) {
    // Width 1 selects a 1 x 1 buffer; any other width gets a height of 768. Comparing the two
    // timings separates the cost of the pixels from the cost of laying out and queueing the boxes.
    const int w = static_cast<int>(state.range(0));
    TipScene scene(w, w == 1 ? 1 : 768);
    // One untimed frame fills in the box positions that the check below reads, and takes the first
    // frame's one-time work out of the timing.
    scene.Frame();
    // A figure without the item and comparison boxes would time a lighter pass than it names.
    if (g_ToolTip.m_nBoxY != 340 || g_ToolTip.m_nCompareX != g_ToolTip.m_nBoxRight + 18) {
        // The expected top of 340 is the cursor's 300 plus 40, and the comparison box has to start
        // 18 pixels right of the item box. Moving the cursor in TipScene means changing the 340
        // too.
        state.SkipWithError("the item or comparison box was not drawn");
        return;
    }
    for (auto _ : state) scene.Frame();
    state.SetLabel(w == 1 ? "worst pass, pixels clipped" : "worst pass, 1024 x 768");
}
BENCHMARK(BM_TooltipPass)->Arg(1)->Arg(1024)->Unit(benchmark::kMicrosecond);

// Measures the settled state: whatever the first frames allocate once and keep is left out, and
// what remains is what each further frame costs.
void BM_TooltipPassAllocations(benchmark::State& state) {
    TipScene scene(1024, 768);
    for (int i = 0; i < 200; ++i) scene.Frame();  // the glyph pages, text items and layouts settle
    uint64_t allocs = 0;
    for (auto _ : state) {
        // Read inside the loop and close around the frames, so allocations made elsewhere in the
        // run are not charged to them.
        const uint64_t before = g_allocs.load();
        for (int i = 0; i < 100; ++i) scene.Frame();
        allocs += g_allocs.load() - before;
    }
    // The division is done by hand because a plain counter is reported as it stands. A total of
    // 300 over the three iterations would be shown as 100 for each 100 frames.
    state.counters["allocs_per_100_frames"] =
        benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
}
// The count is fixed at three, as each iteration already draws 100 frames; with the warm-up a run
// draws 500.
BENCHMARK(BM_TooltipPassAllocations)->Iterations(3)->Unit(benchmark::kMillisecond);

// ---- the worn families: each one's heaviest box queued alone ----

// The labels and patterns the worn families' lines read.
std::vector<std::pair<int32_t, std::string>> WornTexts() {
    std::vector<std::pair<int32_t, std::string>> all = AllTexts();
    const int labels[] = {1015003, 1015005, 1015008, 1015013, 1015026, 1015031, 1015036, 1015070, 1015071,
                          1015076, 1015077, 1015088, 1015094, 1015095, 1015096, 1015276, 1015289, 1015294,
                          1020027, 1073094, 1080022, 1080030, 1130143, 151020, 220006, 220035, 1010023,
                          1010025, 1010027};
    for (int id : labels) all.push_back({id, "Label " + std::to_string(id)});
    all.push_back({1015044, "%d enhancements left"});
    all.push_back({1074036, "Level %d, %s grade"});
    return all;
}

// Builds one record for each id in kWornCases and loads them through the item manager. Call it
// after the TipScene is made, since the scene's constructor loads its own items the same way.
// Value arrays are filled with nonzero numbers, mostly different ones, so that a box has as many
// lines as its family can show.
void LoadWornRecords() {
    fixture::ItemFileWriter w;
    // Each cell holds r + c + 1, from 1 in the first cell to 14 in the last, so none is zero.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 5; ++c) w.slotTable[r][c] = r + c + 1;
    auto graded = fixture::MakeItem<ItemRec8010000>(7991013, u"Ring of the Third Grade");
    graded.level = 120;
    w.items.cat1.Append(graded);
    auto blade = fixture::MakeItem<ItemRec8010000>(8060001, u"Blade of the Long Road Warden");
    blade.b1 = 2;
    // Like the ring's 120 and the robe's 150, this lies above the player level of 100 that
    // BM_WornItemTip sets.
    blade.level = 170;
    blade.w2[0] = 120;
    blade.w2[1] = 240;
    blade.b6 = 7;
    for (int i = 0; i < 7; ++i) blade.w4[i] = static_cast<uint16_t>(10 + i);
    blade.classValue = 900000;
    w.items.cat1.Append(blade);
    auto hat = fixture::MakeItem<ItemRec8610000>(8699001, u"Hat of the Warden");
    for (int i = 0; i < 7; ++i) hat.w1[i] = static_cast<uint16_t>(5 + i);
    w.items.cat8.Append(hat);
    auto dress = fixture::MakeItem<ItemRec8110000>(8111003, u"Robe of the Warden");
    dress.b1 = 2;
    dress.level = 150;
    for (int i = 0; i < 5; ++i) dress.w2[i] = static_cast<uint16_t>(40 + i);
    dress.b4 = 5;
    w.items.cat3.Append(dress);
    auto coat = fixture::MakeItem<ItemRec9510000>(9518072, u"Coat of the Warden");
    coat.w2[0] = 60;
    coat.d4[0] = 62;
    coat.d4[1] = 6;
    coat.b5 = 4;
    w.items.cat4.Append(coat);
    auto gear = fixture::MakeItem<ItemRec8210000>(8211051, u"Belt of the Warden");
    // The first value stays 0 and the other nine run from 11 to 19, so this record mixes an empty
    // value with filled ones.
    for (int i = 0; i < 10; ++i) gear.w1[i] = static_cast<uint16_t>(i ? 10 + i : 0);
    gear.b3 = 5;
    fixture::SetText(gear.description, u"Worn by the wardens of the long road.");
    w.items.cat5.Append(gear);
    auto wear = fixture::MakeItem<ItemRec8310000>(8390001, u"Sash of the Warden");
    for (int i = 0; i < 7; ++i) wear.w1[i] = static_cast<uint16_t>(3 + i);
    wear.b3 = 6;
    fixture::SetText(wear.description, u"A sash for the festival of the road.");
    w.items.cat6.Append(wear);
    auto mantle = fixture::MakeItem<ItemRec8410000>(8497001, u"Mantle of the Warden");
    for (int i = 0; i < 9; ++i) mantle.w1[i] = static_cast<uint16_t>(2 + i);
    w.items.cat7.Append(mantle);
    const std::vector<uint8_t> bytes = w.Plain();
    g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
}

// An instance with every byte the families read set: counters, bonus values, grade, highlight,
// quality, enhancement and its limit.
_ITEM_INFO WornItem(int32_t id) {
    _ITEM_INFO item;
    item.nItemID = id;
    item.byState1 = 1;
    // Cycles 1, 2, 3 over the ten bytes, so none is zero.
    for (int i = 0; i < 10; ++i) item.abyState2[i] = static_cast<uint8_t>(1 + i % 3);
    for (int i = 0; i < 6; ++i) item.abyState3[i] = static_cast<uint8_t>(2 + i);
    item.abyState3[8] = 3;    // grade
    item.abyState3[13] = 4;   // extra bonus value (equipment)
    item.abyState3[14] = 9;   // extra bonus value (dresses)
    item.abyState3[19] = 1;   // highlight
    // Nine of a limit of 15 leaves 6, so the item counts as enhanced and still has some left.
    item.UpgradeStep() = 9;   // enhancement
    item.anState10[4] = 15;   // enhancement limit
    const int32_t quality = 150;
    // Writes the quality by byte offset, and memcpy needs neither alignment nor a matching type
    // there. The 136 depends on the layout of _ITEM_INFO: if a field before it changes size, this
    // number must change with it.
    std::memcpy(reinterpret_cast<uint8_t*>(&item) + 136, &quality, sizeof quality);
    return item;
}

// The name is only the label on the result; the id must be one that the benchmark's record loader
// has put into the item manager.
struct WornCase {
    const char* name;
    int32_t id;
};
// Indexed by the benchmark's argument, so DenseRange(0, 7) below must cover exactly these eight
// entries. A new family needs an entry here, a record in LoadWornRecords and a higher end of the
// range.
constexpr WornCase kWornCases[] = {
    {"graded equipment", 7991013}, {"weapon with every part", 8060001}, {"hat", 8699001},
    {"dress", 8111003},            {"second dress", 9518072},           {"8210000 gear", 8211051},
    {"8310000 wearable", 8390001}, {"mantle", 8497001},
};

// The box of `item`, hovered in slot 3 of inventory page `page` (1 first), without the comparison
// box; timed, with the heap allocations of one box counted. A box lower than minHeight was not
// built.
void TimeItemBox(benchmark::State& state, TipScene& scene, const _ITEM_INFO& item, const char* name, int minHeight,
                 int page = 1) {
    // The page counts from one as in the hover info, while the inventory array counts from zero:
    // page 3 is stored at index 2.
    g_MyInfoState.m_aInven[page - 1][3] = item;
    // The scene holds the compare key down; releasing it leaves the comparison box out of the
    // timing.
    scene.input->m_abActionHeld[11] = 0;
    // Calls SetItem directly instead of RenderTips, so the buff, skill and control boxes of the
    // full pass do not run. The hover is set again for each box, as Frame does.
    auto box = [&] {
        g_HoverInfo.Set(page, 3, 11000);
        scene.device->BeginScene();
        g_ToolTip.SetItem(-1, 0, 0);
        scene.device->EndScene();
    };
    for (int i = 0; i < 200; ++i) box();  // the glyph pages and text items settle
    // Checked after the warm-up and before the timing, so a family whose record or texts are
    // lacking reports an error instead of a very fast figure.
    if (g_ToolTip.m_nBoxHeight < minHeight) {
        state.SkipWithError("the family's box was not built");
        return;
    }
    uint64_t allocs = 0;
    for (auto _ : state) {
        const uint64_t before = g_allocs.load();
        box();
        allocs += g_allocs.load() - before;
    }
    state.counters["allocs_per_box"] =
        benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
    state.SetLabel(name);
}

// range(0) picks the family; the box is queued with its pixels clipped away (a 1 x 1 back
// buffer), without the comparison box, and the heap allocations of one box are counted.
void BM_WornItemTip(benchmark::State& state) {
    TipScene scene(1, 1);
    // The old texts have to go first. A direct assignment would construct the new set while the
    // old one is still alive and destroy the old one afterwards, so its cleanup would run on top
    // of the new set.
    scene.texts.reset();
    scene.texts = std::make_unique<fixture::ScopedTextTables>(WornTexts(), std::vector<fixture::ChatBuffRow>{});
    LoadWornRecords();
    const WornCase& c = kWornCases[state.range(0)];
    // Set after the scene is built and before the first box, so that every box of the run sees the
    // same level.
    g_MyInfoState.m_byLevel = 100;
    TimeItemBox(state, scene, WornItem(c.id), c.name, 40);
}
BENCHMARK(BM_WornItemTip)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

// ---- the card, consumable, charged, pet and package families: each one's heaviest box ----

std::vector<std::pair<int32_t, std::string>> FamilyTexts() {
    std::vector<std::pair<int32_t, std::string>> all = AllTexts();
    const int labels[] = {1015282, 1015283, 101030, 101036, 1015285, 1015286, 1015472, 1015287, 1015018,
                          1015063, 220006,  1015022, 151021, 151020, 1015005, 1130148, 1130149, 1015036,
                          1022084, 1022080, 1130150, 1022060, 1022082, 1015323};
    const std::vector<std::pair<int32_t, std::string>> mine = {
        {1015052, "Holds %s"}, {1015051, "%.1f%% of the level"}, {100053, "%d days"}, {100052, "%d hours"},
        {100051, "%d minutes"}};
    for (int id : labels) all.push_back({id, "Label " + std::to_string(id)});
    all.insert(all.end(), mine.begin(), mine.end());
    // One row per id: the sample texts may hold some of these already.
    std::vector<std::pair<int32_t, std::string>> rows;
    // Compares each text with all rows kept so far. That is quadratic, but it runs once in the
    // setup, outside the timing.
    for (const auto& t : all) {
        bool seen = false;
        for (const auto& r : rows) seen = seen || r.first == t.first;
        if (!seen) rows.push_back(t);
    }
    return rows;
}

// Loads the records behind kFamilyCases. Four of them are items; the grown pet, 9230011, comes
// from the pet rows instead. The five breads, 8800031 to 8800035, are the contents that
// BM_FamilyItemTip puts into the package.
void LoadFamilyRecords() {
    fixture::ItemFileWriter w;
    auto card = fixture::MakeItem<ItemRec6800000>(6800001, u"Card of the Warden's Spirit");
    card.b1 = 6;
    card.b9 = 120;
    card.b11 = 1;
    card.d10 = 3600;
    fixture::SetText(card.description, u"A spirit that walks beside the wardens.");
    w.items.cat2.Append(card);
    auto potion = fixture::MakeItem<ItemRec8800000>(8800021, u"Flask of the Long Road");
    potion.d1 = 22;
    potion.baseValue = 20000;
    fixture::SetText(potion.description, u"Fills again at every inn.");
    w.items.cat11.Append(potion);
    auto holder = fixture::MakeItem<ItemRec8800000>(7830031, u"Box of Grown Strength");
    fixture::SetText(holder.description, u"Holds what a pet has learned.");
    w.items.cat18.Append(holder);
    auto pack = fixture::MakeItem<ItemRec8910000>(9610001, u"Warden's Chest");
    fixture::SetText(pack.description, u"Five things for the long road.");
    w.items.cat14.Append(pack);
    for (int i = 0; i < 5; ++i) w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(8800031 + i, u"Road Bread"));
    const std::vector<uint8_t> bytes = w.Plain();
    g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
    fixture::PetRow pet;
    pet.id = 9230011;
    pet.name = u"Warden's Hound";
    pet.d = 3;
    pet.c = 10;
    // Fills all ten levels. The last one has j = 10000 and k = 3000, and its four mu values run
    // from 100 to 103.
    for (int l = 0; l < 10; ++l) {
        pet.j[l] = 1000 * (l + 1);
        pet.k[l] = 300 * (l + 1);
        for (int m = 0; m < 4; ++m) pet.mu[l][m] = static_cast<int32_t>(10 * (l + 1) + m);
    }
    // A copy that differs only in its id. This is the pet inside the holder item, which refers to
    // it through anState8[1].
    fixture::PetRow held = pet;
    held.id = 9210011;
    fixture::LoadPetRows({pet, held});
}

// Unlike WornCase it also carries the inventory page, counted from one, because these families do
// not all sit on the same page.
struct FamilyCase {
    const char* name;
    int32_t id;
    int page;
};
constexpr FamilyCase kFamilyCases[] = {{"levelled card", 6800001, 1},
                                       {"consumable with its gauge", 8800021, 3},
                                       {"pet holder", 7830031, 5},
                                       {"grown pet with every stat", 9230011, 5},
                                       {"five-item package", 9610001, 1}};

// range(0) picks the family, as BM_WornItemTip does.
void BM_FamilyItemTip(benchmark::State& state) {
    TipScene scene(1, 1);
    scene.texts.reset();
    scene.texts = std::make_unique<fixture::ScopedTextTables>(FamilyTexts(), std::vector<fixture::ChatBuffRow>{});
    LoadFamilyRecords();
    const FamilyCase& c = kFamilyCases[state.range(0)];
    // One instance carries the fields for all five families; only anState8[1] and the shop below
    // depend on the case.
    _ITEM_INFO item;
    item.nItemID = c.id;
    item.nState4 = 15000;
    item.nDate = -1;
    std::memcpy(item.abyState6, "Rex", 3);
    item.byState7 = 4;
    item.anState8[0] = 0x02A0C8A3;
    // For the holder this is the id of the pet it holds, the second row of LoadFamilyRecords; for
    // the other cases it is a plain number.
    item.anState8[1] = c.id == 7830031 ? 9210011 : 3500;
    item.anState8[2] = 7200;
    g_MyInfoState.m_byLevel = 100;
    g_nPetProgressState = 1;
    std::unique_ptr<CashShop> shop;
    // Saved because the package case lends the global stage a local shop.
    CashShop* stageShop = g_MyStage.m_pCashShop;
    if (c.id == 9610001) {
        shop = std::make_unique<CashShop>();
        // Rows 0 to 3 all name the package item, while its contents are filled in only for index
        // 3.
        for (int r = 0; r <= 3; ++r) shop->m_Lists.List(1152)[r].nItemID = c.id;
        _CASHSHOP_PACKAGE& p = shop->m_Lists.Packages(1152)[3];
        // Has to equal the number of entries filled below; each of them names one of the loaded
        // breads.
        p.wCount = 5;
        for (int i = 0; i < 5; ++i) {
            p.aItem[i].nItemID = 8800031 + i;
            p.aItem[i].nCount = 5 + i;
            p.aItem[i].nPeriod = 90061 * (i + 1);
        }
        g_MyStage.m_pCashShop = shop.get();
    }
    TimeItemBox(state, scene, item, c.name, 40, c.page);
    // Put back before the local shop is destroyed at the end of the function. It also runs when
    // TimeItemBox gives up with an error, since that returns only from the helper.
    g_MyStage.m_pCashShop = stageShop;
    g_nPetProgressState = 0;
}
BENCHMARK(BM_FamilyItemTip)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
// ---- the look, accessory, socket, counter and range families ----

std::vector<std::pair<int32_t, std::string>> LookTexts() {
    std::vector<std::pair<int32_t, std::string>> all = WornTexts();
    const int labels[] = {1046018, 1072030, 1010218, 1010219, 1010220, 1015022, 1015330, 1015571, 1015573,
                          1015010, 1015310, 1074272, 1015039, 1130128, 1130151, 1074281, 1130152, 1130153,
                          1130154, 1130155, 1130156, 1130157, 151000,  151001,  1015353, 1130147, 1073067,
                          1074491, 1074496, 1074501, 1074521, 101002,  101003,  101005};
    for (int id : labels)
        if (std::none_of(all.begin(), all.end(), [id](const auto& t) { return t.first == id; }))
            all.push_back({id, "Label " + std::to_string(id)});
    all.push_back({1015574, "Value %d"});
    all.push_back({1015572, "Step %d"});
    all.push_back({1015575, "Counter %d"});
    all.push_back({1031006, "A piece of %s, part %d"});
    all.push_back({1140345, "Quest %d"});
    return all;
}

// Appends a named record and returns a reference to the stored element, so the caller's changes
// reach the array. Use the reference before appending to the same array again, as growing may move
// the elements.
template <class R>
R& AddLook(CGrowArray<R>& array, int32_t id, const std::u16string& name) {
    array.Append(fixture::MakeItem<R>(id, name));
    return array[array.GetCount() - 1];
}

// Builds a record for each id in kLookCases, and also the data outside the item file that some of
// those boxes read: the accessory and socket rows, the monster's name and the registered piece.
// These are globals, so BM_LookItemTip undoes them at its end.
void LoadLookRecords() {
    fixture::ItemFileWriter w;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 5; ++c) w.slotTable[r][c] = r + c + 1;
    AddLook(w.items.cat17, 9010001, u"Hair of the Warden").classValue = 1000;
    ItemRec8710000& face = AddLook(w.items.cat9, 8711131, u"Face of the Warden");
    for (uint16_t& v : face.w1) v = 7;
    fixture::SetText(face.description, u"The face the wardens wear on the long road.");
    ItemRec7300001& pin = AddLook(w.items.cat22, 7380001, u"Pin of the Warden");
    pin.w2 = 100;
    for (uint16_t& v : pin.w7) v = 9;
    fixture::SetText(pin.description, u"A pin for the festival of the road.");
    ItemRec7410000& gem = AddLook(w.items.cat24, 7419001, u"Gem of the Warden");
    gem.w2[0] = 40;
    // Not a case of its own: this is the weapon that BM_LookItemTip puts on the player.
    w.items.cat1.Append(fixture::MakeItem<ItemRec8010000>(8010001, u"Sword"));
    w.items.cat1[w.items.cat1.GetCount() - 1].b7 = 1;
    ItemRec8800000& socket = AddLook(w.items.cat12, 1200001, u"Stone of the Warden");
    fixture::SetText(socket.description, u"A stone that fits the warden's gear.");
    AddLook(w.items.cat13, 1100230, u"Piece of the Wolf");
    ItemRec7520000& belt = AddLook(w.items.cat23, 7520001, u"Belt of the Warden");
    belt.w2[6] = belt.w2[7] = 5;
    belt.b3 = 3;
    ItemRec7200000& ring = AddLook(w.items.cat25, 7200001, u"Ring of the Warden");
    ring.w2 = 100;
    for (uint16_t& v : ring.w4) v = 4;
    ItemRec7530001& charm = AddLook(w.items.cat27, 7530001, u"Charm of the Warden");
    charm.w3[0] = charm.w3[1] = 6;
    charm.b4[0] = charm.b4[1] = 3;
    for (uint16_t& v : charm.w5) v = 8;
    ItemRec7510000& band = AddLook(w.items.cat19, 7510001, u"Band of the Warden");
    for (uint16_t& v : band.w2) v = 6;
    band.weightIndex = 4;
    band.b3 = 4;
    ItemRec8510000& lamp = AddLook(w.items.cat15, 8530011, u"Lamp of the Warden");
    lamp.d1[0] = 40;
    fixture::SetText(lamp.description, u"It burns for forty nights.");
    ItemRec9220011& collar = AddLook(w.items.cat20, 9220011, u"Collar of the Warden");
    for (uint16_t& v : collar.w2) v = 3;
    fixture::SetText(collar.description, u"Soft and warm.");
    ItemRec8910000& scroll = AddLook(w.items.cat14, 8980097, u"Scroll of the Warden");
    fixture::SetText(scroll.description, u"Words of the old road.");
    const std::vector<uint8_t> bytes = w.Plain();
    g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
    // Cleared first so that the table holds just the row for the gem, 7419001. The socket table
    // below is treated the same way for the stone, 1200001.
    g_WeaponAccList.Clear();
    WeaponAccRow acc;
    acc.id = 7419001;
    acc.flags[0] = acc.flags[1] = acc.flags[2] = true;
    g_WeaponAccList.Append(acc);
    g_SocketTable.Clear();
    SocketRow row;
    row.a = 1200001;
    row.b = row.c = 3;
    row.d = 15;
    row.flags[0] = true;
    g_SocketTable.Append(row);
    fixture::SetMonsterName(1100230, u"Wolf of the Long Road");
    fixture::SetRegisteredPiece(1100230);
}

// Thirteen entries, matching DenseRange(0, 12) below; the two have to change together.
constexpr WornCase kLookCases[] = {
    {"hair", 9010001},        {"face with note", 8711131}, {"hair accessory", 7380001},
    {"weapon accessory", 7419001}, {"socket item", 1200001}, {"monster piece", 1100230},
    {"7520000", 7520001},     {"7200000", 7200001},        {"7530001", 7530001},
    {"7510000", 7510001},     {"8510000", 8530011},        {"9220011", 9220011},
    {"8910000", 8980097},
};

// range(0) picks the family, its heaviest case: every counter, bonus byte and value set.
void BM_LookItemTip(benchmark::State& state) {
    TipScene scene(1, 1);
    scene.texts.reset();
    scene.texts = std::make_unique<fixture::ScopedTextTables>(LookTexts(), std::vector<fixture::ChatBuffRow>{});
    LoadLookRecords();
    const WornCase& c = kLookCases[state.range(0)];
    _ITEM_INFO item = WornItem(c.id);
    item.sPercent = 37;
    item.nDate = 0;
    // Replaces the axe that the scene put on, because LoadLookRecords supplies the sword's record
    // and none for the axe.
    g_MyInfoState.m_aEquip[0].nItemID = 8010001;
    g_MyInfoState.m_byLevel = 100;
    // The least height is 20 here instead of 40, so a shorter box still counts as built.
    TimeItemBox(state, scene, item, c.name, 20);
    // Empties the tables that LoadLookRecords filled, so that they do not carry over into a
    // benchmark run later in the same process.
    g_WeaponAccList.Clear();
    g_SocketTable.Clear();
    fixture::ResetMonsterDictionary();
    fixture::SetRegisteredPiece(0);
}
BENCHMARK(BM_LookItemTip)->DenseRange(0, 12)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
