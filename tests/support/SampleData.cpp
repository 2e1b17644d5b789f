#include "support/SampleData.h"

#include <system_error>

namespace fixture {

bool WriteSampleData(const std::filesystem::path& root) {
    std::error_code ec;
    std::filesystem::create_directories(root / "Data", ec);
    return !ec;
}

}  // namespace fixture
