// The five-in-a-row opponent's portrait read back from the back buffer: which of the opponent's
// sprites it lays out, where each first frame record puts them, in which order, and where a
// missing motion stops it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/jObject_Player.h"
#include "platform/ByteReader.h"
#include "protocol/COmokGame.h"
#include "support/MotionWriter.h"
#include "support/SolidSprite.h"
#include "world/jProject.h"
#include "StaticRenderFixture.h"

namespace boardportraittest {

// The static sits at the dialog's corner (100, 100); the portrait's base point is 59 right and
// 104 down from it.
constexpr int kBaseX = 159, kBaseY = 204;

class OpponentPortrait : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        savedProject = g_pProject;
        savedOpponent = g_nSelectedPlayerId;
        project = std::make_unique<jProject>();
        g_pProject = project.get();
        opponent = project->GetPlayer(17);
        opponent->m_bActive = true;
        opponent->m_nServerId = 42;
        g_nSelectedPlayerId = 42;
        portrait = Add(29227, 0, 0);
    }
    void TearDown() override {
        g_nSelectedPlayerId = savedOpponent;
        g_pProject = savedProject;
        project.reset();
        StaticRenderFixture::TearDown();
    }
    // A sprite of 6 x 6 frames in the given colours, kept for the test's length.
    jSprite* Sprite(std::vector<uint32_t> colours) {
        std::vector<fixture::SolidFrame> frames;
        for (uint32_t c : colours) frames.push_back({6, 6, c});
        sprites.push_back(fixture::MakeSolidSprite(frames));
        EXPECT_TRUE(sprites.back());
        return sprites.back().get();
    }
    // A one-action motion whose first frame record is `first` (and whose later frames copy it).
    jMotion* Motion(const jMotionFrame& first, int frames = 1) {
        fixture::MotionRecord rec;
        rec.actions.push_back({0, "stand", std::vector<jMotionFrame>(static_cast<size_t>(frames), first), -1});
        const auto bytes = fixture::WriteMotion(rec);
        vd::ByteReader r(bytes);
        motions.push_back(std::make_unique<jMotion>());
        EXPECT_TRUE(motions.back()->Read(r));
        return motions.back().get();
    }
    jMotion* At(int dx, int dy) { return Motion(fixture::Frame(4, 0, static_cast<int16_t>(dx), static_cast<int16_t>(dy))); }
    void Layer(jMotionInstance& l, uint32_t colour, int dx, int dy) {
        l.m_pSprite = Sprite({colour});
        l.m_pMotion = At(dx, dy);
    }
    // The colour at the base point moved by (dx, dy), where a piece of that offset is centred.
    uint16_t Piece(int dx, int dy) { return StaticRenderFixture::At(kBaseX + dx, kBaseY + dy); }
    static uint16_t C(uint32_t rgb) { return fixture::Rgb565(rgb); }
    void Render() { Draw(*portrait); }

    // Every avatar layer at its own place, the body in the middle.
    void Dress() {
        opponent->SetSprite(Sprite({0xF00000}));
        opponent->m_pMotion = At(0, 0);
        Layer(opponent->m_AvatarMantle, 0x00F000, -30, 0);
        Layer(opponent->m_AvatarEye, 0x0000F0, -20, -20);
        Layer(opponent->m_AvatarFace2, 0xF0F000, -10, -20);
        Layer(opponent->m_AvatarFace, 0xF000F0, 0, -20);
        Layer(opponent->m_AvatarHair, 0x00F0F0, 10, -20);
        Layer(opponent->m_AvatarHairAccessory, 0x808000, 20, -20);
        Layer(opponent->m_AvatarDress, 0x800080, -20, 20);
        Layer(opponent->m_AvatarWeapon, 0x008080, 20, 20);
    }

    std::unique_ptr<jProject> project;
    jProject* savedProject = nullptr;
    int savedOpponent = -1;
    jObject_Player* opponent = nullptr;
    std::vector<std::unique_ptr<jSprite>> sprites;
    std::vector<std::unique_ptr<jMotion>> motions;
    CGUIStatic* portrait = nullptr;
};

TEST_F(OpponentPortrait, EachLayerSitsWhereItsFirstFrameRecordPutsIt) {
    Dress();
    Render();
    EXPECT_EQ(Piece(0, 0), C(0xF00000)) << "the body";
    EXPECT_EQ(Piece(-30, 0), C(0x00F000)) << "the mantle";
    EXPECT_EQ(Piece(-20, -20), C(0x0000F0)) << "the eye";
    EXPECT_EQ(Piece(-10, -20), C(0xF0F000)) << "the second face";
    EXPECT_EQ(Piece(0, -20), C(0xF000F0)) << "the face";
    EXPECT_EQ(Piece(10, -20), C(0x00F0F0)) << "the hair";
    EXPECT_EQ(Piece(20, -20), C(0x808000)) << "the hair accessory";
    EXPECT_EQ(Piece(-20, 20), C(0x800080)) << "the dress";
    EXPECT_EQ(Piece(20, 20), C(0x008080)) << "the weapon";
    // A 6-pixel piece is centred on its point: its corner lies 3 pixels up and left.
    EXPECT_EQ(Piece(-3, -3), C(0xF00000));
    EXPECT_EQ(Piece(-4, -4), 0);
}

TEST_F(OpponentPortrait, TheMantleLiesUnderTheBodyAndTheFaceOverIt) {
    Dress();
    opponent->m_AvatarMantle.m_pMotion = At(2, 0);
    opponent->m_AvatarFace.m_pMotion = At(-2, 0);
    Render();
    EXPECT_EQ(Piece(4, 0), C(0x00F000)) << "the mantle shows beside the body";
    EXPECT_EQ(Piece(1, 0), C(0xF00000)) << "the body covers the mantle";
    EXPECT_EQ(Piece(-1, 0), C(0xF000F0)) << "the face covers the body";
}

TEST_F(OpponentPortrait, TheSecondDressAndTheWeaponAccessoryTakeThePlaceOfTheFirst) {
    Dress();
    Layer(opponent->m_AvatarDress2, 0x404040, -20, 30);
    Layer(opponent->m_AvatarWeaponAcc, 0xC0C0C0, 20, 30);
    Render();
    EXPECT_EQ(Piece(-20, 20), 0) << "no first dress under a second";
    EXPECT_EQ(Piece(20, 20), 0) << "no weapon under its accessory";
    EXPECT_EQ(Piece(-20, 30), C(0x404040));
    EXPECT_EQ(Piece(20, 30), C(0xC0C0C0));
}

TEST_F(OpponentPortrait, TheHairRecordNamesTwoMorePiecesUnlessItsIndexIsNegative) {
    Dress();
    jMotionFrame hair = fixture::Frame(4, 0, 10, -20);
    hair.sSprite1 = 1, hair.sX1 = 30, hair.sY1 = -30;  // over the face and dress
    hair.sSprite2 = 2, hair.sX2 = -30, hair.sY2 = -30;  // with the mantle, under the body
    opponent->m_AvatarHair.m_pSprite = Sprite({0x00F0F0, 0x306090, 0x903060});
    opponent->m_AvatarHair.m_pMotion = Motion(hair);
    Render();
    EXPECT_EQ(Piece(30, -30), C(0x306090));
    EXPECT_EQ(Piece(-30, -30), C(0x903060));
    hair.sSprite1 = -1, hair.sSprite2 = -1;
    opponent->m_AvatarHair.m_pMotion = Motion(hair);
    Render();
    EXPECT_EQ(Piece(30, -30), 0);
    EXPECT_EQ(Piece(-30, -30), 0);
    EXPECT_EQ(Piece(10, -20), C(0x00F0F0)) << "the hair's own piece stays";
}

TEST_F(OpponentPortrait, ASecondFaceOfFrameKind7IsDrawnAgainOverTheDress) {
    Dress();
    Layer(opponent->m_AvatarDress2, 0x404040, -10, -20);  // right over the second face
    Render();
    EXPECT_EQ(Piece(-10, -20), C(0x404040)) << "an ordinary second face lies under the dress";
    jMotionFrame face = fixture::Frame(4, 0, -10, -20, 7);
    opponent->m_AvatarFace2.m_pMotion = Motion(face);
    // Drawn in the layer's own colour: a tint without red takes the yellow's red away.
    opponent->m_AvatarFace2.m_dwColor = 0xFF00FFFFu;
    Render();
    EXPECT_EQ(Piece(-10, -20), C(0x00F000));
}

TEST_F(OpponentPortrait, ATransformedPlayerShowsItsBodyAndItsModelOnly) {
    Dress();
    opponent->m_byTransformMode = 3;
    opponent->m_pTransformSprite = Sprite({0x20A040});
    opponent->m_pTransformMotion = At(0, 30);
    Render();
    EXPECT_EQ(Piece(0, 0), C(0xF00000));
    EXPECT_EQ(Piece(0, 30), C(0x20A040));
    for (auto [dx, dy] : {std::pair{-30, 0}, {-20, -20}, {10, -20}, {-20, 20}, {20, 20}})
        EXPECT_EQ(Piece(dx, dy), 0) << dx << "," << dy;
    opponent->m_byTransformMode = 6;  // another form is no monster model: the avatar shows
    Render();
    EXPECT_EQ(Piece(0, 30), 0);
    EXPECT_EQ(Piece(-20, -20), C(0x0000F0));
}

TEST_F(OpponentPortrait, AMissingMotionEndsThePortraitOrLeavesOnlyItsPieceOut) {
    Dress();
    opponent->m_AvatarHairAccessory.m_pMotion = nullptr;
    Render();
    EXPECT_EQ(Piece(20, -20), 0) << "the hair accessory is left out";
    EXPECT_EQ(Piece(-20, 20), C(0x800080)) << "and the dress after it still drawn";
    opponent->m_AvatarFace2.m_pMotion = nullptr;
    Render();
    EXPECT_EQ(Piece(-20, -20), C(0x0000F0)) << "the eye before it";
    for (auto [dx, dy] : {std::pair{-10, -20}, {0, -20}, {10, -20}, {-20, 20}, {20, 20}})
        EXPECT_EQ(Piece(dx, dy), 0) << dx << "," << dy;
    // A layer without a sprite is only left out, whatever its motion.
    opponent->m_AvatarFace2.m_pSprite = nullptr;
    Render();
    EXPECT_EQ(Piece(0, -20), C(0xF000F0));
    EXPECT_EQ(Piece(20, 20), C(0x008080));
}

TEST_F(OpponentPortrait, NothingWithoutAnInUseOpponentOfTheId) {
    Dress();
    opponent->m_bActive = false;
    Render();
    EXPECT_EQ(Piece(0, 0), 0);
    opponent->m_bActive = true;
    g_nSelectedPlayerId = -1;
    Render();
    EXPECT_EQ(Piece(0, 0), 0);
}

}  // namespace boardportraittest
