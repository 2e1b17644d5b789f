#pragma once
// A motion instance at (100, 100) showing a one-frame sprite with one 8 x 8 body box through
// a one-frame motion: the smallest piece the enchant glow emits from.
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/jMotionInstance.h"

namespace fixture {

struct BodyBoxPiece {
    BodyBoxPiece();
    bool ok = false;  // sprite and motion read
    jSprite sprite;
    jMotion motion;
    jMotionInstance inst;
};

}  // namespace fixture
