#pragma once
// The picture of the master page's fee window: its titled ground, with a sunken field where its
// list of fees drops from and room below for its OK and Cancel.
#include <filesystem>

namespace fixture {

// The window's ground: its caption at (32, 30), the fee list at (10, 79) 184 x 21, OK and Cancel
// at (50, 116) and (106, 116); the window itself stands 83 pixels taller, for the list's drop.
constexpr int kSampleMasterFeeW = 204, kSampleMasterFeeH = 145;
constexpr const char* kSampleMasterFeeTitle = "Master's fee";

// Writes it into localeRoot/Ui/Main, over the plain interface sprite.
bool WriteSampleMasterFeeArt(const std::filesystem::path& localeRoot);

}  // namespace fixture
