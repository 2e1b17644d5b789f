// The stage's guild marks: a delivered mark as texture and cached bitmap under
// ./UserData/GuildMark, the older number's file renamed, one file per server, a mark loaded by
// name or asked for through the real messenger connection, and the upload's file picker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "core/CMonitorWnd.h"
#include "core/LaunchArgs.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/FileDialog.h"
#include "platform/FileSystem.h"
#include "platform/GfxSurface.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "support/MessengerPeer.h"
#include "support/MessengerWindowProbe.h"
#include "support/PumpMessages.h"
#include "support/ScopedCwd.h"
#include "support/TestDisplay.h"

namespace {

namespace fs = std::filesystem;

// Pixels of a mark: a table of values at chosen places, the rest 0x0842.
struct MarkPixel {
    // Counted row by row: index / 16 is the row and index % 16 the column, so 17 is (1, 1) and 128
    // starts row 8.
    int index;
    uint16_t rgb565;
    uint32_t texel;  // 0x00RRGGBB: red 5 bits at 19-23, green 6 at 10-15, blue 5 at 3-7
};
// The channels are shifted up and their low bits stay zero: 0x8410 holds red 16, green 32 and blue
// 16, giving 16 << 3, 32 << 2 and 16 << 3, each 0x80. Indices 0 and 255 cover both ends of the
// mark.
const MarkPixel kPixels[] = {
    {0, 0xF800, 0x00F80000}, {1, 0x07E0, 0x0000FC00}, {2, 0x001F, 0x000000F8},
    {17, 0xFFFF, 0x00F8FCF8}, {128, 0x0000, 0x00000000}, {255, 0x8410, 0x00808080},
};

// The filler is not black, so the listed black pixel at index 128 differs from its neighbours and
// a mark left blank would not pass.
std::vector<uint16_t> MarkPixels() {
    std::vector<uint16_t> p(256, 0x0842);
    for (const MarkPixel& m : kPixels) p[static_cast<size_t>(m.index)] = m.rgb565;
    return p;
}

// Reads texel i of a mark, counted row by row, from the locked texture. 0xFFFFFFFF means no mark,
// no texture or no lock, and matches no colour in kPixels because their top byte is zero.
uint32_t Texel(jDib16* mark, int i) {
    if (!mark || !mark->m_pTexture) return 0xFFFFFFFFu;
    const plat::gfx::Locked lock = mark->m_pTexture->Lock();
    uint32_t v = 0xFFFFFFFFu;
    if (lock.bits) std::memcpy(&v, lock.bits + static_cast<size_t>(i / 16) * lock.pitch + (i % 16) * 4, 4);
    mark->m_pTexture->Unlock();
    return v;
}

class StageGuildMark : public ::testing::Test {
protected:
    void SetUp() override {
        // SaveGuildMark needs a device to make its texture, so a test without a working display
        // stops here.
        ASSERT_TRUE(display.Ready());
        plat::win::ResetForTest();
        plat::win::SetMainThread();
        plat::dialog::SetHeadless(true);
        ASSERT_NE(m_probe.Create(), 0u);
        g_pMonitorWnd = &m_monitor;
        g_MessengerServer.Disconnect();
        // Destroying the global and building it again in the same place gives each test a newly
        // constructed object at an unchanged address.
        g_MyCharSelect.~MyCharSelect();
        new (&g_MyCharSelect) MyCharSelect();
        // The server index ends the cached file's name: index 3 gives the \"_3\" in
        // 04_Lions_3.bmp.
        g_MyCharSelect.SetServerIndex(3);
        g_bGuildMarkOption = 1;
        g_nServiceMode = 1;
        // The mark number and the guild's name make up the mark name, so guild 7 is \"04_Lions\".
        // Guild 8 has a name with path characters for the folder test.
        Guild(0, 7, "Lions", 4);
        Guild(1, 8, "../x", 2);
        // The client's folder has its user-data folder; the mark folder is made by the stage.
        fs::create_directories(cwd.Path() / "UserData");
        plat::fs::InvalidateCache();
    }
    void TearDown() override {
        // The marks hang on the global stage and hold textures, so they are deleted here, while
        // the fixture's display still exists; the null pointers keep the next test from seeing
        // them.
        for (jDib16** m : {&g_MyStage.m_pGuildMark, &g_MyStage.m_pGuildMark2}) {
            delete *m;
            *m = nullptr;
        }
        g_MyStage.m_szGuildMarkName[0] = 0;
        g_MessengerServer.Disconnect();
        g_MessengerServer.ResetCommunityState();
        // With id -1 in each slot, the guilds entered by one test cannot be found under their
        // numbers in the next.
        for (GuildDirEntry& e : g_MessengerServer.Community().m_GuildDirectory) e.nId = -1;
        plat::dialog::SetOpenFileAnswerForTest(std::nullopt);
        g_bGuildMarkOption = 1;
        g_nServiceMode = 0;
        // m_monitor is a member of the fixture and dies with it, so the global must stop pointing
        // at it first.
        g_pMonitorWnd = nullptr;
        plat::win::ResetForTest();
        plat::fs::InvalidateCache();
    }
    // Overwrites a directory slot whole, so calling it again for slot 0 is how a test raises a
    // guild's mark number. The name must fit szName with its terminator, and the mark must fit a
    // byte.
    static void Guild(int slot, int id, const char* name, int mark) {
        GuildDirEntry& e = g_MessengerServer.Community().m_GuildDirectory[slot];
        std::memset(&e, 0, sizeof e);
        e.nId = id;
        std::memcpy(e.szName, name, std::strlen(name) + 1);
        e.byMark = static_cast<uint8_t>(mark);
    }
    fs::path Folder() const { return cwd.Path() / "UserData" / "GuildMark"; }
    // Lists the names in the mark folder, subfolders included, or nothing when the folder does not
    // exist. They are sorted because a directory iterator promises no order and the tests compare
    // whole lists.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        if (fs::exists(Folder()))
            for (const auto& e : fs::directory_iterator(Folder())) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    bool Connect() {
        if (!g_MessengerServer.Connect("127.0.0.1", peer.PortText().c_str())) return false;
        // Connect only starts the link; messages have to be pumped until the server object can
        // send, or a request made straight afterwards might not go out.
        return fixture::PumpMessagesUntil([] { return g_MessengerServer.CanSend(); }, 5000);
    }

    // Members are destroyed in reverse order, so the display, declared first, outlives the others.
    fixture::TestDisplay display{64, 64};
    fixture::ScopedCwd cwd{"guildmark"};
    fixture::MessengerWindowProbe m_probe;
    CMonitorWnd m_monitor;
    fixture::LoopbackMessengerPeer peer;
};

TEST_F(StageGuildMark, ADeliveredMarkBecomesTheTextureAndTheCachedBitmap) {
    const std::vector<uint16_t> px = MarkPixels();
    // The delivered pixels are read row by row, unlike the column-by-column block that
    // ConvertGuildMark fills for the upload.
    ASSERT_TRUE(g_MyStage.SaveGuildMark(px.data(), 7));
    ASSERT_NE(g_MyStage.m_pGuildMark, nullptr);
    EXPECT_EQ(g_MyStage.m_pGuildMark->m_nWidth, 16);
    EXPECT_EQ(g_MyStage.m_pGuildMark->m_nHeight, 16);
    EXPECT_EQ(g_MyStage.m_pGuildMark->m_nPixelCount, 256);
    EXPECT_EQ(g_MyStage.m_pGuildMark->m_pTexture->Format(), plat::gfx::Fmt::X8R8G8B8);
    for (const MarkPixel& m : kPixels) EXPECT_EQ(Texel(g_MyStage.m_pGuildMark, m.index), m.texel) << m.index;
    EXPECT_EQ(std::u16string(g_MyStage.m_szGuildMarkName), u"04_Lions");
    ASSERT_EQ(Files(), std::vector<std::string>{"04_Lions_3.bmp"});
    // The file: a 16 x 16 bitmap of 24 bits, rows bottom-up, blue, green, red.
    std::vector<uint8_t> bmp;
    ASSERT_TRUE(plat::fs::ReadAll(u"./UserData/GuildMark/04_Lions_3.bmp", bmp));
    // The headers take 14 + 40 = 54 bytes. A row of 16 pixels at 3 bytes is 48, already a multiple
    // of 4, so no padding follows it.
    ASSERT_GE(bmp.size(), 54u + 16 * 48);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[28], 24);
    for (const MarkPixel& m : kPixels) {
        // The file's first row is the mark's last, hence 15 minus the row. Index 17 is row 1,
        // column 1: 54 + 14 * 48 + 3 = 729.
        const size_t at = 54 + static_cast<size_t>(15 - m.index / 16) * 48 + static_cast<size_t>(m.index % 16) * 3;
        // Blue comes first in the file, so putting the three bytes together lowest first gives
        // 0x00RRGGBB, which compares directly with the texel.
        const uint32_t bgr = bmp[at] | bmp[at + 1] << 8 | bmp[at + 2] << 16;
        EXPECT_EQ(bgr, m.texel) << m.index;
    }
    // Read back through the players' loader: 5-6-5 widened by repeating the top bits.
    ASSERT_TRUE(g_MyStage.LoadGuildMark(u"04_Lions"));
    // The delivered mark shows 0xF8 here and the loaded one 0xFF: the file's 0xF8 is 31 in five
    // bits, and 31 << 3 | 31 >> 2 = 255. The loaded mark goes to m_pGuildMark2, apart from the
    // delivered one.
    EXPECT_EQ(Texel(g_MyStage.m_pGuildMark2, 0), 0x00FF0000u);
    EXPECT_EQ(Texel(g_MyStage.m_pGuildMark2, 2), 0x000000FFu);
    EXPECT_EQ(Texel(g_MyStage.m_pGuildMark2, 128), 0x00000000u);
}

TEST_F(StageGuildMark, ARisingMarkNumberRenamesTheCachedFileFirst) {
    const std::vector<uint16_t> px = MarkPixels();
    Guild(0, 7, "Lions", 3);
    ASSERT_TRUE(g_MyStage.SaveGuildMark(px.data(), 7));
    ASSERT_EQ(Files(), std::vector<std::string>{"03_Lions_3.bmp"});
    // Another guild's and another server's files stay as they are.
    cwd.Dir().Write("UserData/GuildMark/03_Lions_5.bmp", std::string("other server"));
    // A name that merely begins with the guild's name must not match, nor may the file above,
    // which differs only in its server number.
    cwd.Dir().Write("UserData/GuildMark/03_Lionsx_3.bmp", std::string("other guild"));
    plat::fs::InvalidateCache();
    Guild(0, 7, "Lions", 4);
    ASSERT_TRUE(g_MyStage.SaveGuildMark(px.data(), 7));
    // Only 03_Lions_3.bmp has given way to the new number; had it stayed, each rise would leave
    // one more file behind.
    EXPECT_EQ(Files(), (std::vector<std::string>{"03_Lions_5.bmp", "03_Lionsx_3.bmp", "04_Lions_3.bmp"}));
    EXPECT_EQ(std::u16string(g_MyStage.m_szGuildMarkName), u"04_Lions");
}

// The older file taken for the new number is the first of numbers 0 to 99 whose file is there
// as a file, in any letter case; folders of such names, other guilds' and servers' files and
// names that only look like numbers are passed over.
TEST_F(StageGuildMark, TheOlderFileRenamedIsTheLowestNumberPresentAsAFile) {
    const std::vector<uint16_t> px = MarkPixels();
    struct Case {
        const char* what;
        std::vector<std::string> files, dirs;
        std::vector<std::string> expect;
    };
    // The guild is Lions with mark 4 on server 3 throughout, so each case must end with
    // 04_Lions_3.bmp. Where that file is already there, as in the last case, number 40 is left
    // alone; where several older ones exist, only the lowest goes, so 17 stays beside 00.
    const Case cases[] = {
        {"none", {"xx_Lions_3.bmp", "4_Lions_3.bmp", "04Lions_3.bmp"}, {},
         {"04Lions_3.bmp", "04_Lions_3.bmp", "4_Lions_3.bmp", "xx_Lions_3.bmp"}},
        {"number 0", {"00_Lions_3.bmp", "17_Lions_3.bmp"}, {}, {"04_Lions_3.bmp", "17_Lions_3.bmp"}},
        {"number 99 only", {"99_Lions_3.bmp"}, {}, {"04_Lions_3.bmp"}},
        {"other letter case", {"12_LIONS_3.BMP"}, {}, {"04_Lions_3.bmp"}},
        {"a folder first", {"31_Lions_3.bmp"}, {"05_Lions_3.bmp"}, {"04_Lions_3.bmp", "05_Lions_3.bmp"}},
        {"other guild and server", {"03_Lion_3.bmp", "03_Lions_4.bmp", "88_Lions_3.bmp"}, {},
         {"03_Lion_3.bmp", "03_Lions_4.bmp", "04_Lions_3.bmp"}},
        {"the current number", {"04_Lions_3.bmp", "40_Lions_3.bmp"}, {}, {"04_Lions_3.bmp", "40_Lions_3.bmp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is emptied for each case, since the file saved by the case before would count
        // as the current number and stop any renaming.
        fs::remove_all(Folder());
        fs::create_directories(Folder());
        for (const std::string& f : c.files) cwd.Dir().Write("UserData/GuildMark/" + f, std::string("old"));
        for (const std::string& d : c.dirs) fs::create_directories(Folder() / d);
        // The files were written without plat::fs, so its cache is dropped before the stage looks
        // for older numbers.
        plat::fs::InvalidateCache();
        ASSERT_TRUE(g_MyStage.SaveGuildMark(px.data(), 7));
        EXPECT_EQ(Files(), c.expect);
    }
}

TEST_F(StageGuildMark, TwoServersKeepTwoFiles) {
    const std::vector<uint16_t> px = MarkPixels();
    g_MyCharSelect.SetServerIndex(1);
    ASSERT_TRUE(g_MyStage.SaveGuildMark(px.data(), 7));
    g_MyCharSelect.SetServerIndex(2);
    ASSERT_TRUE(g_MyStage.SaveGuildMark(px.data(), 7));
    // The second save has the same mark and guild but another server, and neither renames nor
    // overwrites the first file.
    EXPECT_EQ(Files(), (std::vector<std::string>{"04_Lions_1.bmp", "04_Lions_2.bmp"}));
}

TEST_F(StageGuildMark, AGuildNameNeverLeavesTheMarkFolder) {
    const std::vector<uint16_t> px = MarkPixels();
    ASSERT_TRUE(g_MyStage.SaveGuildMark(px.data(), 8));
    // The first underscore after 02 is the separator; the other three stand for the two dots and
    // the slash of \"../x\".
    EXPECT_EQ(Files(), std::vector<std::string>{"02____x_3.bmp"});
    EXPECT_FALSE(fs::exists(cwd.Path() / "UserData" / "x_3.bmp"));
    EXPECT_EQ(std::u16string(g_MyStage.m_szGuildMarkName), u"02_../x") << "the mark name keeps the guild's name";
}

TEST_F(StageGuildMark, AGuildMissingFromTheTableWritesNoFile) {
    const std::vector<uint16_t> px = MarkPixels();
    // A name left from an earlier mark is put in, so that the last check shows it being cleared
    // rather than never set.
    g_MyStage.m_szGuildMarkName[0] = u'Z';
    // No slot holds id 999. The call still returns true, because its result follows the texture
    // and not the file.
    ASSERT_TRUE(g_MyStage.SaveGuildMark(px.data(), 999));
    ASSERT_NE(g_MyStage.m_pGuildMark, nullptr) << "the texture is still made";
    EXPECT_EQ(Texel(g_MyStage.m_pGuildMark, 0), 0x00F80000u);
    EXPECT_TRUE(Files().empty()) << "no shared \"_n.bmp\"";
    EXPECT_EQ(g_MyStage.m_szGuildMarkName[0], 0);
}

TEST_F(StageGuildMark, APlainFileInThePlaceOfTheFolderIsReplaced) {
    cwd.Dir().Write("UserData/GuildMark", std::string("not a folder"));
    plat::fs::InvalidateCache();
    const std::vector<uint16_t> px = MarkPixels();
    // The stage has to remove the plain file before it can make the folder of that name; otherwise
    // the mark could not be cached.
    ASSERT_TRUE(g_MyStage.SaveGuildMark(px.data(), 7));
    EXPECT_TRUE(fs::is_directory(Folder()));
    EXPECT_EQ(Files(), std::vector<std::string>{"04_Lions_3.bmp"});
}

TEST_F(StageGuildMark, WithoutADeviceNoMarkIsKept) {
    g_pD3DDevice = nullptr;
    const std::vector<uint16_t> px = MarkPixels();
    EXPECT_FALSE(g_MyStage.SaveGuildMark(px.data(), 7));
    EXPECT_EQ(g_MyStage.m_pGuildMark, nullptr);
    EXPECT_TRUE(Files().empty());
    // Only EXPECTs stand above, so this line is reached even when one fails and the display's
    // device is back for what follows.
    g_pD3DDevice = &display.Device();
}

TEST_F(StageGuildMark, AMissingFileAsksTheMessengerAndReturnsFalse) {
    ASSERT_TRUE(Connect());
    // LoadGuildMark is given only a name, so the number it asks for comes from here. 4097 is
    // 0x1001, a value whose bytes show their order.
    g_MessengerServer.Community().m_CardGuildId = 4097;
    EXPECT_FALSE(g_MyStage.LoadGuildMark(u"01_Sample"));
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return !peer.RequestsOf(3110).empty(); }, 5000));
    const auto asked = peer.RequestsOf(3110);
    ASSERT_EQ(asked.size(), 1u);
    // Two little-endian 32-bit numbers: the request 3110 = 0x0C26 as 26 0C 00 00, then the guild
    // 0x1001 as 01 10 00 00.
    EXPECT_EQ(asked[0].record, (fixture::PeerBytes{0x26, 0x0C, 0, 0, 0x01, 0x10, 0, 0}));
    EXPECT_EQ(g_MyStage.m_pGuildMark2, nullptr);
    // Switched off or without a name: nothing is asked.
    EXPECT_FALSE(g_MyStage.LoadGuildMark(u""));
    g_bGuildMarkOption = 0;
    EXPECT_FALSE(g_MyStage.LoadGuildMark(u"01_Sample"));
    // The condition never holds, so this pumps for the full time and gives an unwanted request the
    // chance to arrive before the count is checked again.
    fixture::PumpMessagesUntil([] { return false; }, 100);
    EXPECT_EQ(peer.RequestsOf(3110).size(), 1u);
}

TEST_F(StageGuildMark, ThePickedPathIsCopiedBoundedAndTerminated) {
    char16_t path[128];
    // The buffer starts without any terminator, so a string that reads back correctly must have
    // been ended by the call itself.
    std::fill(std::begin(path), std::end(path), u'#');
    g_MyStage.PickFileWithDialog(path);
    EXPECT_EQ(path[0], u'#') << "no dialog: cancelled, the path unchanged";
    plat::dialog::SetOpenFileAnswerForTest(u"/home/p/mark.bmp");
    g_MyStage.PickFileWithDialog(path);
    EXPECT_EQ(std::u16string(path), u"/home/p/mark.bmp");
    // 127 characters and the terminator fill the 128 places exactly, the longest path that is
    // accepted.
    const std::u16string longest(127, u'a');
    plat::dialog::SetOpenFileAnswerForTest(longest);
    g_MyStage.PickFileWithDialog(path);
    EXPECT_EQ(std::u16string(path), longest);
    // One character more would need 129 places. The buffer keeps the earlier path whole, with no
    // shortened one that could name another file.
    plat::dialog::SetOpenFileAnswerForTest(std::u16string(128, u'b'));
    g_MyStage.PickFileWithDialog(path);
    EXPECT_EQ(std::u16string(path), longest) << "a path that does not fit is refused whole";
}

}  // namespace
