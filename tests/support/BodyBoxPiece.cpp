/*
 * Builds the sprite and motion as file bytes in memory, has each object read its own, and points
 * the instance at both.
 */
#include "support/BodyBoxPiece.h"

#include "platform/ByteReader.h"
#include "media/device/MediaFile.h"
#include "support/MotionWriter.h"
#include "support/SpriteWriter.h"

namespace fixture {

BodyBoxPiece::BodyBoxPiece() {
    FrameRecord frame;
    frame.body = {{0, 0, 8, 8}};
    frame.hasImage = true;
    frame.image = Image16(1, 8, 8, std::vector<uint16_t>(64, 0xFC00));
    MediaFile file(WriteSprite("p", "p2", {frame}), u"p.spr");
    const std::vector<uint8_t> motionBytes = SimpleMotion({Frame(5, 0)});
    vd::ByteReader r(motionBytes);
    ok = sprite.Read(file, true) && motion.Read(r);
    inst.Reset();
    // The instance points at this object's own members, so the piece must stay where it was built
    // while it is used.
    inst.m_pSprite = &sprite;
    inst.m_pMotion = &motion;
    inst.m_dX = inst.m_dY = 100;
}

}  // namespace fixture
