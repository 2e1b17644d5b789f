// The couple, ceremony, daily mission and gift doll messages on arbitrary bytes: 523-540, 666,
// 758, 460 and 234 through the field message table into their handlers (the packet at its own
// length or at the message's), with the doll present or not and the player above or below the
// missions' level; then update steps and a frame of each object on what it kept. The last
// selector feeds the event exchange instead: a "getExchange" script table built from the input
// (numbers, fractions, strings, nested tables as keys or values), the shop opened from it, a
// cell picked and traded, and the shop button added with an argument from the input.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include <lua.h>
#include <lauxlib.h>
#include <lualib.h>

#include "FuzzBytes.h"
#include "FuzzLua.h"
#include "core/MapNumbers.h"
#include "features/CCoupleUI.h"
#include "features/CDailyMission.h"
#include "features/CEventCeremonyPanel.h"
#include "features/CGiftDoll.h"
#include "features/EventExchange.h"
#include "game/MyInfoState.h"
#include "game/ScriptEngine.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "objects/jObject.h"
#include "platform/Clock.h"
#include "protocol/FieldMessageTable.h"
#include "stage/MyStage.h"
#include "support/DailyMissionTable.h"
#include "ui/CGUIListBoxMCol.h"
#include "world/NpcRegistry.h"

namespace {

constexpr uint16_t kIds[] = {523, 525, 527, 529, 531, 532, 534, 535, 536, 539, 540, 666, 758, 460, 234};
constexpr int kIdCount = sizeof kIds / sizeof kIds[0];
constexpr int kExchangeSelector = kIdCount;  // one past the messages
constexpr int kNpcA = 4300129, kNpcB = 4314003;

// The messages' own lengths where the row holds them to one.
uint32_t MessageLength(uint16_t id) {
    switch (id) {
        case 536: return 1616;
        case 758: return 40;
        case 460: return CGiftDoll::kListBytes;
        default: return RecordSize(id) ? RecordSize(id) : 152;
    }
}

struct World {
    jObject npc;
    CGiftDoll doll;
    lua_State* L = nullptr;
    World() {
        RegisterFieldServerHooks();
        plat::clock::UseVirtualClock(true);
        g_CoupleUI.Init();
        g_EventCeremonyPanel.CreateDialog();
        BuildExchangeDialog(9);
        doll.Create(CGiftDoll::kIconItem, CGiftDoll::kDollItem);
        g_mapNpcByKind[kNpcA] = &npc;
        g_mapNpcByKind[kNpcB] = &npc;
        L = luaL_newstate();
        luaopen_base(L);
        RegisterEventShopScripts(L, 10);
    }
};

World& TheWorld() {
    // The sample world's missions; the table's folder goes at exit.
    static fixture::ScopedDailyMissionTable table(fixture::SampleDailyMissionRows());
    static World* w = new World;
    return *w;
}

using vdfuzz::UsableKey;
void PushValue(lua_State* L, vdfuzz::Bytes& in, int depth) { vdfuzz::PushValue(L, in, depth, "8800005"); }

void RunExchange(World& w, vdfuzz::Bytes& in) {
    lua_State* L = w.L;
    // getExchange's two results: the item → price table, then the NPC.
    lua_newtable(L);
    const int pairs = in.Byte() % 12;
    for (int i = 0; i < pairs; ++i) {
        PushValue(L, in, 0);
        PushValue(L, in, 0);
        if (!UsableKey(L)) lua_pop(L, 2);
        else lua_settable(L, -3);
    }
    lua_setglobal(L, "fuzzTable");
    const int npcPick = in.Byte();
    lua_pushnumber(L, npcPick & 1 ? kNpcA : (npcPick & 2 ? kNpcB : npcPick));
    lua_setglobal(L, "fuzzNpc");
    luaL_dostring(L, "function getExchange() return fuzzTable, fuzzNpc end");
    lua_State* saved = g_pLuaState;
    g_pLuaState = L;
    OpenEventExchange();
    g_pLuaState = saved;

    // The inventory's tokens and a picked cell, then the trade.
    for (auto& page : g_MyInfoState.m_aInven)
        for (auto& slot : page) slot = _ITEM_INFO{};
    g_MyInfoState.m_aInven[3][0].nItemID = in.Byte() & 1 ? 8980292 : 8980235;
    g_MyInfoState.m_aInven[3][0].sCount = in.Byte();
    if (auto* list = static_cast<CGUIListBoxMCol*>(g_EventExchangeDialog.GetControl(70941, GUI_CONTROL_LISTBOX_MCOL))) {
        list->m_nSelected = static_cast<int8_t>(in.Byte()) % 16;
        list->m_cSelHalf = static_cast<int8_t>(in.Byte() % 3) - 1;
    }
    TradeEventExchangeItem(g_EventExchangeDialog);

    // The NPC script's button call with one argument of the input, under a protected call.
    lua_getglobal(L, "ADD_10YEAR_TRADE_SHOP_BTN");
    PushValue(L, in, 0);
    lua_pcall(L, 1, 0, 0);
    lua_settop(L, 0);
    g_EventExchangeDialog.SetVisible(false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    World& w = TheWorld();
    const uint8_t pick = data[0], run = data[1];
    const int selector = (pick & 0x1F) % (kIdCount + 1);
    if (selector == kExchangeSelector) {
        vdfuzz::Bytes in{data + 2, size - 2};
        RunExchange(w, in);
        return 0;
    }
    const uint16_t id = kIds[selector];
    g_MyInfoState.m_byLevel = (run & 0x80) ? 10 : 40;
    g_nTheme = (run & 0x40) ? 64 : 1;
    g_nStage = (run & 0x40) ? 83 : 21;
    g_MyStage.m_pGiftDoll = (pick & 0x40) ? &w.doll : nullptr;
    std::vector<uint8_t> packet(data + 2, data + size);
    if (pick & 0x80) packet.resize(MessageLength(id), 0);
    if (packet.size() > 0xFFFF) packet.resize(0xFFFF);
    if (packet.size() >= 12) WriteGameHeader(packet.data(), kGameMagic, id, static_cast<uint16_t>(packet.size()), 0);
    g_FieldServer.ResetForTest();
    g_FieldServer.SetConnected(1);
    HandleFieldPacket(id, packet.empty() ? nullptr : packet.data(), static_cast<int>(packet.size()));

    // A ceremony result from the input now and then, so its steps run on what the packets left.
    if (pick & 0x20) g_EventCeremonyPanel.SetResult(1 + run % 5);
    const int steps = 1 + (run & 0x3F) * 8;
    for (int i = 0; i < steps; ++i) {
        plat::clock::AdvanceVirtual(40);
        g_CoupleUI.Update();
        g_EventCeremonyPanel.Update();
        g_DailyMission.Update();
        if (g_MyStage.m_pGiftDoll) g_MyStage.m_pGiftDoll->Update();
    }
    g_CoupleUI.Render();
    g_EventCeremonyPanel.Render();
    g_DailyMission.DrawNotice();
    if (g_MyStage.m_pGiftDoll) {
        g_MyStage.m_pGiftDoll->Draw();
        g_MyStage.m_pGiftDoll->DrawOverlay();
    }
    (void)g_DailyMission.NoticeLine(3);
    for (int i = 0; i < 3; ++i) (void)g_DailyMission.GetMissionText(i, (run & 1) != 0);
    (void)CGiftDoll::CanOpenGiftWindow();

    // Missions that reach a player below their level clear what was kept.
    if (id == 758 && packet.size() == 40 && g_MyInfoState.m_byLevel <= 10 && g_DailyMission.MissionId(0) != 0)
        std::abort();

    g_MyStage.m_pGiftDoll = nullptr;
    g_nTheme = g_nStage = 0;
    g_FieldServer.ResetForTest();
    g_PacketSeq = 1;
    g_PacketSeqStep = 0;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    const auto add = [out](int selector, uint8_t flags, uint8_t run, std::vector<uint8_t> packet) {
        packet.insert(packet.begin(), run);
        packet.insert(packet.begin(), static_cast<uint8_t>(selector | flags));
        out->push_back(std::move(packet));
    };
    const auto selectorOf = [](uint16_t id) {
        for (int i = 0; i < kIdCount; ++i)
            if (kIds[i] == id) return i;
        return 0;
    };
    const auto message = [](uint16_t id, size_t size) {
        std::vector<uint8_t> m(size, 0);
        WriteGameHeader(m.data(), kGameMagic, id, static_cast<uint16_t>(size), 0);
        return m;
    };
    const auto put = [](std::vector<uint8_t>& m, size_t at, int32_t v) {
        if (at + 4 <= m.size()) std::memcpy(m.data() + at, &v, 4);
    };
    const auto name = [](std::vector<uint8_t>& m, size_t at, const char* s) {
        const size_t n = std::strlen(s);
        if (at + n <= m.size()) std::memcpy(m.data() + at, s, n);
    };
    // The bind request's answers, the result with its ceremony, the divorce.
    for (int32_t r : {1, 2, -10}) {
        auto m = message(523, MessageLength(523));
        put(m, 12, r), name(m, 16, "Partner");
        add(selectorOf(523), 0x80, 0x3F, m);
    }
    for (int32_t r : {1, 2}) {
        auto m = message(525, MessageLength(525));
        put(m, 12, r);
        add(selectorOf(525), 0xA0, 0x3F, m);
    }
    {
        auto m = message(527, MessageLength(527));
        put(m, 12, 3);
        add(selectorOf(527), 0x80, 2, m);
    }
    // The couple's page, the lover window, the notice and the date result.
    {
        auto m = message(531, MessageLength(531));
        m[12] = 2, name(m, 16, "Partner"), put(m, 128, 1600000000);
        add(selectorOf(531), 0x80, 1, m);
        auto l = message(540, MessageLength(540));
        name(l, 12, "Lover");
        add(selectorOf(540), 0x80, 1, l);
        auto n = message(532, MessageLength(532));
        name(n, 16, "Someone");
        add(selectorOf(532), 0x80, 1, n);
        auto d = message(529, MessageLength(529));
        put(d, 12, 1);
        add(selectorOf(529), 0x80, 1, d);
        auto f = message(539, MessageLength(539));
        put(f, 12, -1);
        add(selectorOf(539), 0x80, 1, f);
    }
    // The mark list full, and one that claims more than it carries.
    {
        auto m = message(536, 1616);
        put(m, 12, 200);
        for (int i = 0; i < 200; ++i) put(m, 16 + 8 * static_cast<size_t>(i), 1000 + i), m[20 + 8 * i] = 3;
        add(selectorOf(536), 0x80, 1, m);
        auto s = message(536, 32);
        put(s, 12, 5000);
        add(selectorOf(536), 0, 1, s);
        auto one = message(535, MessageLength(535));
        put(one, 12, 1001), one[16] = 2;
        add(selectorOf(534), 0x80, 1, one);
        add(selectorOf(535), 0x80, 1, one);
    }
    // The sample world's missions and gift list, with the doll present; a short 758; 234 and 666.
    add(selectorOf(758), 0x00, 0x3F, fixture::SampleDailyMissionsPacket());
    {
        auto s = fixture::SampleDailyMissionsPacket();
        s.resize(30);
        add(selectorOf(758), 0x00, 1, s);
    }
    add(selectorOf(460), 0x40, 0x3F, fixture::SampleGiftListPacket());
    for (int32_t r : {1, 2, 0}) {
        auto m = message(234, 16);
        put(m, 12, r);
        add(selectorOf(234), 0xC0, 4, m);
    }
    add(selectorOf(666), 0xA0, 1, message(666, 12));
    // The exchange: two whole pairs for the first NPC, then a table with a fraction and a word.
    add(kExchangeSelector, 0, 0,
        {2, 0, 0x05, 0x4C, 0x86, 0, 0, 4, 0, 0, 0, 0, 0x02, 0x24, 0x10, 0, 0, 3, 0, 0, 0, 1, 1, 4, 0, 0, 0});
    add(kExchangeSelector, 0, 0, {3, 1, 7, 0, 3, 0, 4, 5, 0, 2, 0, 1, 0, 1, 2, 1, 0, 9});
}
