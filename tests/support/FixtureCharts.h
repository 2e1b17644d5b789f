#pragma once
// Loading tables of our own writers from a fixture's folder as the client finds them.
#include <filesystem>
#include <functional>

namespace fixture {

// Runs load with folder current and the first edition's resource paths found from it, as the
// client finds them from its own folder; the current folder, the resource configuration and the
// edition come back afterwards.
void LoadFromFixtureFolder(const std::filesystem::path& folder, const std::function<void()>& load);

}  // namespace fixture
