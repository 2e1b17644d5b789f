// The character windows' statics on a 1024 x 768 back buffer: the status window (dialog 10000)
// with every value of its sheet, and the inventory window (dialog 11000) with its 22 worn items,
// marks, the extra places, the money, the tabs and both side panels open, each through
// CGUIStatic::Render (the game's dispatch, the drawing, the flush).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/Edition.h"
#include "core/TextUtil.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"
#include "support/SolidSprite.h"
#include "ui/EquipPlaces.h"
#include "ui/GuiGameRules.h"
#include "ui/StaticRenderPremium.h"
#include "ui/StaticRenderStatus.h"

namespace {

// Each benchmark fills the globals the window code reads, then times nothing but Render calls.
// Screen makes the device and the font manager and publishes them through global pointers,
// Character fills g_MyInfoState and the icon map, Fill lays statics out on a dialog, and RenderAll
// draws them in a loop. The benchmarks declare Screen first, so that the dialog and the
// character's sprites are destroyed while the device still exists.
struct Screen {
    Screen() {
        g_nCodePage = 949;
        const std::string font = dir.Write("f.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16), 16)).string();
        // Every font slot gets the same file, so a static finds a font whichever slot it asks for.
        for (int i = 0; i < kFontSlots; ++i) std::snprintf(g_aBitmapFontPath[i], kFontNameBytes, "%s", font.c_str());
        dev.Create(nullptr, 1024, 768, true);
        dev.SetScreenTransform(1024, 768);
        g_pD3DDevice = &dev;
        fonts = std::make_unique<jFontManager>(&dev);
        fonts->SelectFont(font.c_str());
        g_pFontManager = fonts.get();
        RegisterGuiGameHooks();
    }
    ~Screen() {
        g_pFontManager = nullptr;
        g_pD3DDevice = nullptr;
    }
    // The order of these members matters: they are destroyed in reverse, so the font manager goes
    // before the device it was given, and the folder with the font file goes last.
    fixture::FixtureDir dir{"benchcharacter"};
    jD3DDevice dev;
    std::unique_ptr<jFontManager> fonts;
};

// The sample character: values in every band of the sheet, a worn item in every slot.
struct Character {
    Character() {
        MyInfoState& m = g_MyInfoState;
        m.m_bLoaded = true;
        std::u16string name = u"Alder";
        // copy writes the five characters and no terminator, so the name ends at a zero already in
        // m_szName.
        name.copy(m.m_szName, name.size());
        m.m_byLevel = 194;
        m.m_nMaxHP = 12000, m.m_nHP = 11000, m.m_nMaxMP = 8000, m.m_nMP = 7000;
        m.m_i64ExpMax = 500000, m.m_i64Exp = 123456;
        m.m_nFame = 4000;
        for (int i = 0; i < 4; ++i) m.m_asStat[i] = static_cast<int16_t>(100 + i);
        m.m_lAttackMin = 1500, m.m_lAttackMax = 1800;
        m.m_nPvpPoint = 4321;
        m.m_i64Money = 1234567890;
        m.m_SheetCombat.asStatBonus[0] = 5;
        m.m_SheetCombat.awAttackBonus[0] = 12;
        m.m_SheetCombat.nDefenceMin = 900, m.m_SheetCombat.nDefenceMax = 1100;
        m.m_SheetCombat.nRating = 1600, m.m_SheetCombat.wRatingBase = 20;
        m.m_SheetCombat.nTimedBonusSec = 3600;
        // Slots 0 to 24 get the ids 8410001 to 8410025, each with a sprite of its own. The map
        // keeps the raw pointer while icons owns the sprite; growth of the vector moves the
        // owners, not the sprites, so the pointers stay valid.
        for (int s = 0; s < 25; ++s) {
            const int32_t id = 8410001 + s;
            m.m_aEquip[s].nItemID = id;
            icons.push_back(fixture::MakeSolidSprite({{32, 32, 0x336699}}));
            g_mapItemIcon[id].pSprite = icons.back().get();
        }
        // These ids, 8410001 to 8410007, and 8410010 below are among the worn ones, so their icons
        // are already in the map.
        for (int i = 0; i < 7; ++i) g_MyInfoState.m_anPreviewItem[i] = 8410001 + i;
        g_MyInfoState.m_aItemExtra4[0].nItemID = 8410010;
        g_pMyPlayer = &me;
        g_MyInfoState.m_Premium.byFlags = 7;
        g_MyInfoState.m_Premium.asRate[0] = 50, g_MyInfoState.m_Premium.asRate[1] = 30, g_MyInfoState.m_Premium.asRate[2] = 20;
        g_MyInfoState.m_Premium.atExpiry[0] = g_MyInfoState.m_Premium.atExpiry[1] = g_MyInfoState.m_Premium.atExpiry[2] = 1800000000;
        g_MyInfoState.m_Premium.abPass[0] = g_MyInfoState.m_Premium.bSpecialPass = 1;
        g_MyInfoState.m_Premium.nPackageItem = 8863906;
        g_MyInfoState.m_Premium.tPackageExpiry = 1800000000;
        for (int i = 0; i < 8; ++i) g_MyInfoState.m_Premium.asPackageBonus[i] = g_MyInfoState.m_Premium.asPackageValue[i] = 5;
        g_bPackagePanelOpen = 1;
    }
    // The player pointer and the icon map are cleared here because me and icons, which they point
    // into, are destroyed right after this body. Level, money and worn items stay in
    // g_MyInfoState, and the next Character writes the same values again.
    ~Character() {
        g_pMyPlayer = nullptr;
        g_mapItemIcon.clear();
        g_MyInfoState.m_SheetCombat = SheetCombatValues();
        g_MyInfoState.m_Premium.Clear();
        g_bPackagePanelOpen = 0;
        g_MyInfoState.m_bLoaded = false;
    }
    jObject_MyPlayer me;
    std::vector<std::unique_ptr<jSprite>> icons;
};

void Fill(CGUIDialog& d, const std::vector<int>& ids) {
    d.SetSize(400, 500);
    d.SetVisible(true);
    int i = 0;
    for (int id : ids) {
        CGUIStatic* s = nullptr;
        // Six columns 60 apart and rows 40 apart: the static with i = 8 lands at x = 20 + 2 * 60 =
        // 140, y = 20 + 1 * 40 = 60. At 50 x 16 each, neighbours do not overlap. The new control
        // comes back through s.
        d.AddStatic(id, 20 + i % 6 * 60, 20 + i / 6 * 40, nullptr, 0, true, &s);
        s->SetSize(50, 16);
        s->SetVisible(true);
        ++i;
    }
}

// One iteration is one pass over all the controls, so the reported time is that of the whole
// window. The scene is opened and closed once outside the loop and adds nothing to it.
void RenderAll(benchmark::State& state, CGUIDialog& d, const char* label) {
    const int n = d.GetControlCount();
    g_pD3DDevice->BeginScene();
    for (auto _ : state)
        for (int i = 0; i < n; ++i) d.GetControlAt(i)->Render();
    g_pD3DDevice->EndScene();
    state.SetLabel(label);
}

void BM_StatusWindow(benchmark::State& state) {
    Screen screen;
    Character character;
    CGUIDialog d(10000);
    std::vector<int> ids = {10005, 10006, 10007};
    // 15 ids come from this range, which with the 3 above, the 8 below and 10042 makes 27 statics.
    for (int id = 10010; id <= 10025; ++id)
        if (id != 10014) ids.push_back(id);
    for (int id = 10032; id <= 10039; ++id) ids.push_back(id);
    ids.push_back(10042);
    Fill(d, ids);
    RenderAll(state, d, "every value static of the status window (target <= 0.5 ms)");
}
BENCHMARK(BM_StatusWindow)->Unit(benchmark::kMillisecond);

void BM_InventoryWindow(benchmark::State& state) {
    Screen screen;
    Character character;
    CGUIDialog d(11000);
    std::vector<int> ids = {11008, 11009, 11010, 11011, 11012, 11013, 11014, 11015, 11016, 11017, 11018, 11019,
                            11020, 11022, 11023, 11024, 11025, 11026, 11046, 11047, 11054, 11055, 11056, 11058,
                            11062, 11063, 11064, 11065, 11082, 11089};
    // These 7 bring the list to 37 statics; the last starts the seventh row at y = 20 + 6 * 40 =
    // 260, still inside the dialog's height of 500.
    for (int id = 11074; id <= 11080; ++id) ids.push_back(id);
    Fill(d, ids);
    RenderAll(state, d, "every static of the inventory window, both panels open (target <= 0.5 ms)");
}
BENCHMARK(BM_InventoryWindow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
