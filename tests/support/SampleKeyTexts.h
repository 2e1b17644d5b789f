#pragma once
// The texts the stage's keys of the default key configuration show in the sample world: the
// questions Escape asks before it leaves an activity, the window keys' refusals, the whisper
// key's name box, and the refusal lines of the rest, mount, pet-ride and talk keys.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleKeyTexts();

}  // namespace fixture
