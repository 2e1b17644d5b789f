// The slots and statics of the in-game windows on arbitrary state and input: a quick-slot table
// as message 169 fills it, skill list entries with their times, key tables, the parcel list,
// reward tables, storage and money values, the held states and the local player's lock and
// mode, then a sequence of mouse messages through CGUISlot::HandleMouse on slots of every
// group, each step followed by a drawing of every slot and static with the game's hooks
// installed as the client installs them.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FuzzBytes.h"
#include "core/ItemRef.h"
#include "game/EmoticonKeyTable.h"
#include "game/MyInfoState.h"
#include "net/PacketRecords.h"
#include "game/QuestRewards.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "media/device/jD3DDevice.h"
#include "media/input/CKeyConfig.h"
#include "media/text/jFontManager.h"
#include "net/CFieldServer.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/QuickSlotLayout.h"
#include "stage/MyStageMouse.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"
#include "support/QuickSlotLayoutWriter.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/GuiGameRules.h"
#include "ui/InterfaceHelpers.h"
#include "ui/InvenGridState.h"
#include "ui/QuickSlotEntry.h"
#include "ui/SlotMouse.h"
#include "ui/ParcelList.h"

namespace {

// A run of control ids, both ends included, on one dialog. The flag decides whether the run is
// made of statics or of slots. Several runs may name the same dialog.
struct Group {
    int dialog, first, last;
    bool statics;
};
// The dialogs and the control ids they carry: every slot group of the slot mouse and the
// drawing, and the statics whose drawing has rules of its own.
constexpr Group kGroups[] = {
    {19000, 19001, 19018, false}, {18400, 18409, 18409, false}, {60000, 60006, 60014, false},
    {60000, 60066, 60090, false}, {60000, 60125, 60191, false}, {40000, 432, 435, false},
    {40000, 16014, 16014, false}, {14000, 14101, 14107, false}, {15302, 15313, 15324, false},
    {15335, 15354, 15357, false}, {16024, 16032, 16035, false}, {18609, 18611, 18618, false},
    {18000, 18013, 18013, false}, {32000, 32001, 32002, false}, {70712, 70721, 70721, false},
    {71900, 71901, 71905, false}, {75041, 75042, 75048, false}, {800000, 800001, 800007, false},
    {800018, 800025, 800027, false}, {18621, 18622, 18648, false}, {24000, 24006, 24016, true},
    {25000, 25004, 25004, true},  {31000, 31001, 31001, true},   {33000, 33001, 33003, true},
    {30000, 30036, 30041, true},  {12000, 12119, 12119, true},   {37000, 37001, 37001, true},
    {90000, 90001, 90003, true},
};

// The dialogs own their controls' places in the scene, and the two plain lists beside them let a
// run reach slots and statics by index without searching the dialogs.
struct World {
    jD3DDevice device;
    jFontManager* fonts = nullptr;
    jObject_MyPlayer me;
    std::vector<std::unique_ptr<CGUIDialog>> dialogs;
    std::vector<CGUISlot*> slots;
    std::vector<CGUIStatic*> statics;
    World() {
        device.Create(nullptr, 640, 480, true);
        device.SetScreenTransform(640, 480);
        g_pD3DDevice = &device;
        fonts = new jFontManager(&device);
        static fixture::FixtureDir dir("fuzzslots");
        const std::string path = dir.Write("f.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(6, 16), 16)).string();
        fonts->SelectFont(path.c_str());
        g_pFontManager = fonts;
        RegisterGuiGameRules();
        for (const Group& g : kGroups) {
            CGUIDialog* d = nullptr;
            // Dialog 60000 is named by three groups and 40000 by two. The search reuses the first
            // one made, so each id stands for a single dialog.
            for (auto& existing : dialogs)
                if (existing->m_nID == g.dialog) d = existing.get();
            if (!d) {
                dialogs.push_back(std::make_unique<CGUIDialog>(g.dialog));
                d = dialogs.back().get();
                d->SetLocation(20, 20);
                d->SetSize(400, 300);
                d->SetVisible(true);
                // The manager is given the bare pointer. It stays good when the vector grows,
                // since only the unique_ptr moves and not the dialog.
                g_GUIManager.m_Dialogs.Add(d);
            }
            for (int id = g.first; id <= g.last; ++id) {
                // A grid of ten columns, 36 apart, which leaves 2 between slots of 34. Id 60191 in
                // the group from 60125 is number 66, so it stands in column 6, row 6, at 220, 220.
                // Groups of one dialog all start at 4, 4 and so lie over each other.
                const int x = 4 + 36 * ((id - g.first) % 10), y = 4 + 36 * ((id - g.first) / 10 % 8);
                if (g.statics) {
                    CGUIStatic* s = nullptr;
                    // A control is listed only when it was added and the pointer was filled, so
                    // the run can use the lists without null checks.
                    if (d->AddStatic(id, x, y, nullptr, 0, false, &s) && s) statics.push_back(s);
                } else {
                    CGUISlot* s = nullptr;
                    if (d->AddSlot(id, x, y, -1, 34, 34, false, &s) && s) slots.push_back(s);
                }
            }
        }
    }
};

World& TheWorld() {
    // Made on the first call and not deleted, so the globals that point into it stay valid up to
    // the end of the process.
    static World* w = new World;
    return *w;
}

int32_t AnyId(vdfuzz::Bytes& in) {
    // Ids near the rules' ranges, or any value.
    static const int32_t kBases[] = {0, 1000, 8800000, 8820000, 8846740, 7810000, 1100000, 8890000, 9800006, 8010000};
    const uint8_t pick = in.Byte();
    // Six of the 256 byte values take a raw four-byte id, which may be negative or far from every
    // range.
    if (pick >= 250) {
        int32_t v = 0;
        in.Take(v);
        return v;
    }
    // The offset runs from -20 to 279, so both sides of a base are reached. A pick of 3 with 310
    // gives 8820000 + 10 - 20 = 8819990.
    return kBases[pick % 10] + in.U16() % 300 - 20;
}

// Turns the first part of the input into the global state. Several fields are read only when an
// earlier byte says so, so the order of the reads is the input format, and the seeds below are
// written to match it.
void FillState(vdfuzz::Bytes& in, World& w) {
    MyInfoState& s = g_MyInfoState;
    s.m_bLoaded = true;
    for (auto& page : s.m_aInven)
        for (_ITEM_INFO& it : page) it = _ITEM_INFO{};
    for (int k = in.Byte() % 16; k > 0; --k) {
        _ITEM_INFO& it = s.m_aInven[in.Byte() % MyInfoState::kInvenPages][in.Byte() % MyInfoState::kInvenSlots];
        it.nItemID = AnyId(in);
        it.sCount = static_cast<int16_t>(in.U16());
    }
    // The bar table arrives as the server's message does: any bytes in its entries and target.
    uint8_t record[208] = {};
    // The first 12 bytes stay zero. Each table word costs three input bytes, two for the value and
    // one whose low bit ends the table early, so up to 98 words can be filled.
    for (int i = 12; i < 208 && in.n > 0; i += 2) {
        const uint16_t v = in.U16();
        std::memcpy(record + i, &v, 2);
        if (in.Byte() & 1) break;
    }
    OnQuickSlotLayout(record);
    for (int k = in.Byte() % 8; k > 0; --k) {
        int capacity = 0;
        _SKILL_INFO* list = s.SkillList(in.Byte() % 8, &capacity);
        // Some list numbers may have no list. Leaving here also keeps the modulo below from
        // dividing by zero, and the bytes for the entry are then not read.
        if (!list || capacity <= 0) continue;
        _SKILL_INFO& sk = list[in.Byte() % capacity];
        sk.nSkillID = AnyId(in);
        sk.nCoolTime = static_cast<int16_t>(in.U16());
        sk.nValue4 = static_cast<int16_t>(in.U16());
        sk.nBuffTime = static_cast<int16_t>(in.U16());
    }
    // Back to the default keys first, so that bindings from an earlier input do not remain under
    // the few set here.
    g_KeyConfig = CKeyConfig();
    for (int k = in.Byte() % 24; k > 0; --k)
        if (KeyBindSlot* e = g_KeyConfig.Entry(in.Byte() % CKeyConfig::kEntries))
            e->nAction = static_cast<int8_t>(in.Byte());
    g_KeyConfig.m_Picked.nAction = static_cast<int8_t>(in.Byte());
    for (uint8_t& on : g_KeyConfig.m_abSlotKeyFlag) on = in.Byte() & 1;
    g_MyInfoState.m_Pkt720.Init();
    for (int n = 0; n < kParcelEntries; ++n) {
        const int32_t id = (in.Byte() & 1) ? AnyId(in) : 0;
        // The record is a plain byte buffer, so the id is copied in and not stored through an int
        // pointer, which might be misaligned.
        std::memcpy(g_MyInfoState.m_Pkt720.Data() + kParcelListOffset + kParcelEntryBytes * n, &id, sizeof id);
    }
    for (QuestRewardEntry& e : g_QuestReward) e.nId = AnyId(in);
    for (QuestRewardEntry& e : g_QuestItemReward) e.nId = AnyId(in);
    // A press or drag begun in an earlier run must not continue into this one.
    g_SlotMouse.Reset();
    for (int32_t& cell : g_EmoticonKeyTable.m_anQuickKey) cell = static_cast<int8_t>(in.Byte());
    g_nEmoticonOnCursor = (in.Byte() & 1) ? static_cast<int8_t>(in.Byte()) : -1;
    const bool owes = in.Byte() & 1;
    // The shift is done unsigned and is at most 39, so the largest amount, 65535 shifted by 39,
    // stays below 2 to the 55th and the sign can be applied without overflow. For example 3
    // shifted by 4 is 48, or -48 when owed.
    s.m_i64Money = static_cast<int64_t>(static_cast<uint64_t>(in.U16()) << (in.Byte() % 40)) * (owes ? -1 : 1);
    s.m_i64StoreMoney = static_cast<int64_t>(static_cast<uint64_t>(in.U16()) << (in.Byte() % 40));
    for (auto& tab : s.m_aStorage)
        for (_ITEM_INFO& it : tab) it.nItemID = 0;
    for (int k = in.Byte() % 8; k > 0; --k) {
        _ITEM_INFO& it = s.m_aStorage[in.Byte() % 5][in.Byte() % 40];
        it.nItemID = AnyId(in);
        const bool expired = in.Byte() % 3 == 0;
        // The shift is at most 14, and 65535 shifted by 14 is 1073725440, which still fits a
        // signed 32-bit value. A zero stays zero with either sign.
        it.nDate = static_cast<int32_t>(static_cast<uint32_t>(in.U16()) << (in.Byte() % 15)) * (expired ? -1 : 1);
    }
    g_HeldItem.Set(AnyId(in), in.Byte() % 8, in.Byte());
    // The reset comes after the set, so the same bytes are read in both cases and about half of
    // the runs start with nothing held.
    if (in.Byte() & 1) g_HeldItem.Reset();
    g_HeldQuickSlot = {AnyId(in), static_cast<int16_t>(in.Byte() % 8), static_cast<int16_t>(in.Byte())};
    if (in.Byte() & 1) g_HeldQuickSlot.Reset();
    g_QuickSlotFrom = {-1, static_cast<int16_t>(static_cast<int8_t>(in.Byte())), static_cast<int16_t>(in.Byte() % 8)};
    // The player object is filled in the next lines through w, not through this pointer, which may
    // be null.
    g_pMyPlayer = (in.Byte() & 1) ? &w.me : nullptr;
    w.me.m_nActionHold = in.Byte() % 3 == 0 ? 1 : 0;
    w.me.m_bRiding = in.Byte() & 1;
    // The test stops early for every dialog but 70712, so only that one reads a byte. It is shown
    // for one value in eight, the others always.
    for (auto& d : w.dialogs) d->SetVisible(d->m_nID != 70712 || (in.Byte() % 8) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    World& w = TheWorld();
    vdfuzz::Bytes in{data, size};
    FillState(in, w);
    // The six Windows mouse messages from WM_MOUSEMOVE to WM_RBUTTONUP: move, then down, up and
    // double click of the left button, then down and up of the right.
    static const uint32_t kMessages[] = {512, 513, 514, 515, 516, 517};
    for (int step = 0; step < 24 && in.n > 0; ++step) {
        CGUISlot* s = w.slots[in.U16() % w.slots.size()];
        if (in.Byte() & 1) s->SetSlot(AnyId(in), static_cast<int8_t>(in.Byte()), static_cast<int8_t>(in.Byte()));
        s->HandleMouse(kMessages[in.Byte() % 6], s->m_x + 5, s->m_y + 5, 0, 0);
        // Drawing happens on every fourth step and on the step that uses up the input. Step 23 is
        // a fourth step as well, so no sequence ends without a drawing.
        if (step % 4 != 3 && in.n > 0) continue;
        w.device.BeginScene();
        for (CGUISlot* slot : w.slots) slot->Render();
        for (CGUIStatic* st : w.statics) st->Render();
        w.device.EndScene();
    }
    // The sent messages pile up in a global list, which would otherwise grow from run to run.
    g_FieldServer.m_Sent.clear();
    g_pMyPlayer = nullptr;
    g_HeldItem.Reset();
    g_HeldQuickSlot.Reset();
    g_QuickSlotFrom.Reset();
    g_KeyConfig = CKeyConfig();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // The server's own layout message as the first bytes: two skills and a potion, then a
    // pick-up on the first bar slot and a drop on the second.
    const std::vector<uint8_t> layout = fixture::QuickSlotLayoutPacket({{0, 0, 1002, 1, 0}, {0, 1, 1003, 1, 1}, {0, 2, 8820001, 3, 0}});
    // One item: the 2 and the 0 choose its page and slot, the 1 picks the base 1000, the next two
    // bytes are the offset, and 5, 0 is the count.
    std::vector<uint8_t> seed = {1, 2, 0, 1, 0x21, 0x4E, 5, 0};
    // The copy starts after the 12 header bytes and takes at most 14 words. The zero after each is
    // the byte whose low bit would end the table.
    for (size_t i = 12; i + 1 < layout.size() && i < 40; i += 2) {
        seed.push_back(layout[i]);
        seed.push_back(layout[i + 1]);
        seed.push_back(0);
    }
    seed.push_back(1);
    seed.resize(seed.size() + 120, 1);
    // Read as a step, each four bytes name slot 0 or 1 in turn, leave its content alone and choose
    // message 513.
    for (int k = 0; k < 6; ++k) {
        seed.push_back(static_cast<uint8_t>(k % 2));
        seed.push_back(0);
        seed.push_back(0);
        seed.push_back(1);
    }
    out->push_back(seed);
    std::vector<uint8_t> longer(900, 0);
    for (size_t i = 0; i < longer.size(); ++i) longer[i] = static_cast<uint8_t>(i * 53 + 7);
    out->push_back(longer);
}
