#pragma once
// A stage of the test's own for the keyboard's action and movement keys: a current project with
// a map, the local player standing in it, the headless input layer with the default key map
// (keys held and released step by step), texts of our own for the lines the keys show, and a
// loopback field server that records the requests the keys send.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "media/input/cInputLayer.h"
#include "media/jMotion.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/PacketSeq.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/ByteReader.h"
#include "platform/Input.h"
#include "stage/MyStage.h"
#include "support/FieldPeer.h"
#include "support/MotionWriter.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedCwd.h"
#include "support/ScopedTextTables.h"
#include "tables/StringTbl.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace stageaction {

// DirectInput scan codes of the keys the tests press.
constexpr int kUp = 0xC8, kDown = 0xD0, kLeft = 0xCB, kRight = 0xCD, kLeftCtrl = 0x1D, kSpace = 0x39;
constexpr int kGrave = 0x29, kLeftShift = 0x2A;

// "t<id>" for each text id the keys show, so that a line can be told by its text.
inline std::vector<std::pair<int32_t, std::string>> ActionTexts(std::initializer_list<int32_t> ids) {
    std::vector<std::pair<int32_t, std::string>> rows;
    for (int32_t id : ids) rows.emplace_back(id, "t" + std::to_string(id));
    return rows;
}

inline std::u16string TextOf(int32_t id) {
    const std::string s = "t" + std::to_string(id);
    return std::u16string(s.begin(), s.end());
}

struct Line {
    std::u16string text;
    int r, g, b, life;
};

// The headless input layer with the default key map, made current.
inline std::unique_ptr<cInputLayer> HeadlessInput(bool joystick) {
    plat::input::SetHeadless(true);
    plat::input::ResetForTest();
    plat::input::SetJoystickPresent(joystick);
    auto input = std::make_unique<cInputLayer>(true);
    input->SetupDevices(nullptr);
    input->Update();
    g_pInputLayer = input.get();
    return input;
}
// A project on a 4000 x 2000 map, made current.
inline std::unique_ptr<jProject> CurrentProject(jMap& map) {
    auto project = std::make_unique<jProject>();
    map.SetBounds(RECT{0, 0, 4000, 2000});
    project->m_pMap = &map;
    g_pProject = project.get();
    return project;
}
// 32 actions of one long frame, so that every action the keys choose takes.
inline std::unique_ptr<jMotion> KeysMotion() {
    fixture::MotionRecord rec;
    rec.name = "keys";
    for (int i = 0; i < 32; ++i) rec.actions.push_back({0, "a", {fixture::Frame(100, 0)}, -1});
    const auto bytes = fixture::WriteMotion(rec);
    vd::ByteReader reader(bytes);
    auto motion = std::make_unique<jMotion>();
    motion->Read(reader);
    return motion;
}
// The local player, fresh, with that motion at (1000, 600): the stage's and the program's.
inline void PlaceLocalPlayer(MyStage& stage, jObject_MyPlayer& me, jMotion& motion) {
    me.Reset();
    me.m_pMotion = &motion;
    me.SetPos(1000, 600);
    stage.m_pMyPlayer = &me;
    g_pMyPlayer = &me;
}

// Undoes the four above: the player, the stage, the project's map and the input layer go.
inline void LeaveKeyWorld(std::unique_ptr<cInputLayer>& input, jProject& project, std::unique_ptr<MyStage>& stage,
                          jObject_MyPlayer& me) {
    g_pMyPlayer = nullptr;
    me.m_pMotion = nullptr;
    stage.reset();
    project.m_pMap = nullptr;
    g_pProject = nullptr;
    g_pInputLayer = nullptr;
    input.reset();
    plat::input::ResetForTest();
}

class StageActionTest : public ::testing::Test {
protected:
    explicit StageActionTest(std::initializer_list<int32_t> texts) : m_texts(ActionTexts(texts), {}) {}
    // Texts given whole (a pattern with its placeholder, a name).
    explicit StageActionTest(const std::vector<std::pair<int32_t, std::string>>& texts) : m_texts(texts, {}) {}

    void SetUp() override {
        ASSERT_TRUE(m_texts.Loaded());
        std::filesystem::create_directories(cwd.Path() / "Data");
        input = HeadlessInput(true);
        project = CurrentProject(map);
        stage = std::make_unique<MyStage>();
        motion = KeysMotion();
        PlaceLocalPlayer(*stage, me, *motion);
        g_nMyPlayerIndex = 7;
        g_nTheme = 2, g_nStage = 1;
        fixture::ResetMyInfoState();
        // On a map the stage reset has run: no guild war.
        g_MyInfoState.m_nGuildWarState = 0;
        g_MyInfoState.m_bLoaded = true;
        g_MyInfoState.m_cJob1 = 1;
        ClearLines();
        g_FieldServer.m_Sent.clear();
    }
    void TearDown() override {
        if (m_bConnected) g_FieldServer.Close();
        g_FieldServer.m_Sent.clear();
        LeaveKeyWorld(input, *project, stage, me);
        g_nTheme = g_nStage = 0;
        g_nMyPlayerIndex = -1;
        g_PacketSeq = 0;
        fixture::ResetMyInfoState();
        ClearLines();
    }

    // Connects the field connection to the loopback server; requests go out from then on.
    void Connect(uint32_t seq = 0x0102) {
        ASSERT_EQ(g_FieldServer.Connect(fixture::LoopbackFieldPeer::Ip(), field.PortText().c_str()), 1);
        ASSERT_TRUE(field.WaitClients(1, 2000));
        m_bConnected = true;
        g_PacketSeq = seq;
    }
    // The requests the loopback server received, once n of them are there.
    std::vector<std::vector<uint8_t>> Received(size_t n) {
        EXPECT_TRUE(field.WaitRequests(n, 3000));
        std::vector<std::vector<uint8_t>> out;
        for (const auto& r : field.Requests()) out.push_back(r.packet);
        EXPECT_FALSE(field.StreamBroken());
        return out;
    }
    // The last of the n requests received, checked for its id, length and sequence word; empty
    // when the n did not come.
    std::vector<uint8_t> LastRequest(size_t n, int id, size_t length, uint32_t seq) {
        const auto got = Received(n);
        if (got.size() != n) {
            ADD_FAILURE() << got.size() << " requests for " << n;
            return {};
        }
        const std::vector<uint8_t>& r = got.back();
        EXPECT_EQ(IdOf(r), id);
        EXPECT_EQ(r.size(), length);
        EXPECT_EQ(At<uint32_t>(r, 8), seq);
        return r;
    }
    // The requests of one id handed to the send path.
    std::vector<std::vector<uint8_t>> Sent(int id) const {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& r : g_FieldServer.m_Sent)
            if (r.size() >= 4 && (r[2] | r[3] << 8) == id) out.push_back(r);
        return out;
    }

    // One input poll with the given keys down and every other key up.
    void Hold(std::initializer_list<int> keys) {
        for (int k = 0; k < cInputLayer::kKeys; ++k) plat::input::SetKey(k, false);
        for (int k : keys) plat::input::SetKey(k, true);
        input->Update();
    }
    // A fresh press: the keys released for one poll, then held.
    void Press(std::initializer_list<int> keys) {
        Hold({});
        Hold(keys);
    }

    static void ClearLines() {
        for (int i = 0; i < CSystemMsg::kLines; ++i) g_SystemMsg.m_abUsed[i] = 0;
        g_SystemMsg.m_nCount = 0;
    }
    // The lines on the main system-message list, oldest first.
    static std::vector<Line> Lines() {
        std::vector<Line> out;
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg.m_abUsed[i])
                out.push_back({g_SystemMsg.GetText(i), g_SystemMsg.m_anRed[i], g_SystemMsg.m_anGreen[i],
                               g_SystemMsg.m_anBlue[i], g_SystemMsg.GetLife(i)});
        return out;
    }
    static bool HasLine(int32_t id, int r, int g, int b, int life) {
        for (const Line& l : Lines())
            if (l.text == TextOf(id) && l.r == r && l.g == g && l.b == b && l.life == life) return true;
        return false;
    }

    template <typename T>
    static T At(const std::vector<uint8_t>& p, size_t offset) {
        T v{};
        if (offset + sizeof(T) <= p.size()) std::memcpy(&v, p.data() + offset, sizeof(T));
        return v;
    }
    static int IdOf(const std::vector<uint8_t>& p) { return p.size() < 4 ? -1 : p[2] | p[3] << 8; }

    fixture::ScopedCwd cwd{"stageaction"};
    fixture::ScopedTextTables m_texts;
    std::unique_ptr<cInputLayer> input;
    std::unique_ptr<jMotion> motion;
    jMap map;
    std::unique_ptr<jProject> project;
    std::unique_ptr<MyStage> stage;
    jObject_MyPlayer me;
    fixture::LoopbackFieldPeer field;
    bool m_bConnected = false;
};

}  // namespace stageaction
