// Arbitrary action maps through the key configuration window: the pages built from them, the
// tab operations and drops in any order, Apply into the live map, and the key caps looked up
// for any number. Every key holds an action the window knows or none, every free list holds
// each of its actions at most once, and a cap is a drawn key or -1.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzFolder.h"
#include "FuzzBytes.h"
#include "media/input/CKeyConfig.h"
#include "media/input/cInputLayer.h"
#include "platform/Input.h"
#include "stage/MyStage.h"
#include "support/ScopedCwd.h"
#include "ui/QuickSlotEntry.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

void CheckList(const KeyBindSlot* slots, int count, int first, int size) {
    bool seen[cInputLayer::kActions] = {};
    for (int i = 0; i < count; ++i) {
        const int a = slots[i].nAction;
        if (a == -1) continue;
        Check(a >= first && a < first + size && !seen[a]);
        seen[a] = true;
    }
}

void CheckPages(const CKeyConfig& kc) {
    for (const KeyBindSlot& k : kc.m_aKeyboardPage) Check(k.nAction == -1 || CKeyConfig::IsKeyAction(k.nAction));
    for (const KeyBindSlot& k : kc.m_aPage1) Check(k.nAction == -1 || CKeyConfig::IsKeyAction(k.nAction));
    for (const KeyBindSlot& k : kc.m_aPage2) Check(k.nAction == -1 || CKeyConfig::IsPadAction(k.nAction));
    CKeyConfig& m = const_cast<CKeyConfig&>(kc);
    for (int g = 0; g < CKeyConfig::kGroups; ++g)
        CheckList(m.Group(g), CKeyConfig::kGroupSize[g], g == 1 ? 9 : CKeyConfig::kGroupFirst[g], CKeyConfig::kGroupSize[g]);
    for (int g = 0; g < CKeyConfig::kPadGroups; ++g)
        CheckList(m.PadGroup(g), CKeyConfig::kPadGroupSize[g], CKeyConfig::kPadGroupFirst[g], CKeyConfig::kPadGroupSize[g]);
}

// A cap is a drawn key or -1, and only a key action has one.
void CheckCap(const CKeyConfig& kc, int action) {
    const int cap = kc.FindKeyCap(action);
    Check(cap == -1 || (cap >= 0 && cap < CKeyConfig::kKeyboardSlots));
    Check(cap == -1 || CKeyConfig::IsKeyAction(action));
}

// Every action the window knows and a few past both ends.
void CheckCaps(const CKeyConfig& kc) {
    for (int a = -3; a < 80; ++a) CheckCap(kc, a);
}

struct World {
    fixture::ScopedCwd cwd{"fuzzkeys"};
    World() {
        plat::input::SetHeadless(true);
        cwd.Dir().Write("Data/.keep", "");
        std::filesystem::current_path(vdfuzz::StartFolder());
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vdfuzz::StartFolder();
    static World world;
    const vdfuzz::InFolder inScratch(world.cwd.Path());
    vdfuzz::Bytes in{data, size};
    cInputLayer layer(false);
    for (int32_t& e : layer.m_anActionMap) {
        // A small value per byte; 0xF0 brings any 32-bit number.
        const uint8_t b = in.Byte();
        e = static_cast<int8_t>(b);
        if (b == 0xF0 && !in.Take(e)) e = -1;
    }
    CKeyConfig& kc = g_KeyConfig;
    kc = CKeyConfig();
    kc.BuildKeyboardPages(layer.m_anActionMap);
    kc.BuildPadPage(layer.m_anActionMap);
    CheckPages(kc);
    g_MyStage.m_bModalUi = 1;
    while (in.n) {
        const uint8_t op = in.Byte();
        const int value = static_cast<int8_t>(in.Byte());
        kc.m_nPage = (op >> 4) % 3;
        switch (op % 8) {
        case 0: kc.ClearTab(); break;
        case 1: kc.Revert(); break;
        case 2: kc.LoadDefaults(); break;
        case 3: kc.m_Picked.nAction = value, kc.DropPicked(); break;
        case 4: kc.ReturnAction(value); break;
        case 5: kc.ReturnPadAction(value); break;
        case 6: kc.Apply(); break;
        default: {
            // An edit the window's slots could make: a key takes a value.
            KeyBindSlot* e = kc.Entry(static_cast<uint8_t>(value));
            if (e) e->nAction = static_cast<int8_t>(op);
            break;
        }
        }
        // The actions the operation named; every action once the operations are done (all 83
        // after every operation took two thirds of each input).
        CheckCap(kc, value);
        CheckCap(kc, static_cast<int8_t>(op));
    }
    kc.Apply();
    CheckCaps(kc);
    for (int i = 0; i < CKeyConfig::kKeyboardSlots; ++i) {
        const int32_t a = layer.m_anActionMap[CKeyConfig::kKeyScanCode[i]];
        Check(a == -1 || CKeyConfig::IsKeyAction(a));
    }
    for (int16_t input : CKeyConfig::kPadInput) {
        const int32_t a = layer.m_anActionMap[input];
        Check(a == -1 || CKeyConfig::IsPadAction(a));
    }
    kc.FillSlotKeyCaps();
    for (int32_t cap : kc.m_anSlotKeyCap) Check(cap >= -1 && cap < CKeyConfig::kKeyboardSlots);
    g_MyStage.m_bModalUi = 0;
    for (auto& row : g_QuickSlots)
        for (QuickSlotEntry& e : row) e.Reset();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* seeds) {
    plat::input::SetHeadless(true);
    cInputLayer layer(false);
    layer.SetDefaultActionMap();
    // The default map as bytes, then every operation once on each tab.
    std::vector<uint8_t> defaults;
    for (int32_t a : layer.m_anDefaultMap) defaults.push_back(static_cast<uint8_t>(static_cast<int8_t>(a)));
    std::vector<uint8_t> ops = defaults;
    for (int tab = 0; tab < 3; ++tab)
        for (int op = 0; op < 8; ++op) ops.insert(ops.end(), {static_cast<uint8_t>(tab << 4 | op), uint8_t(14 + op)});
    seeds->push_back(defaults);
    seeds->push_back(ops);
    // Values the window does not know on keys and pads: 67, 100, -7 and a 32-bit one.
    std::vector<uint8_t> odd(292, 0xFF);
    odd[44] = 67, odd[45] = 100, odd[46] = 0xF9, odd[260] = 5;
    odd[16] = 0xF0;
    odd.insert(odd.begin() + 17, {0x00, 0x00, 0x01, 0x00});
    odd.insert(odd.end(), {0x06, 0x00, 0x07, 0x50});
    seeds->push_back(odd);
}
