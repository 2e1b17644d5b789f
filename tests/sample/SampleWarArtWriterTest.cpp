// Each war picture of the sample has one writer: a name the war art writes is not also in the
// overlay list, whose plain look would otherwise stand in for it wherever that list is read.
#include <gtest/gtest.h>

#include <string>

#include "support/SampleOverlaySprites.h"
#include "support/SampleWarArt.h"

namespace {

TEST(SampleWarArtWriter, NoWarPictureIsAlsoAnOverlayLook) {
    ASSERT_FALSE(fixture::WarSpriteNames().empty());
    for (const std::string& name : fixture::WarSpriteNames()) {
        fixture::InterfaceLook look{};
        EXPECT_FALSE(fixture::OverlaySpriteLook(name, &look)) << name << " has a second writer";
    }
}

}  // namespace
