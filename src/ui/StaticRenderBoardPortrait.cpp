#include "ui/StaticRenderBoardPortrait.h"

#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/jMotion.h"
#include "media/jMotionInstance.h"
#include "objects/jObject_Player.h"

namespace board_portrait {

// The transformation mode that shows the player as its monster model.
constexpr int kTransformedMode = 3;
// The second face layer's frame kind that draws the layer once more over the dress.
constexpr int kFaceOverlayKind = 7;

// Which offset pair of the first frame record places a piece.
enum class Pair { kFirst, kSecond, kThird };

jMotionFrame* FirstRecord(jMotion* motion) {
    jMotionAction* action = motion ? motion->GetAction(0) : nullptr;
    return action ? action->GetFrame(0) : nullptr;
}

class LayeredPortrait {
public:
    LayeredPortrait(int x, int y) : m_x(x), m_y(y) {}

    // One piece: frame `frame` of the sprite, centred on the base point moved by the chosen pair.
    // A missing sprite or frame leaves the piece out; a missing record leaves it out too, or ends
    // the whole portrait when the piece is one the portrait cannot go on without.
    bool Piece(jSprite* sprite, jMotion* motion, int frame, Pair pair, bool needed) {
        jSpriteFrame* f = sprite ? sprite->GetFrame(frame) : nullptr;
        if (!f || !f->m_pImage) return true;
        const jMotionFrame* rec = FirstRecord(motion);
        if (!rec) return !needed;
        int dx = rec->sX0, dy = rec->sY0;
        if (pair == Pair::kSecond) dx = rec->sX1, dy = rec->sY1;
        if (pair == Pair::kThird) dx = rec->sX2, dy = rec->sY2;
        sprite->Draw(frame, m_x + dx - f->m_pImage->m_nWidth / 2, m_y + dy - f->m_pImage->m_nHeight / 2);
        return true;
    }
    bool Layer(jMotionInstance& l, bool needed) { return Piece(l.m_pSprite, l.m_pMotion, 0, Pair::kFirst, needed); }
    // The hair's extra piece: the sprite frame its first record names in the given pair's slot.
    void HairExtra(jMotionInstance& hair, Pair pair) {
        const jMotionFrame* rec = FirstRecord(hair.m_pMotion);
        if (!rec) return;
        const int frame = pair == Pair::kSecond ? rec->sSprite1 : rec->sSprite2;
        if (frame >= 0) Piece(hair.m_pSprite, hair.m_pMotion, frame, pair, false);
    }
    // The second face drawn by the layer itself, only on a frame of the overlay kind.
    bool FaceOverlay(jMotionInstance& face) {
        jSpriteFrame* f = face.m_pSprite ? face.m_pSprite->GetFrame(0) : nullptr;
        if (!f || !f->m_pImage) return true;
        const jMotionFrame* rec = FirstRecord(face.m_pMotion);
        if (!rec) return false;
        face.DrawFirstFrameAt(m_x + rec->sX0 - f->m_pImage->m_nWidth / 2, m_y + rec->sY0 - f->m_pImage->m_nHeight / 2,
                              kFaceOverlayKind, face.m_dwColor);
        return true;
    }

private:
    int m_x, m_y;
};

}  // namespace board_portrait

void DrawBoardOpponentPortrait(jObject_Player& p, int x, int y) {
    using namespace board_portrait;
    LayeredPortrait art(x, y);
    jSprite* body = p.GetSprite();
    const bool transformed = p.m_byTransformMode == kTransformedMode;
    if (p.m_pMotion && body && !transformed) {
        if (!art.Layer(p.m_AvatarMantle, true)) return;
        art.HairExtra(p.m_AvatarHair, Pair::kThird);
    }
    art.Piece(body, p.m_pMotion, 0, Pair::kFirst, false);
    if (transformed) {
        art.Piece(p.m_pTransformSprite, p.m_pTransformMotion, 0, Pair::kFirst, true);
        return;
    }
    if (!art.Layer(p.m_AvatarEye, true) || !art.Layer(p.m_AvatarFace2, true) || !art.Layer(p.m_AvatarFace, true))
        return;
    if (!art.Layer(p.m_AvatarHair, true)) return;
    art.HairExtra(p.m_AvatarHair, Pair::kSecond);
    art.Layer(p.m_AvatarHairAccessory, false);
    if (!p.m_AvatarDress2.m_pSprite && !art.Layer(p.m_AvatarDress, true)) return;
    if (!art.Layer(p.m_AvatarDress2, true) || !art.FaceOverlay(p.m_AvatarFace2)) return;
    if (!p.m_AvatarWeaponAcc.m_pSprite && !art.Layer(p.m_AvatarWeapon, true)) return;
    art.Layer(p.m_AvatarWeaponAcc, true);
}
