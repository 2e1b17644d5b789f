/*
 * Runs a loader with the nation, resource configuration and current folder switched to a
 * fixture's, then puts all three back.
 */
#include "support/FixtureCharts.h"

#include "core/LocalePath.h"
#include "core/ResourceConfig.h"

namespace fixture {

void LoadFromFixtureFolder(const std::filesystem::path& folder, const std::function<void()>& load) {
    const std::filesystem::path cwd = std::filesystem::current_path();
    const int nation = g_nNation;
    CResourceCfg* const previousCfg = g_pResourceCfg;
    CResourceCfg cfg(u"./Config/Resource.cfg");
    g_nNation = 0;
    // The chart folder is found from the current folder: the fixture's.
    std::filesystem::current_path(folder);
    cfg.CheckResourcePaths();
    g_pResourceCfg = &cfg;
    load();
    std::filesystem::current_path(cwd);
    // cfg dies with this call, so the global must stop pointing at it and load must not keep the
    // pointer.
    g_pResourceCfg = previousCfg;
    g_nNation = nation;
}

}  // namespace fixture
