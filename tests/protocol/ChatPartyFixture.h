#pragma once
// The chat, notice and party messages against the loopback field server: a connection started
// for the local player (index 7), a project over a bare map, the system message lists emptied
// and the string table of the test's texts, around each test.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "media/misc/CSystemMsg.h"
#include "support/FieldDelivery.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/ScopedTextTables.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace chatfix {

using Bytes = std::vector<uint8_t>;
constexpr int kMe = 7;

// A body (the packet less its header) of n bytes; fields are written at packet offsets.
struct Body {
    explicit Body(size_t n) : bytes(n, 0) {}
    template <typename T>
    Body& Put(size_t packetOffset, T v) {
        std::memcpy(&bytes[packetOffset - 12], &v, sizeof v);
        return *this;
    }
    Body& Text(size_t packetOffset, const std::string& text) {
        std::memcpy(&bytes[packetOffset - 12], text.data(), text.size());
        return *this;
    }
    Bytes bytes;
};

// The lines of a system message list with that text and colour and life.
inline int Lines(const CSystemMsg& list, const std::u16string& text, int r, int g, int b, int life) {
    int n = 0;
    for (int i = 0; i < CSystemMsg::kLines; ++i)
        if (list.m_abUsed[i] && list.GetText(i) == text && list.m_anRed[i] == r && list.m_anGreen[i] == g &&
            list.m_anBlue[i] == b && list.GetLife(i) == life)
            ++n;
    return n;
}

class ChatPartyTest : public fixture::FieldSessionTest {
protected:
    explicit ChatPartyTest(std::vector<std::pair<int32_t, std::string>> texts) : m_textRows(std::move(texts)) {}
    void SetUp() override {
        FieldSessionTest::SetUp();
        g_MyInfoState.m_bLoaded = true;
        Start();
        strings.emplace(m_textRows, std::vector<fixture::ChatBuffRow>{});
        ASSERT_TRUE(strings->Loaded());
        project = std::make_unique<jProject>();
        map.SetBounds(RECT{0, 0, 2000, 1000});
        project->m_pMap = &map;
        g_pProject = project.get();
        g_nMyPlayerIndex = kMe;
        g_SystemMsg = CSystemMsg();
        g_SystemMsg2 = CSystemMsg();
    }
    void TearDown() override {
        g_SystemMsg = CSystemMsg();
        g_SystemMsg2 = CSystemMsg();
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        g_nMyPlayerIndex = -1;
        strings.reset();
        FieldSessionTest::TearDown();
        g_MyInfoState.m_bLoaded = false;
        g_MyInfoState.m_i64Money = 0;
    }
    bool Send(uint16_t id, const Body& body, bool wrapped = false) {
        return fixture::DeliverInOrder(peer, {fixture::GamePacket(id, body.bytes)}, wrapped);
    }
    bool SendAll(std::vector<Bytes> packets, bool wrapped = false) {
        return fixture::DeliverInOrder(peer, std::move(packets), wrapped);
    }

    std::vector<std::pair<int32_t, std::string>> m_textRows;
    std::optional<fixture::ScopedTextTables> strings;
    jMap map;
    std::unique_ptr<jProject> project;
};

}  // namespace chatfix
