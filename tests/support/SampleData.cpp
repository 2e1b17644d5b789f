#include "support/SampleData.h"

#include <system_error>

#include "support/IniWriter.h"

namespace fixture {

bool WriteSampleData(const std::filesystem::path& root) {
    std::error_code ec;
    std::filesystem::create_directories(root / "Data", ec);
    if (!ec && !WriteSampleConfig(root)) return false;
    return !ec;
}

}  // namespace fixture
