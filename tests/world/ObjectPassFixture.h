#pragma once
// A project over a bare map (bounds only) drawn on a small display device: solid white 4 x 4
// objects placed in the pools, and the world state the passes read, reset around each test.
#include <gtest/gtest.h>

#include <memory>

#include "objects/ObjectFixture.h"
#include "core/WorldDrawState.h"
#include "game/MyInfoState.h"
#include "world/MapDrawInputs.h"
#include "media/DisplayTestDevice.h"
#include "scenes/Scenes.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace passfix {

// White in the device's R5G6B5 back buffer, and the cleared background.
constexpr uint16_t kWhite = 0xFFFF, kBlack = 0x0000;

class PassTest : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        ResetWorldState();
        project = std::make_unique<jProject>();
        map.SetBounds({0, 0, 2048, 1536});
        project->m_pMap = &map;
        sprite = objfix::MakeSprite({objfix::Solid16(4, 4, 0xFFFF)}, true);
        additive = objfix::MakeSprite({Additive(objfix::Solid16(4, 4, 0xFFFF))}, true);
        m_device->Clear(0, 1.0f);
    }
    void TearDown() override {
        project->m_pMap = nullptr;
        project.reset();
        ResetWorldState();
        DisplayTest::TearDown();
    }
    static void ResetWorldState() {
        g_EventPhases = EventPhases{};
        g_wProgressCount = 0;
        g_MyInfoState.m_byCharState = 0;
        g_bTraGrEventFlag = false;
        g_nTheme = g_nStage = 0;
        g_MyCharSelect.m_nServerIndex = 0;
    }
    static fixture::ImageRecord Additive(fixture::ImageRecord r) {
        r.blend = 1;
        return r;
    }

    // A 4 x 4 white object of the pool at (x, y), in use.
    jObject_Object* Put(int pool, int32_t kind, double x, double y, jSprite* with = nullptr) {
        jObject_Object* o = project->AddObject(with ? with : sprite.get(), motion.get(), kind, 0, x, y, pool, 1, 1, 1.0f);
        EXPECT_NE(o, nullptr);
        return o;
    }
    void SetCamera(float x, float y) {
        map.m_fCameraX = x;
        map.m_fCameraY = y;
    }
    bool DrawnAt(int x, int y) { return Px(x, y) != kBlack; }

    std::unique_ptr<jProject> project;
    jMap map;
    std::unique_ptr<jSprite> sprite, additive;
    std::unique_ptr<jMotion> motion = objfix::MakeMotion({{"a", {objfix::LayerFrame(1, 0)}}});
};

}  // namespace passfix
