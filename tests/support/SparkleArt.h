#pragma once
// The pictures of the player state's HUD sparkles, from our own writers: the icons of items
// 9900001-9900004 (one colour each, 20 x 20, so that a fifth of one still covers pixels) with
// the first motion of icon pack 23, and the effects 108, 109, 110, 126 and 163 (one colour
// each, 6 x 6) in effect pack slot 47. Installs a pack list while none exists and takes
// everything out again.
#include <cstdint>
#include <map>
#include <memory>

class jSprite;

namespace fixture {

class SparkleArt {
public:
    SparkleArt();
    ~SparkleArt();
    SparkleArt(const SparkleArt&) = delete;
    SparkleArt& operator=(const SparkleArt&) = delete;

    // The colour (A1R5G5B5, opaque) of an icon's item id or of an effect id, and a colour as
    // the back buffer holds it.
    static uint16_t IconColour(int32_t itemId);
    static uint16_t EffectColour(int effect);
    static uint16_t Rgb565(uint16_t argb1555);

private:
    std::map<int32_t, std::unique_ptr<jSprite>> m_icons;
    bool m_ownList = false;
};

}  // namespace fixture
