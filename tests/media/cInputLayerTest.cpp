/*
 * Tests the input layer against a simulated keyboard and controller. A test sets keys, buttons or
 * axes through pi, calls Update to carry them into the layer, and then asks the key, button,
 * direction and action queries. One map leads from inputs to actions: entries 0 to 255 are keys,
 * 256 to 287 buttons and 288 to 291 directions, with -1 for unmapped; it is read from and saved to
 * Data/key.cfg. The simulated devices and g_pInputLayer are global, so the fixture resets the
 * devices before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "media/input/cInputLayer.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"

namespace pi = plat::input;

namespace {

class InputLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        pi::SetHeadless(true);
        pi::ResetForTest();
        // The layer creates a missing key file but not its folder, so the folder has to be there
        // before Start.
        std::filesystem::create_directories(dir.Path() / "Data");
    }
    void TearDown() override {
        // The layer goes first, while the simulated devices it reads are still in their test state
        // and the working folder still exists.
        layer.reset();
        pi::ResetForTest();
    }
    // Builds the layer as the start-up does: construction, devices, one update.
    void Start(bool controller = false) {
        // Has to come before SetupDevices, which decides there whether the controller is enabled.
        pi::SetJoystickPresent(controller);
        layer = std::make_unique<cInputLayer>(true);
        layer->SetupDevices(nullptr);
        // This update sees no input held, so whatever a test sets afterwards counts as a new press
        // on its next Update.
        layer->Update();
    }
    std::string ReadKeyFile() {
        auto bytes = fixture::ReadAll(dir.Path() / "Data" / "key.cfg");
        return std::string(bytes.begin(), bytes.end());
    }

    // Members are destroyed in reverse order: dir refers into cwd and must follow it, and the
    // layer must be gone before the folder is.
    fixture::ScopedCwd cwd{"input"};
    const fixture::FixtureDir& dir = cwd.Dir();
    std::unique_ptr<cInputLayer> layer;
};

}  // namespace

TEST_F(InputLayerTest, MissingKeyFileIsCreatedFromTheDefaultMap) {
    Start();
    std::string text = ReadKeyFile();
    // rfind with position 0 matches at the start of the text alone, so this is a prefix test. It
    // also pins the CR LF line ends.
    EXPECT_EQ(text.rfind("ActionMapped_ID15 = 43\r\nActionMapped_ID16 = 3\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("ActionMapped_ID31 = 0\r\n"), std::string::npos);
    EXPECT_NE(text.find("ActionMapped_ID256 = 14\r\n"), std::string::npos);
    EXPECT_NE(text.find("ActionMapped_ID184 = 13\r\n"), std::string::npos);
    // One line per default entry, in ascending index order.
    int lines = 0, last = -1;
    // 15 is the length of "ActionMapped_ID", so p moves on to the number and the next search can't
    // find the same line again.
    for (size_t p = 0; (p = text.find("ActionMapped_ID", p)) != std::string::npos; p += 15) {
        int index = std::stoi(text.substr(p + 15));
        // Strictly greater rules out duplicates as well as wrong order; starting at -1 lets entry
        // 0 pass.
        EXPECT_GT(index, last);
        last = index;
        ++lines;
    }
    int mapped = 0;
    for (int i = 0; i < cInputLayer::kMapEntries; ++i) {
        EXPECT_EQ(layer->m_anActionMap[i], layer->m_anDefaultMap[i]) << i;
        // Adds 1 for each mapped entry. Action 0 is a real action, so the test is >= 0 and not a
        // plain truth check.
        mapped += layer->m_anDefaultMap[i] >= 0;
    }
    EXPECT_EQ(lines, mapped);
    EXPECT_EQ(mapped, 62);
}

struct DefaultCase {
    int entry;
    int action;
};
class DefaultMapTest : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultMapTest, HoldsTheDefaultBinding) {
    pi::SetHeadless(true);
    cInputLayer layer(false);
    layer.SetDefaultActionMap();
    EXPECT_EQ(layer.m_anDefaultMap[GetParam().entry], GetParam().action);
    // Setting the defaults fills the default map alone; the working map stays unmapped until a key
    // file is created or read.
    EXPECT_EQ(layer.m_anActionMap[GetParam().entry], -1);
}

// Several entries may share an action: key 57 and button 4 (256 + 4) both give 9. The directions
// 288 and 291 have no default, which the -1 rows confirm.
INSTANTIATE_TEST_SUITE_P(
    Table, DefaultMapTest,
    ::testing::Values(DefaultCase{31, 0}, DefaultCase{23, 1}, DefaultCase{57, 9}, DefaultCase{256 + 4, 9},
                      DefaultCase{157, 11}, DefaultCase{256 + 6, 11}, DefaultCase{54, 12}, DefaultCase{184, 13},
                      DefaultCase{256 + 9, 19}, DefaultCase{210, 26}, DefaultCase{209, 31}, DefaultCase{60, 32},
                      DefaultCase{66, 38}, DefaultCase{59, 42}, DefaultCase{76, 55}, DefaultCase{53, 65},
                      DefaultCase{288, -1}, DefaultCase{291, -1}, DefaultCase{2, -1}, DefaultCase{256 + 10, -1}));

TEST_F(InputLayerTest, KeyFileReplacesTheWholeMap) {
    dir.Write("Data/key.cfg", std::string("ActionMapped_ID44 = 9\r\n"));
    Start(true);
    // A file with a single line leaves every other entry at -1; the defaults are not merged in,
    // not even for the controller that is present here.
    for (int i = 0; i < cInputLayer::kMapEntries; ++i) EXPECT_EQ(layer->m_anActionMap[i], i == 44 ? 9 : -1) << i;
}

struct LineCase {
    const char* text;
    int entry;
    int action;  // expected map value at entry
};
class KeyFileLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(KeyFileLineTest, ParsesOrSkipsTheLine) {
    pi::SetHeadless(true);
    cInputLayer layer(false);
    layer.ClearActionMap();
    // A marker: cases whose line must be ignored expect entry 7 to still hold 5, which also shows
    // that parsing does not clear the map.
    layer.m_anActionMap[7] = 5;
    layer.ParseKeyConfig(GetParam().text);
    EXPECT_EQ(layer.m_anActionMap[GetParam().entry], GetParam().action) << GetParam().text;
    for (int i = 0; i < cInputLayer::kMapEntries; ++i) {
        if (i != GetParam().entry && i != 7) {
            EXPECT_EQ(layer.m_anActionMap[i], -1) << i;
        }
    }
}

// Actions run from 0 to 66: 66 is kept, while 67 and -7 store -1. A bad index or a missing "="
// drops just that line, and the last line needs no line end.
INSTANTIATE_TEST_SUITE_P(
    Lines, KeyFileLineTest,
    ::testing::Values(LineCase{"ActionMapped_ID10=3", 10, 3}, LineCase{"ActionMapped_ID10 \t=  3\r\n", 10, 3},
                      LineCase{"ActionMapped_ID300 = 4\n", 7, 5},           // index out of range: ignored
                      LineCase{"ActionMapped_ID-1 = 4\n", 7, 5},
                      LineCase{"ActionMapped_ID12 = 67\n", 12, -1},         // action out of range: unmapped
                      LineCase{"ActionMapped_ID12 = -7\n", 12, -1},
                      LineCase{"ActionMapped_ID7 = -1\n", 7, -1},
                      LineCase{"garbage\nActionMapped_ID20 = 6\n", 20, 6},  // a bad line is skipped
                      LineCase{"ActionMapped_IDx = 1\nActionMapped_ID21 = 8", 21, 8},
                      LineCase{"ActionMapped_ID22 6\nActionMapped_ID23 = 66\n", 23, 66},
                      LineCase{"", 7, 5}));

TEST_F(InputLayerTest, SaveWritesTheMapAndLoadReadsItBackAtTheSamePath) {
    Start();
    layer->ClearActionMap();
    // One entry of each kind: a key, button 3 and direction 2.
    layer->m_anActionMap[30] = 59;
    layer->m_anActionMap[256 + 3] = 17;
    layer->m_anActionMap[290] = 4;
    layer->SaveKeyConfig();
    // Unmapped entries are not written, and the order follows the index, not the order of
    // assignment.
    EXPECT_EQ(ReadKeyFile(), "ActionMapped_ID30 = 59\r\nActionMapped_ID259 = 17\r\nActionMapped_ID290 = 4\r\n");
    layer->SetDefaultActionMap();
    layer->LoadKeyConfig();
    EXPECT_EQ(layer->m_anActionMap[30], 59);
    EXPECT_EQ(layer->m_anActionMap[259], 17);
    EXPECT_EQ(layer->m_anActionMap[290], 4);
    // Key 31 has the default action 0, so -1 here proves that loading takes nothing from the
    // defaults set just before.
    EXPECT_EQ(layer->m_anActionMap[31], -1);
}

TEST_F(InputLayerTest, KeyFolderInAnotherLetterCaseIsTheSameFile) {
    // Removes the folder made in SetUp, so that the upper-case one is the only match.
    std::filesystem::remove_all(dir.Path() / "Data");
    dir.Write("DATA/KEY.CFG", std::string("ActionMapped_ID44 = 9\n"));
    Start();
    EXPECT_EQ(layer->m_anActionMap[44], 9);
    layer->SaveKeyConfig();
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "DATA" / "KEY.CFG"));
    // Saving must reuse the file that was found. A second folder would leave two key files that
    // differ on a case-sensitive file system.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "Data"));
}

TEST_F(InputLayerTest, UncreatableKeyFileLeavesTheMapEmpty) {
    std::filesystem::remove_all(dir.Path() / "Data");
    Start();
    // The working map is not filled from the defaults when the file can't be written, so no action
    // responds to any input.
    for (int i = 0; i < cInputLayer::kMapEntries; ++i) EXPECT_EQ(layer->m_anActionMap[i], -1);
}

TEST_F(InputLayerTest, HeldKeyIsPressedOnTheFirstStepOnly) {
    Start();
    pi::SetKey(31, true);  // S: action 0
    // Down reports the state on each step, pressed just the change from up to down.
    const bool expectedPressed[3] = {true, false, false};
    for (int step = 0; step < 3; ++step) {
        layer->Update();
        EXPECT_TRUE(layer->IsKeyDown(31));
        EXPECT_EQ(layer->IsKeyPressed(31), expectedPressed[step]) << step;
        EXPECT_EQ(layer->IsActionPressed(0), expectedPressed[step]) << step;
        EXPECT_TRUE(layer->IsActionDown(0));
    }
    pi::SetKey(31, false);
    // The release has to be seen by an Update of its own; without this step the key would look
    // held throughout and give no second press.
    layer->Update();
    EXPECT_FALSE(layer->IsKeyDown(31));
    EXPECT_FALSE(layer->IsActionDown(0));
    pi::SetKey(31, true);
    layer->Update();
    EXPECT_TRUE(layer->IsActionPressed(0));
}

TEST_F(InputLayerTest, RightModifierDoesNotOverrideTheHeldLeftOne) {
    Start();
    pi::SetKey(42, true);  // left shift
    layer->Update();
    // The second step turns the left shift from pressed into held. With one step less, the check
    // for no new press would not tell the two keys apart.
    layer->Update();
    pi::SetKey(54, true);  // right shift pressed meanwhile
    layer->Update();
    EXPECT_TRUE(layer->IsActionDown(12));
    // Both shifts feed action 12. The right one is newly pressed, but the action was already down,
    // so it must not fire again.
    EXPECT_FALSE(layer->IsActionPressed(12));
    pi::SetKey(42, false);  // right shift alone now feeds the action
    layer->Update();
    EXPECT_TRUE(layer->IsActionDown(12));
    pi::SetKey(54, false);
    pi::SetKey(157, true);  // right control alone
    layer->Update();
    EXPECT_TRUE(layer->IsActionPressed(11));
}

TEST_F(InputLayerTest, KeyAndButtonOnOneActionInTheSameStep) {
    Start(true);
    pi::SetKey(44, true);
    pi::SetJoyButton(0, true);
    layer->Update();
    EXPECT_TRUE(layer->IsActionPressed(14));
    EXPECT_TRUE(layer->IsJoyButtonPressed(0));
    // On the second step both inputs are held, so neither may report the action as pressed again.
    layer->Update();
    EXPECT_FALSE(layer->IsActionPressed(14));
    EXPECT_TRUE(layer->IsActionDown(14));
    pi::SetKey(44, false);  // the button alone still holds it
    layer->Update();
    EXPECT_TRUE(layer->IsActionDown(14));
}

// Axis positions with the directions they should give; negative y is up and negative x is left.
struct AxisCase {
    int x, y;
    bool up, down, left, right;
};
class DeadZoneTest : public InputLayerTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(DeadZoneTest, DirectionsStartBeyondFiveHundred) {
    Start(true);
    const AxisCase& c = GetParam();
    pi::SetJoyAxes(c.x, c.y);
    layer->Update();
    EXPECT_EQ(layer->IsJoyDirection(0), c.up);
    EXPECT_EQ(layer->IsJoyDirection(1), c.down);
    EXPECT_EQ(layer->IsJoyDirection(2), c.left);
    EXPECT_EQ(layer->IsJoyDirection(3), c.right);
    // Start ran with centred axes, so a direction that is active on this first step is also newly
    // pressed.
    EXPECT_EQ(layer->IsJoyDirectionPressed(0), c.up);
    EXPECT_EQ(layer->IsJoyDirectionPressed(3), c.right);
}

// The threshold itself does not count: 500 and -500 give nothing, 501 and -501 do. The axes are
// judged separately, so the last case gives up and right together.
INSTANTIATE_TEST_SUITE_P(Axes, DeadZoneTest,
                         ::testing::Values(AxisCase{0, 0, false, false, false, false},
                                           AxisCase{0, -501, true, false, false, false},
                                           AxisCase{0, -500, false, false, false, false},
                                           AxisCase{0, 1000, false, true, false, false},
                                           AxisCase{-1000, 0, false, false, true, false},
                                           AxisCase{500, 0, false, false, false, false},
                                           AxisCase{501, -501, true, false, false, true}));

TEST_F(InputLayerTest, DirectionAtExactlyFiveHundredNeitherStartsNorEnds) {
    Start(true);
    // Entry 291 is 288 + 3, direction right, which has no default action. It is bound after Start
    // because loading the key file replaces the map.
    layer->m_anActionMap[291] = 40;
    pi::SetJoyAxes(800, 0);
    layer->Update();
    EXPECT_TRUE(layer->IsJoyDirectionPressed(3));
    EXPECT_TRUE(layer->IsActionPressed(40));
    pi::SetJoyAxes(500, 0);
    layer->Update();
    // Starting needs more than 500 and ending needs less, so at exactly 500 the direction query is
    // false while the held flag and its action stay on. 499 ends both.
    EXPECT_FALSE(layer->IsJoyDirection(3));
    EXPECT_EQ(layer->m_abDirHeld[3], 1);  // not ended at the threshold
    EXPECT_TRUE(layer->IsActionDown(40));
    pi::SetJoyAxes(499, 0);
    layer->Update();
    EXPECT_EQ(layer->m_abDirHeld[3], 0);
    EXPECT_FALSE(layer->IsActionDown(40));
}

TEST_F(InputLayerTest, WithoutAControllerItsQueriesAnswerFalse) {
    Start(false);
    EXPECT_EQ(layer->m_bJoyEnabled, 0);
    // The simulated controller has input although none is present; action 14, the default of
    // button 0, must stay off too.
    pi::SetJoyButton(0, true);
    pi::SetJoyAxes(-1000, -1000);
    layer->Update();
    EXPECT_FALSE(layer->IsJoyButtonPressed(0));
    EXPECT_FALSE(layer->IsJoyDirection(0));
    EXPECT_FALSE(layer->IsJoyDirectionPressed(0));
    EXPECT_FALSE(layer->IsActionDown(14));
}

TEST_F(InputLayerTest, ActionFlagsClearEveryStepEvenWithoutAKeyboard) {
    Start(true);
    // Without a keyboard object there are no keys to read, so the flags can't depend on that read
    // to be cleared. Otherwise action 9 would stay down after the button is released.
    layer->m_pKeyboard.reset();
    pi::SetJoyButton(4, true);  // action 9
    layer->Update();
    EXPECT_TRUE(layer->IsActionDown(9));
    pi::SetJoyButton(4, false);
    layer->Update();
    EXPECT_FALSE(layer->IsActionDown(9));
    EXPECT_FALSE(layer->IsActionPressed(9));
}

TEST_F(InputLayerTest, ReadsFailInTheBackgroundAndResumeAfterFocus) {
    Start();
    pi::SetKey(57, true);
    layer->Update();
    EXPECT_TRUE(layer->IsActionPressed(9));
    pi::SetFocused(false);
    // Clears key and action flags at once, without waiting for an Update.
    layer->ClearKeyboardState();
    EXPECT_FALSE(layer->IsKeyDown(57));
    EXPECT_FALSE(layer->IsActionDown(9));
    pi::SetKey(57, true);  // ignored while in the background
    layer->Update();
    EXPECT_FALSE(layer->IsKeyDown(57));
    pi::SetFocused(true);
    pi::SetKey(57, true);
    layer->Update();  // acquires again and reads
    EXPECT_TRUE(layer->IsKeyDown(57));
    // The state was cleared in between, so the key counts as newly pressed, not as still held.
    EXPECT_TRUE(layer->IsActionPressed(9));
}

TEST_F(InputLayerTest, OutOfRangeQueriesAnswerFalse) {
    // With a controller present, false has to come from the range check. The values lie just
    // outside 0 to 255 for keys, 0 to 31 for buttons, 0 to 3 for directions and 0 to 66 for
    // actions.
    Start(true);
    EXPECT_FALSE(layer->IsKeyDown(256));
    EXPECT_FALSE(layer->IsKeyPressed(-1));
    EXPECT_FALSE(layer->IsJoyButtonPressed(32));
    EXPECT_FALSE(layer->IsJoyDirection(4));
    EXPECT_FALSE(layer->IsActionDown(67));
    EXPECT_FALSE(layer->IsActionPressed(-1));
}

TEST_F(InputLayerTest, RegistersItselfAndWarnsWhenReplaced) {
    Start();
    EXPECT_EQ(g_pInputLayer, layer.get());
    // Drops earlier records, so the count of one below belongs to the second layer.
    plat::dialog::ClearRecords();
    {
        cInputLayer second(false);
        EXPECT_EQ(g_pInputLayer, &second);
        ASSERT_EQ(plat::dialog::Records().size(), 1u);
        EXPECT_EQ(plat::dialog::Records()[0].text, u"cInputLayer already initialized!");
        EXPECT_EQ(plat::dialog::Records()[0].caption, u"message");
    }
    // The second layer clears the global when it goes and does not hand it back, although the
    // first one still exists.
    EXPECT_EQ(g_pInputLayer, nullptr);
}

TEST(InputScanCodes, SdlKeysMapToDirectInputCodes) {
    // Pairs of SDL scancode and DirectInput code. The last three have no counterpart: zero, a
    // negative and a far too large scancode must all give 0 and not index outside a table.
    const std::pair<int, int> cases[] = {{4 /*A*/, 30}, {22 /*S*/, 31}, {29 /*Z*/, 44}, {30 /*1*/, 2},
                                         {39 /*0*/, 11}, {58 /*F1*/, 59}, {44 /*space*/, 57},
                                         {224 /*lctrl*/, 29}, {228 /*rctrl*/, 157}, {230 /*ralt*/, 184},
                                         {82 /*up*/, 200}, {73 /*insert*/, 210}, {88 /*kp enter*/, 156},
                                         {0, 0}, {-3, 0}, {100000, 0}};
    for (auto [sdl, dik] : cases) EXPECT_EQ(pi::DikFromSdlScancode(sdl), dik) << sdl;
}
