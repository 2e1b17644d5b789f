#pragma once
// World objects showing one 40 x 40 frame with the body and attack boxes a test gives, on a map
// whose camera the test sets.
#include <array>
#include <memory>
#include <vector>

#include "../objects/ObjectFixture.h"
#include "objects/WorldObjects.h"
#include "world/jProject.h"
#include "world/jMap.h"

namespace worldfix {

using Box = std::array<int32_t, 4>;  // left, top, right, bottom, as the sprite file stores them

struct BoxedPiece {
    BoxedPiece(const std::vector<Box>& body, const std::vector<Box>& attack, double x, double y, int8_t dir = 1) {
        fixture::FrameRecord f;
        f.body = body;
        f.attack = attack;
        f.hasImage = true;
        f.image = objfix::Solid16(40, 40, 0x801F);
        MediaFile file(fixture::WriteSprite("box", "box2", {f}), u"box.spr");
        sprite = std::make_unique<jSprite>();
        sprite->Read(file, false);
        motion = objfix::MakeMotion({{"a", {objfix::LayerFrame(1, 0)}}});
        obj.SetSprite(sprite.get());
        obj.m_pMotion = motion.get();
        obj.SetAction(0);
        obj.SetPos(x, y);
        obj.SetDirection(dir);
    }
    std::unique_ptr<jSprite> sprite;
    std::unique_ptr<jMotion> motion;
    jObject_Monster obj;
};

// The project (on the heap: it holds every pool) shows the fixture's own map and forgets it
// before it would delete it.
struct ProjectWithMap {
    explicit ProjectWithMap(float cameraX = 0.0f, float cameraY = 0.0f) : project(std::make_unique<jProject>()) {
        map.SetBounds({0, 0, 8000, 8000});
        map.SetCameraPos(cameraX, cameraY);
        project->m_pMap = &map;
    }
    ~ProjectWithMap() { project->m_pMap = nullptr; }
    jMap map;
    std::unique_ptr<jProject> project;
};

}  // namespace worldfix
