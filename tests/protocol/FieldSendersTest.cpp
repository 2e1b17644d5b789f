// The field requests with client-side rules, end to end: each request reaches the loopback
// field server through the real sockets, framing, cipher and compression and is compared byte
// for byte with the record the caller built; each refusal sends nothing and shows its notice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/FieldSenders.h"
#include "protocol/FieldStates.h"
#include "protocol/MessengerStates.h"
#include "stage/MyStage.h"
#include "stage/MyStageCountdowns.h"
#include "stage/MyStage.h"
#include "support/FieldSessionTest.h"
#include "support/ItemFileWriter.h"
#include "support/ScopedItemCooldowns.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedDisuseTable.h"
#include "support/ScopedTextTables.h"
#include "ui/ChatLine.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The id is read from bytes 2 and 3 of the header. A packet shorter than 4 bytes gives 0, which
// matches none of the ids compared here, so a truncated packet fails the comparison instead of
// being read past its end.
uint16_t IdOf(const Bytes& packet) {
    uint16_t id = 0;
    if (packet.size() >= 4) std::memcpy(&id, packet.data() + 2, 2);
    return id;
}

// Reads a value at a byte offset, copying it so that the offset need not be aligned. A field that
// runs past the end comes back as zero, so a test that expects zero must check the packet's size
// as well.
template <typename T>
T At(const Bytes& b, size_t at) {
    T v{};
    if (at + sizeof v <= b.size()) std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}

// The texts of the notices, each its own so that a wrong id shows.
const std::vector<std::pair<int32_t, std::string>> kTexts = {
    {1010139, "barred here"},     {1074484, "restricted"},   {1073014, "locked, kind one"},
    {1073013, "locked"},          {1065207, "not in the war"}, {1020043, "not in this mode"},
    {1061078, "team map"},        {1061079, "theme 77"},     {1100038, "busy"},
    {1020037, "not your class"},
};

// A system message line with this text, colour and life.
bool HasLine(const std::u16string& text, int red, int green, int blue, int life) {
    // The used flag is tested before the text, so a slot that isn't in use can't satisfy the
    // search. All the properties must match on one and the same slot.
    for (int i = 0; i < CSystemMsg::kLines; ++i)
        if (g_SystemMsg.m_abUsed[i] && g_SystemMsg.GetText(i) == text && g_SystemMsg.m_anRed[i] == red &&
            g_SystemMsg.m_anGreen[i] == green && g_SystemMsg.m_anBlue[i] == blue && g_SystemMsg.GetLife(i) == life)
            return true;
    return false;
}
// Counts the slots in use, whatever they say. Expecting 0 here is how a case shows that no line
// appeared at all, where HasLine could only rule out one particular line.
int LineCount() {
    int n = 0;
    for (int i = 0; i < CSystemMsg::kLines; ++i) n += g_SystemMsg.m_abUsed[i] ? 1 : 0;
    return n;
}

// The senders work on process-wide globals, so a case arranges those globals, calls a sender, then
// asks Sent() what reached the peer. Whatever a new case sets must also be put back in
// TearDownState(), or it leaks into later table rows and tests.
class FieldSenders : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        Start();
        m_strings.emplace(kTexts, std::vector<fixture::ChatBuffRow>{});
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no case runs with
        // notices whose texts are absent.
        ASSERT_TRUE(m_strings->Loaded());
        g_MyInfoState.m_bLoaded = true;
        g_SystemMsg = CSystemMsg();
        fixture::ResetMessageBox();
    }
    void TearDown() override {
        TearDownState();
        g_MyInfoState.m_bLoaded = false;
        m_strings.reset();
        // An empty item file is loaded over the test's records, so that the kinds given by
        // LoadItems() don't reach the next test through the global manager.
        const auto empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        FieldSessionTest::TearDown();
    }
    // The state the senders read, back to its start (between the cases of a table too).
    static void TearDownState() {
        // Static, and limited to the senders' globals: the text tables, the peer, m_seen and
        // m_marker stay as they are, so it can run between rows while the session and its request
        // count continue.
        for (auto& page : g_MyInfoState.m_aInven)
            for (auto& slot : page) slot.Clear();
        g_MyInfoState.m_byPendFlag01 = 0;
        g_bInventoryBusy = 0;
        g_nItemRestriction = 0;
        g_nInvenCurrentPage = 0;
        std::fill(std::begin(g_adwCooldownStart), std::end(g_adwCooldownStart), 0u);
        std::fill(std::begin(g_anCooldownLength), std::end(g_anCooldownLength), 0);
        g_nTeamBattleState = 0;
        g_nTheme = g_nStage = 0;
        g_byEntryClass = 0;
        g_nStageArena = 0;
        g_MyStage.m_bCashShopMap = 0;
        g_MyStage.m_bStageHold = 0;
        g_bDirectServerMode = 0;
        g_bSkillUseSend = false;
        g_bPendingEvent = 0;
        g_nPendingItemKind = g_nPendingItemSlot = 0;
        g_nLastSkillActionKind = g_nLastSkillActionIndex = 0;
        g_WarpTheme = g_WarpStage = g_WarpX = g_WarpY = 0;
        // Tests point this at a player on their own stack, so it has to be dropped between tests.
        // A table that needs a player must set the pointer again after calling this function.
        g_pMyPlayer = nullptr;
        g_SystemMsg = CSystemMsg();
        fixture::ResetMessageBox();
    }
    // The requests since the last call: a marker request (458 with a count of its own) is sent
    // now, and once it has arrived everything sent before it has.
    std::vector<fixture::ClientRequest> Sent() {
        PKT_CS_458 marker;
        marker.Init();
        // The count goes up before it is used and isn't restarted between rows, so a marker from
        // an earlier call can't be taken for the current one.
        marker.Set<int32_t>(12, 0x4D000000 + ++m_marker);
        g_FieldServer.SendReq458(marker.Data());
        // Requests are examined one at a time from the first unseen one until the marker turns up.
        // With m_seen 3 and two requests before the marker, want stops at 6, the result holds
        // indexes 3 and 4, and m_seen becomes 6. This makes an empty result real proof that
        // nothing was sent, with no need to wait out a timeout.
        for (size_t want = m_seen + 1; peer.WaitRequests(want, 3000); ++want) {
            const auto all = peer.Requests();
            const Bytes& last = all[want - 1].packet;
            // Both the id and the value are compared, so another request 458 would be returned to
            // the test as ordinary traffic.
            if (IdOf(last) == 458 && At<int32_t>(last, 12) == 0x4D000000 + m_marker) {
                std::vector<fixture::ClientRequest> out(all.begin() + static_cast<long>(m_seen),
                                                        all.begin() + static_cast<long>(want - 1));
                // The marker itself counts as seen, though it is left out of the result; otherwise
                // the next call would hand it back as a request.
                m_seen = want;
                return out;
            }
        }
        ADD_FAILURE() << "the marker never arrived";
        return {};
    }
    static void Put(int page, int slot, int32_t id, uint8_t lock = 0, int16_t lockKind = 0) {
        // Pages are numbered from 1 in the requests and from 0 in the array, so page 3 is
        // m_aInven[2]. The slot isn't checked, which is why callers skip this for slot 72.
        _ITEM_INFO& it = g_MyInfoState.m_aInven[page - 1][slot];
        it.Clear();
        it.nItemID = id;
        it.byFlag = lock;
        it.sState5 = lockKind;
    }
    // Item records of the kind each id is given (the record's kind, after its sex byte).
    static void LoadItems(const std::vector<std::pair<int32_t, uint8_t>>& kinds) {
        fixture::ItemFileWriter w;
        for (const auto& [id, kind] : kinds) {
            auto r = fixture::MakeItem<ItemRec8800000>(id);
            r.d1 = kind;
            r.sexLimit = 7;  // not the kind: a war-map rule reading it would refuse or let wrongly
            w.items.cat11.Append(r);
        }
        const auto bytes = w.Plain();
        // A fatal assertion in a helper leaves only the helper: the test is marked as failed, but
        // its body continues.
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    }
    static Bytes Record(const void* data, size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        return Bytes(p, p + size);
    }
    // A record of the id and size with its header (the current counter) and body bytes.
    static Bytes Request(uint16_t id, uint16_t size, const std::vector<std::pair<size_t, uint8_t>>& bytes) {
        // The header copies g_PacketSeq as it stands at this moment. When the result is compared
        // with a packet that the sender builds itself, as for request 118, create it just before
        // the send. Offsets count from the start of the packet, so body bytes begin at 12, and
        // each must be below size.
        Bytes r(size, 0);
        WriteGameHeader(r.data(), kGameMagic, id, size, g_PacketSeq);
        for (const auto& [at, v] : bytes) r[at] = v;
        return r;
    }

    std::optional<fixture::ScopedTextTables> m_strings;
    size_t m_seen = 0;
    int m_marker = 0;
};

// --- item use ---

TEST_F(FieldSenders, ItemUseRefusesInTheRulesOrderAndSendsTheRecordOtherwise) {
    // Item 8800200, used by the plain and locked cases, is deliberately absent: the plain case
    // expects an item without a record to be sent.
    LoadItems({{8800101, 1}, {8800102, 7}, {8800103, 1}, {8843012, 1}, {8871611, 1}, {8871672, 1}});
    fixture::ScopedDisuseTable disuse({{6000, 5, 0, 99, 0, 99, 8800101, 0}});
    ASSERT_TRUE(disuse.Loaded());
    enum Notice { kNone, kBox, kLine };
    struct Case {
        const char* what;
        int page, slot;
        int32_t item;
        uint8_t lock;
        int16_t lockKind;
        void (*arrange)();
        Notice notice;
        int kind;  // the box kind, or the line's red value
        const char16_t* text;
        int pendingKind;
    };
    // The rows fix the order of the rules: disuse, restriction, lock, war map. Rows that break two
    // rules at once prove it: item 8800101, both disused and locked, must show "barred here" and
    // leave nothing pending. The lock counts only while the item's own page is shown, so the
    // locked item on page 3 is sent when page 2 is open. On theme 301 stage 1, kind 7 is refused
    // and kind 1 passes.
    const Case cases[] = {
        {"plain", 3, 5, 8800200, 0, 0, [] {}, kNone, 0, nullptr, 0},
        {"busy", 3, 5, 8800200, 0, 0, [] { g_bInventoryBusy = 1; }, kNone, 0, nullptr, 0},
        {"slot 72", 3, 72, 0, 0, 0, [] {}, kNone, 0, nullptr, 0},
        {"disused", 3, 5, 8800101, 0, 0, [] {}, kBox, 31102, u"barred here", 0},
        {"disused and locked: the disuse first", 3, 5, 8800101, 1, 1, [] { g_nInvenCurrentPage = 3; }, kBox,
         31102, u"barred here", 0},
        {"restricted", 3, 5, 8871611, 0, 0, [] { g_nItemRestriction = 1; }, kBox, 31102, u"restricted", 0},
        {"restriction outside its ids", 3, 5, 8871672, 0, 0, [] { g_nItemRestriction = 1; }, kNone, 0,
         nullptr, 0},
        {"restricted and locked: the restriction first", 3, 5, 8871611, 1, 1,
         [] { g_nItemRestriction = 1, g_nInvenCurrentPage = 3; }, kBox, 31102, u"restricted", 0},
        {"locked on page 3 shown, kind 1", 3, 5, 8800200, 1, 1, [] { g_nInvenCurrentPage = 3; }, kBox, 37525,
         u"locked, kind one", 3},
        {"locked on page 4 shown, kind 2", 4, 5, 8800200, 1, 2, [] { g_nInvenCurrentPage = 4; }, kBox, 37525,
         u"locked", 4},
        {"locked while page 2 is shown", 3, 5, 8800200, 1, 1, [] { g_nInvenCurrentPage = 2; }, kNone, 0,
         nullptr, 0},
        {"war map, kind 7", 3, 5, 8800102, 0, 0, [] { g_nTheme = 301, g_nStage = 1; }, kLine, 255,
         u"not in the war", 0},
        {"war map, kind 1", 3, 5, 8800103, 0, 0, [] { g_nTheme = 301, g_nStage = 1; }, kNone, 0, nullptr,
         0},
        {"locked on a war map: the lock first", 3, 5, 8800102, 1, 1,
         [] { g_nTheme = 301, g_nStage = 1, g_nInvenCurrentPage = 3; }, kBox, 37525,
         u"locked, kind one", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDownState();
        // Slot 72 is the index under test for refusal, and writing an item there would touch
        // memory outside the page.
        if (c.slot < 72) Put(c.page, c.slot, c.item, c.lock, c.lockKind);
        c.arrange();
        PKT_ITEM_USE r;
        r.Init();
        r.Set<uint8_t>(12, static_cast<uint8_t>(c.page));
        r.Set<uint8_t>(13, static_cast<uint8_t>(c.slot));
        g_FieldServer.SendItemUseReq(r.Data());
        const auto sent = Sent();
        // Two refusals are silent, the busy inventory and the slot out of range, so no notice
        // gives them away. The first is recognised by its name in the table: renaming that row
        // means changing this line too.
        const bool refused = c.notice != kNone || std::string(c.what) == "busy" || c.slot >= 72;
        if (refused) {
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_TRUE(sent[0].wrapped);
            // The packet must arrive exactly as the caller built it, header included, so the
            // sender may check the record but not alter it.
            EXPECT_EQ(sent[0].packet, Record(r.Data(), 16));
        }
        EXPECT_EQ(fixture::MessageBoxShown(), c.notice == kBox);
        if (c.notice == kBox) {
            EXPECT_TRUE(fixture::MessageBoxShows(c.kind));
            EXPECT_EQ(fixture::MessageBoxText(), c.text);
        }
        if (c.notice == kLine) {
            EXPECT_TRUE(HasLine(c.text, 255, 0, 0, 1000));
        } else {
            EXPECT_EQ(LineCount(), 0);
        }
        // A lock leaves the page and slot pending along with its box. Zero in the table means that
        // nothing may be pending, which also catches a refusal by another rule that sets the
        // pending item by mistake.
        if (c.pendingKind) {
            EXPECT_EQ(g_nPendingItemKind, c.pendingKind);
            EXPECT_EQ(g_nPendingItemSlot, c.slot);
        } else {
            EXPECT_EQ(g_nPendingItemKind, 0);
        }
    }
}

TEST_F(FieldSenders, TheModeItemIsRefusedInModesOneAndTwo) {
    jObject_MyPlayer me;
    g_pMyPlayer = &me;
    for (int mode : {0, 1, 2, 3}) {
        SCOPED_TRACE(mode);
        TearDownState();
        // TearDownState() has just cleared the pointer, and the mode is read from the player, so
        // it must be set again on each pass.
        g_pMyPlayer = &me;
        me.m_nModeValue = mode;
        Put(3, 0, 8843012);
        SendItemUse(3, 0);
        // Modes 0 and 3 are there as neighbours: they show that the rule covers just 1 and 2, not
        // every mode other than 0.
        const bool refused = mode == 1 || mode == 2;
        EXPECT_EQ(Sent().size(), refused ? 0u : 1u);
        EXPECT_EQ(HasLine(u"not in this mode", 255, 0, 0, 1000), refused);
    }
}

TEST_F(FieldSenders, ASecondItemOfABusyCooldownGroupSendsNothing) {
    LoadItems({{8800301, 0}, {8800302, 0}, {8800303, 0}});
    // The first two items share group 2 and the third has group 3. Using the first starts the
    // cooldown of group 2, so the second is held back while the third still goes.
    const fixture::ScopedItemCooldowns cooldowns({{8800301, 400, 2}, {8800302, 400, 2}, {8800303, 400, 3}});
    Put(3, 0, 8800301);
    Put(3, 1, 8800302);
    Put(3, 2, 8800303);
    SendItemUse(3, 0);
    SendItemUse(3, 1);
    SendItemUse(3, 2);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    // Byte 13 is the slot, so slots 0 and 2 show which of the three uses got through; the count
    // alone would not.
    EXPECT_EQ(sent[0].packet[13], 0);
    EXPECT_EQ(sent[1].packet[13], 2);
    // A group's cooldown sits at its number minus one: group 2 at index 1, group 3 at index 2.
    EXPECT_NE(g_adwCooldownStart[1], 0u) << "group 2's slot runs";
    EXPECT_EQ(g_anCooldownLength[1], 400);
    EXPECT_NE(g_adwCooldownStart[2], 0u) << "and group 3's";
    EXPECT_EQ(g_anCooldownLength[2], 400);
    EXPECT_EQ(LineCount(), 0);
    EXPECT_FALSE(fixture::MessageBoxShown());
    // Once the group is idle again the same item goes out.
    g_adwCooldownStart[1] = 0;
    // Clearing the start value ends the cooldown without waiting out its length, which is still
    // 400 in the array.
    SendItemUse(3, 1);
    EXPECT_EQ(Sent().size(), 1u);
}

// --- the item-slot requests ---

TEST_F(FieldSenders, TheItemSlotRequestsRefuseBadSlotsBarredAndLockedItems) {
    fixture::ScopedDisuseTable disuse({{6000, 5, 0, 99, 0, 99, 8800101, 0}});
    ASSERT_TRUE(disuse.Loaded());
    struct SlotRequest {
        const char* name;
        uint16_t id, size;
        size_t pageAt, slotAt;  // pageAt 0: the page is the inventory window's
        void (CFieldServer::*send)(const void*);
        int pendingKind;  // of a lock on page 3 (281: the shown page)
    };
    // All four requests go through the same cases, and the table holds only where they differ: the
    // size, the offsets of page and slot, and the pending kind. Another request with the same
    // rules needs just a row here.
    const SlotRequest requests[] = {
        {"281", 281, 16, 0, 12, &CFieldServer::SendReq281, 5},
        {"220", 220, 880, 12, 13, &CFieldServer::SendReq220, 3},
        {"250", 250, 216, 0, 12, &CFieldServer::SendReq250, 3},
        {"112", 112, 20, 16, 17, &CFieldServer::SendReq112, 3},
    };
    for (const SlotRequest& q : requests) {
        SCOPED_TRACE(q.name);
        // This table is built anew for each request because the disused row depends on its id: 250
        // expects the packet to go out, the other three expect the box.
        struct Case {
            const char* what;
            int slot;
            int32_t item;
            uint8_t lock;
            bool sent;
            const char16_t* box;
        } cases[] = {
            {"plain", 7, 8800200, 0, true, nullptr},
            {"slot 72", 72, 0, 0, false, nullptr},
            // Request 250 has no disuse rule.
            {"disused", 7, 8800101, 0, q.id == 250, q.id == 250 ? nullptr : u"barred here"},
            {"locked", 7, 8800200, 1, false, u"locked"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            TearDownState();
            // The lock rule looks at the page shown, and 281 and 250 carry no page of their own,
            // so page 3 must be open for the locked item to be found.
            g_nInvenCurrentPage = 3;
            if (c.slot < 72) Put(3, c.slot, c.item, c.lock, 0);
            Bytes r = Request(q.id, q.size, {{q.slotAt, static_cast<uint8_t>(c.slot)}});
            // Offset 0 stands for "no page field". Writing through it would overwrite the first
            // byte of the header.
            if (q.pageAt) r[q.pageAt] = 3;
            // Seven bytes are the six characters and their terminator. The note begins at byte 13,
            // right after the slot.
            if (q.id == 250) std::memcpy(&r[13], "a note", 7);
            (g_FieldServer.*q.send)(r.data());
            const auto sent = Sent();
            if (c.sent) {
                ASSERT_EQ(sent.size(), 1u);
                EXPECT_EQ(sent[0].packet, r);
            } else {
                EXPECT_TRUE(sent.empty());
            }
            EXPECT_EQ(fixture::MessageBoxShown(), c.box != nullptr);
            if (c.box) {
                EXPECT_EQ(fixture::MessageBoxText(), c.box);
            }
            // Only the locked row expects a pending item: kind 5 after request 281 and kind 3
            // after the other three.
            EXPECT_EQ(g_nPendingItemKind, c.lock ? q.pendingKind : 0);
        }
    }
}

TEST_F(FieldSenders, Request250RefusesANoteOfMoreThan199Characters) {
    for (size_t length : {199u, 200u}) {
        SCOPED_TRACE(length);
        Bytes r = Request(250, 216, {{12, 4}});
        // The note starts at byte 13. With 199 characters it ends at byte 211 and its terminator
        // is byte 212; with 200 it covers byte 212 as well. The two lengths therefore sit on
        // either side of the limit.
        std::memset(&r[13], 'x', length);
        if (length < 200) r[13 + length] = 0;
        g_FieldServer.SendReq250(r.data());
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), length <= 199 ? 1u : 0u);
        if (!sent.empty()) {
            EXPECT_EQ(sent[0].packet, r);
        }
    }
}

TEST_F(FieldSenders, Request112IsRefusedWhileTheInventoryIsBusy) {
    // The same bytes are sent twice and only the busy flag changes in between, so nothing but the
    // flag can explain the different outcome.
    const Bytes r = Request(112, 20, {{16, 3}, {17, 1}});
    g_bInventoryBusy = 1;
    g_FieldServer.SendReq112(r.data());
    EXPECT_TRUE(Sent().empty());
    g_bInventoryBusy = 0;
    g_FieldServer.SendReq112(r.data());
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].packet, r);
}

// --- warp ---

TEST_F(FieldSenders, WarpRefusalsComeAfterTheTargetCellsAreReset) {
    // In a battle, warps to a team map or to theme 77 are refused, yet a player already on a team
    // map may go to another one. The busy flag is not asked in a battle, except from theme 77:
    // that row passes the theme 77 rule and is then refused as busy. The class rows come in
    // refused and allowed pairs, such as class 9 and class 5 for theme 10 stage 68.
    struct Case {
        const char* what;
        int battle, theme, stage;  // the battle state and the current map
        int16_t toTheme, toStage;
        bool busy;
        uint8_t entryClass;
        const char16_t* line;  // null: no line
        int red, green, blue, life;
        bool box, sent;
    } cases[] = {
        {"plain", 0, 1, 20, 2, 1, false, 0, nullptr, 0, 0, 0, 0, false, true},
        {"to a team map in a battle", 1, 1, 20, 1, 41, false, 0, u"team map", 255, 50, 50, 1000, false, false},
        {"team map to team map", 2, 1, 42, 1, 41, false, 0, nullptr, 0, 0, 0, 0, false, true},
        {"to theme 77 in a battle", 2, 1, 20, 77, 1, false, 0, u"theme 77", 255, 50, 50, 1000, false, false},
        {"a battle from theme 77", 2, 77, 1, 77, 2, true, 0, u"busy", 255, 50, 50, 1600, false, false},
        {"busy", 0, 1, 20, 2, 1, true, 0, u"busy", 255, 50, 50, 1600, false, false},
        {"busy in a battle is not asked", 1, 1, 20, 2, 1, true, 0, nullptr, 0, 0, 0, 0, false, true},
        {"class 9 to theme 10 stage 68", 0, 1, 20, 10, 68, false, 9, nullptr, 0, 0, 0, 0, true, false},
        {"class 5 to theme 10 stage 68", 0, 1, 20, 10, 68, false, 5, nullptr, 0, 0, 0, 0, false, true},
        {"class 4 to theme 1101", 0, 1, 20, 1101, 3, false, 4, nullptr, 0, 0, 0, 0, true, false},
        {"class 16 to theme 10 stage 59", 0, 1, 20, 10, 59, false, 16, nullptr, 0, 0, 0, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDownState();
        g_nTeamBattleState = c.battle;
        g_nTheme = c.theme;
        g_nStage = c.stage;
        // Busy here is the player's pending flag, not g_bInventoryBusy, which the item requests
        // use.
        g_MyInfoState.m_byPendFlag01 = c.busy ? 1 : 0;
        g_byEntryClass = c.entryClass;
        g_MyStage.m_bCashShopMap = 1;  // no request 228 here
        // The cells start with the real target, so finding -1 afterwards proves that the sender
        // reset them.
        g_WarpTheme = c.toTheme;
        g_WarpStage = c.toStage;
        g_WarpX = 300;
        g_WarpY = 400;
        PKT_WARP_REQ r;
        r.Init();
        r.Set<int16_t>(12, c.toTheme);
        r.Set<int16_t>(14, c.toStage);
        r.Set<int16_t>(16, 300);
        r.Set<int16_t>(18, 400);
        g_FieldServer.SendWarpReq(r.Data());
        // Checked before looking at the outcome, because refused warps must reset the cells just
        // like those that are sent.
        EXPECT_EQ(g_WarpTheme, -1);
        EXPECT_EQ(g_WarpStage, -1);
        EXPECT_EQ(g_WarpX, -1);
        EXPECT_EQ(g_WarpY, -1);
        const auto sent = Sent();
        if (c.sent) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].packet, Record(r.Data(), 28));
        } else {
            EXPECT_TRUE(sent.empty());
        }
        if (c.line) {
            EXPECT_TRUE(HasLine(c.line, c.red, c.green, c.blue, c.life));
        } else {
            EXPECT_EQ(LineCount(), 0);
        }
        EXPECT_EQ(fixture::MessageBoxShown(), c.box);
        if (c.box) {
            EXPECT_TRUE(fixture::MessageBoxShows(31102));
            EXPECT_EQ(fixture::MessageBoxText(), u"not your class");
        }
    }
}

// Stages 21 and 23 are tried with themes 10 and 15, and both reset the arena value to -1. Neither
// 10/24 nor 12/22 does, so both theme and stage have to fit. A warp to theme 77 adds request 228
// unless the map flag is already set.
TEST_F(FieldSenders, AWarpToTheArenasOrToTheme77SetsTheirStageValues) {
    struct Case {
        int16_t theme, stage;
        uint8_t theme77Flag;
        bool arenaReset;
        bool sends228;
    } cases[] = {
        {10, 21, 0, true, false}, {15, 23, 0, true, false}, {10, 24, 0, false, false},
        {12, 22, 0, false, false}, {77, 1, 0, false, true},  {77, 1, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.theme << "/" << c.stage << " flag " << int(c.theme77Flag));
        // Starting from 5 lets the test tell "left alone" from "reset to -1". It is set on each
        // pass because an earlier row may have reset it.
        g_nStageArena = 5;
        g_MyStage.m_bCashShopMap = c.theme77Flag;
        PKT_WARP_REQ r;
        r.Init();
        r.Set<int16_t>(12, c.theme);
        r.Set<int16_t>(14, c.stage);
        g_FieldServer.SendWarpReq(r.Data());
        EXPECT_EQ(g_nStageArena, c.arenaReset ? -1 : 5);
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), c.sends228 ? 2u : 1u);
        // The warp must come first, with request 228 after it.
        EXPECT_EQ(IdOf(sent[0].packet), 133);
        if (c.sends228) {
            EXPECT_EQ(IdOf(sent[1].packet), 228);
            EXPECT_EQ(At<uint32_t>(sent[1].packet, 8), 0u);  // built here: sequence word 0
            EXPECT_EQ(At<int32_t>(sent[1].packet, 12), -1);
        }
    }
}

TEST_F(FieldSenders, AWarpWithoutARecordOnlyResetsTheCells) {
    // All four cells start at a value other than -1, so the reset shows even though there is no
    // record to read a target from.
    g_WarpTheme = g_WarpStage = g_WarpX = g_WarpY = 7;
    g_FieldServer.SendWarpReq(nullptr);
    EXPECT_EQ(g_WarpTheme, -1);
    EXPECT_EQ(g_WarpY, -1);
    EXPECT_TRUE(Sent().empty());
}

// --- skill action, pick-up, death report ---

TEST_F(FieldSenders, TheSkillActionCarriesThePlayersPlaceOrUnderTheHoldFlagNone) {
    // Under the hold flag, without a player: -1, -1, -1 and direction 0.
    g_MyStage.m_bStageHold = 1;
    // Bytes 12 to 17 hold the six arguments in order. Request() leaves the rest zero, which
    // already gives the expected direction 0 at byte 28.
    Bytes want = Request(118, 32, {{12, 1}, {13, 2}, {14, 3}, {15, 4}, {16, 5}, {17, 6}});
    const int32_t none = -1;
    std::memcpy(&want[20], &none, 4);
    // Four 0xFF bytes make two 16-bit values of -1, the x and y at bytes 24 and 26.
    std::memset(&want[24], 0xFF, 4);
    g_FieldServer.SendReq118(1, 2, 3, 4, 5, 6);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].packet, want);
    EXPECT_EQ(g_nLastSkillActionKind, 1);
    EXPECT_EQ(g_nLastSkillActionIndex, 2);
    // Without the flag and without a player nothing goes and nothing is remembered.
    g_MyStage.m_bStageHold = 0;
    g_FieldServer.SendReq118(9, 8, 0, 0, 0, 0);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(g_nLastSkillActionKind, 1);
    // With a player: its state value, its place rounded to tenths then cut, its direction.
    jObject_MyPlayer me;
    g_pMyPlayer = &me;
    // 100.96 becomes 101.0 in tenths and is then cut to 101, where cutting alone would give 100.
    // 250.04 becomes 250.0 and gives 250.
    me.SetPos(100.96, 250.04);
    me.SetDirection(-1);
    me.m_nSpellState = 7;
    g_FieldServer.SendReq118(4, 5, 0, 0, 0, 1);
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At<int32_t>(sent[0].packet, 20), 7);
    EXPECT_EQ(At<int16_t>(sent[0].packet, 24), 101);
    EXPECT_EQ(At<int16_t>(sent[0].packet, 26), 250);
    EXPECT_EQ(static_cast<int8_t>(sent[0].packet[28]), -1);
    EXPECT_EQ(sent[0].packet[17], 1);
}

TEST_F(FieldSenders, InDirectServerModeTheSkillActionNeedsTheDeveloperSwitch) {
    // The hold flag lets the request be built without a player, so that only the direct server
    // mode can stop it.
    g_MyStage.m_bStageHold = 1;
    g_bDirectServerMode = 1;
    g_FieldServer.SendReq118(3, 4, 0, 0, 0, 0);
    EXPECT_TRUE(Sent().empty());
    // The action is remembered although nothing was sent, unlike the refusal for a missing player,
    // which leaves the earlier values in place.
    EXPECT_EQ(g_nLastSkillActionKind, 3);
    EXPECT_EQ(g_nLastSkillActionIndex, 4);
    g_bSkillUseSend = true;
    g_FieldServer.SendReq118(5, 6, 0, 0, 0, 0);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].packet[12], 5);
}

TEST_F(FieldSenders, ThePickUpSendsThePositionAnswerFirst) {
    PKT_ITEM_PICKUP_REQ r;
    r.Init();
    r.Set<int32_t>(12, 41);
    r.Set<int32_t>(16, 8800200);
    // Without a player only the pick-up.
    g_FieldServer.SendReq76(r);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].packet, Record(r.Data(), 24));
    jObject_MyPlayer me;
    g_pMyPlayer = &me;
    // The position answer carries floats and keeps the tenth: 320.04 becomes 320.0 and 480.56
    // becomes 480.6. The skill action cuts its place to whole numbers instead.
    me.SetPos(320.04, 480.56);
    g_FieldServer.SendReq76(r);
    sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    // The size is asserted first because At() returns zero for an absent field, and the zero
    // checks below would then pass on a packet that is too short.
    ASSERT_EQ(sent[0].packet.size(), 32u);
    EXPECT_EQ(IdOf(sent[0].packet), 967);
    EXPECT_FLOAT_EQ(At<float>(sent[0].packet, 12), 320.0f);
    EXPECT_FLOAT_EQ(At<float>(sent[0].packet, 16), 480.6f);
    EXPECT_EQ(At<float>(sent[0].packet, 20), 0.0f);  // no pet
    EXPECT_EQ(At<float>(sent[0].packet, 24), 0.0f);
    EXPECT_EQ(At<int32_t>(sent[0].packet, 28), 0);
    EXPECT_EQ(sent[1].packet, Record(r.Data(), 24));
}

TEST_F(FieldSenders, ThePendingEventPutsOneRequest677BeforeTheNextDeathReport) {
    PKT_REQ71 death;
    death.Init();
    // The flag works once: the first report sends 677 and clears it, so the second goes alone. Two
    // reports therefore give three packets in the order 677, 71, 71.
    g_bPendingEvent = 1;
    g_FieldServer.SendReq71(death.Data());
    g_FieldServer.SendReq71(death.Data());
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(IdOf(sent[0].packet), 677);
    EXPECT_FALSE(sent[0].wrapped);  // header only
    EXPECT_EQ(sent[0].packet.size(), 12u);
    EXPECT_EQ(At<uint32_t>(sent[0].packet, 8), 0u);
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(sent[i].packet, Record(death.Data(), 12));
        EXPECT_FALSE(sent[i].wrapped);
    }
    EXPECT_EQ(g_bPendingEvent, 0);
}

}  // namespace
