#pragma once
// A project over a bare map drawn on a 320 x 320 device with the test font (every printable
// character 6 pixels wide, 12 high): a balloon sprite whose frame k is a solid 4 x 4 square of
// its own colour, a white 4 x 4 body sprite, and the world state the draw routines read, reset
// around each test.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/FrameCounter.h"
#include "core/MapNumbers.h"
#include "features/CPvpLeague.h"
#include "features/fatewar/CFateWar.h"
#include "game/OperatorEvent.h"
#include "protocol/PartyTable.h"
#include "ui/MarkerMode.h"
#include "world/WorldDrawSprites.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/text/jFontManager.h"
#include "objects/ObjectFixture.h"
#include "platform/GfxDevice.h"
#include "protocol/FieldStates.h"
#include "stage/WorldDrawState.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "world/MapDrawInputs.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace drawfix {

constexpr int kW = 320, kH = 320;

// The colour of balloon frame k (distinct for 0-63, never black).
inline uint32_t PieceRgb(int k) { return static_cast<uint32_t>((k & 31) << 19 | 0xF800 | (k >> 5) << 3); }
inline uint16_t Piece(int k) { return fixture::Rgb565(PieceRgb(k)); }
constexpr uint16_t kBlack = 0x0000, kWhite = 0xFFFF;

// The party as the table keeps it: the ids in its first slots (-1 a free one); none, no party.
inline void SetPartyMembers(std::initializer_list<int32_t> ids) {
    g_PartyTable.Reset();
    int slot = 0;
    for (int32_t id : ids) g_PartyTable.m_aEntries[slot++].nIndex = id;
    PartyTable::SetInParty(ids.size() > 0);
}

inline void ResetAll() {
    ResetWorldDrawStage();
    g_FateWar.Reset();
    g_PvpLeague.SetActive(false);
    g_PartyTable.Reset();
    PartyTable::SetInParty(false);
    g_nOperatorEvent = g_nMarkerMode = 0;
    ResetWorldDrawSprites();
    g_nTheme = g_nStage = 0;
    g_EventPhases = EventPhases{};
    g_nFrameCount = 0;
    g_nEventGauge = 0;
    g_wWorldEventAlpha = 0;
}

class WorldDraw : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        ResetAll();
        g_rcClip = {0, 0, kW, kH};
        project = std::make_unique<jProject>();
        map.SetBounds({0, 0, 2048, 1536});
        project->m_pMap = &map;
        g_pProject = project.get();
        std::vector<fixture::SolidFrame> pieces;
        for (int k = 0; k < 50; ++k) pieces.push_back({4, 4, PieceRgb(k)});
        balloon = fixture::MakeSolidSprite(pieces);
        ASSERT_NE(balloon, nullptr);
        g_pBalloonSprite = balloon.get();
        body = fixture::MakeSolidSprite({{4, 4, 0xFFFFFF}});
        ASSERT_NE(body, nullptr);
        Clear();
    }
    void TearDown() override {
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        project.reset();
        ResetAll();
        g_rcClip = {0, 0, 1024, 768};
    }
    void Clear() {
        display.Device().Clear(0, 1.0f);
        if (g_pFontManager) g_pFontManager->Flush();
    }
    uint16_t Px(int x, int y) {
        uint16_t v = kBlack;
        if (!display.Pixel(x, y, &v)) ADD_FAILURE() << "pixel (" << x << ", " << y << ") is off the screen";
        return v;
    }
    // Whether anything at all was drawn.
    bool AnyDrawn() {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (Px(x, y) != kBlack) return true;
        return false;
    }
    // Whether anything was drawn inside [x0, x1] x [y0, y1].
    bool AnyIn(int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (Px(x, y) != kBlack) return true;
        return false;
    }
    // A 4 x 4 body around (x, y) on the screen.
    bool BodyAt(int x, int y) { return AnyIn(x - 4, y - 4, x + 4, y + 4); }
    // An object of the test's own at (x, y) in use and shown, on layer 1, with the body sprite.
    template <typename T>
    void Place(T& o, double x, double y, jSprite* sprite = nullptr) {
        o.Reset();
        o.SetSprite(sprite ? sprite : body.get());
        o.m_pMotion = motion.get();
        o.m_bActive = o.m_bShow = true;
        o.m_byLayer = 1;
        o.SetAction(0);
        o.SetFrame(0);
        o.SetPos(x, y);
    }

    fixture::TestDisplay display{kW, kH};
    std::unique_ptr<jProject> project;
    jMap map;
    std::unique_ptr<jSprite> balloon, body;
    std::unique_ptr<jMotion> motion = objfix::MakeMotion({{"a", {objfix::LayerFrame(1, 0)}}});
};

}  // namespace drawfix
