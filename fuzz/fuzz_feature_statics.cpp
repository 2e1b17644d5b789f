// The feature windows' statics on arbitrary values: any static id of 27003-29295 and
// 70000-75049 with an arbitrary text drawn and sent mouse messages; the five-in-a-row board's
// stones, turn, timer, last stone and clicks; the VLKeeper game's boards, records, skills and
// clicks; key tables under the key hints; map pairs and region types under the map name; and
// "getsell" tables (numbers, fractions, strings, tables, of any size) through OpenNpcSellList.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "FuzzFolder.h"
#include "FuzzBytes.h"
#include "FuzzLua.h"
#include "core/FrameCounter.h"
#include "core/MapNumbers.h"
#include "core/MousePosition.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiGameHooks.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/input/CKeyConfig.h"
#include "media/text/jFontManager.h"
#include "net/CFieldServer.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/COmokGame.h"
#include "protocol/COmokMatch.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"
#include "support/ScopedCwd.h"
#include "support/ScopedCooltime.h"
#include "support/ScriptWriter.h"
#include "support/SolidSprite.h"
#include "ui/GameDialogs.h"
#include "ui/NpcSellList.h"
#include "ui/StaticMouse.h"
#include "ui/StaticRender.h"
#include "stage/ThemeValues.h"
#include "ui/StaticRenderMap.h"
#include "world/jProject.h"

namespace {

// A single scene of dialogs and statics is built on the first input and kept for the life of the
// process, with global pointers leading into it. Each input's first byte modulo six picks which
// state to fill, and the following bytes give the frame count and mouse position, then that state.
// Whatever was picked, all the statics are then drawn and up to seven mouse messages are sent. The
// call ends by closing the board game and putting back the globals that a later input relies on.
// The order of reads is the input format, so moving one changes what the seeds at the end mean.
constexpr uint32_t kMessages[] = {512, 513, 514, 515, 516, 517, 522};

struct Scene {
    Scene() {
        dev.Create(nullptr, 800, 600, true);
        dev.SetScreenTransform(800, 600);
        // The global points into this object, as do those for the player, the project and the
        // VLKeeper game, so a Scene must stay at its address while inputs run.
        g_pD3DDevice = &dev;
        fonts = new jFontManager(&dev);
        const std::string font = cwd.Dir().Write("f.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(6, 16), 16)).string();
        fonts->SelectFont(font.c_str());
        g_pFontManager = fonts;
        // The GUI statics reach the game's drawing and mouse code through these two hooks.
        g_GuiGameHooks.drawStatic = DrawGameStatic;
        g_GuiGameHooks.staticMouse = StaticMouse;
        // The sell script reads its table from globals the input fills.
        cwd.Dir().Write("Data/Script/npc_300135.luc", std::string("function getsell() return fuzzSell, fuzzSecond end\n"));
        L = OpenScriptState();
        project = std::make_unique<jProject>();
        g_pProject = project.get();
        me.m_szName = u"Fuzz";
        g_pMyPlayer = &me;
        digits = fixture::MakeSolidSprite(std::vector<fixture::SolidFrame>(11, {6, 8, 0xFFFFFF}));
        tiles = fixture::MakeSolidSprite(std::vector<fixture::SolidFrame>(14, {8, 8, 0x00FF00}));
        frames = fixture::MakeSolidSprite(std::vector<fixture::SolidFrame>(60, {8, 8, 0x0000FF}));
        // The game owns its sprites; every slot gets one of the statics' shapes.
        for (int slot = CVLKeeper::kSpriteFirst; slot < CVLKeeper::kSpriteFirst + CVLKeeper::kSprites; ++slot)
            game.m_apSprites[slot - CVLKeeper::kSpriteFirst] =
                fixture::MakeSolidSprite(std::vector<fixture::SolidFrame>(slot == 38 ? 14 : 11, {8, 8, 0x00FF00})).release();
        cooltime = std::make_unique<fixture::ScopedCooltime>(frames.get());
        game.FillTricks();
        g_pVLKeeper = &game;
        BuildPartyTradeDialogs();
        BuildCharacterDialogs();
        any = Dialog(99001);
        CGUIStatic* s = nullptr;
        // anyStatic stays null when the static can't be added, so its users test it first. Its id
        // here is only a start, since inputs of the first kind overwrite it.
        if (any->AddStatic(27003, 10, 10, frames.get(), 0, true, &s) && s) s->SetSize(300, 120), anyStatic = s;
        CGUIDialog* map = Dialog(28000);
        for (int id : {28003, 28004, 28006}) Static(map, id, 20, 20);
        // Kept in a member because each input shows or hides this dialog before drawing.
        keys = Dialog(29100);
        keys->AddButton(29101, 10, 20, nullptr, 0, true);
        for (int id : {29113, 29125, 29129}) Static(keys, id, 0, 0);
        omok = Dialog(29223);
        omok->AddListBox(29229, 430, 209, 212, 190, nullptr, 0);
        for (int id : {29224, 29225, 29226, 29227, 29228, 29232, 29235}) Static(omok, id, 13, 33);
        CGUIDialog* vk = Dialog(29250);
        for (int id = 29251; id <= 29279; ++id) Static(vk, id, 40, 40);
        Static(vk, 29295, 40, 300);
    }
    // The dialog is owned here and the GUI manager gets a plain pointer. Holding it by unique_ptr
    // keeps that pointer good when the vector grows.
    CGUIDialog* Dialog(int id) {
        dialogs.push_back(std::make_unique<CGUIDialog>(id));
        CGUIDialog* d = dialogs.back().get();
        d->m_nID = id;
        d->SetLocation(30, 20);
        d->SetSize(700, 500);
        d->SetVisible(true);
        g_GUIManager.m_Dialogs.Add(d);
        return d;
    }
    // A static that can't be added is left out without an error, so the list holds no null
    // pointers but may be shorter than the ids asked for.
    void Static(CGUIDialog* d, int id, int x, int y) {
        CGUIStatic* s = nullptr;
        if (!d->AddStatic(id, x, y, nullptr, 0, true, &s) || !s) return;
        s->SetSize(400, 400);
        s->SetVisible(true);
        statics.push_back(s);
    }

    // Declared first because members are built in this order: the scratch folder is in place
    // before the others are constructed.
    fixture::ScopedCwd cwd{"fuzzfeaturestatics"};
    jD3DDevice dev;
    jFontManager* fonts = nullptr;
    lua_State* L = nullptr;
    std::unique_ptr<jProject> project;
    jObject_MyPlayer me;
    // The cooltime below borrows frames by plain pointer, so frames has to be declared before it.
    std::unique_ptr<jSprite> digits, tiles, frames;
    std::unique_ptr<fixture::ScopedCooltime> cooltime;
    CVLKeeper game;
    std::vector<std::unique_ptr<CGUIDialog>> dialogs;
    std::vector<CGUIStatic*> statics;
    CGUIDialog* any = nullptr;
    CGUIDialog* keys = nullptr;
    CGUIDialog* omok = nullptr;
    CGUIStatic* anyStatic = nullptr;
};

// The start folder is asked for before the scene exists, because the scene's ScopedCwd changes the
// working folder, and the lambda then goes back to it. The scene is never deleted, so the globals
// pointing into it stay valid up to process exit.
Scene& TheScene() {
    vdfuzz::StartFolder();
    static Scene* s = [] {
        Scene* made = new Scene;
        std::filesystem::current_path(vdfuzz::StartFolder());
        return made;
    }();
    return *s;
}

// Joins two 16-bit reads, so the fields it fills can take any 32-bit value, negative ones
// included.
int32_t I32(vdfuzz::Bytes& in) { return static_cast<int32_t>(in.U16() | static_cast<uint32_t>(in.U16()) << 16); }

void Omok(Scene& s, vdfuzz::Bytes& in) {
    g_OmokGame.Open(1);
    // The state is 1 to 3: byte 5 gives 1 + 5 % 3 = 3.
    g_OmokGame.SetState(1 + in.Byte() % 3);
    // Each of the seven sprites takes one byte for zero to four frames, so one may have fewer
    // frames than the drawing asks for, or none.
    for (int k : {COmokGame::kStoneKeburi, COmokGame::kStoneNeko, COmokGame::kOmokNumber, COmokGame::kNumber1,
                  COmokGame::kOrder, COmokGame::kKeburi, COmokGame::kNeko})
        fixture::FillSolidSprite(g_OmokGame.SpriteAt(static_cast<COmokGame::Sprite>(k)),
                                 std::vector<fixture::SolidFrame>(in.Byte() % 5, {20, 20, 0xFF8040}));
    // Without a match no board bytes are read, and the fields below take the bytes that would have
    // been cells.
    if (COmokMatch* m = g_OmokGame.GetMatch()) {
        // The cells are written past the board's const view, so stones can stand in patterns that
        // no play would reach.
        auto& b = const_cast<COmokBoard&>(m->ActiveBoard());
        // One byte fills four cells, two bits each from the low end: 0x05 gives 1, 1, 0, 0. The
        // inner bound stops the last group at the end of the board.
        for (int i = 0; i < COmokBoard::kCells; i += 4) {
            const uint8_t v = in.Byte();
            for (int k = 0; k < 4 && i + k < COmokBoard::kCells; ++k) b.m_anCells[i + k] = (v >> (2 * k)) & 3;
        }
        b.m_nWinner = in.Byte() % 4;
        b.m_bOver = in.Byte() & 1;
        m->SetPlayerToMove(in.Byte() % 4);
    }
    g_OmokGame.m_nTurnTimer = I32(in);
    // Signed bytes put the last stone anywhere from -128 to 127, off the board as well as on it.
    g_OmokGame.m_nLastStoneX = static_cast<int8_t>(in.Byte());
    g_OmokGame.m_nLastStoneY = static_cast<int8_t>(in.Byte());
    g_OmokGame.m_nMatchCount = I32(in);
    g_nSelectedPlayerId = static_cast<int8_t>(in.Byte());
    s.me.m_byOmokColour = in.Byte() & 1;
}

void VLKeeper(Scene& s, vdfuzz::Bytes& in) {
    CVLKeeper& g = s.game;
    g.m_nState = in.Byte() % 15;
    g.m_bSideA = in.Byte() & 1;
    g.m_bSinglePlay = in.Byte() & 1;
    for (VLKeeperBoard* b : {&g.m_BoardA, &g.m_BoardB}) {
        // The cast wraps at 256, so cells are 253 to 255 or 0 to 14: byte 0 gives 253, byte 3
        // gives 0 and byte 17 gives 14.
        for (uint8_t& c : b->abCells) c = static_cast<uint8_t>(in.Byte() % 18 + 253);
        for (VLKeeperBoard::Fall& f : b->aFall) f.nLeft = static_cast<int8_t>(in.Byte());
    }
    for (uint8_t* saved : {g.m_abSavedA, g.m_abSavedB})
        for (int i = 0; i < 64; ++i) saved[i] = in.Byte();
    for (VLKeeperSide* p : {&g.m_SideA, &g.m_SideB}) {
        for (int32_t& v : p->anScore) v = I32(in);
        p->nGain = I32(in);
        p->nTime = I32(in);
        // Phases run from -1 to 10.
        p->nPhase = static_cast<int8_t>(in.Byte() % 12) - 1;
        p->bRemoveArmed = in.Byte() & 1;
        p->bFreeSwapArmed = in.Byte() & 1;
        p->sGuardTimer = static_cast<int8_t>(in.Byte());
        p->nGainTimer = in.Byte() % 100, p->nFirstValueTimer = in.Byte() % 100;
        // The remainder keeps the sign, so the range is -11 to 11: byte 200 is -56 as a signed
        // byte and gives -8.
        for (int32_t* v : {&p->x1, &p->y1, &p->x2, &p->y2, &p->k1, &p->k2}) *v = static_cast<int8_t>(in.Byte()) % 12;
    }
    for (VLKeeperTrick& t : g.m_aTricks) t.nCooldown = static_cast<int8_t>(in.Byte()), t.nLeft = I32(in);
    g.m_RankingDialog.SetVisible(in.Byte() & 1);
    g.m_nRankingTab = in.Byte() % 2;
    // A byte whose low three bits are zero leaves no game at all, so drawing and clicks also run
    // with a null pointer. The entry point sets it again afterwards.
    g_pVLKeeper = (in.Byte() & 7) ? &g : nullptr;
}

void Keys(vdfuzz::Bytes& in) {
    // Actions run from -69 to 69, negative ones included: byte 200 is read as -56 and stays so.
    for (KeyBindSlot& k : g_KeyConfig.m_aKeyboardPage) k.nAction = static_cast<int8_t>(in.Byte()) % 70;
    for (KeyBindSlot& k : g_KeyConfig.m_aPage1) k.nAction = static_cast<int8_t>(in.Byte()) % 70;
}

void Map(vdfuzz::Bytes& in) {
    g_nTheme = static_cast<int16_t>(in.U16());
    g_nStage = static_cast<int8_t>(in.Byte());
    // From C++17 on, the right side of an assignment is evaluated first, so the value byte comes
    // before the index byte. When an index repeats, the later write wins.
    for (int i = 0; i < 8; ++i) g_anThemeValue[in.Byte() % kThemeValues] = static_cast<int8_t>(in.Byte());
}

using vdfuzz::UsableKey;
void PushValue(lua_State* L, vdfuzz::Bytes& in, int depth) { vdfuzz::PushValue(L, in, depth, "8100001"); }

void SellList(Scene& s, vdfuzz::Bytes& in) {
    if (!s.L) return;
    const int shape = in.Byte() % 4;
    // Shape 0 hands over one arbitrary value, which need not be a table.
    if (shape == 0) {
        PushValue(s.L, in, 0);
    } else {
        lua_newtable(s.L);
        // Shape 3 allows up to 299 pairs, the other two table shapes up to 15.
        const int pairs = shape == 3 ? in.U16() % 300 : in.Byte() % 16;
        for (int i = 0; i < pairs; ++i) {
            PushValue(s.L, in, 0);
            PushValue(s.L, in, 0);
            // Lua raises an error for a nil or NaN key, and no protected call surrounds this one,
            // so an unusable pair is dropped. Both branches take key and value off, leaving the
            // table on top for the next turn.
            if (!UsableKey(s.L)) lua_pop(s.L, 2);
            else lua_settable(s.L, -3);
        }
    }
    // Both globals must be set before the list is opened, since getsell returns them.
    lua_setglobal(s.L, "fuzzSell");
    PushValue(s.L, in, 0);
    lua_setglobal(s.L, "fuzzSecond");
    g_Dialog27000.SetVisible(false);
    // An odd byte picks 4300135, whose script the scene wrote as npc_300135; an even one gives
    // 3999872 to 4000127.
    OpenNpcSellList(in.Byte() & 1 ? 4300135 : 4000000 + static_cast<int8_t>(in.Byte()));
    // The Lua state is shared by all inputs, so anything left on its stack would pile up.
    lua_settop(s.L, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    Scene& s = TheScene();
    // Lives to the end of the call, so relative paths lead to the scratch folder throughout.
    const vdfuzz::InFolder inScratch(s.cwd.Path());
    vdfuzz::Bytes in{data + 1, size - 1};
    const uint8_t pick = data[0];
    g_nFrameCount = in.U16();
    // The ranges reach past the 800 by 600 screen.
    g_nMouseX = in.U16() % 900, g_nMouseY = in.U16() % 700;
    switch (pick % 6) {
        case 0: {
            // Any static of the feature windows, with a text of the input.
            const int id = in.Byte() & 1 ? 27003 + in.U16() % (29295 - 27003 + 1) : 70000 + in.U16() % (75049 - 70000 + 1);
            if (s.anyStatic) {
                s.anyStatic->m_nID = id;
                // At most 47 characters go into 48 zeroed places, so a terminator always remains.
                // Adding 1 keeps each character above zero, so the text can't end early.
                char16_t text[48] = {};
                const int n = in.Byte() % 48;
                for (int i = 0; i < n; ++i) text[i] = static_cast<char16_t>(in.U16() % 0x3000 + 1);
                s.anyStatic->SetText(text);
            }
            break;
        }
        case 1: Omok(s, in); break;
        case 2: VLKeeper(s, in); break;
        case 3: Keys(in); break;
        case 4: Map(in); break;
        default: SellList(s, in); break;
    }
    s.keys->SetVisible(in.Byte() & 1);
    s.dev.BeginScene();
    if (s.anyStatic) s.anyStatic->Render();
    for (CGUIStatic* st : s.statics) st->Render();
    s.dev.EndScene();
    const int clicks = in.Byte() % 8;
    for (int i = 0; i < clicks; ++i) {
        // The empty test also guards the remainder, which is undefined for a size of zero.
        CGUIStatic* target = s.statics.empty() ? s.anyStatic : s.statics[in.Byte() % s.statics.size()];
        if (in.Byte() & 1) target = s.anyStatic;
        if (!target) continue;
        const uint32_t msg = kMessages[in.Byte() % (sizeof kMessages / sizeof kMessages[0])];
        const int x = static_cast<int16_t>(in.U16()) % 1000, y = static_cast<int16_t>(in.U16()) % 1000;
        target->HandleMouse(msg, x, y, in.U16(), 0);
        // Updated after the call, so a handler that reads these globals finds the previous
        // position and gets the new one as arguments.
        g_nMouseX = x, g_nMouseY = y;
    }
    g_OmokGame.Close();
    // This and the next line undo what the board and VLKeeper inputs may have set, so that it
    // doesn't reach the next input.
    g_nSelectedPlayerId = -1;
    g_pVLKeeper = &s.game;
    g_FieldServer.ResetForTest();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    const auto seed = [out](uint8_t pick, std::vector<uint8_t> body) {
        body.insert(body.begin(), {0x19, 0x00, 0x80, 0x00, 0x60, 0x00});  // frame 25, mouse (128, 96)
        // The pick goes in last because each insert is at the front, where the entry point expects
        // it.
        body.insert(body.begin(), pick);
        out->push_back(std::move(body));
    };
    // Each family of statics once: a board static, a board state, a VLKeeper game, keys, a map.
    seed(0, {1, 0xDD, 0x08, 4, 'a', 0, 'b', 0, 'c', 0, 'd', 0, 1, 2, 0, 0, 0, 0, 0, 0, 0});
    // An even byte chooses the upper range: 0x0210 is 528, so the id is 70528. The text is drawn
    // as "yz", each character being raised by one. The key dialog is hidden and two clicks are
    // asked for, the first sending message 514 to anyStatic.
    seed(0, {0, 0x10, 0x02, 2, 'x', 0, 'y', 0, 0, 2, 0, 1, 2});
    {
        std::vector<uint8_t> b = {1, 2, 2, 2, 2, 2, 2, 2};
        for (int i = 0; i < 91; ++i) b.push_back(i % 7 == 0 ? 0x05 : 0);
        // These bytes meet their fields only while the 91 before them are exactly what the cell
        // loop reads, so a change of the board's size shifts them.
        b.insert(b.end(), {0, 0, 1, 0xE8, 0x03, 0, 0, 4, 4, 19, 0, 0, 0, 42, 0, 1, 3, 2, 1, 40, 0, 40, 0, 0, 0});
        seed(1, b);
    }
    {
        std::vector<uint8_t> b = {5, 1};
        for (int i = 0; i < 2 * 64; ++i) b.insert(b.end(), {static_cast<uint8_t>(i % 16 + 2), 0, 7});
        for (int p = 0; p < 2; ++p) b.insert(b.end(), {5, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 60, 0, 0, 0, 1,
                                                       0, 1, 0, 3, 3, 3, 3, 3, 3});
        seed(2, b);
    }
    seed(3, std::vector<uint8_t>(80, 1));
    seed(4, {3, 0, 1, 3, 4, 3, 200, 0, 1});
    // A "getsell" table of three pairs for the sample NPC, and one of many pairs.
    seed(5, {1, 0, 9, 0, 0, 0, 0, 0, 150, 0, 0, 0, 0, 3, 0, 0, 0, 0, 40, 0, 0, 0, 0, 5, 0, 0, 0, 0, 75, 0, 0, 0, 3, 1});
    {
        // Shape 3 with a count of 200, which the limit of 300 leaves unchanged.
        std::vector<uint8_t> b = {3, 200, 0};
        for (int i = 0; i < 200; ++i) b.insert(b.end(), {0, static_cast<uint8_t>(i), 0, 0, 0, 0, 7, 0, 0});
        b.insert(b.end(), {3, 1});
        seed(5, b);
    }
}
