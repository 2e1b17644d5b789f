// The HUD minimap panel read back from the device's back buffer: the window around the player,
// margins of a small map, the markers and the vision mask.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "TileFixture.h"
#include "WorldFixture.h"
#include "protocol/PartyTable.h"
#include "game/MyInfoStateUpdate.h"
#include "media/FillSprite.h"
#include "media/device/jSprite.h"
#include "objects/ObjectFixture.h"
#include "protocol/FieldStates.h"
#include "stage/MinimapMarks.h"
#include "stage/MyStage.h"
#include "stage/WorldDrawState.h"
#include "world/jProject.h"
#include "game/MyInfoState.h"
#include "protocol/MessengerGuild.h"

namespace {

// Marker frame i is a solid 4 x 4 image of its own colour; no frame has red 31 (the fill white).
uint16_t MarkerColour(int i) { return static_cast<uint16_t>(0x8000 | (3 << 10) | ((i + 1) << 2)); }
uint16_t Texel(int x, int y) { return static_cast<uint16_t>(0x8000 | (((x >> 5) & 0x1F) << 10) | ((x & 0x1F) << 5) | (y & 0x1F)); }

struct Rgb {
    float r, g, b;  // 0-255
};
Rgb Decode(uint16_t a1r5g5b5) {
    uint8_t b[2] = {static_cast<uint8_t>(a1r5g5b5), static_cast<uint8_t>(a1r5g5b5 >> 8)};
    const uint32_t v = plat::gfx::DecodePixel(plat::gfx::Fmt::A1R5G5B5, b);
    return {float((v >> 16) & 0xFF), float((v >> 8) & 0xFF), float(v & 0xFF)};
}
Rgb Over(Rgb dst, Rgb src, float alpha) {
    const float a = alpha / 255.0f;
    return {src.r * a + dst.r * (1 - a), src.g * a + dst.g * (1 - a), src.b * a + dst.b * (1 - a)};
}
const Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0};
Rgb Sheen(Rgb c) { return Over(c, kWhite, 0x14); }

class MinimapPanel : public worldfix::TileDrawTest {
protected:
    static constexpr int kX = 600, kY = 100;
    static constexpr float kPw = 200, kPh = 120;

    void SetUp() override {
        worldfix::TileDrawTest::SetUp();
        g_sprFill.Clear();
        MediaFile fill(fixture::WriteSprite("fill", "fill", {Frame(objfix::Solid16(4, 4, 0xFFFF))}), u"fill.spr");
        ASSERT_TRUE(g_sprFill.Read(fill, true));
        std::vector<fixture::FrameRecord> frames;
        for (int i = 0; i < 32; ++i) frames.push_back(Frame(objfix::Solid16(4, 4, MarkerColour(i))));
        icons = Sprite(frames);
        g_pMiniIconSprite = icons.get();
        g_MyStage.m_anDuelMatchIndex[0] = -1;
        g_MyStage.m_bTheme99Event = false;
        g_MyInfoState.m_bDetectMonsters = 0;
        g_EventPhases = EventPhases{};
        m_device->Clear(0xFFFFFFFF, 1.0f);
        Map(3200, 1600);
    }
    void TearDown() override {
        project.reset();
        g_pMiniIconSprite = nullptr;
        g_pMaskSprite = nullptr;
        g_MyStage.m_anDuelMatchIndex[0] = -1;
        g_MyStage.m_bTheme99Event = false;
        g_MyInfoState.m_bDetectMonsters = 0;
        g_EventPhases = EventPhases{};
        g_bFieldFlag = false;
        g_PartyTable.Reset();
        PartyTable::SetInParty(false);
        g_sprFill.Clear();
        worldfix::TileDrawTest::TearDown();
    }
    static fixture::FrameRecord Frame(const fixture::ImageRecord& image) {
        fixture::FrameRecord r;
        r.hasImage = true;
        r.image = image;
        return r;
    }
    static std::unique_ptr<jSprite> Sprite(const std::vector<fixture::FrameRecord>& frames) {
        MediaFile file(fixture::WriteSprite("s", "s", frames), u"s.spr");
        auto s = std::make_unique<jSprite>();
        EXPECT_TRUE(s->Read(file, true));
        return s;
    }
    // A map of that size with its minimap image, whose texels tell their position.
    void Map(int w, int h) {
        project.reset();
        map = std::make_unique<jMap>();
        map->SetBounds({0, 0, w, h});
        project = std::make_unique<worldfix::CurrentProject>(map.get());
        ASSERT_TRUE(P().CreateMinimap());
        plat::gfx::Texture* t = P().MinimapImage->m_pTexture.get();
        for (int y = 0; y < t->H(); ++y)
            for (int x = 0; x < t->W(); ++x) {
                const uint16_t v = Texel(x, y);
                std::memcpy(t->Row(y) + 2 * x, &v, 2);
            }
        P().MinimapBlinkAlpha = 255;
        self = P().CreateMyPlayer(markerSprite.get(), motion.get(), 1, 0, 0, 0, 0, 1, 1.0f);
        ASSERT_NE(self, nullptr);
    }
    jProject& P() { return *project->project; }
    void Draw(int mask = -1) { P().DrawMinimapPanel(self, kX, kY, kPw, kPh, 255, 255, 255, 255, mask); }

    ::testing::AssertionResult Near(int x, int y, Rgb want) {
        const uint16_t v = Px(x, y);
        const float r = float((v >> 11) & 31) * 255 / 31, g = float((v >> 5) & 63) * 255 / 63, b = float(v & 31) * 255 / 31;
        if (std::abs(r - want.r) <= 12 && std::abs(g - want.g) <= 8 && std::abs(b - want.b) <= 12)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") holds " << r << "/" << g << "/" << b
                                             << ", wanted " << want.r << "/" << want.g << "/" << want.b;
    }
    // The screen shows texel (tx, ty) at (x, y) under the sheen.
    ::testing::AssertionResult ShowsTexel(int x, int y, int tx, int ty) { return Near(x, y, Sheen(Decode(Texel(tx, ty)))); }
    bool MarkerAt(int x, int y, int frame) {
        uint8_t b[2] = {static_cast<uint8_t>(MarkerColour(frame)), static_cast<uint8_t>(MarkerColour(frame) >> 8)};
        return Px(x, y) == plat::gfx::Pack565(plat::gfx::DecodePixel(plat::gfx::Fmt::A1R5G5B5, b));
    }

    std::unique_ptr<jSprite> icons;
    std::unique_ptr<jSprite> markerSprite = Sprite({Frame(objfix::Solid16(4, 4, 0x8000))});
    std::unique_ptr<jMotion> motion = objfix::MakeMotion({{"a", {objfix::LayerFrame(1, 0)}}});
    std::unique_ptr<worldfix::CurrentProject> project;
    jObject_MyPlayer* self = nullptr;
};

TEST_F(MinimapPanel, WindowFollowsThePlayerAndStaysInsideTheImage) {
    // 3200 x 1600 gives a 300 x 150 image; the panel's half sizes are 3333 and 4000 units and the
    // window is lifted by 200000 / 150 = 1333 units.
    struct Case {
        const char* what;
        double px, py;
        int left, top;  // source window's top-left texel
    };
    const Case cases[] = {
        {"centre", 1600, 1200, 50, 30},  // top 7500 - 4000 - 1333, bottom pushed back to 10000
        {"left edge", 320, 1200, 0, 30},
        {"bottom right", 3200, 1600, 100, 30},
        {"top", 1600, 0, 50, 0},
    };
    for (const Case& k : cases) {
        m_device->Clear(0xFFFFFFFF, 1.0f);
        self->SetPos(k.px, k.py);
        Draw();
        EXPECT_TRUE(ShowsTexel(kX, kY, k.left, k.top)) << k.what;
        EXPECT_TRUE(ShowsTexel(kX + 37, kY + 55, k.left + 37, k.top + 55)) << k.what;
        EXPECT_TRUE(ShowsTexel(kX + 198, kY + 119, k.left + 198, k.top + 119)) << k.what;
        // Outside the panel the screen is untouched.
        EXPECT_TRUE(Near(kX - 1, kY + 5, kWhite)) << k.what;
        EXPECT_TRUE(Near(kX + 5, kY + 120, kWhite)) << k.what;
    }
}

TEST_F(MinimapPanel, APlayerAtTheLeftEdgeIsLeftOfCentre) {
    self->SetPos(320, 1200);
    Draw();
    // x: trunc(320 x 0.09375 - 0) = 30; y: trunc(1160 x 0.09375 - 30) = 78.
    EXPECT_TRUE(MarkerAt(kX + 30, kY + 78, 0));
    EXPECT_TRUE(MarkerAt(kX + 28, kY + 76, 0));
    EXPECT_FALSE(MarkerAt(kX + 32, kY + 78, 0));
    EXPECT_LT(30, kPw / 2);
}

TEST_F(MinimapPanel, ASmallMapIsCentredBetweenMargins) {
    Map(640, 480);  // a 60 x 46 image
    self->SetPos(320, 240);
    Draw();
    // Margins 140 and 74: the image at (670, 137), margins left, right, above and below.
    const Rgb panel = Over(kWhite, kBlack, 0xAA), margin = Sheen(Over(panel, kBlack, 0x96));
    EXPECT_TRUE(ShowsTexel(670, 137, 0, 0));
    EXPECT_TRUE(ShowsTexel(729, 182, 59, 45));
    for (auto [x, y] : {std::pair{669, 137}, {600, 100}, {730, 150}, {799, 219}, {700, 136}, {700, 183}, {670, 100}})
        EXPECT_TRUE(Near(x, y, margin)) << x << ", " << y;
}

TEST_F(MinimapPanel, MarkersTakeTheirFrames) {
    self->SetPos(1600, 1200);  // window (50, 30)-(249, 150), no margins worth a pixel
    // Screen point of world (wx, wy): (600 + trunc(wx x 0.09375 - 50), 100 + trunc(wy x 0.09375 - 30)).
    auto add = [&](int pool, int32_t kind, double x, double y) {
        ASSERT_NE(P().AddObject(markerSprite.get(), motion.get(), kind, 0, x, y, pool, 0, 1, 1.0f), nullptr);
    };
    add(5, 3900000, 1800, 1000);  // (718, 163), drawn 2 lower
    add(7, 3900009, 2000, 1000);  // (737, 163)
    add(7, 3900008, 2200, 1000);  // (756, 163)
    add(5, 3900001, 2400, 1000);  // no marker
    auto place = [](jObject& o, double x, double y) {
        o.m_bActive = true;
        o.SetPos(x, y);
    };
    g_MyInfoState.m_bDetectMonsters = 1;
    place(*P().GetMonster(0), 1000, 1300);  // (643, 191)
    place(*P().GetMonster(1), 100, 1300);   // outside the window: nothing
    jObject_Player* party = P().GetPlayer(0);
    place(*party, 1200, 1400);  // 40 higher: (662, 197)
    party->m_nServerId = 7;
    g_PartyTable.m_aEntries[2].nIndex = 7;
    PartyTable::SetInParty(true);
    jObject_Player* other = P().GetPlayer(1);
    place(*other, 1400, 1400);  // (681, 197)
    other->m_nServerId = 8;
    jObject_NPC* role = P().m_NPCs.Get(0);
    place(*role, 2000, 1200);  // 5 higher: (737, 177)
    role->m_nKind = 4213001;
    jObject_NPC* plain = P().m_NPCs.Get(1);
    place(*plain, 2200, 1200);  // (756, 177)
    plain->m_nKind = 4300000;
    jObject_NPC* notNpc = P().m_NPCs.Get(2);
    place(*notNpc, 2400, 1200);
    notNpc->m_nKind = 4100000;
    place(*P().m_ShopNPCs.Get(0), 1800, 1400);  // 40 higher: (718, 197)
    Draw();

    struct Probe {
        int x, y, frame;
    };
    for (const Probe& p : {Probe{718, 165, 11}, {737, 165, 12}, {756, 165, 13}, {643, 191, 27}, {662, 197, 2},
                           {681, 197, 3}, {737, 177, 9}, {756, 177, 4}, {718, 197, 5}, {700, 178, 0}})
        EXPECT_TRUE(MarkerAt(p.x, p.y, p.frame)) << "frame " << p.frame << " at " << p.x << ", " << p.y;
    // The detected monster's box of 4 x 7 pixels around its marker, under it: its top row.
    EXPECT_TRUE(Near(643, 188, Over(Sheen(Decode(Texel(93, 118))), {0, 0, 255}, 0xC8)));
    EXPECT_TRUE(ShowsTexel(643, 187, 93, 117));
    // Nothing for the unmarked kinds or for the monster outside the window.
    for (int frame = 0; frame < 32; ++frame) {
        EXPECT_FALSE(MarkerAt(775, 165, frame)) << frame;
        EXPECT_FALSE(MarkerAt(775, 177, frame)) << frame;
    }
    EXPECT_TRUE(ShowsTexel(775, 165, 225, 95));
    EXPECT_TRUE(ShowsTexel(775, 177, 225, 107));
    // The monster outside the window: no box either (it would land at x 560, left of the panel).
    EXPECT_TRUE(Near(560, 191, kWhite));
    EXPECT_TRUE(Near(559, 188, kWhite));
}

TEST_F(MinimapPanel, BlinkAtOrBelow150HidesTheRoleMarkers) {
    self->SetPos(1600, 1200);
    jObject_NPC* role = P().m_NPCs.Get(0);
    role->m_bActive = true;
    role->SetPos(2000, 1200);
    role->m_nKind = 4213002;
    for (auto [alpha, shown] : {std::pair{150, false}, {151, true}, {50, false}}) {
        m_device->Clear(0xFFFFFFFF, 1.0f);
        P().MinimapBlinkAlpha = alpha;
        Draw();
        EXPECT_EQ(MarkerAt(737, 177, 10), shown) << alpha;
    }
}

TEST_F(MinimapPanel, EventPhasesChooseBetweenTwoNpcs) {
    self->SetPos(1600, 1200);
    jObject_NPC* a = P().m_NPCs.Get(0);
    a->m_bActive = true;
    a->SetPos(2000, 1200);
    a->m_nKind = 4318001;
    jObject_NPC* b = P().m_NPCs.Get(1);
    b->m_bActive = true;
    b->SetPos(2200, 1200);
    b->m_nKind = 4318026;
    for (auto [phase, first, second] : {std::tuple{0, true, false}, {3, false, true}}) {
        m_device->Clear(0xFFFFFFFF, 1.0f);
        g_EventPhases.byUpperPhase = static_cast<uint8_t>(phase);
        Draw();
        EXPECT_EQ(MarkerAt(737, 177, 4), first) << phase;
        EXPECT_EQ(MarkerAt(756, 177, 4), second) << phase;
    }
}

TEST_F(MinimapPanel, FramesTheSpriteLacksAreNotDrawn) {
    std::vector<fixture::FrameRecord> frames;
    for (int i = 0; i < 4; ++i) frames.push_back(Frame(objfix::Solid16(4, 4, MarkerColour(i))));
    auto few = Sprite(frames);
    g_pMiniIconSprite = few.get();
    self->SetPos(1600, 1200);
    jObject_SHOPNPC* shop = P().m_ShopNPCs.Get(0);
    shop->m_bActive = true;
    shop->SetPos(1800, 1400);
    jObject_Player* other = P().GetPlayer(1);
    other->m_bActive = true;
    other->SetPos(1400, 1400);
    Draw();
    EXPECT_TRUE(MarkerAt(681, 197, 3));
    EXPECT_TRUE(MarkerAt(700, 178, 0));
    EXPECT_TRUE(ShowsTexel(718, 197, 168, 127));  // frame 5 is not there: no shop marker
    g_pMiniIconSprite = icons.get();
}

TEST_F(MinimapPanel, TheMaskLeavesAHoleAroundThePlayer) {
    // Frame 1 of the mask: 160 x 120, opaque around a clear 60 x 40 middle.
    std::vector<uint16_t> px(160 * 120, 0xFFFF);
    for (int y = 40; y < 80; ++y)
        for (int x = 50; x < 110; ++x) px[y * 160 + x] = 0;
    auto mask = Sprite({Frame(objfix::Solid16(2, 2, 0x8000)), Frame(fixture::Image16(1, 160, 120, px))});
    g_pMaskSprite = mask.get();
    self->SetPos(320, 1200);  // marker point (630, 178): hole 595-665 x 150-200
    Draw(0);
    // Bands above, below and right of the hole; the left one would have a negative width.
    for (auto [x, y] : {std::pair{630, 149}, {700, 100}, {630, 200}, {630, 219}, {665, 160}, {799, 199}})
        EXPECT_EQ(Px(x, y), 0) << x << ", " << y;
    // In the hole the map shows through the picture's clear middle (600-659 x 155-194) ...
    EXPECT_TRUE(ShowsTexel(630, 170, 30, 100));
    EXPECT_TRUE(ShowsTexel(600, 160, 0, 90));
    // ... and its opaque border, centred on (630, 175), darkens the rest of the hole.
    EXPECT_EQ(Px(662, 175), 0);
    EXPECT_EQ(Px(630, 152), 0);
    // The picture is cut at the panel's edges.
    EXPECT_TRUE(Near(599, 175, kWhite));
    EXPECT_TRUE(Near(590, 140, kWhite));
    EXPECT_TRUE(Near(630, 225, kWhite));

    // A mask index whose frame the sprite lacks still draws the bands, and no picture.
    m_device->Clear(0xFFFFFFFF, 1.0f);
    Draw(3);
    EXPECT_EQ(Px(630, 149), 0);
    EXPECT_TRUE(ShowsTexel(630, 152, 30, 82));
    EXPECT_TRUE(ShowsTexel(662, 175, 62, 105));
}

TEST_F(MinimapPanel, TheFieldFlagShowsOnlyFieldMonsters) {
    self->SetPos(1600, 1200);
    jObject_Monster* field = P().GetMonster(0);
    field->m_bActive = true;
    field->SetPos(1000, 1300);  // (643, 191)
    field->m_nKind = 1010001;
    jObject_Monster* other = P().GetMonster(1);
    other->m_bActive = true;
    other->SetPos(1200, 1300);  // (662, 191)
    other->m_nKind = 1010002;
    struct Case {
        bool detect, field;
        bool first, second;
    };
    for (const Case& k : {Case{false, false, false, false}, Case{true, false, true, true}, Case{false, true, true, false},
                          Case{true, true, true, false}}) {
        m_device->Clear(0xFFFFFFFF, 1.0f);
        g_MyInfoState.m_bDetectMonsters = k.detect;
        g_bFieldFlag = k.field;
        Draw();
        EXPECT_EQ(MarkerAt(643, 191, 27), k.first) << k.detect << k.field;
        EXPECT_EQ(MarkerAt(662, 191, 27), k.second) << k.detect << k.field;
    }
}

TEST_F(MinimapPanel, StageRulesSkipPlayers) {
    self->SetPos(1600, 1200);
    jObject_Player* other = P().GetPlayer(1);
    other->m_bActive = true;
    other->SetPos(1400, 1400);  // (681, 197)
    other->m_nServerId = 8;
    struct Case {
        const char* what;
        int theme, stage;
        bool war;
        int opponent;
        bool eventSwitch;
        bool player, local;
    };
    const Case cases[] = {
        {"plain", 1, 1, false, -1, false, true, true},
        // During a war only war enemies of the two guilds are shown (this player is in neither).
        {"guild war", 1, 1, true, -1, false, false, true},
        {"duel field, not the opponent", 102, 5, false, 3, false, false, true},
        {"duel field, the opponent", 102, 5, false, 8, false, true, true},
        {"beyond the duel stages", 102, 33, false, 3, false, true, true},
        {"event switch: the panel stops", 99, 2, false, -1, true, false, false},
        {"event switch off", 99, 2, false, -1, false, true, true},
    };
    for (const Case& k : cases) {
        m_device->Clear(0xFFFFFFFF, 1.0f);
        g_nTheme = k.theme;
        g_nStage = k.stage;
        g_MyInfoState.m_nGuildWarState = k.war ? 2 : 0;
        g_GuildValues.nGuildId = 3;
        g_MyInfoState.m_nEnemyGuildId = 4;
        g_MyStage.m_anDuelMatchIndex[0] = k.opponent;
        g_MyStage.m_bTheme99Event = k.eventSwitch;
        Draw();
        EXPECT_EQ(MarkerAt(681, 197, 3), k.player) << k.what;
        EXPECT_EQ(MarkerAt(700, 178, 0), k.local) << k.what;
    }
    g_MyInfoState.m_nGuildWarState = 0;
    g_GuildValues.nGuildId = -1;
    g_MyInfoState.m_nEnemyGuildId = 0;
}

TEST_F(MinimapPanel, NothingWithoutItsParts) {
    self->SetPos(1600, 1200);
    const uint64_t before = Draws();
    P().DrawMinimapPanel(nullptr, kX, kY, kPw, kPh, 255, 255, 255, 255, -1);
    g_pMiniIconSprite = nullptr;
    Draw();
    g_pMiniIconSprite = icons.get();
    P().DrawMinimapPanel(self, kX, kY, 0, kPh, 255, 255, 255, 255, -1);
    map->SetBounds({0, 0, 0, 0});  // a map without size: no divisor
    Draw();
    EXPECT_EQ(Draws(), before);
    map->SetBounds({0, 0, 3200, 1600});
    P().DeleteMinimap();
    Draw();
    EXPECT_EQ(Draws(), before);
}

}  // namespace

TEST_F(MinimapPanel, PlayersShowAsTheirRecordsSay) {
    self->SetPos(1600, 1200);
    jObject_Player* other = P().GetPlayer(1);
    other->m_bActive = true;
    other->SetPos(1400, 1400);  // (681, 197)
    other->m_nServerId = 8;
    const auto shown = [this](int frame) {
        m_device->Clear(0xFFFFFFFF, 1.0f);
        Draw();
        return MarkerAt(681, 197, frame);
    };
    EXPECT_TRUE(shown(3));
    other->SetStealth(1);
    EXPECT_FALSE(shown(3)) << "a player in stealth";
    other->SetStealth(0);
    other->m_byHidden = 1;
    EXPECT_FALSE(shown(3)) << "a player its stance hides";
    other->m_byHidden = 0;
    // On a WhisperOfMonster field the form-6 players show their side: the monster side, and a
    // guardian of sides 3 and 4 with the flag.
    const int theme = g_nTheme, stage = g_nStage;
    g_nTheme = 103, g_nStage = 11;
    other->m_byWomForm = 6;
    other->m_byWomSide = 1;
    EXPECT_TRUE(shown(27));
    other->m_byWomSide = 3;
    EXPECT_TRUE(shown(3));
    other->m_byWomMark = 1;
    EXPECT_TRUE(shown(31));
    other->m_byWomForm = other->m_byWomSide = other->m_byWomMark = 0;
    g_nTheme = theme, g_nStage = stage;
}
