// The feature windows' statics on a 1024 x 768 back buffer: the five-in-a-row board with all
// 361 cells taken through CGUIStatic::Render (baseline: the same 361 stones drawn directly),
// the opponent's layered portrait found among 250 remote players (baseline: the portrait drawn
// with the player known), and the sell window filled from a 200-entry "getsell" table by
// OpenNpcSellList (baseline: the same list put into the window without the script).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "core/Edition.h"
#include "core/FrameCounter.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiGameHooks.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/jMotionInstance.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/ByteReader.h"
#include "protocol/COmokGame.h"
#include "protocol/COmokMatch.h"
#include "support/FntWriter.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "support/SolidSprite.h"
#include "ui/GameDialogs.h"
#include "ui/NpcSellList.h"
#include "ui/StaticRender.h"
#include "ui/StaticRenderBoard.h"
#include "ui/StaticRenderBoardPortrait.h"
#include "ui/events/npc/NpcEventKit.h"
#include "world/jProject.h"

namespace {

// The game code draws through globals, so this fixture points them at its own members for one
// benchmark run. Member order matters: cwd comes first because the constructor writes the font
// file into its folder, and fonts follows dev because it is built on the device's address and must
// be destroyed before it.
struct Screen {
    Screen() {
        const std::string font = cwd.Dir().Write("f.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16), 16)).string();
        // Every slot names the same file, so text drawn from any slot finds a font.
        for (int i = 0; i < kFontSlots; ++i) std::snprintf(g_aBitmapFontPath[i], kFontNameBytes, "%s", font.c_str());
        dev.Create(nullptr, 1024, 768, true);
        dev.SetScreenTransform(1024, 768);
        g_pD3DDevice = &dev;
        fonts = std::make_unique<jFontManager>(&dev);
        fonts->SelectFont(font.c_str());
        g_pFontManager = fonts.get();
        g_GuiGameHooks.drawStatic = DrawGameStatic;
        dialog.SetLocation(100, 50);
        dialog.SetSize(700, 500);
        dialog.SetVisible(true);
    }
    // The globals are cleared here, before the members they point to are destroyed.
    ~Screen() {
        g_pFontManager = nullptr;
        g_pD3DDevice = nullptr;
    }
    // The offset (13, 33) adds to the dialog's location (100, 50), which puts the static's corner
    // at (113, 83) on the screen. The directly drawn board starts from the same point.
    CGUIStatic* Static(int id) {
        CGUIStatic* s = nullptr;
        dialog.AddStatic(id, 13, 33, nullptr, 0, true, &s);
        s->SetSize(400, 400);
        s->SetVisible(true);
        return s;
    }
    fixture::ScopedCwd cwd{"benchfeaturestatics"};
    jD3DDevice dev;
    std::unique_ptr<jFontManager> fonts;
    CGUIDialog dialog{29223};
};

void BM_OmokBoard(benchmark::State& state) {
    Screen screen;
    g_OmokGame.Open(1);
    g_OmokGame.SetState(2);
    fixture::FillSolidSprite(g_OmokGame.SpriteAt(COmokGame::kStoneKeburi), std::vector<fixture::SolidFrame>(4, {20, 20, 0x202020}));
    fixture::FillSolidSprite(g_OmokGame.SpriteAt(COmokGame::kStoneNeko), std::vector<fixture::SolidFrame>(4, {20, 20, 0xF0F0F0}));
    auto& board = const_cast<COmokBoard&>(g_OmokGame.GetMatch()->ActiveBoard());
    // With 19 cells to a side, i + i / 19 is even exactly in the even columns, so the stones form
    // vertical stripes: cells 0 and 19 get 1, cell 1 gets 2. No cell stays 0, and both stone
    // sprites are used.
    for (int i = 0; i < COmokBoard::kCells; ++i) board.m_anCells[i] = 1 + (i + i / COmokBoard::kSide) % 2;
    g_OmokGame.m_nLastStoneX = g_OmokGame.m_nLastStoneY = 9;
    g_OmokGame.m_nTurnTimer = 900;
    g_nFrameCount = 5;
    CGUIStatic* s = screen.Static(29224);
    const bool direct = state.range(0) != 0;
    // The scene is opened once around the whole loop, so its cost stays out of the timing.
    screen.dev.BeginScene();
    for (auto _ : state) {
        if (direct) {
            // The pitch is 21 pixels: cell 20 is column 1, row 1 and lands at (134, 104).
            for (int i = 0; i < COmokBoard::kCells; ++i)
                g_OmokGame.SpriteAt(board.m_anCells[i] == 1 ? COmokGame::kStoneKeburi : COmokGame::kStoneNeko)
                    .Draw(0, 113 + 21 * (i % 19), 83 + 21 * (i / 19));
        } else {
            s->Render();
        }
    }
    screen.dev.EndScene();
    // The game is a global and the library may call this function several times, so each call must
    // leave it closed for the next.
    g_OmokGame.Close();
    state.SetLabel(direct ? "baseline: 361 stones drawn directly" : "29224 with 361 stones (target <= 0.3 ms)");
}
// Arg(0) times the static's full Render, Arg(1) the baseline.
BENCHMARK(BM_OmokBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The opponent's layered portrait: a body and the ten avatar layers, each its own sprite and
// one-frame motion.
struct DressedOpponent {
    // Entry 0 is the body and 1 to 10 are the layers. Each gets its own colour, up to 0x102030 *
    // 11 = 0xB16210, which still fits 24 bits.
    DressedOpponent() {
        for (int i = 0; i < 11; ++i) {
            sprites.push_back(fixture::MakeSolidSprite({{40, 60, 0x102030u * static_cast<uint32_t>(i + 1)}}));
            const auto bytes = fixture::SimpleMotion({fixture::Frame(4, 0, static_cast<int16_t>(i - 5), -10)});
            vd::ByteReader r(bytes);
            motions.push_back(std::make_unique<jMotion>());
            motions.back()->Read(r);
        }
    }
    // The player receives raw pointers into the two vectors, so this object must outlive any
    // drawing of that player. Layer i takes entry i + 1, because entry 0 is the body.
    void Dress(jObject_Player& p) {
        p.SetSprite(sprites[0].get());
        p.m_pMotion = motions[0].get();
        jMotionInstance* layers[] = {&p.m_AvatarMantle, &p.m_AvatarEye,   &p.m_AvatarFace2, &p.m_AvatarFace,
                                     &p.m_AvatarHair,   &p.m_AvatarHairAccessory, &p.m_AvatarDress,
                                     &p.m_AvatarDress2, &p.m_AvatarWeapon, &p.m_AvatarWeaponAcc};
        for (size_t i = 0; i < std::size(layers); ++i) {
            layers[i]->m_pSprite = sprites[i + 1].get();
            layers[i]->m_pMotion = motions[i + 1].get();
        }
    }
    std::vector<std::unique_ptr<jSprite>> sprites;
    std::vector<std::unique_ptr<jMotion>> motions;
};

void BM_OpponentPortrait(benchmark::State& state) {
    Screen screen;
    DressedOpponent art;
    auto project = std::make_unique<jProject>();
    g_pProject = project.get();
    for (int i = 0; i < 250; ++i)
        if (jObject_Player* p = project->GetPlayer(i)) {
            p->m_bActive = true;
            p->m_nServerId = 1000 + i;
        }
    jObject_Player* known = project->GetPlayer(249);
    art.Dress(*known);
    // Slot 249 was given id 1000 + 249, so a search from slot 0 passes the 249 others first.
    g_nSelectedPlayerId = 1249;  // the last slot
    CGUIStatic* s = screen.Static(29227);
    const bool direct = state.range(0) != 0;
    screen.dev.BeginScene();
    for (auto _ : state) {
        if (direct) DrawBoardOpponentPortrait(*known, 172, 187);
        else s->Render();
    }
    screen.dev.EndScene();
    g_nSelectedPlayerId = -1;
    // The global is cleared before the project is freed, so it never points at a dead object. The
    // art, declared earlier, outlives the players that point into it.
    g_pProject = nullptr;
    project.reset();
    state.SetLabel(direct ? "baseline: the portrait drawn for a known player"
                          : "29227: search of 250 players and the layered portrait (target <= 0.2 ms)");
}
BENCHMARK(BM_OpponentPortrait)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SellListFill(benchmark::State& state) {
    Screen screen;
    std::string chunk = "function getsell()\n  local t = {}\n";
    // The key is 8100000 + ((7 * i) % 200). As 7 and 200 share no factor, the 200 keys are all
    // different but out of order: i = 29 gives 203 % 200 = 3, so key 8100003 holds 29.
    for (int i = 0; i < 200; ++i) chunk += "  t[" + std::to_string(8100000 + 7 * i % 200) + "] = " + std::to_string(i) + "\n";
    chunk += "  return t\nend\n";
    // The script has to be in the scratch folder before the loop asks for it. The number in its
    // name is the 4300135 passed below less 4000000.
    screen.cwd.Dir().Write("Data/Script/npc_300135.luc", chunk);
    OpenScriptState();
    BuildPartyTradeDialogs();
    BuildCharacterDialogs();
    std::map<int, int> list;
    // These are the script's pairs again, but std::map hands them over sorted by key.
    for (int i = 0; i < 200; ++i) list[8100000 + 7 * i % 200] = i;
    const bool direct = state.range(0) != 0;
    for (auto _ : state) {
        if (direct) npcflows::FillGoods(g_Dialog27000, list);
        else OpenNpcSellList(4300135);
    }
    // The dialogs go while the screen's device and fonts still exist, since screen is destroyed
    // only when the function returns.
    DestroyGameDialogs();
    CloseScriptState();
    state.SetLabel(direct ? "baseline: the 200 pairs put into 27004 directly"
                          : "OpenNpcSellList with a 200-entry table (target <= 1 ms)");
}
BENCHMARK(BM_SellListFill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
