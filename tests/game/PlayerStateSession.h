#pragma once
// The local player state's field messages end to end: the loopback field server sends each
// message in a server wrapper (cipher, check word, compression), the client's table decodes it
// and its handler changes the state. A loaded state, the buff icon bar, a string table and
// item records of the test's own, a system message list emptied before each test.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "media/misc/CSystemMsg.h"
#include "net/PacketRecords.h"
#include "support/BuffBarHolder.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/ItemFileWriter.h"
#include "support/MyInfoStateReset.h"
#include "support/PumpMessages.h"
#include "support/ScopedTextTables.h"

namespace statefix {

using Bytes = std::vector<uint8_t>;

// A message body of the id's record size; Put writes at packet offsets (the body starts at 12).
inline Bytes Body(uint16_t id) { return Bytes(RecordSize(id) - 12, 0); }
template <typename T>
void Put(Bytes& body, size_t packetOffset, T v) {
    std::memcpy(&body[packetOffset - 12], &v, sizeof v);
}

// An item record of the 8800000 range; a torch carries its kind and burning time.
inline ItemRec8800000 Item(int32_t id) { return fixture::MakeItem<ItemRec8800000>(id); }
inline ItemRec8800000 Torch(int32_t id, int type, int kind, float seconds) {
    ItemRec8800000 r = Item(id);
    r.d1 = static_cast<uint32_t>(type);
    r.baseValue = kind;
    std::memcpy(&r.d2, &seconds, sizeof seconds);
    return r;
}

class PlayerStateSession : public fixture::FieldSessionTest {
protected:
    explicit PlayerStateSession(std::vector<std::pair<int32_t, std::string>> texts = {})
        : m_strings(std::move(texts), {}) {}
    void SetUp() override {
        FieldSessionTest::SetUp();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        std::memset(g_SystemMsg.m_abUsed, 0, sizeof g_SystemMsg.m_abUsed);
        Start();
    }
    void TearDown() override {
        FieldSessionTest::TearDown();
        const Bytes empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        std::memset(g_SystemMsg.m_abUsed, 0, sizeof g_SystemMsg.m_abUsed);
        fixture::ResetMyInfoState();
    }
    // The item records of these ids (the 8800000 range).
    void Items(const std::vector<ItemRec8800000>& records) {
        fixture::ItemFileWriter w;
        for (const ItemRec8800000& r : records) w.items.cat11.Append(r);
        const Bytes bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    }
    // Sends the message and behind it, in the same write, message 611 with a marker in its
    // last value (611 is handled whether or not the state is loaded), then pumps until the
    // marker has arrived: the first message has been handled by then.
    void Deliver(uint16_t id, const Bytes& body) {
        static int32_t marker = 7000;
        ++marker;
        Bytes vlm = Body(611);
        Put(vlm, 32, marker);
        ASSERT_TRUE(peer.SendMerged({fixture::GamePacket(id, body), fixture::GamePacket(611, vlm)}, true));
        const int32_t want = marker;
        ASSERT_TRUE(fixture::PumpMessagesUntil([want] { return g_MyInfoState.m_nField37 == want; }, 3000)) << id;
    }
    // The icons of the bar in order.
    std::vector<int> Icons() {
        std::vector<int> out;
        CGUIDialog& d = bar.Dialog();
        for (int i = 0; i < d.GetControlCount(); ++i)
            if (const CGUISlot* s = d.GetSlot(18622 + i)) out.push_back(s->m_nShownId);
        return out;
    }
    int IconsOf(int id) {
        int n = 0;
        for (int v : Icons()) n += v == id;
        return n;
    }
    // The system message lines of the text, with their colour and life.
    struct Line {
        std::u16string text;
        int r, g, b, life;
    };
    std::vector<Line> Lines() const {
        std::vector<Line> out;
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg.m_abUsed[i])
                out.push_back({g_SystemMsg.GetText(i), g_SystemMsg.m_anRed[i], g_SystemMsg.m_anGreen[i],
                               g_SystemMsg.m_anBlue[i], g_SystemMsg.GetLife(i)});
        return out;
    }

    fixture::ScopedTextTables m_strings;
    fixture::BuffBarHolder bar;
};

}  // namespace statefix
