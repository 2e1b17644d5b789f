// The display device: creation refusals, blend caching, the glyph texture pool,
// lost-device recovery and screenshots.
#include <filesystem>
#include <thread>

#include "DisplayTestDevice.h"
#include "core/ClientFolder.h"
#include "media/misc/CSystemMsg.h"
#include "core/CSystemReport.h"
#include "core/CharacterName.h"
#include "media/device/SafeFormat.h"
#include "platform/FileSystem.h"
#include "platform/ImageFile.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "platform/FrameHandoff.h"
#include "platform/GfxPublished.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"
#include "support/SampleStringTable.h"

namespace {

using plat::gfx::BlendFactor;

// A row starts from a default environment, changes it through setup, and states what Create must
// return, the status it leaves and the number of message boxes. text and caption are compared just
// when boxes is above 0, so a row without a box can leave both out.
struct CreateCase {
    const char* name;
    std::function<void(VdDisplayEnvironment&)> setup;
    bool ok;
    int status;
    int boxes;
    const char16_t* text = u"";  // of the box, when there is one
    const char16_t* caption = u"";
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CreateCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const CreateCase& c, std::ostream* os) { *os << c.name; }


class DeviceCreateTest : public ::testing::TestWithParam<CreateCase> {
protected:
    // The environment is a global that outlives the test. Putting it back here also covers a test
    // body that left early through an ASSERT.
    void TearDown() override { g_DisplayEnvironment = VdDisplayEnvironment{}; }
};

TEST_P(DeviceCreateTest, RefusesWithItsStatus) {
    const CreateCase& c = GetParam();
    // A refusal with a box also writes the system report into the working folder.
    fixture::ScopedCwd cwd("vddevcreate");
    g_DisplayEnvironment = VdDisplayEnvironment{};
    c.setup(g_DisplayEnvironment);
    // The table has to be loaded before Create, because the box takes its text and caption from
    // it. WithoutTheTextTheBoxShowsNonData below shows what appears otherwise.
    fixture::SampleStringTable strings;
    ASSERT_TRUE(strings.Loaded());
    // Records pile up across tests, so they are emptied here to make the count below belong to
    // this one Create.
    plat::dialog::ClearRecords();
    jD3DDevice d;
    EXPECT_EQ(d.Create(nullptr, 64, 48, true), c.ok);
    EXPECT_EQ(d.GetStatus(), c.status);
    const auto boxes = plat::dialog::Records();
    // This is an ASSERT because boxes[0] is read next and would be out of range on an empty list.
    ASSERT_EQ(static_cast<int>(boxes.size()), c.boxes);
    if (c.boxes > 0) {
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].caption, c.caption);
    }
    EXPECT_EQ(d.GetDevice() != nullptr, c.ok);
}

// The status tells the refusals apart: 1 for the DirectX version, 2 for no Direct3D, 3 for
// power-of-two textures only, 5 when no create attempt works and 6 for the shader. Of these, 1 and
// 5 show a box. Create tries four times, so failingCreateAttempts = 2 still succeeds on the third
// try, while 4 uses up all the tries.
const CreateCase kCreateCases[] = {
    {"ok", [](VdDisplayEnvironment&) {}, true, 0, 0},
    {"old_directx", [](VdDisplayEnvironment& e) { e.directXMajor = 8; }, false, 1, 1, u"DirectX 9.0 or later is needed.",
     u"Vardelune"},
    {"unknown_directx", [](VdDisplayEnvironment& e) { e.directXVersionKnown = false; }, false, 1, 1,
     u"DirectX 9.0 or later is needed.", u"Vardelune"},
    {"no_direct3d", [](VdDisplayEnvironment& e) { e.direct3DAvailable = false; }, false, 2, 0},
    {"pow2_only", [](VdDisplayEnvironment& e) { e.caps.pow2Only = true; }, false, 3, 0},
    {"pow2_conditional_is_fine", [](VdDisplayEnvironment& e) { e.caps.pow2Only = e.caps.nonPow2Conditional = true; },
     true, 0, 0},
    {"all_four_attempts_fail", [](VdDisplayEnvironment& e) { e.failingCreateAttempts = 4; }, false, 5, 1,
     u"The display device could not be created.", u"Error[1]"},
    {"third_attempt_succeeds", [](VdDisplayEnvironment& e) { e.failingCreateAttempts = 2; }, true, 0, 0},
    {"shader_fails", [](VdDisplayEnvironment& e) { e.shaderFails = true; }, false, 6, 0},
};
// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DeviceCreateTest, ::testing::ValuesIn(kCreateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The create flags show which attempt got through: 0x24 when the first one works, 0x44 when two
// fail and the third works. The last part checks that the number in the box's caption follows the
// failure code.
TEST(DeviceCreate, SoftwareVertexProcessingFirstAndErrorCaption) {
    g_DisplayEnvironment = VdDisplayEnvironment{};
    jD3DDevice d;
    ASSERT_TRUE(d.Create(nullptr, 64, 48, true));
    EXPECT_EQ(d.GetCreateFlags(), 0x24);
    jD3DDevice e;
    // The environment is changed after d was created, so the two failures apply to e alone.
    g_DisplayEnvironment.failingCreateAttempts = 2;
    ASSERT_TRUE(e.Create(nullptr, 64, 48, true));
    EXPECT_EQ(e.GetCreateFlags(), 0x44);

    g_DisplayEnvironment.failingCreateAttempts = 4;
    // With this code the caption is Error[0], while the default failure code in the table above
    // gives Error[1].
    g_DisplayEnvironment.createFailure = plat::gfx::kErrOutOfVideoMemory;
    plat::dialog::ClearRecords();
    {
        // The failure also writes the system report into the working folder.
        fixture::ScopedCwd cwd("vddevreport");
        // f is declared after cwd and so is destroyed before it. The report is looked for inside
        // this block, while the temporary folder is still the working folder.
        jD3DDevice f;
        EXPECT_FALSE(f.Create(nullptr, 64, 48, true));
        ASSERT_EQ(plat::dialog::Records().size(), 1u);
        EXPECT_EQ(plat::dialog::Records()[0].caption, u"Error[0]");
        ASSERT_FALSE(g_SystemReport.FileName().empty());
        // rfind with start position 0 can match at position 0 alone, so this is a "starts with"
        // test that doesn't search the rest of the name.
        EXPECT_EQ(g_SystemReport.FileName().rfind(u"CHINA_Performance_", 0), 0u);
        EXPECT_TRUE(std::filesystem::exists(cwd.Path() / plat::fs::PathToUtf8(g_SystemReport.FileName())));
    }
    // A plain TEST has no TearDown of its own here, so the changed environment is put back by hand
    // for the tests that follow.
    g_DisplayEnvironment = VdDisplayEnvironment{};
}

// No SampleStringTable is made here, so neither the text nor the caption can be looked up and both
// fall back to NonData. The refusal itself still happens and still shows its box.
TEST(DeviceCreate, WithoutTheTextTheBoxShowsNonData) {
    g_DisplayEnvironment = VdDisplayEnvironment{};
    g_DisplayEnvironment.directXMajor = 8;
    plat::dialog::ClearRecords();
    jD3DDevice d;
    EXPECT_FALSE(d.Create(nullptr, 64, 48, true));
    ASSERT_EQ(plat::dialog::Records().size(), 1u);
    EXPECT_EQ(plat::dialog::Records()[0].text, u"NonData");
    EXPECT_EQ(plat::dialog::Records()[0].caption, u"NonData");
    g_DisplayEnvironment = VdDisplayEnvironment{};
}

// The codes are kept as uint32_t and cast at the call, because HRESULT is signed and values with
// the top bit set would not fit it in a braced initializer. The last row is a code the mapping
// doesn't know, which gives -1 and not some valid number.
TEST(DeviceCreate, ErrorNumbers) {
    struct Case {
        uint32_t hr;
        int number;
    } cases[] = {{0x8876017C, 0}, {0x8876086C, 2}, {0x88760868, 7}, {0x88760869, 8},
                 {0x80004005, 21}, {0x8007000E, 23}, {0x88760866, 12}, {0x12345678, -1}};
    for (const auto& c : cases) EXPECT_EQ(MapCreateDeviceError(static_cast<HRESULT>(c.hr)), c.number) << std::hex << c.hr;
}

using DisplayDeviceTest = DisplayTest;

// The factors depend on the 0x700 bits of the mode. 0x410 and 0x450 share 0x400 there and differ
// in 0x40, so the second call must not touch the device although the stored word still becomes
// 0x450.
TEST_F(DisplayDeviceTest, BlendModeIsCachedByItsBits) {
    plat::gfx::Device& dev = *m_device->GetDevice();
    m_device->SetBlendMode(0x410);
    EXPECT_EQ(dev.SrcBlend(), BlendFactor::One);
    // Read after the first call, so the counter covers just the repeated mode and the one that
    // differs in 0x40.
    const uint64_t changes = dev.StateChanges();
    m_device->SetBlendMode(0x410);
    m_device->SetBlendMode(0x450);
    EXPECT_EQ(dev.StateChanges(), changes);
    EXPECT_EQ(m_device->GetBlendWord(), 0x450);
    // The order of the rows matters: 0x500 sets no factors, so its expected One and One are what
    // the 0x400 row before it left behind.
    struct Case {
        int mode;
        BlendFactor src, dst;
    } cases[] = {{0x000, BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha},
                 {0x100, BlendFactor::SrcAlpha, BlendFactor::One},
                 {0x200, BlendFactor::Zero, BlendFactor::SrcColor},
                 {0x300, BlendFactor::Zero, BlendFactor::InvSrcColor},
                 {0x400, BlendFactor::One, BlendFactor::One},
                 {0x500, BlendFactor::One, BlendFactor::One}};  // 0x500 changes nothing
    for (const auto& c : cases) {
        m_device->SetBlendMode(c.mode);
        EXPECT_EQ(dev.SrcBlend(), c.src) << c.mode;
        EXPECT_EQ(dev.DstBlend(), c.dst) << c.mode;
    }
}

// Slots are numbered from 1 to 255, which leaves 0 free to mean that no texture was made. A
// creation that fails this way must not raise the live count.
TEST_F(DisplayDeviceTest, PoolHolds255AndReusesTheLowestSlot) {
    std::vector<int> slots;
    for (int i = 0; i < 255; ++i) slots.push_back(m_device->CreatePoolTexture(8, 8));
    EXPECT_EQ(slots.front(), 1);
    EXPECT_EQ(slots.back(), 255);
    EXPECT_EQ(m_device->CreatePoolTexture(8, 8), 0);
    EXPECT_EQ(g_nLiveTextures, 255);
    // The slots are released as 40, then 7, but handed out again as 7, then 40. This order tells
    // "lowest free slot" from "last released" and from "first released".
    m_device->ReleasePoolTexture(40);
    m_device->ReleasePoolTexture(7);
    EXPECT_EQ(g_nLiveTextures, 253);
    EXPECT_EQ(m_device->CreatePoolTexture(8, 8), 7);
    EXPECT_EQ(m_device->CreatePoolTexture(8, 8), 40);
    // Slot 0 is the failure value of CreatePoolTexture, so locking it has to give null, here even
    // without a place for the pitch.
    EXPECT_EQ(m_device->LockPoolTexture(0, nullptr), nullptr);
}

TEST_F(DisplayDeviceTest, WritePoolPixelsPacksCoverageAndColour) {
    const int slot = m_device->CreatePoolTexture(4, 2);
    ASSERT_GT(slot, 0);
    // Pixel 0: coverage 0x80 (white with that alpha); pixel 1: third byte 255 (opaque colour).
    const uint8_t src[] = {0x00, 0x00, 0x80, 0x30, 0x60, 0xFF};
    // The horizontal position counts bytes of the 16-bit texture row, not pixels: 2 means pixel 1.
    // The two pixels written to row 1 are therefore read back at pitch + 2 and pitch + 4. The
    // source has three bytes per pixel, so its row is 6 bytes long.
    m_device->WritePoolPixels(slot, src, 2, 1, 2, 1, 6, nullptr);
    int pitch = 0;
    const uint8_t* bits = m_device->LockPoolTexture(slot, &pitch);
    ASSERT_NE(bits, nullptr);
    uint16_t a, b;
    std::memcpy(&a, bits + pitch + 2, 2);
    std::memcpy(&b, bits + pitch + 4, 2);
    m_device->UnlockPoolTexture(slot);
    // Coverage 0x80 >> 4 gives alpha 8, and the colour is full white, hence 0x8FFF.
    EXPECT_EQ(a, 0x8FFF);
    EXPECT_EQ(b, 0xFF63);  // alpha 15, red 0xFF>>4, green 0x60>>4, blue 0x30>>4
    // Palette form and writes past the texture's edge are dropped, not written beyond it.
    const uint8_t palette[3 * 2] = {0, 0, 0, 1, 2, 255};
    const uint8_t idx[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Byte position 6 is pixel 3, the last column of the 4 by 2 texture, so of the 8 by 8 block
    // one column and two rows fit. idx holds just two rows of eight, so the rows that are cut off
    // must not be read either.
    m_device->WritePoolPixels(slot, idx, 6, 0, 8, 8, 8, palette);
    bits = m_device->LockPoolTexture(slot, &pitch);
    std::memcpy(&a, bits + 6, 2);
    EXPECT_EQ(a, 0xFF00);
}

TEST_F(DisplayDeviceTest, LostDeviceIsResetAndRestored) {
    plat::gfx::Device& dev = *m_device->GetDevice();
    // While the device is merely lost, CheckDevice passes the code on and does not reset. The
    // reset count of 1 further down would be 2 if it did.
    dev.ScriptCooperativeLevel({plat::gfx::kErrDeviceLost});
    EXPECT_EQ(m_device->CheckDevice(), plat::gfx::kErrDeviceLost);
    // The first answer sets off the reset and the second is the state found after it, so
    // CheckDevice ends with 0.
    dev.ScriptCooperativeLevel({plat::gfx::kErrDeviceNotReset, 0});
    // This moves the source factor to One first. Otherwise finding SrcAlpha after the reset would
    // prove nothing, as that is also the default.
    m_device->SetBlendMode(0x400);
    EXPECT_EQ(m_device->CheckDevice(), 0);
    EXPECT_EQ(dev.ResetCount(), 1);
    EXPECT_EQ(dev.SrcBlend(), BlendFactor::SrcAlpha);  // default states again
    // A failed reset leaves the states and tries again next frame.
    dev.ScriptResetFailures(1);
    dev.ScriptCooperativeLevel({plat::gfx::kErrDeviceNotReset, plat::gfx::kErrDeviceNotReset});
    EXPECT_EQ(m_device->CheckDevice(), plat::gfx::kErrDeviceNotReset);
    // Still 1 from the earlier recovery, since the count goes up for a reset that works and not
    // for a failed one.
    EXPECT_EQ(dev.ResetCount(), 1);
}

// One thread presents without pause while this one resizes. If a resize could replace the buffers
// in the middle of a present, the published frame could carry the size of one buffer and the
// pixels of another.
TEST_F(DisplayDeviceTest, ResetWaitsForAPresentOnAnotherThread) {
    std::atomic<bool> stop{false};
    std::atomic<int> presents{0};
    std::thread presenter([&] {
        while (!stop) {
            m_device->Present();
            ++presents;
        }
    });
    // Resize only while the other thread is presenting, however late it is scheduled.
    while (presents == 0) std::this_thread::yield();
    // The width runs through 96, 97 and 98, so consecutive calls ask for different sizes.
    for (int i = 0; i < 50; ++i) m_device->Resize(kW + (i % 3), kH);
    // stop has to be set before the join, or the presenter would loop for good. No ASSERT may
    // stand between starting the thread and joining it, because destroying a joinable std::thread
    // ends the program.
    stop = true;
    presenter.join();
    plat::gfx::Frame f;
    ASSERT_TRUE(plat::gfx::TakePublishedFrame(f, 0));
    // The size fields and the pixels must come from the same buffer, whichever of the three widths
    // the last present saw.
    EXPECT_EQ(static_cast<size_t>(f.pitch) * f.h, f.px.size());
}

TEST_F(DisplayDeviceTest, PresentPublishesTheBackBuffer) {
    m_device->Clear(0xFFFF0000, 1.0f);
    m_device->Present();
    plat::gfx::Frame f;
    ASSERT_TRUE(plat::gfx::TakePublishedFrame(f, 0));
    EXPECT_EQ(f.w, kW);
    EXPECT_EQ(f.h, kH);
    uint16_t v;
    std::memcpy(&v, f.px.data(), 2);
    // The back buffer has 16-bit pixels with 5, 6 and 5 bits for red, green and blue, so full red
    // 0xFFFF0000 becomes 0xF800.
    EXPECT_EQ(v, 0xF800);
    // The second argument is the serial the caller already has. Asking with the serial just taken
    // gives false, because no newer frame was published.
    EXPECT_FALSE(plat::gfx::TakePublishedFrame(f, f.serial));
}

// The frame reaches the window as the device's presented bytes, not as another copy; bytes
// someone still holds are never written again, and released ones take later frames.
TEST_F(DisplayDeviceTest, PresentSharesOneCopyWithTheWindow) {
    plat::gfx::Device* d = m_device->GetDevice();
    m_device->Clear(0xFF00FF00, 1.0f);
    m_device->Present();
    auto first = plat::gfx::PublishedBytes();
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, d->BackBuffer()->Bytes());
    // The published bytes are a copy apart from the back buffer, so drawing the next frame can't
    // change a picture that is being shown.
    EXPECT_NE(first->data(), d->BackBuffer()->Bytes().data());
    {
        // shown shares ownership of the bytes. It is confined to this block because a holder left
        // over would keep the first buffer from being reused by the third Present.
        const plat::win::SharedFrame shown = plat::win::LatestSharedFrame();
        EXPECT_EQ(shown.pixels.get(), first.get());
        EXPECT_EQ(shown.pitch, d->BackBuffer()->Pitch());
        EXPECT_EQ(shown.width, kW);
    }

    m_device->Clear(0xFFFF0000, 1.0f);
    m_device->Present();
    auto second = plat::gfx::PublishedBytes();
    // first is still held here, so the second frame has to go into other memory. The old bytes
    // stay green, 0x07E0, while the window already sees red.
    EXPECT_NE(second.get(), first.get());
    uint16_t v;
    std::memcpy(&v, first->data(), 2);
    EXPECT_EQ(v, 0x07E0);
    std::memcpy(&v, plat::win::LatestSharedFrame().Row(kH - 1), 2);
    EXPECT_EQ(v, 0xF800);

    // The raw pointer is kept for comparing addresses only, since it owns nothing. After the reset
    // nobody holds the first buffer, while second still holds the other one, so the third Present
    // has to pick the first again.
    const auto* firstBuffer = first.get();
    first.reset();
    m_device->Clear(0xFF0000FF, 1.0f);
    m_device->Present();
    EXPECT_EQ(plat::gfx::PublishedBytes().get(), firstBuffer);
    std::memcpy(&v, plat::gfx::PublishedBytes()->data(), 2);
    EXPECT_EQ(v, 0x001F);
}

// The same quad is drawn twice, with modes that differ in bit 0x10 alone. Without the bit nothing
// may reach the back buffer.
TEST_F(DisplayDeviceTest, DrawPolygonNeedsBit0x10) {
    const int slot = m_device->CreatePoolTexture(2, 2);
    uint8_t src[12];
    std::memset(src, 0xFF, sizeof src);
    m_device->WritePoolPixels(slot, src, 0, 0, 2, 2, 6, nullptr);
    m_device->SetPoolTexture(slot);
    m_device->Clear(0, 1.0f);
    // Direct3D 9 puts pixel centres at whole coordinates, so a quad from -0.5 to 1.5 covers
    // exactly pixels 0 and 1 both ways. Pixel (2, 1) lies just outside and stays black.
    const plat::gfx::RhwVertex quad[4] = {
        {-0.5f, -0.5f, 0, 1, 0, 0}, {1.5f, -0.5f, 0, 1, 1, 0}, {1.5f, 1.5f, 0, 1, 1, 1}, {-0.5f, 1.5f, 0, 1, 0, 1}};
    m_device->DrawPolygon(quad, 4, 0x000, 0xFFFFFFFF);
    EXPECT_EQ(Px(0, 0), 0);
    m_device->DrawPolygon(quad, 4, 0x010, 0xFF00FF00);
    EXPECT_EQ(Px(0, 0), 0x07E0);
    EXPECT_EQ(Px(1, 1), 0x07E0);
    EXPECT_EQ(Px(2, 1), 0);
}

// A directive without an argument of its type is copied as it stands and uses none up. In "%s %n
// %s" the %n stays in the text and the second %s still gets "b".
TEST(SafeFormat, DirectivesTakeOnlyMatchingArguments) {
    struct Case {
        std::u16string pattern;
        std::vector<FormatArg> args;
        std::u16string want;
    } cases[] = {
        {u"%s/%s_%04d.%s", {std::u16string(u"d"), std::u16string(u"n"), int64_t{7}, std::u16string(u"jpg")},
         u"d/n_0007.jpg"},
        {u"%d%%", {int64_t{-5}}, u"-5%"},
        {u"%s %n %s", {std::u16string(u"a"), std::u16string(u"b")}, u"a %n b"},
        {u"%d", {std::u16string(u"text")}, u"%d"},
        {u"%s%s", {std::u16string(u"only")}, u"only%s"},
        {u"%02d:%02d", {int64_t{3}, int64_t{45}}, u"03:45"},
        {u"%x %X", {int64_t{255}, int64_t{255}}, u"ff FF"},
        {u"tail %", {}, u"tail %"},
        // The 64-bit size prefix of the tables' texts.
        {u"%I64d gold", {int64_t{4294967298}}, u"4294967298 gold"},
        {u"%I64", {int64_t{1}}, u"%I64"},
    };
    // The %I64d row uses 4294967298, which is 2^32 + 2, so a value cut to 32 bits would print as 2
    // and fail.
    for (const auto& c : cases) EXPECT_EQ(FormatSafe(c.pattern, c.args), c.want);
}

// Slashes, backslashes and colons go, and dots go in pairs: "...x" loses two and keeps one. A
// percent sign stays, so the cleaned name may be passed to a formatter as an argument but not used
// as its pattern.
TEST(ScreenshotName, PathCharactersAndDotsAreStripped) {
    struct Case {
        std::u16string in, want;
    } cases[] = {{u"Hero", u"Hero"},
                 {u"../../etc/passwd", u"etcpasswd"},
                 {u"a\\b/c:d", u"abcd"},
                 {u"...x", u".x"},
                 {u"na%sme", u"na%sme"}};
    for (const auto& c : cases) EXPECT_EQ(SanitizeFileNamePart(c.in), c.want);
}

// Screenshots with the sample texts, the registry kept in the test's folder and that folder
// as the working folder (the fallback folder is relative).
class ScreenshotTest : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        ASSERT_TRUE(m_strings.Loaded());
        // The old folder has to be read before the next line changes it, as TearDown goes back
        // there.
        m_cwd = std::filesystem::current_path();
        std::filesystem::current_path(m_dir.Path());
        // With the store in the test's own folder, a test starts without a registered documents
        // folder, and what RegisterDocuments writes doesn't reach later tests.
        plat::reg::SetStoreFile(plat::fs::PathFromUtf8((m_dir.Path() / "UserData" / "Registry.ini").string()));
        g_szWorkDir.clear();
    }
    void TearDown() override {
        SetCharacterName(u"");
        plat::reg::SetStoreFile(u"");
        // The working folder is left here, before m_dir is destroyed together with the fixture's
        // members.
        std::filesystem::current_path(m_cwd);
        DisplayTest::TearDown();
    }
    // The "Personal" value under this key is where Windows keeps the path of the user's documents
    // folder. A test that doesn't call this gets the fallback folder.
    void RegisterDocuments(const std::u16string& folder) {
        auto key = plat::reg::Key::Open(plat::reg::Root::CurrentUser,
                                        u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", true);
        ASSERT_TRUE(key);
        ASSERT_TRUE(key->SetString(u"Personal", folder));
    }
    // The newest notice sits at m_nCount - 1, so there must be at least one. With a count of 0 the
    // index would be -1.
    static std::u16string NewestNotice(int* life = nullptr) {
        const int slot = g_SystemMsg.m_nCount - 1;
        if (life) *life = g_SystemMsg.m_anLife[slot];
        return g_SystemMsg.m_aszText[slot];
    }

    fixture::SampleStringTable m_strings;
    fixture::FixtureDir m_dir{"shot"};
    std::filesystem::path m_cwd;
};

TEST_F(ScreenshotTest, WithoutDocumentsFolderTheFallbackFolderAndTheNoticeNamesThePath) {
    // The name mixes what is stripped with what stays: the two dots and both slashes go, the
    // percent sign is kept, and "Ev%ilName" is left for the path.
    SetCharacterName(u"../Ev%il/Name");
    m_device->Clear(0xFF00FF00, 1.0f);
    std::u16string path;
    EXPECT_EQ(m_device->GetFrontBufferData(u"t", kW, kH, kImageBmp, u"", &path), 0);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.find(u"./ScreenShot/Ev%ilName_"), 0u);
    EXPECT_EQ(path.substr(path.size() - 4), u".bmp");
    const auto file = m_dir.Path() / plat::fs::PathToUtf8(path);
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto bytes = fixture::ReadAll(file);
    // A BMP file has a 14-byte file header and a 40-byte info header, so pixels start at byte 54.
    // They are stored as blue, green, red, which puts green at 54 + 1.
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[54 + 1], 0xFF);  // green of the first pixel
    int life = 0;
    // The notice is the caller's prefix, here empty, then " Saved: " and the path. The
    // buffer-length test below passes "x" and gets "x Saved: ".
    EXPECT_EQ(NewestNotice(&life), u" Saved: " + path);
    EXPECT_EQ(life, 120);
}

TEST_F(ScreenshotTest, ARectangleCopiesThatPartIntoTheDocumentsFolder) {
    RegisterDocuments(plat::fs::PathFromUtf8(m_dir.Path().string()));
    SetCharacterName(u"R");
    m_device->Clear(0, 1.0f);
    m_device->GetDevice()->BackBuffer()->SetArgb(5, 5, 0xFFFFFFFF);
    // The right and bottom edges are not included, so this is 2 by 1 pixels: the white one at (5,
    // 5) and its black neighbour (6, 5). The saved picture starts at the rectangle's corner, not
    // at the screen's.
    const RECT r = {5, 5, 7, 6};
    std::u16string path;
    EXPECT_EQ(m_device->SaveScreenshot(kW, kH, kImagePng, u"", &path, &r), 0);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.find(plat::fs::PathFromUtf8((m_dir.Path() / "Vardelune" / "R_").string())), 0u);
    const auto bytes = fixture::ReadAll(plat::fs::PathToUtf8(path));
    plat::image::Bitmap bmp;
    ASSERT_TRUE(plat::image::DecodePng(bytes.data(), bytes.size(), bmp));
    EXPECT_EQ(bmp.w, 2);
    EXPECT_EQ(bmp.h, 1);
    EXPECT_EQ(bmp.At(0, 0), 0xFFFFFFFFu);
    // The screen was cleared to 0, yet the saved pixel is opaque black, as the 16-bit back buffer
    // stores no alpha.
    EXPECT_EQ(bmp.At(1, 0), 0xFF000000u);
    EXPECT_EQ(NewestNotice(), u"The screenshot was saved in your documents folder.");
}

TEST_F(ScreenshotTest, ADocumentsFolderLongerThanTheBufferCountsAsMissing) {
    // 129 characters and the end mark fill the 260 bytes; one more does not fit.
    const std::u16string base = plat::fs::PathFromUtf8(m_dir.Path().string()) + u"/";
    // Padded to exactly 129 characters. 129 plus the end mark is 130 units of 2 bytes, or 260. The
    // subtraction is unsigned, so the test folder's own path must not be longer than 129
    // characters.
    const std::u16string fits = base + std::u16string(129 - base.size(), u'd');
    const std::u16string tooLong = fits + u"e";
    std::u16string path;
    RegisterDocuments(tooLong);
    EXPECT_EQ(m_device->GetFrontBufferData(u"t", kW, kH, kImagePng, u"x", &path), 0);
    // A path that doesn't fit is neither cut short nor reported as an error: the call still
    // returns 0 and saves to the fallback folder.
    EXPECT_EQ(path.find(u"./ScreenShot/"), 0u);
    EXPECT_EQ(NewestNotice(), u"x Saved: " + path);
    std::filesystem::create_directories(plat::fs::PathToUtf8(fits));
    RegisterDocuments(fits);
    EXPECT_EQ(m_device->GetFrontBufferData(u"t", kW, kH, kImagePng, u"", &path), 0);
    EXPECT_EQ(path.find(fits + u"/Vardelune/"), 0u);
    EXPECT_TRUE(std::filesystem::exists(plat::fs::PathToUtf8(path)));
}

}  // namespace
