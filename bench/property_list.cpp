// Message 502 with its 200 entries through the field dispatcher into 250 players (each entry's
// player searched among them), beside a plain walk over the same entries; and one frame of the
// soul panel (its slot grid, closed cells, texts and bar) on a 1024 x 768 back buffer.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/ScreenGeometry.h"
#include "core/Edition.h"
#include "core/PlayerIndex.h"
#include "features/CItemProperty.h"
#include "features/CVLMSoulPanel.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "net/GameHeader.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/FieldMessageTable.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"
#include "support/SpriteWriter.h"
#include "ui/GameDialogs.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr int kEntries = 200;

// Layout: 12 bytes of header, the count at offset 12, then entries of 12 bytes from offset 16,
// which makes 2416 bytes in all. An entry holds the player id in its first 4 bytes and five flags
// after it; the last three bytes stay zero.
std::vector<uint8_t> FullList() {
    std::vector<uint8_t> p(16 + kEntries * 12, 0);
    WriteGameHeader(p.data(), kGameMagic, 502, static_cast<uint16_t>(p.size()), 0);
    const int32_t count = kEntries;
    std::memcpy(p.data() + 12, &count, 4);
    for (int i = 0; i < kEntries; ++i) {
        // The entries name the players from the back of the pool: each search runs long.
        const int32_t id = 1000 + 249 - i;
        // Entry 0 names id 1249, in the last slot, and entry 199 names id 1050, so the players in
        // slots 0 to 49 are not named at all.
        std::memcpy(p.data() + 16 + 12 * i, &id, 4);
        // The flags alternate between 0 and 1 and start differently from entry to entry: entry 0
        // gets 0, 1, 0, 1, 0 and entry 1 gets 1, 0, 1, 0, 1.
        for (int k = 0; k < 5; ++k) p[16 + 12 * i + 4 + k] = static_cast<uint8_t>((i + k) & 1);
    }
    return p;
}

// The globals point straight at this object's members, so only one World may exist at a time; each
// benchmark makes its own as a local.
struct World {
    World() {
        map.SetBounds(RECT{0, 0, 800, 600});
        project.m_pMap = &map;
        g_pProject = &project;
        g_nMyPlayerIndex = 5;
        g_pMyPlayer = &me;
        for (int i = 0; i < jProject::kPlayers; ++i) {
            jObject_Player* p = project.GetPlayer(i);
            p->m_bActive = true;
            // Id and slot differ by exactly 1000. The direct copy below relies on this to turn an
            // id into a slot without a search.
            p->m_nServerId = 1000 + i;
        }
        g_pItemProperty = &property;
    }
    // Runs before the members are destroyed, so no global is left pointing at a dead one.
    // g_nMyPlayerIndex is a plain number and keeps its value.
    ~World() {
        g_pItemProperty = nullptr;
        g_pMyPlayer = nullptr;
        project.m_pMap = nullptr;
        g_pProject = nullptr;
    }
    jMap map;
    jProject project;
    jObject_MyPlayer me;
    CItemProperty property;
};

void BM_PropertyList502(benchmark::State& state) {
    World world;
    const std::vector<uint8_t> list = FullList();
    for (auto _ : state) {
        HandleFieldPacket(502, list.data(), static_cast<int>(list.size()));
        // Makes the compiler treat the players' memory as read, so the writes of each pass have to
        // be carried out.
        benchmark::ClobberMemory();
    }
    state.SetLabel("200 entries into 250 players (target <= 1 ms)");
}
BENCHMARK(BM_PropertyList502)->Unit(benchmark::kMicrosecond);

// The floor: the same entries' flags copied into the players they name, found by index.
void BM_PropertyListDirectCopy(benchmark::State& state) {
    World world;
    const std::vector<uint8_t> list = FullList();
    for (auto _ : state) {
        for (int i = 0; i < kEntries; ++i) {
            int32_t id;
            std::memcpy(&id, list.data() + 16 + 12 * i, 4);
            jObject_Player* p = world.project.GetPlayer(id - 1000);
            // Offset 20 is the first entry's start, 16, plus the 4 bytes of its id. Five bytes are
            // copied, one for each flag.
            std::memcpy(p->m_abyPropertyFlag, list.data() + 20 + 12 * i, 5);
        }
        benchmark::ClobberMemory();
    }
    state.SetLabel("baseline: the copies alone");
}
BENCHMARK(BM_PropertyListDirectCopy)->Unit(benchmark::kMicrosecond);

// Builds a sprite of equal frames, each w * h pixels of one 16-bit colour, as file bytes in memory
// and reads it into s through the normal sprite reader.
void Fill(jSprite& s, int w, int h, int frames, uint16_t colour) {
    std::vector<fixture::FrameRecord> list;
    for (int f = 0; f < frames; ++f) {
        fixture::FrameRecord r;
        r.hasImage = true;
        r.image = fixture::Image16(1, w, h, std::vector<uint16_t>(static_cast<size_t>(w * h), colour));
        list.push_back(r);
    }
    MediaFile file(fixture::WriteSprite("s", "s", list), u"s.spr");
    s.Read(file, true);
}

void BM_SoulPanelRender(benchmark::State& state) {
    g_nResolution = 0;
    fixture::FixtureDir dir("benchsoul");
    const std::string font = dir.Write("f.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16), 16)).string();
    // Gives every font slot the same generated file, so whichever slot a text asks for, the same
    // glyphs are found.
    for (int i = 0; i < kFontSlots; ++i) std::snprintf(g_aBitmapFontPath[i], kFontNameBytes, "%s", font.c_str());
    jD3DDevice dev;
    dev.Create(nullptr, 1024, 768, true);
    dev.SetScreenTransform(1024, 768);
    g_pD3DDevice = &dev;
    jFontManager mgr(&dev);
    mgr.SelectFont(font.c_str());
    g_pFontManager = &mgr;
    Fill(g_GUISprites[596], 420, 380, 1, 0x8421);
    Fill(g_GUISprites[374], 34, 34, 1, 0xFC00);
    Fill(g_GUISprites[598], 40, 40, 1, 0x83E0);
    Fill(g_GUISprites[605], 34, 10, 1, 0x801F);
    Fill(g_GUISprites[608], 232, 12, 1, 0xFFE0);
    {
        // The inner block ends the World while the device, the font manager and the sprites are
        // still there; these are taken down only after it.
        World world;
        world.me.m_bVlm = 1;
        g_MyInfoState.m_byLevel = 60;
        CVLMSoulPanel& soul = g_VLMSoulPanel;
        soul.Init();
        soul.UpdateSlotCount();
        soul.BuildDialogs();
        for (int i = 0; i < 4; ++i) soul.m_aSlot[i] = {8843801 + i, 5 + i, 3000};
        soul.m_nSelected = soul.m_nEquipped = 1;
        CGUIDialog* panel = FindGameDialog(18029);
        // The loop passes this position to RenderPanel itself, so the time covers the panel's own
        // drawing and not a pass over all dialogs.
        panel->SetLocation(300, 150);
        panel->SetVisible(true);
        for (auto _ : state) {
            dev.BeginScene();
            soul.RenderPanel(panel->m_x, panel->m_y);
            // Flushed before EndScene, so that the font manager's work belongs to the same scene
            // and to the measured time.
            mgr.Flush();
            dev.EndScene();
        }
        // The dialogs and the panel are global and outlive this function, so both are reset here
        // while the World is still in place.
        DestroyGameDialogs();
        soul.Init();
    }
    // The same five slots that were filled above, emptied before the device pointer is cleared and
    // the local device is destroyed.
    for (int slot : {596, 374, 598, 605, 608}) g_GUISprites[slot].Clear();
    g_pFontManager = nullptr;
    g_pD3DDevice = nullptr;
    state.SetLabel("slot grid, shown soul and bar, 1024 x 768 (target <= 0.2 ms)");
}
BENCHMARK(BM_SoulPanelRender)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
