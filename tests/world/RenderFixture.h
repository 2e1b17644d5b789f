#pragma once
// The world's drawing by layer on the world-draw fixture: format-1 (A1R5G5B5) and 32-bit white
// bodies, a sprite of distinct 2 x 2 glyphs, and the stage, lineup and dictionary values reset
// around each test.
#include "WorldDrawFixture.h"

#include "core/MousePosition.h"

#include "objects/WorldObjects.h"
#include "scenes/CMyChapter.h"
#include "scenes/MyCharSelect.h"
#include "stage/WorldDrawState.h"
#include "stage/MyStage.h"
#include "support/SpriteWriter.h"
#include "support/MonsterDictionaryTable.h"

namespace renderfix {
using namespace drawfix;

// A 32-bit white image (not format 1).
inline std::unique_ptr<jSprite> White32(int w, int h) {
    return objfix::MakeSprite({fixture::Image32(w, h, std::vector<uint32_t>(static_cast<size_t>(w * h), 0xFFFFFFFF))},
                              true);
}

inline void ResetRender() {
    ResetRenderStage();
    fixture::ResetMonsterDictionary();
    auto& cs = static_cast<CharSelectLineup&>(g_MyCharSelect);
    cs = CharSelectLineup{};
    g_MyCharSelect.m_nCharPage = 1;
    g_MyCharSelect.m_nSelectedSlot = -1;
    g_MyCharSelect.m_nChannelIndex = -1;
    g_nScene = 0;
    g_nMouseX = g_nMouseY = 0;
}

class Render : public WorldDraw {
protected:
    void SetUp() override {
        WorldDraw::SetUp();
        ResetRender();
        white32 = White32(4, 4);
        ASSERT_NE(white32, nullptr);
        std::vector<fixture::SolidFrame> glyphs;
        for (int k = 0; k < 12; ++k) glyphs.push_back({2, 2, PieceRgb(k)});
        digits = fixture::MakeSolidSprite(glyphs);
        ASSERT_NE(digits, nullptr);
        fill = fixture::MakeSolidSprite({{1, 1, 0xFFFFFF}});
        ASSERT_NE(fill, nullptr);
    }
    void TearDown() override {
        ResetRender();
        WorldDraw::TearDown();
    }
    void Both(jObject_MyPlayer* me = nullptr, bool only = false) {
        project->Render(2, 255, 255, 255, 255, me, only);
        project->Render(1, 255, 255, 255, 255, me, only);
    }
    // The red channel (0-31) of a back-buffer pixel.
    int Red(int x, int y) { return Px(x, y) >> 11; }

    std::unique_ptr<jSprite> white32, digits, fill;
};

}  // namespace renderfix
