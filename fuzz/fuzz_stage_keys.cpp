// The stage's keyboard on arbitrary key, pad and action edges: a loaded stage with a map and the
// local player, quick slots, group entries and inventory slots filled from the input (any id,
// page and index), a few item records of the kinds the quick-slot rows test, a preview event or
// none, and up to 200 update steps, each changing some keys, pad buttons and stick axes, then
// lowering the keyboard's guards and running the keyboard handler.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "FuzzBytes.h"
#include "core/MapNumbers.h"
#include "data/CItemManager.h"
#include "features/GroupItems.h"
#include "features/CTutorial.h"
#include "game/MyInfoState.h"
#include "media/input/cInputLayer.h"
#include "net/CFieldServer.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Input.h"
#include "stage/MyStage.h"
#include "stage/MyStagePortalState.h"
#include "stage/MyStageQuickSlotState.h"
#include "support/ItemFileWriter.h"
#include "ui/QuickSlotEntry.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

namespace pi = plat::input;

struct KeysWorld {
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    jMap map;
    MyStage stage;
    jObject_MyPlayer me;
    std::unique_ptr<CTutorial> tutorial;
    std::unique_ptr<cInputLayer> layer;
    KeysWorld() {
        pi::SetHeadless(true);
        pi::ResetForTest();
        pi::SetJoystickPresent(true);
        layer = std::make_unique<cInputLayer>(true);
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
        fixture::ItemFileWriter w;
        const struct {
            int32_t id;
            uint8_t kind;
            uint32_t sub;
        } rows[] = {{8800010, 0, 0}, {8800011, 17, 3}, {8800012, 18, 0}, {8800013, 19, 1}, {8800014, 26, 0},
                    {8800015, 20, 0}, {8890011, 0, 0},  {8890204, 0, 0},  {8849034, 0, 0},  {8850011, 0, 0}};
        for (const auto& r : rows) {
            auto rec = fixture::MakeItem<ItemRec8800000>(r.id);
            rec.d1 = r.kind, rec.baseValue = static_cast<int32_t>(r.sub), rec.b4 = 1;
            w.items.cat11.Append(rec);
        }
        const auto bytes = w.Plain();
        g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
    }
    ~KeysWorld() {
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        g_pInputLayer = nullptr;
    }
};

KeysWorld& World() {
    static KeysWorld w;
    return w;
}

// Ids near the ranges the quick slots tell apart, so that most inputs reach a row.
int32_t KeysPickId(vdfuzz::Bytes& in) {
    static constexpr int32_t kIds[] = {0,       1,       90000,   90001,   7810001, 7810515, 7820501, 7830011,
                                       8800010, 8800011, 8800012, 8800013, 8800014, 8800015, 8890011, 8890204,
                                       8849034, 8850011, 8844104, 8847020, -5,      8880001, 7909999, 8899999};
    const uint8_t b = in.Byte();
    if (b < 200) return kIds[b % std::size(kIds)];
    int32_t raw = 0;
    in.Take(raw);
    return raw;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    KeysWorld& w = World();
    vdfuzz::Bytes in{data, size};
    // The situation: map, hit points, control state, a few flags the entry checks and rows read.
    const uint8_t themes[] = {1, 0, 100, 102, 103, 105, 106, 10, 23, 35};
    g_nTheme = themes[in.Byte() % sizeof themes];
    g_nStage = in.Byte() % 100;
    g_FieldServer.SetConnectionLost((in.Byte() & 7) == 0);
    g_MyInfoState.m_nHP = in.Byte() % 3;
    g_MyInfoState.m_bLoaded = true;
    // Riding is the local player's own pet (slot 0) in use and carrying.
    const bool ridden = in.Byte() & 1;
    jObject_PET* pet = w.project->GetPet(0);
    pet->m_bActive = ridden;
    pet->m_nFadeMode = 0;
    pet->m_bCarry.Set(ridden);
    const int8_t controls[] = {-1, -1, -1, 0, 1, 2};
    w.me.m_nControlState = controls[in.Byte() % sizeof controls];
    w.stage.m_bDuel = in.Byte() & 1;
    w.me.m_bDead = (in.Byte() & 15) == 0;
    w.me.m_chCondition = in.Byte() % 4;
    QuickSlotFeatures& f = g_QuickSlotFeatures;
    f = QuickSlotFeatures();
    f.nPetCount = in.Byte() % 2;
    f.byAutoLoot = in.Byte();
    g_nRewardState = in.Byte() % 3;
    w.stage.m_nFusionGuard = w.stage.m_nPlaceGuard = 0;
    w.tutorial = std::make_unique<CTutorial>();
    w.tutorial->m_abKeyLock[0] = in.Byte() & 1;
    g_pTutorial = (in.Byte() & 1) ? w.tutorial.get() : nullptr;
    g_bGroupItemMode = in.Byte() & 1;
    for (GroupItemEntry& e : g_aGroupItem) {
        e.nOwner = in.Byte();
        e.nPage = static_cast<int16_t>(static_cast<int8_t>(in.Byte()) % 8);
        e.nIndex = static_cast<int16_t>(static_cast<int8_t>(in.Byte()));
    }
    for (auto& bar : g_QuickSlots)
        for (QuickSlotEntry& e : bar) {
            e.nID = KeysPickId(in);
            e.nPage = static_cast<int16_t>(static_cast<int8_t>(in.Byte()) % 8);
            e.nIndex = static_cast<int16_t>(static_cast<int8_t>(in.Byte()));
            // An empty slot is empty throughout: the check below holds the keys to that form.
            if (e.nID == -1) e.nPage = e.nIndex = -1;
        }
    for (auto& page : g_MyInfoState.m_aInven)
        for (auto& slot : page) slot.Clear();
    for (int i = 0, n = in.Byte() % 16; i < n; ++i) {
        const int page = in.Byte() % 5, slot = in.Byte() % 72;
        _ITEM_INFO& item = g_MyInfoState.m_aInven[page][slot];
        item.nItemID = KeysPickId(in);
        item.sCount = static_cast<int16_t>(in.Byte() % 3);
        item.byFlag = (in.Byte() & 7) == 0;
    }
    pi::ReleaseAllKeys();
    w.layer->Update();
    for (int step = 0; step < 200 && in.n > 0; ++step) {
        const uint8_t op = in.Byte();
        switch (op % 4) {
            case 0: pi::SetKey(in.Byte(), (op & 4) != 0); break;
            case 1: pi::SetJoyButton(in.Byte() % 32, (op & 4) != 0); break;
            case 2: pi::SetJoyAxes(static_cast<int16_t>(in.U16()) % 1001, static_cast<int16_t>(in.U16()) % 1001); break;
            default: break;
        }
        w.layer->Update();
        w.stage.UpdateWorkGuards();
        w.stage.ProcessKeyInput(&w.me);
        // Every entry the keys left is one a slot may hold: cleared, moved within the page, or untouched.
        for (const auto& bar : g_QuickSlots)
            for (const QuickSlotEntry& e : bar)
                if (e.nID == -1 && (e.nPage != -1 || e.nIndex != -1)) std::abort();
    }
    if (g_FieldServer.m_Sent.size() > CFieldServer::kSentKept) std::abort();
    g_FieldServer.m_Sent.clear();
    g_pTutorial = nullptr;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // Map 1, HP 2, normal control; slot entries (id pick, page, index) ×24; then key edges.
    std::vector<uint8_t> seed = {0, 1, 1, 2, 0, 0, 0, 1, 0, 1, 255, 2};
    for (int i = 0; i < 24; ++i) seed.insert(seed.end(), {static_cast<uint8_t>(8 + i % 10), 2, static_cast<uint8_t>(i)});
    seed.insert(seed.end(), {3, 1, 0, 8, 3, 1, 1, 5, 1});
    for (uint8_t key : {0x2C, 0x2D, 0x2E, 0x1E, 0xD2, 0xCD, 0xC8, 0x39, 0x1D}) {
        seed.insert(seed.end(), {4, key, 0, key});
    }
    out->push_back(seed);
    out->push_back({});
}
