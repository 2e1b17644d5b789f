#pragma once
// The mini-game windows clicked through the GUI harness over the loopback field server: the
// local player, a map of other players the invitations come from, and the record the mini-game
// buttons send as the peer receives it.
#include <gtest/gtest.h>

#include <memory>

#include "../features/FeatureWindowSession.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/COmokGame.h"
#include "stage/MyStage.h"
#include "stage/MyStageTimers.h"
#include "world/jProject.h"

namespace fixture {

class MiniGameSession : public FeatureWindowSession {
protected:
    static constexpr int32_t kMe = 7;

    void SetUp() override {
        FeatureWindowSession::SetUp();
        m_project = std::make_unique<jProject>();
        m_savedProject = g_pProject;
        g_pProject = m_project.get();
        m_me.m_szName = u"Tester";
        g_pMyPlayer = &m_me;
        g_nMyPlayerIndex = kMe;
        g_nTheme = 4, g_nStage = 2;
        Clear();
    }
    void TearDown() override {
        Clear();
        g_pMyPlayer = nullptr;
        g_nMyPlayerIndex = 0;
        g_pProject = m_savedProject;
        m_project.reset();
        FeatureWindowSession::TearDown();
    }
    static void Clear() {
        g_nSelectedPlayerId = -1;
        g_OmokGame.Close();
        g_OmokGame.m_bLeave = 0;
        g_MyStage.m_abyLinkBytes[0] = g_MyStage.m_abyLinkBytes[1] = 255;
        g_nMsgBoxAutoCountdown = -1;
    }
    // Another player on the map, in use, with its server id.
    jObject_Player* AddPlayer(int slot, int32_t id, const char16_t* name) {
        jObject_Player* p = m_project->GetPlayer(slot);
        p->m_bActive = true;
        p->m_nServerId = id;
        p->m_szName = name;
        return p;
    }
    // The mini-game record from the local player as the peer receives it: the record's "none"
    // values everywhere the sender leaves them.
    static Bytes MiniGameRecord(int32_t target, int32_t command, int32_t theme = -1, int32_t stage = -1,
                                int32_t gaveUp = -1) {
        Bytes b = Blank(396, 256);
        Put32(b, 12, kMe);
        Put32(b, 16, target);
        Put32(b, 20, command);
        Put32(b, 24, theme);
        Put32(b, 28, stage);
        Put32(b, 32, gaveUp);
        return b;
    }
    // The same record from another player to the local one, as the field server relays it.
    static Bytes RelayFrom(int32_t sender, int32_t command) {
        Bytes body(244, 0);
        Put32(body, 0, sender);
        Put32(body, 4, kMe);
        Put32(body, 8, command);
        for (size_t at : {12u, 16u, 20u}) Put32(body, at, -1);
        return body;
    }

    jObject_MyPlayer m_me;
    std::unique_ptr<jProject> m_project;
    jProject* m_savedProject = nullptr;
};

}  // namespace fixture
