#pragma once
// A motion of one action holding one frame (sprite frame 0), read back: enough for an object to
// have a place on the screen.
#include <cstdint>
#include <vector>

#include "media/jMotion.h"
#include "platform/ByteReader.h"
#include "support/MotionWriter.h"

namespace fixture {

inline bool ReadOneFrameMotion(jMotion& motion) {
    MotionRecord rec;
    MotionActionRecord act;
    act.name = "a";
    act.frames = {Frame(4, 0)};
    rec.actions.push_back(act);
    const std::vector<uint8_t> bytes = WriteMotion(rec);
    vd::ByteReader r(bytes.data(), bytes.size());
    return motion.Read(r);
}

}  // namespace fixture
