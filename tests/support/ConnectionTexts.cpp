/*
 * Builds the id and text pairs that ConnectionStringTable passes to its base: a few readable texts
 * first, then a generated marker for each remaining id, such as "T100213" for 100213.
 */
#include "support/ConnectionTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> ConnectionTexts() {
    // None of these ids appears in the loop's list below, so each id has a single entry; keep it
    // so when moving one.
    std::vector<std::pair<int32_t, std::string>> t = {
        {100032, "Disconnected"},
        {1150002, "Blocked until %d"},
        {1151001, "Login failed (%d)"},
        {1010086, "Log in with your account"},
    };
    // Every other id the connections show reads "T<id>", so a test sees which one came.
    for (int32_t id : {100213, 100301, 100302, 100303, 100304, 100305, 100312, 1022022, 1022041, 1022042, 1022043,
                       1022046, 1022068, 1043035, 1043057, 1051053, 1075010, 1150008, 1150010, 1150027, 1150030,
                       1150047, 1150049, 1150052, 1150053, 1150057, 1150063, 1150064, 1150066, 1150068, 1150070,
                       1150075, 1150100, 1150117, 1150118, 1150119, 10000103, 10000104, 10000105, 10000106, 10000107})
        t.emplace_back(id, "T" + std::to_string(id));
    return t;
}

}  // namespace fixture
