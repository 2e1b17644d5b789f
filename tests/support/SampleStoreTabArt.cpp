#include "support/SampleStoreTabArt.h"

#include "support/SamplePainter.h"
#include "support/SampleWindowArt.h"

namespace fixture {

const std::vector<std::string>& StoreTabCaptions() {
    static const std::vector<std::string> captions = {"Goods", "Weapons", "Potions"};
    return captions;
}

std::vector<uint8_t> StoreTabSpriteBytes(const std::string& name) {
    if (name != kStoreTabSprite) return {};
    const int looks = static_cast<int>(StoreTabCaptions().size()) * 2;
    return Looks(name, looks, kStoreTabW, kStoreTabH, false, [](int n) {
        return WindowArtTabLook(StoreTabCaptions()[static_cast<size_t>(n / 2)], n % 2 == 0 ? 2 : 0, kStoreTabW);
    });
}

}  // namespace fixture
