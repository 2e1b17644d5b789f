#pragma once
// The sample folder's pictures of the HUD overlays: the notice box and its text area, the
// timed-quest countdown, the key battle quiz windows, the lottery windows and the divination
// table.
#include <string>
#include <vector>

#include "support/SampleInterfaceSprites.h"

namespace fixture {

const std::vector<std::string>& OverlaySpriteNames();
// The look of one of them; false for another name.
bool OverlaySpriteLook(const std::string& name, InterfaceLook* out);

}  // namespace fixture
