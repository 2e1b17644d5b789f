#include "support/SampleMallRun.h"

#include "support/HeadlessRun.h"

namespace fixture {

std::string MallShownTrigger() { return PixelTrigger(700, 220, 0xE7B631); }

std::string IntoTheSampleMallScript() {
    std::string s = InTheWorldScript();
    // East from the entry point (x 600) until the player stands inside the arch (x 700-780),
    // then Down inside it; the shop's gold button says the mall's shop is up and faded in, and
    // the sale window comes once the sale groups are in.
    s += WalkEastScript(InTheMallArch()) + "+200ms hold 40 208\n+300ms release 40 208\n";
    s += MallShownTrigger() + "dump mall\n";
    s += std::string("drawn \"") + kMallSaleText + "\" dump sale\n";
    return s;
}

std::string MallClickScript(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    return "+1 move " + at + "\n+5 click " + at + "\n";
}

}  // namespace fixture
