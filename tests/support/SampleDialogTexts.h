#pragma once
// The texts the late dialog tables show in the sample folder: the donation window's two
// captions and the upgrade window's hint.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleDialogTableTexts();

}  // namespace fixture
