#pragma once
// The answers to requests and the list-window messages against the loopback field and
// messenger servers: a main window of the test's own whose procedure hands both sockets'
// notifications to their connections, texts of our own for every id these messages show, the
// dialogs a test builds, and everything the handlers change put back afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/AccountGrade.h"
#include "core/CharacterName.h"
#include "core/MapNumbers.h"
#include "core/TextUtil.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/CPacketCipher.h"
#include "net/PacketSeq.h"
#include "platform/MessageBox.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "protocol/CMessengerServer.h"
#include "protocol/FieldMessageTable.h"
#include "protocol/ListWindowMessages.h"
#include "protocol/ProtocolNetHooks.h"
#include "protocol/RequestResults.h"
#include "support/FieldPeer.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/MessageBoxProbe.h"
#include "support/MessengerPeer.h"
#include "support/MessengerWindowProbe.h"
#include "support/PumpMessages.h"
#include "support/ScopedTextTables.h"

namespace resultsfix {

using Bytes = std::vector<uint8_t>;

// The text of an id: "T" and the id, so that a wrong id shows; the ids whose texts are
// formatted carry their directives.
inline std::u16string TextOf(int id) {
    const std::string s = "T" + std::to_string(id);
    return std::u16string(s.begin(), s.end());
}
inline std::vector<std::pair<int32_t, std::string>> Texts(const std::vector<int>& ids) {
    std::vector<std::pair<int32_t, std::string>> out;
    for (int id : ids) out.push_back({id, "T" + std::to_string(id)});
    return out;
}

// Little-endian bytes of values of the given widths.
inline Bytes Le(std::initializer_list<std::pair<int64_t, int>> fields) {
    Bytes out;
    for (const auto& [v, w] : fields)
        for (int i = 0; i < w; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
    return out;
}
template <typename T>
void Put(Bytes& b, size_t at, T v) {
    std::memcpy(&b[at], &v, sizeof v);
}

// A system line with this text, colour and life.
inline bool HasLine(const std::u16string& text, int red, int green, int blue, int life) {
    for (int i = 0; i < CSystemMsg::kLines; ++i)
        if (g_SystemMsg.m_abUsed[i] && g_SystemMsg.GetText(i) == text && g_SystemMsg.m_anRed[i] == red &&
            g_SystemMsg.m_anGreen[i] == green && g_SystemMsg.m_anBlue[i] == blue && g_SystemMsg.GetLife(i) == life)
            return true;
    return false;
}
inline int LineCount() {
    int n = 0;
    for (int i = 0; i < CSystemMsg::kLines; ++i) n += g_SystemMsg.m_abUsed[i] ? 1 : 0;
    return n;
}

class Session : public ::testing::Test {
protected:
    explicit Session(std::vector<std::pair<int32_t, std::string>> texts) : m_texts(std::move(texts), {}) {}
    void SetUp() override {
        ASSERT_TRUE(m_texts.Loaded());
        plat::win::ResetForTest();
        plat::win::SetMainThread();
        plat::dialog::SetHeadless(true);
        if (!plat::win::ClassExists("ResultsSession")) {
            ASSERT_TRUE(plat::win::RegisterClass("ResultsSession", Proc, 0));
        }
        ASSERT_NE(plat::win::CreateWindow("ResultsSession", "results", plat::WS_CAPTION, 0, 0, 320, 240, 0, 1252), 0u);
        fixture::ResetMessageBox();
        fixture::ResetFieldSession(welcome);
        RegisterFieldServerHooks();
        g_nCodePage = 1252;
        g_nTheme = 2, g_nStage = 1;
        g_SystemMsg = CSystemMsg{};
        ResetRequestResults();
        ResetListWindowMessages();
        SetCharacterName(u"Tester");
        field.SetWelcome(welcome);
        ASSERT_EQ(g_FieldServer.Connect(fixture::LoopbackFieldPeer::Ip(), field.Port()), 1);
        ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_PacketSeq != 1; }, 3000));
    }
    void TearDown() override {
        g_MessengerServer.Disconnect();
        fixture::EndFieldSession();
        g_GUIManager.m_Dialogs.RemoveAll();
        m_dialogs.clear();
        g_SystemMsg = CSystemMsg{};
        ResetRequestResults();
        ResetListWindowMessages();
        SetCharacterName(u"");
        g_MyInfoState.m_i64Money = 0;
        g_nAccountGrade = 0;
        g_nTheme = g_nStage = 0;
        fixture::ResetMessageBox();
        plat::win::ResetForTest();
    }
    bool StartMessenger() {
        if (!g_MessengerServer.Connect("127.0.0.1", messenger.PortText().c_str())) return false;
        return fixture::PumpMessagesUntil([] { return g_MessengerServer.CanSend(); }, 5000);
    }
    // Sends the messages in one write and a counter message (1827) of a value never sent
    // before, and pumps until that value has arrived: the messages before it have been handled.
    void Deliver(std::vector<Bytes> packets, bool wrapped = true) {
        static int32_t marker = 5000;
        ++marker;
        packets.push_back(fixture::GamePacket(1827, Le({{marker, 4}})));
        ASSERT_TRUE(field.SendMerged(packets, wrapped));
        const int32_t want = marker;
        ASSERT_TRUE(fixture::PumpMessagesUntil([want] { return g_nPlayerCounter1827 == want; }, 5000));
    }
    void Send(uint16_t id, const Bytes& body, bool wrapped = true) { Deliver({fixture::GamePacket(id, body)}, wrapped); }
    // The requests of one id the field server has received since the start, as the client built them.
    std::vector<Bytes> FieldRequests(uint16_t id) const {
        std::vector<Bytes> out;
        for (const auto& r : field.Requests())
            if (r.packet.size() >= 4 && (r.packet[2] | r.packet[3] << 8) == id) out.push_back(r.packet);
        return out;
    }
    // A request of the test's own (947, header only) after whatever the handler sent: once it
    // has arrived, everything sent before it has.
    std::vector<Bytes> FieldRequestsAfterMarker(uint16_t id) {
        const size_t before = FieldRequests(947).size();
        Bytes marker = fixture::GamePacket(947, {});
        g_FieldServer.Send(marker.data(), static_cast<int>(marker.size()));
        EXPECT_TRUE(fixture::PumpMessagesUntil([&] { return FieldRequests(947).size() > before; }, 5000));
        return FieldRequests(id);
    }
    CGUIDialog& Dialog(int id, bool visible = true) {
        m_dialogs.push_back(std::make_unique<CGUIDialog>(id));
        CGUIDialog& d = *m_dialogs.back();
        d.m_bVisible = visible;
        g_GUIManager.m_Dialogs.Add(&d);
        return d;
    }
    static std::u16string StaticText(CGUIDialog& d, int id) {
        CGUIStatic* s = d.GetStatic(id);
        return s ? std::u16string(s->GetText()) : u"<none>";
    }
    void ClearShown() {
        fixture::ResetMessageBox();
        g_SystemMsg = CSystemMsg{};
    }

    static intptr_t Proc(plat::win::Wnd w, uint32_t msg, uintptr_t wp, intptr_t lp) {
        if (msg == kFieldSocketMessage) {
            g_FieldServer.OnSocketEvent(plat::win::LoWord(static_cast<uintptr_t>(lp)),
                                        plat::win::HiWord(static_cast<uintptr_t>(lp)));
            return 0;
        }
        if (msg == CMessengerServer::kSocketMessage) return fixture::MessengerWindowProbe::Proc(w, msg, wp, lp);
        return plat::win::DefProc(w, msg, wp, lp);
    }

    fixture::ScopedTextTables m_texts;
    fixture::FieldWelcome welcome;
    fixture::LoopbackFieldPeer field;
    fixture::LoopbackMessengerPeer messenger;
    std::vector<std::unique_ptr<CGUIDialog>> m_dialogs;
};

}  // namespace resultsfix
