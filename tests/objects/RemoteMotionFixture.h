#pragma once
// Another player of the world's pool on a tile map of its own: 32 actions of two 4-tick frames,
// a floor of attribute 1 in row 10 (feet at y 335) across a map 1600 pixels wide and 640 high,
// a 40 x 40 body frame with a body box, barrier monsters of a frame with an attack box, and the
// generator seeded. One step is the player's update, which runs its action process.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/WorldLeaving.h"
#include "media/device/MediaFile.h"
#include "media/device/jSprite.h"
#include "objects/ObjectFixture.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_Player.h"
#include "platform/Crt.h"
#include "support/SpriteWriter.h"
#include "world/WorldFixture.h"

namespace rmfix {

constexpr double kStandY = 335;
constexpr int kColumns = 50;

inline std::vector<fixture::GridCellSpec> Floor() { return fixture::FloorRow(kColumns, 10, 16); }

inline std::vector<objfix::ActionSpec> Actions(int frames = 2, int16_t delay = 4) {
    std::vector<objfix::ActionSpec> a;
    for (int i = 0; i < 32; ++i) {
        objfix::ActionSpec s{"a" + std::to_string(i), {}};
        for (int f = 0; f < frames; ++f) s.frames.push_back(objfix::LayerFrame(delay, 0));
        a.push_back(s);
    }
    return a;
}

// A 40 x 40 frame with the given boxes (left, top, right, bottom).
inline std::unique_ptr<jSprite> BoxedSprite(const std::vector<std::array<int32_t, 4>>& body,
                                            const std::vector<std::array<int32_t, 4>>& attack, bool image = true) {
    fixture::FrameRecord f;
    f.body = body;
    f.attack = attack;
    f.hasImage = image;
    if (image) f.image = objfix::Solid16(40, 40, 0x801F);
    MediaFile file(fixture::WriteSprite("box", "box2", {f}), u"box.spr");
    auto s = std::make_unique<jSprite>();
    s->Read(file, false);
    return s;
}

class RemoteMotion : public ::testing::Test {
protected:
    explicit RemoteMotion(int16_t delay = 4, int frames = 2)
        : grid(kColumns, 20, Floor()),
          world(&grid.map),
          motion(objfix::MakeMotion(Actions(frames, delay))),
          body(BoxedSprite({{0, 0, 40, 40}}, {})),
          barrier(BoxedSprite({}, {{0, 0, 40, 40}})),
          bareBarrier(BoxedSprite({}, {}, false)),
          mmotion(objfix::MakeMotion({{"stand", {objfix::LayerFrame(4, 0)}}})) {
        grid.map.SetBounds({0, 0, kColumns * 32, 640});
        p = Player(5, 500);
        plat::Srand(1);
    }
    ~RemoteMotion() override { g_bLeaving = false; }

    jObject_Player* Player(int slot, double x) {
        jObject_Player* q = world.project->GetPlayer(slot);
        q->Reset();
        q->m_bActive = q->m_bShow = true;
        q->SetSprite(body.get());
        q->m_pMotion = motion.get();
        q->m_byLayer = 1;
        q->m_nServerId = 900 + slot;
        q->ChangeAction(0);
        q->SetPos(x, kStandY);
        q->SetPrevPos(x, kStandY);
        return q;
    }
    jObject_Monster* Barrier(int slot, int kind, double x, bool image = true) {
        jObject_Monster* m = world.project->GetMonster(slot);
        m->Reset();
        m->m_bActive = true;
        m->m_nKind = kind;
        m->m_nHP = 10;
        m->SetSprite(image ? barrier.get() : bareBarrier.get());
        m->m_pMotion = mmotion.get();
        m->ChangeAction(0);
        m->SetPos(x, kStandY);
        return m;
    }
    // One frame of the player: its update, which runs the action process once.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) p->Update();
    }
    // The floor with these cells added or put in place of its own.
    void Cells(const std::vector<fixture::GridCellSpec>& extra) {
        std::vector<fixture::GridCellSpec> kept;
        for (const auto& c : Floor()) {
            bool replaced = false;
            for (const auto& e : extra) replaced |= e.layer == c.layer && e.column == c.column && e.row == c.row;
            if (!replaced) kept.push_back(c);
        }
        kept.insert(kept.end(), extra.begin(), extra.end());
        const auto bytes = fixture::WriteGridFile(kColumns, 20, kept);
        ASSERT_TRUE(grid.grid.LoadFromMemory(bytes.data(), bytes.size()));
        grid.map.SetMapData(&grid.grid);
        grid.map.SetBounds({0, 0, kColumns * 32, 640});
    }
    static fixture::GridCellSpec Cell(int layer, int column, int row, int attr, int height = -1) {
        fixture::GridCellSpec c;
        c.layer = layer;
        c.column = column;
        c.row = row;
        c.attr = attr;
        c.height = height;
        return c;
    }

    worldfix::GridMap grid;
    worldfix::CurrentProject world;
    std::unique_ptr<jMotion> motion;
    std::unique_ptr<jSprite> body, barrier, bareBarrier;
    std::unique_ptr<jMotion> mmotion;
    jObject_Player* p = nullptr;
};

}  // namespace rmfix
