// The Escape, window and developer keys and the HUD upkeep on arbitrary key edges and panel
// states: a loaded stage with a map, the local player and the HUD's and the windows' dialogs
// (each shown or hidden by the input), the map panels, slides, countdowns, cooldown slots and
// drawer entries set from the input, then up to 200 steps that change some keys, run the
// keyboard handler and one step of the HUD upkeep and the per-step routines.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "FuzzBytes.h"
#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "core/QuitFlag.h"
#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "media/device/jSprite.h"
#include "media/input/cInputLayer.h"
#include "net/CFieldServer.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Input.h"
#include "stage/MyStageCountdowns.h"
#include "stage/MyStage.h"
#include "support/HudUpkeepStep.h"
#include "support/ScopedGameDialog.h"
#include "ui/GameDialogs.h"
#include "world/jMap.h"
#include "world/jProject.h"

extern int g_nForcedReturnMode;

namespace {

namespace pi = plat::input;

// Setup takes one visibility byte per entry, in this order, so adding, removing or moving an id
// shifts the meaning of the later bytes in stored inputs.
constexpr int kDialogIds[] = {29000, 29050, 19000, 32100, 28000, 20000, 38000, 50400, 22100, 18020, 18609, 18621,
                              20150, 19400, 29100, 17051, 17000, 15000, 11000, 36000, 33000, 12000, 70385, 70455,
                              71115, 71542, 70492, 70521, 10000, 16010, 40000, 27000, 70344, 71637, 17026, 24337,
                              70593, 15100, 18400, 24000, 29521, 24211, 70575, 71070, 29223, 25000, 70138, 70000};

// One instance serves every input, so a field that the setup doesn't write again keeps its value
// from the input before.
struct HudWorld {
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    jMap map;
    MyStage stage;
    jObject_MyPlayer me;
    jSprite worldMap, totalMap;
    std::vector<std::unique_ptr<fixture::ScopedGameDialog>> dialogs;
    std::unique_ptr<cInputLayer> layer;
    HudWorld() {
        pi::SetHeadless(true);
        pi::ResetForTest();
        layer = std::make_unique<cInputLayer>(false);
        layer->SetupDevices(nullptr);
        layer->SetDefaultActionMap();
        for (int i = 0; i < cInputLayer::kMapEntries; ++i) layer->m_anActionMap[i] = layer->m_anDefaultMap[i];
        g_pInputLayer = layer.get();
        map.SetBounds(RECT{0, 0, 2000, 1000});
        project->m_pMap = &map;
        g_pProject = project.get();
        stage.m_bLoaded = true;
        stage.m_pMyPlayer = &me;
        me.m_bActive = true;
        // Each dialog is held by pointer, so its address stays the same while the vector grows.
        for (int id : kDialogIds) dialogs.push_back(std::make_unique<fixture::ScopedGameDialog>(id, 10, 300));
    }
    // Members are destroyed in reverse order: the sprites and the player go before the stage, the
    // map before the project. Clearing the pointers first keeps the later destructors from meeting
    // dead objects.
    ~HudWorld() {
        stage.m_pSprWorldMap = stage.m_pSprWorldMapTotal = nullptr;
        stage.m_pMyPlayer = nullptr;
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        g_pInputLayer = nullptr;
    }
};

HudWorld& World() {
    static HudWorld w;
    return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HudWorld& w = World();
    MyStage& s = w.stage;
    vdfuzz::Bytes in{data, size};
    const uint16_t themes[] = {1, 0, 10, 18, 100, 102, 103, 1500, 29, 77};
    g_nTheme = themes[in.Byte() % std::size(themes)];
    g_nStage = in.Byte() % 45;
    g_nAccountGrade = in.Byte() % 5;
    // The connection counts as lost for one byte value in eight, zero included.
    g_FieldServer.SetConnectionLost((in.Byte() & 7) == 0);
    g_MyInfoState.m_nHP = in.Byte() % 3;
    w.me.m_bDead = (in.Byte() & 15) == 0;
    for (auto& d : w.dialogs) (*d)->SetVisible(in.Byte() & 1);
    // An odd byte opens the box and takes one more byte for an id from 31102 to 31104; an even one
    // takes nothing more.
    if (in.Byte() & 1) ShowMessageBox(u"?", 31102 + in.Byte() % 3, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
    // The map panels, with or without their pictures, in any state.
    s.m_pSprWorldMap = (in.Byte() & 1) ? &w.worldMap : nullptr;
    s.m_pSprWorldMapTotal = (in.Byte() & 1) ? &w.totalMap : nullptr;
    s.m_nWorldMapState = in.Byte() % 6;
    s.m_nTotalMapState = in.Byte() % 6;
    s.m_nMapSlidePos = static_cast<int8_t>(in.Byte());
    s.m_nMapSlideStep = static_cast<int8_t>(in.Byte());
    s.m_chScreenMode = static_cast<int8_t>(in.Byte() % 3) - 1;
    g_nForcedReturnMode = in.Byte() % 4;
    s.m_nHudSlideState = in.Byte() % 3;
    // The remainder keeps its sign, so the index runs from -9 to 9: byte 0xF5 is -11 and gives -1.
    s.m_nHudSlideIndex = static_cast<int8_t>(in.Byte()) % 10;
    s.m_nPanelAnimState = in.Byte() % 3;
    s.m_bSidePanelOpen = in.Byte() & 1;
    s.m_bPendingChatNotice = in.Byte() & 1;
    s.m_cChatNoticeKind = static_cast<int8_t>(in.Byte() % 3);
    s.m_nChatNoticeValue = static_cast<int8_t>(in.Byte());
    // Ranges from -1 to 2498.
    g_nQuitCountdownA = static_cast<int16_t>(in.U16() % 2500) - 1;
    s.m_nStageNoticeKind = in.Byte() % 8;
    s.m_nStageNoticeTime = s.m_nStageNoticeLength = in.Byte();
    s.m_bInputLock1 = in.Byte() & 1;
    for (int i = 0; i < 10; ++i) {
        g_anCooldownLength[i] = in.Byte() % 40;
        g_anCooldownStep[i] = 0;
        // An odd byte gives a start of 1 to 256, never 0; an even one gives 0 and reads no second
        // byte.
        g_adwCooldownStart[i] = (in.Byte() & 1) ? 1 + in.Byte() : 0;
    }
    // Static storage keeps the table valid after this function returns; each record is reset below
    // because it still holds the last input's values.
    static TB_CONVENIENTFUNCTION sideList[MyStage::kDrawerEntries];
    for (TB_CONVENIENTFUNCTION& r : sideList) {
        r = TB_CONVENIENTFUNCTION{};
        r.aby4[0] = in.Byte() & 1;
        r.aby4[4] = in.Byte() & 1;
        r.aby4[6] = in.Byte();
        r.aby4[7] = in.Byte();
    }
    SetConvenientSlotTable(sideList, MyStage::kDrawerEntries);
    s.m_bDrawerMoving = in.Byte() & 1;
    s.m_bDrawerOpen = in.Byte() & 1;
    g_ConvenientPage = in.Byte() % 4;
    s.m_nNameTabCount = in.Byte();
    // Keys held at the end of the previous input are let go, and the layer updated, before the
    // first step.
    pi::ReleaseAllKeys();
    w.layer->Update();
    for (int step = 0; step < 200 && in.n > 0; ++step) {
        const uint8_t op = in.Byte();
        // Bit 0 says whether a key changes, bit 1 whether it goes down: op 3 presses, op 1
        // releases, and an even op runs the step without reading a key.
        if (op & 1) pi::SetKey(in.Byte(), (op & 2) != 0);
        w.layer->Update();
        s.ProcessKeyInput(&w.me);
        fixture::StepHudUpkeep(s);
        if ((op & 0x30) == 0x30) s.HandleDialog70593Tab();
        // The panels keep to their states and the slide to the picture's frame counter.
        if (s.m_nWorldMapState < 0 || s.m_nWorldMapState > 5 || s.m_nTotalMapState < 0 || s.m_nTotalMapState > 5)
            std::abort();
        if (s.m_nMapAnimFrame < 0 || s.m_nMapAnimFrame > 79) std::abort();
        if (s.m_nNameTabCount < 0) std::abort();
    }
    // The stage and these globals outlive the input, so what the steps left open is closed here.
    s.m_pPopupObject.reset();
    g_MessageBoxDialog.SetVisible(false);
    g_bGameExit = false;
    if (g_FieldServer.m_Sent.size() > CFieldServer::kSentKept) std::abort();
    g_FieldServer.m_Sent.clear();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // Read by the setup as theme 1, stage 1, grade 1, connection lost, HP 2 and player dead.
    std::vector<uint8_t> seed = {0, 1, 1, 0, 2, 0};
    for (size_t i = 0; i < std::size(kDialogIds); ++i) seed.push_back(i % 3 == 0);
    // With every byte 1, the message box through the cooldown slots use 52 of these; the reads
    // after them start on the other 8.
    seed.insert(seed.end(), 60, 1);
    // Each key is pressed in one step and released in the next. A group is four bytes, like a
    // drawer entry, so entries that read into this part take whole groups.
    for (uint8_t key : {0x01, 0x01, 0x1F, 0x17, 0x32, 0x0F, 0x1C, 0x1C, 0x58, 0x26, 0x44, 0x33}) {
        seed.insert(seed.end(), {3, key, 1, key});
    }
    out->push_back(seed);
    out->push_back({});
}
