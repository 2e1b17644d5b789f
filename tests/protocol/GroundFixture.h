#pragma once
// The field connection against the loopback field server on a map of our grid writer that is
// the field map (theme 2, stage 5), with the art of the items and monsters the tests use. A
// test's messages are handled in the order sent before Deliver returns.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "media/misc/CSystemMsg.h"
#include "protocol/WarpAnswer.h"
#include "stage/MyStage.h"
#include "support/FieldDelivery.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/GroundArt.h"
#include "support/GroundMessages.h"
#include "support/MapWorld.h"
#include "support/PumpMessages.h"
#include "world/jProject.h"

namespace groundfix {

using Bytes = std::vector<uint8_t>;
constexpr int kTheme = 2, kStage = 5;

class GroundSession : public fixture::FieldSessionTest {
protected:
    // The ground surfaces of the map, the item icons and the monster kinds.
    virtual std::vector<fixture::GridCellSpec> Cells() { return fixture::FloorRow(40, 19, 31); }
    virtual std::vector<fixture::SolidArt> Icons() { return {}; }
    virtual std::vector<fixture::SolidArt> Monsters() { return {}; }

    void SetUp() override {
        FieldSessionTest::SetUp();
        world = std::make_unique<fixture::MapWorld>(40, 20, Cells());
        art = std::make_unique<fixture::GroundArt>(*world->project, Icons(), Monsters());
        ASSERT_TRUE(art->Ready());
        world->map.SetBounds({0, 0, 1280, 640});
        project().m_nTheme = kTheme;
        project().m_nStage = kStage;
        g_nTheme = g_nFieldTheme = kTheme;
        g_nStage = g_nFieldStage = kStage;
        g_MyStage.m_bChangingStage = 0;
        g_MyInfoState.m_bLoaded = true;
        g_SystemMsg = CSystemMsg();
        Start();
    }
    void TearDown() override {
        FieldSessionTest::TearDown();
        art.reset();
        world.reset();
        g_nTheme = g_nStage = g_nFieldTheme = g_nFieldStage = 0;
        g_MyStage.m_bChangingStage = 0;
        g_MyInfoState.m_bLoaded = false;
        g_MyInfoState.m_i64Money = 0;
        g_SystemMsg = CSystemMsg();
    }
    jProject& project() { return *world->project; }
    void Deliver(std::vector<Bytes> packets, bool wrapped = true) {
        ASSERT_TRUE(fixture::DeliverInOrder(peer, std::move(packets), wrapped));
    }
    static Bytes Packet(uint16_t id, const Bytes& body) { return fixture::GamePacket(id, body); }

    std::unique_ptr<fixture::MapWorld> world;
    std::unique_ptr<fixture::GroundArt> art;
};

}  // namespace groundfix
