// A character is created from start to end on the sample data against the loopback
// character-select server: the creation screen opens on the server's reply, the name is
// checked, the creation request leaves and the new character takes its place on the page.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <new>

#include "SceneFixture.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/UILoaders.h"
#include "media/jSpritePack.h"
#include "objects/WorldObjects.h"
#include "platform/FileSystem.h"
#include "protocol/CCharSelServer.h"
#include "protocol/LoginState.h"
#include "scenes/MyCharSelect.h"
#include "support/MessageBoxProbe.h"
#include "support/PumpMessages.h"
#include "support/SampleCharSelectSprites.h"
#include "support/SampleClientData.h"
#include "support/SampleProject.h"
#include "support/ScopedTextTables.h"
#include "world/jProject.h"

namespace {

constexpr int kNameBox = 30011;

class CharacterCreation : public fixture::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        const auto root = m_cwd->Path();
        ASSERT_TRUE(fixture::WriteSampleProjects(root));
        ASSERT_TRUE(fixture::WriteCharSelectScreenFiles(root, root));
        ASSERT_TRUE(fixture::WriteStartupMediaFiles(root));
        plat::fs::InvalidateCache();
        m_savedPacks = g_pSpritePackList;
        g_pSpritePackList = new jSpritePackList;
        m_savedProject = g_pProject;
        m_project = std::make_unique<jProject>();
        g_pProject = m_project.get();
        g_nAccountGrade = 0;
        m_texts = std::make_unique<fixture::ScopedTextTables>(
            std::vector<std::pair<int32_t, std::string>>{{1022043, "T1022043"}}, std::vector<fixture::ChatBuffRow>{});
        fixture::ResetMessageBox();
        FreshScene();
    }
    void TearDown() override {
        g_CharSelServer.Disconnect();
        g_CharSelServer = CCharSelServer{};
        FreshScene();
        g_pProject = m_savedProject;
        m_project.reset();
        delete g_pSpritePackList;
        g_pSpritePackList = m_savedPacks;
        g_nAccountGrade = 0;
        m_texts.reset();
        SceneFixture::TearDown();
    }
    // The replies go to the program's one character-select scene.
    static void FreshScene() {
        g_MyCharSelect.~MyCharSelect();
        new (&g_MyCharSelect) MyCharSelect();
    }
    bool LoadDefaultBodyPack() {
        return LoadSpritePackWithMotions(fixture::kDefaultBodyPack, u"./data/Avatar/Avatar_dress.csp",
                                         u"./data/Avatar/Avatar_dress.cmo", false);
    }
    void OpenScene() {
        g_MyCharSelect.Init();
        ASSERT_NE(g_pProject->GetMap(), nullptr) << "the login layout loaded";
        ASSERT_EQ(g_CharSelServer.Connect("127.0.0.1", m_peer.PortText().c_str()), 1);
        ASSERT_TRUE(m_peer.WaitClients(1, 2000));
        SwitchScene(kSceneCharSelect, kPhaseRun);
    }
    // Reads the connection as its socket notifications would, until done holds.
    static bool ServeUntil(const std::function<bool()>& done) {
        return fixture::PumpMessagesUntil(
            [&] {
                g_CharSelServer.Receive();
                g_CharSelServer.ProcessPackets();
                return done();
            },
            5000);
    }
    static std::string Box() {
        const std::u16string box = fixture::MessageBoxShown() ? fixture::MessageBoxText() : u"";
        return std::string(box.begin(), box.end());
    }
    void SetName(const char16_t* name) {
        CGUIIMEEditBox* box = g_MyCharSelect.m_NameDialog.GetIMEEditBox(kNameBox);
        ASSERT_NE(box, nullptr);
        box->SetText(name);
    }

    fixture::LoopbackCharSelPeer m_peer;
    std::unique_ptr<fixture::ScopedTextTables> m_texts;
    std::unique_ptr<jProject> m_project;
    jProject* m_savedProject = nullptr;
    jSpritePackList* m_savedPacks = nullptr;
};

TEST_F(CharacterCreation, ACharacterIsCreatedOnTheSampleData) {
    ASSERT_TRUE(LoadDefaultBodyPack());
    OpenScene();
    // The two characters of the server's list fill slots 0 and 1 of page 1.
    fixture::LoopbackCharSelPeer::Script script;
    m_peer.SetScript(script);
    m_peer.SendPacket(fixture::CharacterListPacket(2, script.characters));
    ASSERT_TRUE(ServeUntil([] { return g_MyCharSelect.m_bCharListReceived != 0; }));
    ASSERT_EQ(g_MyCharSelect.CharCount(), 2);

    // The creation screen: request 11, and the reply opens it with the default figure.
    g_MyCharSelect.RequestCreateScreen();
    ASSERT_TRUE(ServeUntil([] { return g_MyCharSelect.m_nScreenMode == 3; }));
    EXPECT_GE(g_MyCharSelect.m_nPreviewPlayer, 0) << "the default body stands as the preview";
    EXPECT_EQ(g_MyCharSelect.m_bCreateDone, 0);
    EXPECT_FALSE(fixture::MessageBoxShown());

    // The name check, then the creation.
    SetName(u"Rowan");
    std::memcpy(g_MyCharSelect.m_szNewName, u"Rowan", 6 * sizeof(char16_t));
    g_MyCharSelect.SendNameCheck();
    ASSERT_TRUE(ServeUntil([] { return g_MyCharSelect.m_bNameChecked != 0; }));
    EXPECT_EQ(Box(), "T1022043") << "the name is free";
    fixture::ResetMessageBox();
    g_nScenePhase = kPhaseRun;
    ASSERT_TRUE(g_MyCharSelect.CreateCharacter()) << "the creation request leaves";
    ASSERT_TRUE(ServeUntil([] { return g_MyCharSelect.m_bCreatePending == 0; }));

    const auto requests = m_peer.Requests();
    ASSERT_GE(requests.size(), 3u);
    const auto& create = requests.back();
    ASSERT_EQ(create.id, 10);
    ASSERT_EQ(create.packet.size(), 56u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(create.packet.data() + 12)), "Rowan");
    int32_t dress = 0;
    std::memcpy(&dress, create.packet.data() + 48, 4);
    EXPECT_EQ(dress, 8110011) << "the default body's dress";
    // The new character takes the first free place of page 1: slot 2.
    const uint8_t* e = g_MyCharSelect.CharEntry(2);
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(e + charentry::kName), "Rowan");
    EXPECT_EQ(e[charentry::kLevel], 1);
    EXPECT_EQ(g_MyCharSelect.CharCount(), 3);
    EXPECT_EQ(Box(), "") << "no box after the name check";
}

TEST_F(CharacterCreation, TheCreationScreenLetsACreationStartWithoutAPreviewFigure) {
    // No default body among the packs: the screen opens without a figure, and a creation
    // still leaves once the name is checked.
    OpenScene();
    g_MyCharSelect.m_bCreateDone = 1;  // as a previous creation's reply leaves it
    g_MyCharSelect.RequestCreateScreen();
    ASSERT_TRUE(ServeUntil([] { return g_MyCharSelect.m_nScreenMode == 3; }));
    EXPECT_EQ(g_MyCharSelect.m_bCreateDone, 0);
    g_MyCharSelect.m_bNameChecked = 1;
    SetName(u"Rowan");
    std::memcpy(g_MyCharSelect.m_szNewName, u"Rowan", 6 * sizeof(char16_t));
    EXPECT_TRUE(g_MyCharSelect.CreateCharacter());
    ASSERT_TRUE(m_peer.WaitRequests(2, 3000));
    EXPECT_EQ(m_peer.Requests().back().id, 10);
}

}  // namespace
