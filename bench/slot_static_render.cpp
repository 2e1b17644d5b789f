// The slot and static controls' drawing on a 1024 x 768 back buffer: a dialog of 100 captioned
// statics through CGUIStatic::Render (the game's dispatch, the picture, the caption and its
// flush), the 19 quick slots with skills under their cooldowns and covers and their key labels,
// and the 27 icons of the buff bar. The statics' baseline is the same pictures and captions
// handed to the sprite and the text queue directly; each frame flushes the text queue once.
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
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "gui/CGUIManager.h"
#include "media/SkillList.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/input/CKeyConfig.h"
#include "media/jSpritePack.h"
#include "media/text/jFontManager.h"
#include "scenes/MyResource.h"
#include "stage/MyStageMouse.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"
#include "support/SolidSprite.h"
#include "ui/GuiGameRules.h"
#include "ui/QuickSlotEntry.h"

namespace {

// A device and a font manager with the test font in every slot, and the game's hooks.
struct Screen {
    Screen() {
        g_nCodePage = 949;
        const std::string font = dir.Write("f.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16), 16)).string();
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
    fixture::FixtureDir dir{"benchslots"};
    jD3DDevice dev;
    std::unique_ptr<jFontManager> fonts;
};

std::vector<fixture::SolidFrame> Frames(int n, int w, int h, uint32_t rgb) {
    return std::vector<fixture::SolidFrame>(static_cast<size_t>(n), {w, h, rgb});
}

void BM_StaticsDialog(benchmark::State& state) {
    Screen screen;
    auto picture = fixture::MakeSolidSprite({{60, 20, 0x336699}});
    CGUIDialog d(64000);
    d.SetSize(1000, 700);
    d.SetVisible(true);
    std::vector<std::u16string> captions;
    for (int i = 0; i < 100; ++i) {
        CGUIStatic* s = nullptr;
        d.AddStatic(64001 + i, i % 10 * 100, i / 10 * 70, picture.get(), 0, true, &s);
        s->SetSize(90, 20);
        captions.push_back(u"Caption " + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)));
        s->SetText(captions.back().c_str());
    }
    const bool direct = state.range(0) != 0;
    screen.dev.BeginScene();
    // A frame's text queue is flushed once the statics are drawn.
    for (auto _ : state) {
        if (!direct) {
            for (int i = 0; i < 100; ++i) d.GetStatic(64001 + i)->Render();
        } else {
            for (int i = 0; i < 100; ++i) {
                picture->Draw(0, i % 10 * 100, i / 10 * 70);
                g_pFontManager->DrawTextEx(500, 350, 90.0f, 16.0f, captions[i].c_str(), kTextDraw | kTextCentre, 1.0f,
                                           0xFFFFFFFFu, false, false, false);
            }
        }
        g_pFontManager->Flush();
    }
    screen.dev.EndScene();
    state.SetLabel(direct ? "baseline: the same pictures and centred captions queued directly"
                          : "100 statics through CGUIStatic::Render (target <= 0.5 ms)");
}
BENCHMARK(BM_StaticsDialog)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Icons for every skill of the list, the cooldown frames and the lock and frame sprites.
struct SlotArt {
    SlotArt() {
        InitSkillList();
        fixture::FillSolidSprite(g_SkillIconSprite, Frames(kSkillListEntries, 32, 32, 0x00FF00));
        cool = const_cast<MyResource::Holder*>(g_MyResource.FindHolder(u"cooltime.spr"));
        coolSprite = fixture::MakeSolidSprite(Frames(60, 34, 34, 0xFFFFFF));
        if (cool) cool->pSprite = coolSprite.get();
        fixture::FillSolidSprite(g_GUISprites[374], {{20, 20, 0xFF0000}});
        fixture::FillSolidSprite(g_GUISprites[281], {{30, 30, 0x0000FF}});
        keys = fixture::MakeSolidSprite({{12, 10, 0xFFFF00}});
        g_KeyConfig.m_pShortcutSprite = keys.get();
        for (int32_t id = 8800100; id < 8800127; ++id) {
            icons.push_back(fixture::MakeSolidSprite({{24, 24, 0x00FFFF}}));
            g_mapItemIcon[id].pSprite = icons.back().get();
        }
        g_MyInfoState.m_bLoaded = true;
    }
    ~SlotArt() {
        if (cool) cool->pSprite = nullptr;
        g_SkillIconSprite.Clear();
        g_GUISprites[374].Clear();
        g_GUISprites[281].Clear();
        g_KeyConfig.m_pShortcutSprite = nullptr;
        g_mapItemIcon.clear();
        g_MyInfoState.m_bLoaded = false;
    }
    MyResource::Holder* cool = nullptr;
    std::unique_ptr<jSprite> coolSprite, keys;
    std::vector<std::unique_ptr<jSprite>> icons;
};

void BM_QuickSlots(benchmark::State& state) {
    Screen screen;
    SlotArt art;
    CGUIDialog d(19000);
    d.SetVisible(true);
    for (int i = 0; i < 18; ++i) d.AddSlot(19001 + i, 100 + 40 * (i % 6), 600 + 40 * (i / 6), -1, 34, 34, false);
    d.AddSlot(18409, 400, 700, -1, 34, 34, false);
    // Skills 101-110 of list 0, each under a cooldown and covered (no second item worn), a key
    // on every slot, every other slot locked.
    for (int i = 0; i < 10; ++i) {
        _SKILL_INFO& r = g_MyInfoState.m_aSkillList[i];
        r.nSkillID = 101 + i;
        r.nValue4 = 400, r.nCoolTime = 150;
    }
    for (int i = 0; i < 19; ++i) {
        QuickSlotEntry& e = i == 18 ? g_QuickSlots[3][2] : g_QuickSlots[i / 6][i % 6];
        e = {101 + i % 10, 0, static_cast<int16_t>(i % 10)};
        g_KeyConfig.m_anSlotKeyCap[i] = 0;
        if (i < 18) g_KeyConfig.m_abSlotKeyFlag[i] = i % 2 == 0;
    }
    screen.dev.BeginScene();
    for (auto _ : state)
        for (int i = 0; i < 19; ++i) d.GetControlAt(i)->Render();
    screen.dev.EndScene();
    for (int32_t& cap : g_KeyConfig.m_anSlotKeyCap) cap = -1;
    g_KeyConfig.m_pShortcutSprite = nullptr;
    for (uint8_t& flag : g_KeyConfig.m_abSlotKeyFlag) flag = 1;
    for (auto& row : g_QuickSlots)
        for (QuickSlotEntry& e : row) e.Reset();
    state.SetLabel("19 quick slots: skills, cooldowns, covers, locks, key labels (target <= 0.3 ms)");
}
BENCHMARK(BM_QuickSlots)->Unit(benchmark::kMillisecond);

void BM_BuffIcons(benchmark::State& state) {
    Screen screen;
    SlotArt art;
    CGUIDialog d(18621);
    d.SetLocation(900, 500);
    d.SetVisible(true);
    g_GUIManager.m_Dialogs.Add(&d);
    for (int i = 0; i < 27; ++i) {
        const int c = i % 12, r = i / 12;
        // Items and skills in turn, half of them blinking.
        d.AddSlot(18622 + i, 4 - 32 * c, 32 - 32 * r, i % 2 ? 101 + i % 10 : 8800100 + i, 24, 24, false);
        g_MyInfoState.m_anBuffIcon[0][i] = i % 4 < 2 ? 150 : 900;
        g_MyInfoState.m_anBuffIcon[1][i] = 1200;
    }
    screen.dev.BeginScene();
    for (auto _ : state)
        for (int i = 0; i < 27; ++i) d.GetControlAt(i)->Render();
    screen.dev.EndScene();
    g_GUIManager.m_Dialogs.RemoveAll();
    state.SetLabel("27 buff icons with frames, blinking and cooldowns (target <= 0.2 ms)");
}
BENCHMARK(BM_BuffIcons)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
