// Another player's guild mark end to end: the name resolved from the messenger's guild list,
// a missing mark file asked for once with request 3110 through the real messenger connection
// to a loopback messenger peer, and the mark file loaded into a 16 x 16 image when its refresh
// key arrives.
#include <new>

#include "RemotePlayerFixture.h"
#include "scenes/CommandLine.h"
#include "core/CMonitorWnd.h"
#include "support/ProfileCharacter.h"
#include "media/device/jDib16.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "scenes/MyCharSelect.h"
#include "support/AvatarSet.h"
#include "support/MessengerPeer.h"
#include "support/MessengerWindowProbe.h"
#include "support/PumpMessages.h"

namespace {
using namespace rpfix;

// Runs a remote player against the real messenger client and a loopback peer. A test that expects
// requests must pass Connect first, then edits the guild directory, calls Update or LoadGuildMark
// and counts what the peer heard. The server, the mark options and the refresh key are globals, so
// SetUp puts them into a known state before each test.
class RemotePlayerMark : public RemotePlayer {
protected:
    void SetUp() override {
        RemotePlayer::SetUp();
        plat::win::ResetForTest();
        plat::win::SetMainThread();
        plat::dialog::SetHeadless(true);
        m_wnd = m_probe.Create();
        ASSERT_NE(m_wnd, 0u);
        g_pMonitorWnd = &m_monitor;
        g_MessengerServer.Disconnect();
        fixture::SetProfileCharacter(false);
        // Destroying and rebuilding the global in place gives fresh state at the same address, so
        // existing references stay usable. Its server index becomes the number at the end of a
        // mark's file name.
        g_MyCharSelect.~MyCharSelect();
        new (&g_MyCharSelect) MyCharSelect();
        g_bGuildMarkOption = 1;
        g_bGuildNameRefresh = 0;
        std::fill(std::begin(g_szGuildMarkRefresh), std::end(g_szGuildMarkRefresh), u'\0');
    }
    void TearDown() override {
        g_MessengerServer.Disconnect();
        // Tests write straight into the guild directory, so without this an entry would still be
        // found by the next test.
        g_MessengerServer.ResetCommunityState();
        g_bGuildMarkOption = 1;
        // m_monitor dies with the fixture, so the global must not keep pointing at it.
        g_pMonitorWnd = nullptr;
        g_MyCharSelect.~MyCharSelect();
        new (&g_MyCharSelect) MyCharSelect();
        plat::win::ResetForTest();
        RemotePlayer::TearDown();
    }
    // A successful Connect call is not yet a usable connection: messages are pumped until CanSend
    // holds, and running out of time gives false.
    bool Connect() {
        if (!g_MessengerServer.Connect("127.0.0.1", peer.PortText().c_str())) return false;
        return fixture::PumpMessagesUntil([] { return g_MessengerServer.CanSend(); }, 5000);
    }
    // The condition is never true, so the pump runs for its whole limit. That gives a late or
    // repeated request time to arrive before the count is taken.
    size_t MarkRequests() {
        fixture::PumpMessagesUntil([] { return false; }, 100);
        return peer.RequestsOf(3110).size();
    }

    fixture::MessengerWindowProbe m_probe;
    plat::win::Wnd m_wnd = 0;
    CMonitorWnd m_monitor;
    fixture::LoopbackMessengerPeer peer;
};

TEST_F(RemotePlayerMark, AMissingMarkIsAskedForOnceAndLoadsWhenItsFileArrives) {
    ASSERT_TRUE(Connect());
    GuildDirEntry& e = g_MessengerServer.Community().m_GuildDirectory[0];
    e.nId = 4097;
    // Seven bytes are the six letters and the terminator.
    std::memcpy(e.szName, "Sample", 7);
    e.byMark = 1;
    p.m_nGuildId = 4097;
    p.Update();
    EXPECT_EQ(std::u16string(p.m_szGuildName.c_str()), u"Sample");
    // The key is the mark number in two digits, an underscore and the guild name: mark 1 of
    // "Sample" gives 01_Sample.
    EXPECT_EQ(std::u16string(p.m_szGuildMarkKey), u"01_Sample");
    ASSERT_EQ(MarkRequests(), 1u);
    const auto r = peer.RequestsOf(3110)[0];
    // Both numbers are little-endian: 0x0C26 is 3110 and 0x1001 is guild id 4097.
    EXPECT_EQ(r.record, (fixture::PeerBytes{0x26, 0x0C, 0, 0, 0x01, 0x10, 0, 0}));
    EXPECT_TRUE(r.checksumOk && r.crcOk);
    EXPECT_EQ(p.m_pGuildMark, nullptr);
    // Later frames open no file and ask nothing more; another load attempt asks nothing either.
    for (int i = 0; i < 5; ++i) p.Update();
    EXPECT_FALSE(p.LoadGuildMark(p.m_szGuildMarkKey));
    EXPECT_EQ(MarkRequests(), 1u);

    cwd.Dir().Write("UserData/GuildMark/01_Sample_0.bmp", fixture::GuildMarkBmp(32, 32, 0x00FF00, 0x00FF00));
    // The file was already looked for while it was missing, so cached file knowledge is dropped
    // after the write and before the next load.
    plat::fs::InvalidateCache();
    // Nine units leave out the terminator; SetUp has zeroed the buffer, so the key still ends
    // correctly.
    std::copy_n(u"01_Sample", 9, g_szGuildMarkRefresh);
    p.Update();
    ASSERT_NE(p.m_pGuildMark, nullptr);
    EXPECT_EQ(p.m_pGuildMark->m_nWidth, 16);
    EXPECT_EQ(p.m_pGuildMark->m_nHeight, 16);
    EXPECT_EQ(g_szGuildMarkRefresh[0], 0) << "the refresh key is used up";
    // The mark's pixels, scaled to 16 x 16 through 5-6-5: pure green.
    plat::gfx::Locked lock = p.m_pGuildMark->m_pTexture->Lock();
    ASSERT_NE(lock.bits, nullptr);
    // This is pixel (8, 8) at four bytes a pixel, where byte 1 is green and byte 2 red. A full
    // five-bit channel shifted up gives 0xF8, so the bound holds whether or not the low bits are
    // filled in.
    EXPECT_GE(lock.bits[8 * lock.pitch + 8 * 4 + 1], 0xF8);
    EXPECT_EQ(lock.bits[8 * lock.pitch + 8 * 4 + 2], 0x00);
    EXPECT_EQ(MarkRequests(), 1u);
}

TEST_F(RemotePlayerMark, AGuildIdOfMinusOneClearsTheNameEveryFrame) {
    ASSERT_TRUE(Connect());
    p.m_szGuildName = u"Old";
    std::copy_n(u"01_Old", 6, p.m_szGuildMarkKey);
    // An id of -1 stands for no guild: one Update drops the old name and key and sets the guild
    // value to -1, not 0.
    p.m_nGuildId = -1;
    p.m_nGuildValue = 3;
    p.Update();
    EXPECT_TRUE(p.m_szGuildName.IsEmpty());
    EXPECT_EQ(p.m_szGuildMarkKey[0], 0);
    EXPECT_EQ(p.m_nGuildValue, -1);
}

TEST_F(RemotePlayerMark, ALongGuildNameIsCutToItsFieldAndTheKeyToo) {
    ASSERT_TRUE(Connect());
    GuildDirEntry& e = g_MessengerServer.Community().m_GuildDirectory[0];
    e.nId = 12;
    std::memset(e.szName, 'G', sizeof e.szName);  // no terminator in the record
    e.byMark = 7;
    p.m_nGuildId = 12;
    p.Update();
    EXPECT_EQ(std::u16string(p.m_szGuildName.c_str()).size(), 19u);
    // The key's 19 units include the prefix, so "07_" takes three and only 16 letters of the name
    // remain.
    EXPECT_EQ(std::char_traits<char16_t>::length(p.m_szGuildMarkKey), 19u);
    EXPECT_EQ(std::u16string(p.m_szGuildMarkKey).substr(0, 3), u"07_");
}

TEST_F(RemotePlayerMark, AKeyCannotLeaveTheMarkFolder) {
    // From the mark folder, "../evil" would lead to exactly this file. Because a real image is
    // there, the refusal comes from the key and not from a missing file.
    cwd.Dir().Write("UserData/evil_0.bmp", fixture::GuildMarkBmp(16, 16, 0xFF0000, 0xFF0000));
    plat::fs::InvalidateCache();
    EXPECT_FALSE(p.LoadGuildMark(u"../evil"));
    EXPECT_EQ(p.m_pGuildMark, nullptr);
    EXPECT_FALSE(p.LoadGuildMark(u""));
}

}  // namespace

namespace {

// The local player's mark goes the same way: a missing file asks the messenger peer with
// request 3110 for the player's guild id (each time), an empty key asks nothing.
TEST_F(RemotePlayerMark, TheLocalPlayersMissingMarkIsAskedForAndLoadsFromItsFile) {
    ASSERT_TRUE(Connect());
    // The index ends up in the path, so 3 makes the file name end in _3.
    g_MyCharSelect.m_nServerIndex = 3;
    EXPECT_EQ(GuildMarkPath(u"07_Alpha"), u"./UserData/GuildMark/07_Alpha_3.bmp");
    jObject_MyPlayer me;
    // Two different bytes show the order in the record: 0x0102 is sent as 02 01.
    me.m_nGuildId = 0x0102;
    EXPECT_FALSE(me.LoadGuildMark(u""));
    EXPECT_EQ(MarkRequests(), 0u);
    EXPECT_FALSE(me.LoadGuildMark(u"07_Alpha"));
    ASSERT_EQ(MarkRequests(), 1u);
    const auto r = peer.RequestsOf(3110)[0];
    EXPECT_EQ(r.record, (fixture::PeerBytes{0x26, 0x0C, 0, 0, 0x02, 0x01, 0, 0}));
    EXPECT_TRUE(r.checksumOk && r.crcOk);
    EXPECT_EQ(me.m_pGuildMark, nullptr);

    cwd.Dir().Write("UserData/GuildMark/07_Alpha_3.bmp", fixture::GuildMarkBmp(32, 32, 0xFF0000, 0xFF0000));
    plat::fs::InvalidateCache();
    ASSERT_TRUE(me.LoadGuildMark(u"07_Alpha"));
    ASSERT_NE(me.m_pGuildMark, nullptr);
    EXPECT_EQ(me.m_pGuildMark->m_nWidth, 16);
    EXPECT_EQ(me.m_pGuildMark->m_nHeight, 16);
    EXPECT_EQ(me.m_pGuildMark->m_nPixelCount, 256);
    plat::gfx::Locked lock = me.m_pGuildMark->m_pTexture->Lock();
    ASSERT_NE(lock.bits, nullptr);
    // The four corners show that the scaled picture reaches every edge of the 16 x 16 image.
    for (int y : {0, 15})
        for (int x : {0, 15}) {
            const uint8_t* t = lock.bits + y * lock.pitch + x * 4;
            EXPECT_GE(t[2], 0xF8) << x << " " << y;  // red
            EXPECT_EQ(t[1], 0) << x << " " << y;
            EXPECT_EQ(t[3], 0) << "the top byte is clear";
        }
    me.m_pGuildMark->m_pTexture->Unlock();
    EXPECT_EQ(MarkRequests(), 1u);
    EXPECT_FALSE(me.LoadGuildMark(u"../evil"));
}

}  // namespace
