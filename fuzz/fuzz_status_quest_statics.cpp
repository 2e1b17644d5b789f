// The quest, head-up display, pet and message box statics and the storage, trade and list grids
// on arbitrary values: quest states and kills, held items, the quest script's answers (or its
// failures), player and pet values, message lines and grid lists, each drawn on a headless
// device through the statics' and the grids' Render. The status, inventory, premium and guild
// statics draw the own or an inspected sheet, held items and jewels, and take mouse messages.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "FuzzBytes.h"
#include "game/MyInfoState.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiGameHooks.h"
#include "media/FillSprite.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "media/misc/CSystemMsg.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "stage/MyStage.h"
#include "ui/StaticRenderPet.h"
#include "support/FixtureDir.h"
#include "support/ItemFileWriter.h"
#include "support/PetRecords.h"
#include "support/FntWriter.h"
#include "support/SolidSprite.h"
#include "support/SpriteWriter.h"
#include "core/ItemRef.h"
#include "data/StartupDataSets.h"
#include "gui/HoverInfo.h"
#include "ui/ItemSelectEntries.h"
#include "ui/EquipPlaces.h"
#include "core/PlayerIndex.h"
#include "gui/CGUIManager.h"
#include "protocol/MessengerGuild.h"
#include "protocol/NoticeResults.h"
#include "protocol/PartyTable.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/StaticMouse.h"
#include "ui/StaticMouseWidgets.h"
#include "ui/StaticMouseBenefits.h"
#include "ui/StaticRenderInven.h"
#include "ui/StaticRenderPremium.h"
#include "ui/StaticRenderStatus.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/ItemUseTrade.h"
#include "features/CItemPagesWindow.h"
#include "features/CTenEntryWindow.h"
#include "ui/StaticRender.h"
#include "ui/StaticRenderHud.h"
#include "gui/CGUIIMEEditBox.h"
#include "ui/StaticRenderMessageBox.h"
#include "ui/StaticRenderQuest.h"
#include "ui/StaticRenderState.h"
#include "ui/StaticRenderStatus.h"
#include "ui/events/LeavingSequences.h"
#include "world/jProject.h"

namespace {

// The quest script answers from the table A that each input fills; F names a function that
// fails on this input.
constexpr const char* kChunk = R"(
A = {}
F = ""
local function ask(name, q, n)
  if F == name then error("failed on purpose") end
  local v = A[name]
  if type(v) == "table" then return v[n or 1] or 0 end
  return v or 0
end
function getkillMonsterID(q) return ask("getkillMonsterID", q) end
function getkillMonsterCount(q) return ask("getkillMonsterCount", q) end
function getGoalItemKind(q) return ask("getGoalItemKind", q) end
function getGoalItem(q, n) return ask("getGoalItem", q, n) end
function getGoalItemCount(q, n) return ask("getGoalItemCount", q, n) end
function getRewardMoney(q) return ask("getRewardMoney", q) end
function getRewardExp(q) return ask("getRewardExp", q) end
function getRewardFame(q) return ask("getRewardFame", q) end
function getRewardPvpPoint(q) return ask("getRewardPvpPoint", q) end
)";
// The nine names must match the functions defined in kChunk, since SetAnswers stores an answer
// under A[name] and picks the failing function with a remainder of 9. Their order is also the
// order in which the input's answers are read, so moving one changes what stored inputs mean.
const char* const kFunctions[] = {"getkillMonsterID", "getkillMonsterCount", "getGoalItemKind", "getGoalItem",
                                  "getGoalItemCount", "getRewardMoney",      "getRewardExp",    "getRewardFame",
                                  "getRewardPvpPoint"};

// Builds the device, fonts, script state and windows once, and the inputs then reuse them. The
// dialogs vector owns the windows, while statics, sheet, grids, moreGrids and the trees are raw
// pointers to the widgets inside them. Removing a dialog would therefore leave entries in those
// lists pointing at nothing.
struct Scene {
    Scene() {
        // The device comes first because the font manager is constructed on it and the drawing
        // reaches it through g_pD3DDevice.
        dev.Create(nullptr, 640, 480, true);
        dev.SetScreenTransform(640, 480);
        g_pD3DDevice = &dev;
        fonts = new jFontManager(&dev);
        static fixture::FixtureDir dir("fuzzquest");
        const std::string path = dir.Write("f.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(6, 16), 16)).string();
        fonts->SelectFont(path.c_str());
        g_pFontManager = fonts;
        fixture::FrameRecord r;
        r.hasImage = true;
        // A 2 by 2 image needs four 16-bit pixels, hence the vector of four; 0xFFFF sets every bit
        // of each.
        r.image = fixture::Image16(1, 2, 2, std::vector<uint16_t>(4, 0xFFFF));
        MediaFile file(fixture::WriteSprite("fill", "fill", {r}), u"fill.spr");
        g_sprFill.Read(file, true);
        // Statics' Render reaches the game's own drawing through this hook, so it has to be set
        // before the first input draws.
        g_GuiGameHooks.drawStatic = DrawGameStatic;
        // The bar sprite must exist before Build runs, because Static, SheetStatic and the menu
        // buttons copy its raw pointer; built later, they would keep null.
        bar = fixture::MakeSolidSprite({{40, 6, 0x00FF00}, {8, 8, 0xFFFFFF}});
        icon = fixture::MakeSolidSprite({{20, 20, 0x0000FF}});
        // The chunk is loaded once, and inputs afterwards only change the globals A and F. L may
        // be null, which SetAnswers and the end of the entry function check for.
        L = OpenScriptState();
        if (L) luaL_dostring(L, kChunk);
        project = std::make_unique<jProject>();
        g_pProject = project.get();
        me.m_nServerId = 77;
        g_pMyPlayer = &me;
        Build();
    }
    // Makes a visible window and returns a raw pointer that stays valid while the vector grows,
    // since only the unique_ptrs move. Ids need not be unique: 19300 and 25000 are made twice, as
    // separate dialogs, once in Build and once in BuildWidgets.
    CGUIDialog* Dialog(int id, int x, int y) {
        auto d = std::make_unique<CGUIDialog>(id);
        d->SetLocation(x, y);
        d->SetSize(400, 320);
        d->SetVisible(true);
        dialogs.push_back(std::move(d));
        return dialogs.back().get();
    }
    // Adds a static to the list that gets text from the input and is drawn, but is sent no mouse
    // messages; SheetStatic fills the other list, which is. A static that could not be added is
    // left out, so the list holds no null.
    void Static(CGUIDialog* d, int id, int x, int y, int w, int h, bool withSprite = false) {
        CGUIStatic* s = nullptr;
        if (!d->AddStatic(id, x, y, nullptr, 0, true, &s) || !s) return;
        s->SetSize(w, h);
        s->SetVisible(true);
        if (withSprite) s->m_pSprite = bar.get();
        statics.push_back(s);
    }
    void Build() {
        // Both quest windows are built by one loop: 16000 feeds tree1 and 15335 feeds tree2, each
        // with its own three radio buttons and its own set of statics. The entry function later
        // gives each tree a single row.
        for (int id : {16000, 15335}) {
            CGUIDialog* d = Dialog(id, 10, 10);
            const bool first = id == 16000;
            d->AddListBoxTree(first ? 16007 : 15352, 0, 0, 100, 14, 5, first ? &tree1 : &tree2);
            for (int r : first ? std::vector<int>{16002, 16003, 16006} : std::vector<int>{15337, 15338, 15339})
                d->AddRadioButton(r, 1, 0, 0, nullptr, 0, true, false, nullptr);
            if (first) {
                for (int s : {16008, 16045, 16046, 16047, 16048, 16049, 16052}) Static(d, s, 20, 40, 300, 100);
            } else {
                for (int s : {15341, 15342, 15344, 15345, 15346, 15347, 15348, 15351}) Static(d, s, 20, 40, 300, 100);
            }
        }
        CGUIDialog* timer = Dialog(16011, 100, 100);
        Static(timer, 16012, 0, 0, 120, 30);
        CGUIDialog* reward = Dialog(40000, 100, 100);
        Static(reward, 16013, 20, 20, 200, 30);
        CGUIDialog* hud = Dialog(18000, 0, 0);
        // Rows are 8 pixels apart and 6 high, so neighbours do not overlap: 18001 stands at y 18
        // and 18007 at y 66.
        for (int s : {18001, 18002, 18003, 18004, 18005, 18007}) Static(hud, s, 60, 10 + (s - 18000) * 8, 40, 6, true);
        CGUIDialog* petBar = Dialog(18400, 0, 60);
        for (int s : {18401, 18403, 18405, 18407, 18408}) Static(petBar, s, 40, (s - 18400) * 8, 40, 6, true);
        CGUIDialog* pet = Dialog(18500, 200, 20);
        for (int s : {18501, 18502, 18503, 18504, 18505, 18507, 18508, 18509, 18510}) Static(pet, s, 40, (s - 18500) * 14, 80, 12, true);
        CGUIDialog* pet2 = Dialog(19300, 200, 20);
        for (int s : {19301, 19302, 19303, 19304, 19305, 19307, 19308}) Static(pet2, s, 40, (s - 19300) * 14, 80, 12, true);
        CGUIDialog* box = Dialog(19400, 0, 300);
        Static(box, 19401, 0, 15, 300, 100, true);
        Static(box, 19403, 2, 0, 20, 15, true);
        CGUIDialog* pairs = Dialog(19019, 0, 0);
        for (int s = 19020; s <= 19027; ++s) Static(pairs, s, 10, (s - 19020) * 16, 100, 15);
        Static(pairs, 19039, 10, 140, 100, 15);
        Static(pairs, 18667, 10, 160, 100, 15);
        CGUIDialog* storage = Dialog(24000, 20, 20);
        for (int t = 0; t < 4; ++t) storage->AddRadioButton(24001 + t, 1, 0, 0, nullptr, 0, true, t == 0, nullptr);
        // 5 columns by 8 rows make 40 cells, the same 40 that SetLists uses as its slot range for
        // storage. The trade grids below are 3 by 4, matching its range of 12. Change a grid's
        // shape and that range together.
        storage->AddInvenListBox(24005, 10, 51, 37, 37, 5, 8, &grids[0]);
        CGUIDialog* trade = Dialog(25000, 20, 20);
        trade->AddInvenListBox(25005, 10, 51, 37, 37, 3, 4, &grids[1]);
        trade->AddInvenListBox(25006, 200, 51, 37, 37, 3, 4, &grids[2]);
        CGUIDialog* list = Dialog(50526, 20, 20);
        list->AddInvenListBox(50527, 9, 28, 37, 37, 3, 3, &grids[3]);
        // The pointers start as null and stay so if a grid could not be added, hence the check
        // here and again in the drawing loop.
        for (CGUIInvenListBox* g : grids)
            if (g) g->SetVisible(true);
        // The sheet bars, the chat strip, the pet skill and the second pet's values, and the
        // gift, preview, shop and paged grids.
        for (int st : {18022, 18023}) Static(hud, st, 60, 100 + (st - 18022) * 8, 40, 6, true);
        CGUIDialog* chat = Dialog(20000, 0, 500);
        for (int st : {20009, 20010}) Static(chat, st, 0, (st - 20009) * 20, 300, 15, true);
        Static(pet, 18521, 40, 300, 160, 12);
        for (int st : {19306, 19309, 19310, 19311, 19312, 19313, 19314, 19315}) Static(pet2, st, 40, (st - 19300) * 14, 80, 12);
        // Each row gives a dialog, its grid, then columns and rows; 70563 for example gets a grid
        // of 5 by 2, ten cells.
        struct { int dialog, grid, columns, rows; } const kMore[] = {{70563, 70564, 5, 2}, {70928, 70931, 4, 4}, {71605, 71612, 4, 6}, {100001, 100002, 6, 4}};
        for (const auto& m : kMore) {
            CGUIDialog* d = Dialog(m.dialog, 20, 20);
            if (m.dialog == 100001)
                for (int p = 1; p <= 5; ++p) d->AddRadioButton(100002 + p, 1, 0, 0, nullptr, 0, true, p == 2, nullptr);
            // Starts as null so that a failed add is noticed. Only real grids enter moreGrids,
            // which is why the drawing loop over that list uses its pointers unchecked.
            CGUIInvenListBox* g = nullptr;
            d->AddInvenListBox(m.grid, 10, 30, 37, 37, m.columns, m.rows, &g);
            if (g) g->SetVisible(true), moreGrids.push_back(g);
        }
        // Comes last in Build, and BuildWidgets comes last in BuildSheet, so the widget statics
        // end up at the tail of the sheet list, where SetWidgetValues looks for them.
        BuildSheet();
    }
    // The status sheet, the inventory's places, panels and gauges, and the guild pages.
    void BuildSheet() {
        CGUIDialog* sheet = Dialog(10000, 0, 0);
        // Eight statics to a row, 40 pixels apart: 10005 is at (0, 0), 10012 at (280, 0) and 10013
        // starts the next row at (0, 20). Rows are 20 apart but the statics are 36 high, so rows
        // overlap; drawing and mouse calls go to a static directly, so this does no harm.
        for (int id = 10005; id <= 10062; ++id) SheetStatic(sheet, id, (id - 10005) % 8 * 40, (id - 10005) / 8 * 20);
        SheetStatic(sheet, 10106, 300, 200);
        CGUIDialog* inven = Dialog(11000, 300, 0);
        for (int id = 11006; id <= 11093; ++id) SheetStatic(inven, id, (id - 11006) % 8 * 40, (id - 11006) / 8 * 24);
        SheetStatic(inven, 11200, 40, 280);
        CGUIDialog* guild = Dialog(14714, 0, 100);
        for (int id : {14423, 14465, 14484, 14485, 14920}) SheetStatic(guild, id, 10, 10);
        CGUIDialog* other = Dialog(12000, 100, 300);
        for (int id : {12013, 15008, 15009}) SheetStatic(other, id, 10, 10);
        CGUIDialog* benefits = Dialog(71164, 0, 0);
        for (int id = 71180; id <= 71223; ++id) SheetStatic(benefits, id, 0, (id - 71180) * 6);
        CGUIDialog* twin = Dialog(36000, 0, 0);
        for (int id = 36040; id <= 36060; ++id) SheetStatic(twin, id, (id - 36040) * 10, 0);
        BuildWidgets();
    }
    // The ranking, the parcel's pet fee, the party panel with its member menu, the trade money
    // button, the pet naming item and the emoticon shortcut grid.
    void BuildWidgets() {
        SheetStatic(Dialog(15300, 0, 0), 15301, 10, 10);
        CGUIDialog* parcel = Dialog(15302, 0, 0);
        parcel->AddSlot(15331, 51, 174, 0, 32, 32, true, &petSlot);
        SheetStatic(parcel, 15332, 100, 40);
        CGUIDialog* panel = Dialog(38000, 0, 0);
        // Five rows of two statics, ids stepping by ten: 38011 and 38015 in the first row, 38051
        // and 38055 in the last, 42 pixels apart.
        for (int r = 0; r < 5; ++r) {
            SheetStatic(panel, 38011 + 10 * r, 0, 42 * r);
            SheetStatic(panel, 38015 + 10 * r, 92, 42 * r + 4);
        }
        CGUIDialog* menu = Dialog(50407, 0, 0);
        for (int id = 50409; id <= 50411; ++id) menu->AddButton(id, 2, 4, bar.get(), 0, true);
        menu->AddStatic(50408, 0, 0, nullptr, 0, true);
        // Of the scene's dialogs only this menu is added to the manager here, so code that looks a
        // window up there can find it. The manager is given a raw pointer, which stays valid
        // because the scene is never deleted.
        g_GUIManager.m_Dialogs.Add(menu);
        SheetStatic(Dialog(25000, 0, 0), 25003, 41, 59);
        SheetStatic(Dialog(19300, 0, 0), 19301, 10, 10);
        CGUIDialog* keys = Dialog(14500, 0, 0);
        keys->AddCheckBox(14502, 261, 26, nullptr, 0, true, true);
        keys->AddIMEEditBox(14800, u"", 10, 90, 57, 68, 110, 16, true);
        CGUIListBoxMCol* names = nullptr;
        keys->AddListBoxMCol(14701, 9, 48, 152, 42, 7, &names);
        if (names) names->AddNamePair(1, u"a", u"", 2, u"b", u"");
        // Seven rows of two, numbered 14811 and 14812, then 14821 and 14822, up to 14871 and
        // 14872.
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 2; ++c) SheetStatic(keys, 14811 + 10 * r + c, 54 + 152 * c, 70 + 42 * r);
    }
    // The default initialisers run before the constructor's body, so this null does not overwrite
    // what BuildWidgets stores. It stays null if the slot could not be added, and SetWidgetValues
    // checks for that.
    CGUISlot* petSlot = nullptr;
    // Like Static, but with a fixed size of 36 by 36, the bar sprite every time, and a place in
    // the sheet list, whose members are drawn and then sent mouse messages. The order of the calls
    // fixes the index of each static in that list.
    void SheetStatic(CGUIDialog* d, int id, int x, int y) {
        CGUIStatic* s = nullptr;
        if (!d->AddStatic(id, x, y, nullptr, 0, true, &s) || !s) return;
        s->SetSize(36, 36);
        s->SetVisible(true);
        s->m_pSprite = bar.get();
        sheet.push_back(s);
    }
    std::vector<CGUIInvenListBox*> moreGrids;
    // Lent to g_pItemPagesWindow on some inputs and withheld on others. The scene keeps ownership,
    // so changing that global never frees it, and its pages carry over from one input to the next.
    std::unique_ptr<CItemPagesWindow> paged = std::make_unique<CItemPagesWindow>();

    jD3DDevice dev;
    jFontManager* fonts = nullptr;
    // Owned here because the widgets and the entries of g_mapItemIcon hold only raw pointers to
    // these sprites.
    std::unique_ptr<jSprite> bar, icon;
    lua_State* L = nullptr;
    std::unique_ptr<jProject> project;
    jObject_MyPlayer me;
    std::vector<std::unique_ptr<CGUIDialog>> dialogs;
    std::vector<CGUIStatic*> statics;
    std::vector<CGUIStatic*> sheet;
    CGUIListBoxTree* tree1 = nullptr;
    CGUIListBoxTree* tree2 = nullptr;
    CGUIInvenListBox* grids[4] = {};
};

// The scene is created on first use and never deleted, so the raw pointers the globals hold into
// it stay good until the process ends. The constructor must not call this function, as entering
// the initialisation of the same static again is undefined.
Scene& TheScene() {
    static Scene* s = new Scene;
    return *s;
}

// The value starts at 0, so whatever Take leaves unwritten reads as zero rather than as stack
// contents.
int32_t I32(vdfuzz::Bytes& in) {
    int32_t v = 0;
    in.Take(v);
    return v;
}

// A quest id, a monster kind or an item id near the values the rules look at.
int32_t NearId(vdfuzz::Bytes& in) {
    // The added byte is signed, from -128 to 127, so base 501 with byte 0xFF gives 500. The last
    // base stays 255 short of the int maximum, so adding 127 cannot overflow.
    static const int32_t kBases[] = {0, 501, 1100010, 8590001, 8010001, 9210011, -1, 0x7FFFFF00};
    return kBases[in.Byte() % 8] + static_cast<int8_t>(in.Byte());
}

// Fills the script's table A for the nine functions and may name one of them in F to make it fail.
// A stays on the Lua stack during the loop, and each path leaves the stack as deep as it found it.
void SetAnswers(Scene& s, vdfuzz::Bytes& in) {
    if (!s.L) return;
    lua_getglobal(s.L, "A");
    for (const char* f : kFunctions) {
        // The kinds are 0 to leave the field as it stands, 1 for a number, 2 for a string and 3
        // for a table indexed from 1. The script hands a string back as it is, so the caller meets
        // a wrong type where it expects a number.
        const uint8_t kind = in.Byte() % 4;
        if (kind == 0) continue;
        if (kind == 3) {
            lua_newtable(s.L);
            // The table gets 0 to 6 entries. Asking past its end, or asking an empty one, yields
            // 0, because the script falls back to 0 for a missing entry.
            const int n = in.Byte() % 7;
            for (int i = 1; i <= n; ++i) {
                lua_pushnumber(s.L, NearId(in));
                // Index -2 is the new table, just below the value; the call pops the value, so the
                // table is on top again for the next turn.
                lua_rawseti(s.L, -2, i);
            }
        } else if (kind == 2) {
            lua_pushstring(s.L, "not a number");
        } else {
            // Doubles far outside the int range reach the typed pops too.
            double v = 0;
            in.Take(v);
            // The double and the flag byte are consumed either way, and an even flag then consumes
            // two more bytes for NearId, so the length read depends on the input.
            lua_pushnumber(s.L, (in.Byte() & 1) ? v : NearId(in));
        }
        // Pops the answer and leaves A on top, which is what the next turn and the final pop rely
        // on.
        lua_setfield(s.L, -2, f);
    }
    lua_pop(s.L, 1);
    // The name is pushed in both cases, so the branch below must either store it as F, which pops
    // it, or drop it; otherwise the stack would grow by one with each input.
    lua_pushstring(s.L, kFunctions[in.Byte() % 9]);
    if (in.Byte() & 1) lua_setglobal(s.L, "F");
    else lua_pop(s.L, 1);
}

// Writes the player values without making them agree: life may exceed its maximum, and a maximum
// may be zero or negative, so the bars must cope with ratios of any kind. These are globals that
// outlive the input, hence the containers are emptied before refilling.
void SetPlayer(vdfuzz::Bytes& in) {
    MyInfoState& me = g_MyInfoState;
    me.m_bLoaded = in.Byte() & 1;
    me.m_nHP = I32(in);
    me.m_nMaxHP = I32(in);
    me.m_nMP = I32(in);
    me.m_nMaxMP = I32(in);
    me.m_sGauge = static_cast<int16_t>(in.U16());
    me.m_sGaugeMax = static_cast<int16_t>(in.U16());
    me.m_byLevel = in.Byte();
    me.m_nHPBlinkAlpha = in.Byte();
    g_nDangerState = in.Byte() % 4;
    me.m_nPendingQuestTicks = I32(in);
    g_nTimedQuestActive = in.Byte() & 1;
    g_nTimedQuestId = NearId(in);
    me.m_QuestData.clear();
    // Up to three quests, though two equal ids share one map entry, so fewer may result. The state
    // is kept within 0 to 2.
    const int quests = in.Byte() % 4;
    for (int q = 0; q < quests; ++q) {
        QUESTDATA& d = me.m_QuestData[NearId(in)];
        d.state = in.Byte() % 3;
        d.killMonster[NearId(in)] = I32(in);
    }
    // The whole inventory is emptied before up to eleven items are placed, so item counts depend
    // on this input alone. A slot picked twice keeps the later item.
    for (auto& page : me.m_aInven)
        for (_ITEM_INFO& it : page) it = _ITEM_INFO{};
    const int items = in.Byte() % 12;
    for (int k = 0; k < items; ++k) {
        _ITEM_INFO& it = me.m_aInven[in.Byte() % MyInfoState::kInvenPages][in.Byte() % MyInfoState::kInvenSlots];
        it.nItemID = NearId(in);
        it.sCount = static_cast<int16_t>(in.U16());
        it.sPercent = static_cast<int16_t>(in.U16());
    }
    me.m_aEquip[10].nItemID = 9210011 + (in.Byte() & 1);
}

// Reloads the pet and item tables for each input, then sets the first pet of each pool. The
// level's values are read before the level itself, so the same number of bytes goes whether or not
// they are stored.
void SetPets(Scene& s, vdfuzz::Bytes& in) {
    // One pet record with one level's values (a level byte past 10 leaves every level at 0) and
    // the accessory's bonus.
    fixture::PetRow row;
    row.id = 9210011;
    const int32_t exp = I32(in), gaugeA = I32(in), gaugeB = I32(in);
    const uint16_t attack = in.U16(), defence = in.U16();
    const int level = in.Byte() % 12;
    // The remainder runs from 0 to 11, and 10 and 11 store nothing. Byte 23 gives 11 and leaves
    // the row empty, byte 24 gives level 0; the test also keeps the index within 0 to 9.
    if (level < 10) {
        row.j[level] = exp;
        row.k[level] = gaugeA;
        row.l[level] = gaugeB;
        row.mu[level][0] = attack;
        row.mu[level][1] = defence;
    }
    fixture::LoadPetRows({row});
    fixture::ItemFileWriter items;
    items.items.cat20.Append(fixture::MakeItem<ItemRec9220011>(9220011));
    // The bonus has to be set before Plain turns the records into bytes, as later changes would
    // not reach the loaded table.
    items.items.cat20[0].w2[0] = in.U16();
    const std::vector<uint8_t> bytes = items.Plain();
    g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
    for (bool first : {true, false}) {
        jObject_PET* pet = first ? s.project->GetPet(0) : s.project->GetSecondPoolPet(0);
        if (!pet) continue;
        pet->m_bActive = in.Byte() & 1;
        // One remainder in three leaves the pet without an owner, so drawing must handle a null
        // owner as well as the local player.
        pet->m_pOwner = (in.Byte() % 3) ? &s.me : nullptr;
        pet->SetLevel(in.Byte());
        pet->m_nExp = I32(in);
        pet->m_nHP.Set(I32(in));
        pet->m_nMaxHP.Set(I32(in));
        pet->m_nGauge = I32(in);
        pet->m_nGaugeMax = I32(in);
        // Either the one accessory whose record was loaded above, or none.
        pet->m_nAccessoryId = (in.Byte() & 1) ? 9220011 : 0;
        pet->m_nImageHeight = static_cast<int16_t>(in.U16());
        char16_t name[24] = {};
        // Only 23 of the 24 places are written, so the last zero ends the name; a zero byte inside
        // it ends the name sooner.
        for (int i = 0; i < 23; ++i) name[i] = static_cast<char16_t>(in.Byte());
        pet->m_szName = name;
    }
}

// Fills message lines, names, the shown quest and the grids' cells. It must run before
// SetQuestHudExtras and SetSheet, because it empties the icon map to which both add entries.
void SetLists(vdfuzz::Bytes& in) {
    g_SystemMsg = CSystemMsg();
    const int lines = in.Byte() % 8;
    for (int k = 0; k < lines; ++k) {
        char16_t text[40] = {};
        // 39 of 40 places are filled, leaving a terminator. The units are unchecked 16-bit values,
        // so lone surrogates and early zeros occur.
        for (int i = 0; i < 39; ++i) text[i] = static_cast<char16_t>(in.U16());
        // Subtracting 100 moves the range to -100 through 65435, so negative values are tried too.
        g_SystemMsg.AddMsg(text, in.Byte(), in.Byte(), in.Byte(), static_cast<int>(in.U16()) - 100);
    }
    g_bSystemMsgToggle = in.Byte() & 1;
    g_bSystemMsgHidden = in.Byte() & 1;
    // No terminator is forced, so a name may run to the last character of its array.
    for (auto& name : g_PairNames)
        for (char16_t& c : name) c = static_cast<char16_t>(in.Byte());
    g_nShownItemId = NearId(in);
    // Larger ids lose their upper bits here: 1100010 becomes -14102 as a 16-bit value, so negative
    // quest ids reach the drawing as well.
    g_nShownQuest = static_cast<int16_t>(NearId(in));
    g_nShownQuestKind = static_cast<int16_t>(in.U16());
    g_bQuestGoalHide = in.Byte() & 1;
    g_bSecondStorage = in.Byte() & 1;
    // The signed byte gives expiries on both sides of zero, from -128 to 127.
    for (int32_t& e : g_anStorageTabExpiry) e = static_cast<int8_t>(in.Byte());
    g_mapItemIcon.clear();
    const int cells = in.Byte() % 16;
    for (int k = 0; k < cells; ++k) {
        const int32_t id = NearId(in);
        switch (in.Byte() % 5) {
        case 0: g_MyInfoState.m_aStorage[in.Byte() % 5][in.Byte() % 40].nItemID = id; break;
        case 1: g_aSecondStorage[in.Byte() % 4][in.Byte() % 40].nItemID = id; break;
        case 2: g_MyInfoState.m_aItemListA[in.Byte() % 12].nItemID = id; break;
        case 3: g_MyInfoState.m_aItemListB[in.Byte() % 12].nItemID = id; break;
        default: g_aItemSelectEntries[in.Byte() % kItemSelectEntries].nItemID = id; break;
        }
        // Every id placed gets an icon, 0 and negative ones included. The map was emptied above
        // but the cells were not, so a cell left by an earlier input may hold an id without an
        // icon.
        g_mapItemIcon[id].pSprite = TheScene().icon.get();
    }
    g_MyInfoState.m_abyModeFlag[0] = in.Byte() % 4;
    g_MyInfoState.m_abyModeFlag[1] = in.Byte() % 4;
}

// The values of the sheet bars, the chat strip, the pet skill, and the lists of the further grids.
void SetQuestHudExtras(Scene& s, vdfuzz::Bytes& in) {
    // SetSheet writes this flag again, as it does the own timed bonus and fields 35 and 36, so its
    // values are the ones in force when drawing starts. The bytes read here still count towards
    // the input's layout.
    g_bViewOtherInfo = in.Byte() & 1;
    g_OtherSheet.nGaugeValue = I32(in);
    g_OtherSheet.nGaugeMax = I32(in);
    g_OtherSheet.nTimedBonusSec = I32(in);
    g_OtherSheet.nLevel = I32(in);
    g_MyInfoState.m_SheetCombat.nTimedBonusSec = I32(in);
    g_MyInfoState.m_nField35 = I32(in);
    g_MyInfoState.m_nField36 = I32(in);
    s.me.m_bVlm = in.Byte() & 1;
    g_MyStage.m_wBlinkAlpha = in.U16();
    g_NoticeArea.bHold = in.Byte() & 1;
    g_NoticeArea.bLock = in.Byte() & 1;
    g_nChatInputActive = in.Byte() & 1;
    // A braced list is evaluated from left to right, so the id is read before the value.
    g_PetSkillInfo = {NearId(in), I32(in)};
    CTenEntryWindow& gift = g_TenEntryWindow;
    for (int i = 0; i < CTenEntryWindow::kEntries; ++i) {
        gift.anItemID[i] = NearId(in);
        gift.asCount[i] = static_cast<int16_t>(in.U16());
        gift.abyFlag[i] = in.Byte();
        gift.anSocket[i] = NearId(in);
        g_mapItemIcon[gift.anItemID[i]].pSprite = s.icon.get();
    }
    // Both counts run from -128 to 127, while the lists below are filled only in their first 64
    // places, so a count may be negative or larger than what was filled.
    g_nPreviewGridCount = static_cast<int8_t>(in.Byte());
    g_n71605Count = static_cast<int8_t>(in.Byte());
    for (int i = 0; i < 8; ++i) {
        g_anPreviewGridIds[in.Byte() % 64] = NearId(in);
        _ITEM_INFO& it = g_a71605List[in.Byte() % 64];
        it.nItemID = NearId(in);
        it.nState4 = I32(in);
        g_mapItemIcon[it.nItemID].pSprite = s.icon.get();
    }
    // With the pointer null the paged grid has no window to read from; both cases need drawing.
    g_pItemPagesWindow = (in.Byte() & 1) ? s.paged.get() : nullptr;
    s.paged->nHeldID = NearId(in);
    // The held page and slot are whole bytes up to 255, far past the 5 pages and 72 slots that the
    // loop below fills.
    s.paged->byHeldPage = in.Byte();
    s.paged->byHeldSlot = in.Byte();
    for (int i = 0; i < 8; ++i) s.paged->aPages[in.Byte() % 5][in.Byte() % 72].nItemID = NearId(in);
}

// Fills the array to its last byte and adds no terminator, so the readers must bound the text by
// the array's size.
void Narrow(vdfuzz::Bytes& in, char* out, size_t n) {
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<char>(in.Byte());
}

// The sheet values, own and inspected, the panels' values, the hand, the jewel table and the
// guild values.
void SetSheet(vdfuzz::Bytes& in) {
    // Sets the own and the inspected sheet, the premium and guild values, and the held item with
    // its socket row. It runs right before drawing, so it has the last word on values the earlier
    // steps also set.
    MyInfoState& me = g_MyInfoState;
    me.m_cJob1 = static_cast<int8_t>(in.Byte()), me.m_cJob2 = static_cast<int8_t>(in.Byte());
    // One factor is widened first, so the product of two 32-bit values is computed in 64 bits and
    // fits. The money below is likewise widened before its shift of up to 31 bits.
    me.m_i64Exp = static_cast<int64_t>(I32(in)) * I32(in);
    me.m_i64ExpMax = I32(in);
    me.m_lAttackMin = I32(in), me.m_lAttackMax = I32(in);
    me.m_nPvpPoint = I32(in);
    me.m_i64Money = static_cast<int64_t>(I32(in)) << (in.Byte() % 32);
    me.m_nField35 = I32(in), me.m_nField36 = I32(in);
    // The result runs from -1 to 2.
    me.m_cFaction = static_cast<int8_t>(in.Byte() % 4) - 1;
    for (int slot = 0; slot < 25; ++slot) {
        _ITEM_INFO& it = me.m_aEquip[slot];
        it.nItemID = (in.Byte() & 1) ? NearId(in) : 0;
        // About half the slots carry a jewel id from 1249872 to 1250127, that is, on both sides of
        // 1250000.
        it.anState10[0] = (in.Byte() & 1) ? 1250000 + static_cast<int8_t>(in.Byte()) : 0;
        if (it.nItemID >= 1) g_mapItemIcon[it.nItemID].pSprite = TheScene().icon.get();
    }
    g_MyInfoState.m_SheetCombat.nRating = I32(in);
    g_MyInfoState.m_SheetCombat.nTimedBonusSec = I32(in);
    g_bViewOtherInfo = in.Byte() & 1;
    g_bViewOtherEquip = in.Byte() & 1;
    g_OtherSheet.nExp = I32(in), g_OtherSheet.nExpNext = I32(in);
    g_OtherSheet.nPvpPoint = I32(in);
    g_OtherSheet.cTransform = static_cast<int8_t>(in.Byte());
    // Three of the four remainders give an empty slot, so the inspected character wears few items.
    for (int32_t& id : g_OtherSheet.anEquip) id = (in.Byte() & 3) ? 0 : NearId(in);
    for (int32_t& v : g_anOtherEquipGreyed) v = static_cast<int8_t>(in.Byte());
    g_MyInfoState.m_Premium.byFlags = in.Byte();
    g_MyInfoState.m_Premium.nPackageItem = 8863900 + in.Byte() % 10;
    g_MyInfoState.m_Premium.tPackageExpiry = I32(in);
    for (int32_t& t : g_MyInfoState.m_Premium.atExpiry) t = I32(in);
    for (uint8_t& c : g_abySlot16BonusCount) c = in.Byte();
    g_bPackagePanelOpen = in.Byte() & 1;
    for (int i = 0; i < 7; ++i) g_MyInfoState.m_anPreviewItem[i] = NearId(in);
    g_MyInfoState.m_aItemExtra4[0].nItemID = NearId(in);
    g_nSlot10LookItemId = NearId(in);
    const uint8_t hand = in.Byte();
    // One byte serves twice: its lowest bit chooses between a jewel id and NearId, and its
    // remainder gives the second argument, from -1 to 15. A shift byte of 2 makes the id 1200001 +
    // 2 * 500 = 1201001.
    g_HeldItem.Set((hand & 1) ? 1200001 + static_cast<int8_t>(in.Byte()) * 500 : NearId(in), hand % 17 - 1,
                   in.Byte() % 80);
    g_HoverInfo.Set(static_cast<int8_t>(in.Byte()), static_cast<int8_t>(in.Byte()), (in.Byte() & 1) ? 11000 : 36000);
    // The row is keyed by the held item's id, so this must come after the held item is set;
    // clearing first leaves at most one row.
    g_SocketTable.Clear();
    if (in.Byte() & 1) {
        SocketRow row;
        row.a = g_HeldItem.nItemID;
        for (bool& f : row.flags) f = in.Byte() & 1;
        g_SocketTable.Append(row);
    }
    g_TaehwaState.nStage = static_cast<int8_t>(in.Byte());
    g_TaehwaState.nProgress = I32(in);
    g_SheetChoiceList.clear();
    g_nSheetChoiceKey = static_cast<int8_t>(in.Byte());
    const int choices = in.Byte() % 4;
    for (int k = 0; k < choices; ++k)
        g_SheetChoiceList.push_back({static_cast<int8_t>(in.Byte()), in.Byte(), std::u16string(in.Byte() % 8, u'a')});
    Narrow(in, g_GuildInfo.szName, sizeof g_GuildInfo.szName);
    Narrow(in, g_GuildInfo.szMaster, sizeof g_GuildInfo.szMaster);
    for (int32_t& id : g_GuildInfo.anItemId) id = NearId(in);
    Narrow(in, g_AllianceInfo.szName, sizeof g_AllianceInfo.szName);
    g_AllianceInfo.nFaction = static_cast<int8_t>(in.Byte());
    // The loop variable must be a reference: it keeps the array type, so sizeof gives the whole
    // row rather than the size of a pointer.
    for (auto& text : g_AllianceInfo.aszText) Narrow(in, text, sizeof text);
    // Starts the choices afresh, so a press made by an earlier input does not carry over.
    g_GuildBenefitChoices = GuildBenefitChoices();
    // Four bytes that set a character id the benefit rows no longer read: still taken, so that the
    // seeds' later bytes keep their meaning.
    (void)I32(in);
}

}  // namespace

// The party table, the ranking record, the parcel's pet and a held item for the widget statics,
// read after everything else so that the older seeds keep their meaning.
void SetWidgetValues(Scene& s, vdfuzz::Bytes& in) {
    // The remainder keeps the sign, so indices run from -7 to 7: -9 becomes -1. The own index
    // below has the same range and may match several entries or none.
    for (PartyEntry& e : g_PartyTable.m_aEntries) e.nIndex = static_cast<int8_t>(in.Byte()) % 8;
    g_nMyPlayerIndex = static_cast<int8_t>(in.Byte()) % 8;
    PartyTable::SetInParty(in.Byte() & 1);
    // The first 12 bytes of the record are left alone; only what follows them comes from the
    // input.
    for (size_t i = 12; i < g_abDialog15300Record.size(); ++i) g_abDialog15300Record[i] = in.Byte();
    if (s.petSlot) s.petSlot->SetSlot(NearId(in), static_cast<int8_t>(in.Byte()), static_cast<int8_t>(in.Byte()));
    // Replaces the item SetSheet put in the hand, but the socket row keeps the earlier id.
    g_HeldItem.Set(NearId(in), in.Byte(), in.Byte());
    g_MyInfoState.m_nTradeMoneyCounter = static_cast<int8_t>(in.Byte());
    const int presses = in.Byte() % 6;
    for (int k = 0; k < presses && !s.sheet.empty(); ++k) {
        // Counts back from the end of the list, where the widgets stand. They are 28 if all were
        // added, so the last 40 also take in twelve statics of dialog 36000. A value of 45 gives
        // 5, the sixth from the end; the second remainder guards a list shorter than 40.
        CGUIStatic& st = *s.sheet[s.sheet.size() - 1 - in.U16() % 40 % s.sheet.size()];
        // The main drawing ran before these values were set, so the static is drawn again here to
        // meet them.
        st.Render();
        // The message is 513 or 516, the left or the right button going down. Coordinates are
        // signed and may lie far outside the static.
        StaticMouse(st, 513 + 3 * (in.Byte() & 1), static_cast<int16_t>(in.U16()), static_cast<int16_t>(in.U16()), 0, 0);
    }
    // Puts the party, the own index and the counter back, as the setters of the next input run and
    // draw before this function sets them again.
    g_PartyTable.Reset();
    g_nMyPlayerIndex = -1;
    g_MyInfoState.m_nTradeMoneyCounter = 0;
}

// The order of the setters is the layout of the input: moving one, or adding a read in the middle,
// gives stored inputs another meaning. New reads belong at the end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Scene& s = TheScene();
    vdfuzz::Bytes in{data, size};
    SetAnswers(s, in);
    SetPlayer(in);
    SetPets(s, in);
    SetLists(in);
    SetQuestHudExtras(s, in);
    for (CGUIListBoxTree* tree : {s.tree1, s.tree2}) {
        if (!tree) continue;
        // The tree outlives the input, so the old row goes first and exactly one is left.
        tree->m_Rows.clear();
        auto row = std::make_unique<QuestTreeRow>();
        row->nQuestId = NearId(in);
        tree->m_Rows.push_back(std::move(row));
        // The selection is -1, 0 or 1: before the first row, the one row there is, or one past the
        // end.
        tree->m_nSelected = static_cast<int8_t>(in.Byte() % 3) - 1;
    }
    for (CGUIStatic* st : s.statics) {
        char16_t text[64] = {};
        const int n = in.Byte() % 64;
        // The values run from 1 to 0x3000 and are never zero, so the text is exactly n characters
        // long; n is at most 63, which leaves room for the terminator.
        for (int i = 0; i < n; ++i) text[i] = static_cast<char16_t>(in.U16() % 0x3000 + 1);
        // These two statics get no text, but their bytes have already been read, so the statics
        // after them still find their own.
        if (st->m_nID != 18501 && st->m_nID != 19301) st->SetText(text);
    }
    SetSheet(in);
    s.dev.BeginScene();
    for (CGUIStatic* st : s.statics) st->Render();
    for (CGUIStatic* st : s.sheet) st->Render();
    for (CGUIInvenListBox* g : s.grids) {
        if (!g) continue;
        // The remainder keeps the sign, giving -23 to 23. For a trade grid of 12 cells that
        // includes selections before the first cell and past the last.
        g->m_nSelected = static_cast<int8_t>(in.Byte()) % 24;
        g->Render();
    }
    for (CGUIInvenListBox* g : s.moreGrids) {
        g->m_nSelected = static_cast<int8_t>(in.Byte()) % 24;
        g->m_nMouseOver = static_cast<int8_t>(in.Byte()) % 12;
        g->Render();
    }
    s.dev.EndScene();
    // Mouse messages (move, buttons, double click, wheel) over the sheet's statics.
    const int presses = in.Byte() % 8;
    for (int k = 0; k < presses && !s.sheet.empty(); ++k) {
        CGUIStatic& st = *s.sheet[in.U16() % s.sheet.size()];
        // The range is 512 to 522, from mouse move through the button and double-click messages to
        // the wheel.
        const uint32_t msg = 512 + in.Byte() % 11;
        const int x = static_cast<int16_t>(in.U16()), y = static_cast<int16_t>(in.U16());
        // Going through the unsigned 32-bit type keeps a negative value from being sign-extended:
        // -1 becomes 0xFFFFFFFF even where uintptr_t has 64 bits.
        const uintptr_t wp = static_cast<uintptr_t>(static_cast<uint32_t>(I32(in)));
        StaticMouse(st, msg, x, y, wp, 0);
    }
    SetWidgetValues(s, in);
    g_HeldItem.Reset();
    // The script state is shared by all inputs, so anything left on its stack is dropped here
    // rather than piling up.
    if (s.L) lua_settop(s.L, 0);
    if (s.L) {
        // An empty F equals none of the function names, so the next input starts with no function
        // failing.
        lua_pushstring(s.L, "");
        lua_setglobal(s.L, "F");
    }
    return 0;
}

// Hands out four seeds: a composed one, a patterned one of 1500 bytes, the first extended to reach
// the sheet, and one of 0xFF throughout.
extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // Quest 501 with a kill goal of 10 and one goal item, in progress, 12 kills; the player and
    // pet values of a plain frame; a few message lines and storage cells.
    std::vector<uint8_t> seed;
    auto byte = [&](int v) { seed.push_back(static_cast<uint8_t>(v)); };
    // Writes the lowest byte first: 90061, which is 0x15FCD, becomes CD 5F 01 00.
    auto i32 = [&](int32_t v) {
        for (int k = 0; k < 4; ++k) byte((v >> (8 * k)) & 0xFF);
    };
    // The two bytes NearId uses: the index into its bases and the signed shift, so id(1, 6) stands
    // for 501 + 6 = 507.
    auto id = [&](int base, int delta) { byte(base), byte(delta); };
    // Answers: kill id 7 near 501 (as a number), count 10, kinds 1, item table, count table.
    byte(1), i32(0), byte(0), id(1, 6);  // getkillMonsterID: NearId 501 + 6
    byte(1), i32(0), byte(0), id(0, 10);
    byte(1), i32(0), byte(0), id(0, 1);
    byte(3), byte(1), id(2, 0);
    byte(3), byte(1), id(0, 3);
    for (int k = 0; k < 4; ++k) byte(1), i32(0), byte(0), id(0, 20);
    byte(0), byte(0);
    // Player: loaded, life 19 of 100, mana, charge, level, blink, danger, 90061 ticks.
    byte(1), i32(19), i32(100), i32(50), i32(200), byte(3), byte(0), byte(4), byte(0), byte(30), byte(200), byte(0);
    i32(90061), byte(1), id(1, 0);
    byte(1), id(1, 0), byte(1), id(1, 6), i32(12);
    byte(1), byte(2), byte(4), id(2, 0), byte(5), byte(0), byte(0), byte(0), byte(0);
    seed.insert(seed.end(), 200, 0x41);
    out->push_back(seed);
    std::vector<uint8_t> longer(1500, 0);
    // 37 is odd, so the bytes pass through all 256 values before they repeat, starting 11, 48, 85.
    for (size_t i = 0; i < longer.size(); ++i) longer[i] = static_cast<uint8_t>(i * 37 + 11);
    out->push_back(longer);
    // The first seed followed by a sheet: a jewel held from page 2 with a row that fits every
    // place, an inspected character, guild names, and a left press and a wheel turn.
    std::vector<uint8_t> sheet = seed;
    // Zeros fill the seed up to byte 1200 and the tail adds 700 more. A longer composed part only
    // eats into the zeros, so the tail keeps its place.
    sheet.resize(1200, 0);
    std::vector<uint8_t> tail(700, 0);
    // Every third byte is 1 to switch on flags, and the rest vary: 1, 20, 33, 1, 59.
    for (size_t i = 0; i < tail.size(); ++i) tail[i] = static_cast<uint8_t>(i % 3 == 0 ? 1 : i * 13 + 7);
    sheet.insert(sheet.end(), tail.begin(), tail.end());
    out->push_back(sheet);
    // With these bytes signed reads give -1, and NearId gives 0x7FFFFF00 - 1 = 0x7FFFFEFF, close
    // to the top of the int range.
    std::vector<uint8_t> ones(2400, 0xFF);
    out->push_back(ones);
}
