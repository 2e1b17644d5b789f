// key.cfg text from the user's folder: any content must leave the action map in range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "media/input/cInputLayer.h"
#include "platform/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plat::input::SetHeadless(true);
    cInputLayer layer(false);
    // The length is passed explicitly because the input has no terminator and may hold zero bytes,
    // which stay in the string.
    layer.ParseKeyConfig(std::string(reinterpret_cast<const char*>(data), size));
    // An entry is -1 or an action number below kActions; the abort is what reports any other value
    // to the fuzzer.
    for (int32_t a : layer.m_anActionMap)
        if (a < -1 || a >= cInputLayer::kActions) std::abort();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* seeds) {
    plat::input::SetHeadless(true);
    cInputLayer layer(false);
    layer.SetDefaultActionMap();
    for (int i = 0; i < cInputLayer::kMapEntries; ++i) layer.m_anActionMap[i] = layer.m_anDefaultMap[i];
    std::string text = layer.FormatKeyConfig();
    seeds->emplace_back(text.begin(), text.end());
    // Mixes both line endings, a line without an equals sign, an entry without spaces and a last
    // line with no end.
    std::string odd = "ActionMapped_ID300 = 4\nActionMapped_ID5 = 99\nnonsense\r\nActionMapped_ID6=-1";
    seeds->emplace_back(odd.begin(), odd.end());
}
