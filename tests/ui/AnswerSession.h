#pragma once
// The message box and the in-game dialogs through the GUI harness, with the field connection
// at the loopback field server (real framing, cipher and compression) and, for the answers
// that go there, the messenger connection at the loopback messenger server.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/QuitFlag.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/PacketSeq.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "core/jWinApp.h"
#include "protocol/CMessengerServer.h"
#include "support/FieldPeer.h"
#include "support/FieldSessionTest.h"
#include "support/MessageBoxFixture.h"
#include "support/MessageBoxProbe.h"
#include "support/MessengerPeer.h"
#include "support/MessengerWindowProbe.h"
#include "support/PumpMessages.h"

namespace fixture {

using Bytes = std::vector<uint8_t>;

class AnswerSession : public MessageBoxFixture {
protected:
    void SetUp() override {
        MessageBoxFixture::SetUp();
        ResetFieldSession(welcome);
    }
    void TearDown() override {
        g_MessengerServer.Disconnect();
        EndFieldSession();
        MessageBoxFixture::TearDown();
    }
    // The field connection started at the peer.
    void StartField() {
        peer.SetWelcome(welcome);
        ASSERT_EQ(g_FieldServer.Connect(LoopbackFieldPeer::Ip(), peer.Port()), 1);
        ASSERT_TRUE(PumpMessagesUntil([] { return g_PacketSeq != 1; }, 3000));
        m_before = peer.Requests().size();
    }
    // The messenger connection on a window of the test that stands for the client's own.
    bool StartMessenger() {
        const plat::win::Wnd msgWnd = m_messengerWnd.Create();
        if (!msgWnd) return false;
        const plat::win::Wnd saved = g_pWinApp->m_hWnd;
        g_pWinApp->m_hWnd = msgWnd;
        const bool ok = g_MessengerServer.Connect("127.0.0.1", messenger.PortText().c_str());
        g_pWinApp->m_hWnd = saved;
        return ok && PumpMessagesUntil([] { return g_MessengerServer.CanSend(); }, 5000);
    }
    // The field requests since the start (or the last Mark), waiting for at least n.
    std::vector<Bytes> Sent(size_t n) {
        peer.WaitRequests(m_before + n, 3000);
        PumpMessagesUntil([] { return false; }, 20);
        std::vector<Bytes> out;
        const auto all = peer.Requests();
        for (size_t i = m_before; i < all.size(); ++i) out.push_back(all[i].packet);
        return out;
    }
    std::vector<Bytes> SentOf(uint16_t id, size_t atLeast = 0) {
        std::vector<Bytes> out;
        for (const Bytes& b : Sent(atLeast))
            if (b.size() >= 4 && (b[2] | b[3] << 8) == id) out.push_back(b);
        return out;
    }
    void Mark() { m_before = peer.Requests().size(); }
    // A messenger record's bytes once it arrived.
    std::vector<Bytes> MessengerSent(uint16_t opcode, size_t n) {
        PumpMessagesUntil([&] { return messenger.RequestsOf(opcode).size() >= n; }, 3000);
        std::vector<Bytes> out;
        for (const auto& r : messenger.RequestsOf(opcode)) out.push_back(r.record);
        return out;
    }

    // The game header of a request: magic, id, length, check word, sequence.
    static Bytes Header(uint16_t id, uint16_t length, uint32_t seq) {
        const uint16_t check = static_cast<uint16_t>(0x0105 + id + length);
        return {0x05, 0x01, uint8_t(id), uint8_t(id >> 8), uint8_t(length), uint8_t(length >> 8), uint8_t(check),
                uint8_t(check >> 8), uint8_t(seq), uint8_t(seq >> 8), uint8_t(seq >> 16), uint8_t(seq >> 24)};
    }
    static void Put16(Bytes& b, size_t at, int v) {
        b[at] = uint8_t(v);
        b[at + 1] = uint8_t(v >> 8);
    }
    static void Put32(Bytes& b, size_t at, int32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(uint32_t(v) >> (8 * i));
    }
    // The 28-byte warp request 133 to a place, with the int at 24 (what the sender leaves there).
    static Bytes WarpRequest(uint32_t seq, int theme, int stage, int x, int y, int32_t at24 = 0) {
        Bytes b = Header(133, 28, seq);
        b.resize(28, 0);
        Put16(b, 12, theme);
        Put16(b, 14, stage);
        Put16(b, 16, x);
        Put16(b, 18, y);
        Put32(b, 24, at24);
        return b;
    }

    // The slot of the system message list that shows a text, or -1.
    static int NoticeSlot(const std::u16string& text) {
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg.m_abUsed[i] && text == g_SystemMsg.GetText(i)) return i;
        return -1;
    }
    static int NoticeLines() {
        int n = 0;
        for (int i = 0; i < CSystemMsg::kLines; ++i) n += g_SystemMsg.m_abUsed[i] && g_SystemMsg.GetText(i)[0] ? 1 : 0;
        return n;
    }
    // A shown box's button by id (null when the box has none).
    static CGUIButton* BoxButton(int id) {
        return static_cast<CGUIButton*>(g_MessageBoxDialog.GetControl(id, GUI_CONTROL_BUTTON));
    }
    // Moves the mouse onto a button and clicks it.
    void ClickOn(const CGUIControl* b) {
        ASSERT_NE(b, nullptr);
        const int x = b->m_rcBoundingBox.left + 5, y = b->m_rcBoundingBox.top + 5;
        MouseMove(x, y);
        Click(x, y);
    }
    // A button partly under a box's edit box: the click goes to its free right edge.
    void ClickRightEdge(const CGUIControl* b) {
        ASSERT_NE(b, nullptr);
        const int x = b->m_rcBoundingBox.right - 3, y = b->m_rcBoundingBox.bottom - 3;
        MouseMove(x, y);
        Click(x, y);
    }
    // Characters typed into the control that has the keys.
    void TypeInto(const char* ascii) {
        for (const char* p = ascii; *p; ++p) plat::win::Post(m_wnd, plat::WM_CHAR, static_cast<unsigned char>(*p), 0);
        Pump();
    }
    // Asks with a kind and clicks one of its buttons.
    void Answer(int kind, int button) {
        Show(u"question", kind);
        ASSERT_TRUE(MessageBoxShows(kind));
        ClickOn(BoxButton(button));
    }
    // A 40 x 20 button at (10, 10) of a shown dialog at (x, y).
    CGUIButton* AddShownButton(int dialogId, int id, int x = 100, int y = 100) {
        CGUIDialog* d = MakeDialog(dialogId, x, y, 200, 100);
        d->SetVisible(true);
        CGUIButton* b = nullptr;
        EXPECT_TRUE(d->AddButton(id, 10, 10, Sprite({{40, 20, 0xFF0000}, {40, 20, 0x00FF00}, {40, 20, 0x0000FF}}), 0,
                                 true, &b));
        d->UpdateRects();
        return b;
    }

    FieldWelcome welcome;
    LoopbackFieldPeer peer;
    LoopbackMessengerPeer messenger;
    MessengerWindowProbe m_messengerWnd;
    size_t m_before = 0;
};

}  // namespace fixture
