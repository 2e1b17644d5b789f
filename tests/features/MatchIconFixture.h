#pragma once
// A screen-space icon of one solid frame whose body box covers the whole picture, so that the
// icon's hover test finds the mouse on it, with its one-frame motion.
#include <cstdint>
#include <vector>

#include "media/device/MediaFile.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/jObject.h"
#include "support/MapWorld.h"
#include "support/MotionWriter.h"
#include "support/SpriteWriter.h"

namespace matchicon {

inline jSprite* BoxedSprite(uint32_t rgb, int w, int h) {
    fixture::FrameRecord r;
    r.hasImage = true;
    r.body = {{0, 0, w, h}};
    const uint16_t p555 = static_cast<uint16_t>(0x8000 | (((rgb >> 19) & 0x1F) << 10) | (((rgb >> 11) & 0x1F) << 5) |
                                                ((rgb >> 3) & 0x1F));
    r.image = fixture::Image16(1, w, h, std::vector<uint16_t>(static_cast<size_t>(w * h), p555));
    MediaFile file(fixture::WriteSprite("icon", "icon", {r}), u"icon.spr");
    auto* s = new jSprite();
    if (!s->Read(file, true)) {
        delete s;
        return nullptr;
    }
    s->m_bLoaded = true;
    return s;
}

inline jMotion* OneFrameMotion() {
    fixture::MotionRecord rec;
    fixture::MotionActionRecord act;
    act.frames.push_back(fixture::Frame(4, 0));
    rec.actions.push_back(act);
    return fixture::ReadMotion(rec).release();
}

inline jObject* IconAt(jSprite* sprite, jMotion* motion, int x, int y) {
    auto* o = new jObject();
    o->SetSprite(sprite);
    o->m_pMotion = motion;
    o->ChangeAction(0);
    o->SetFrame(0);
    o->m_bActive = true;
    o->m_bShow = true;
    o->m_nCoordMode = 2;
    o->SetPos(x, y);
    return o;
}

}  // namespace matchicon
