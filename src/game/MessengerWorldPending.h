#pragma once
// Stand-ins for what the messenger connection reads and sets in folders not built yet; each
// group names the folder that replaces it. Values tests set, calls that are recorded.
#include <cstdint>
#include <string>

struct MessengerWorldPending {
    // TODO(objects): the profile character (reply 3011) and its name.
    bool bHasProfileCharacter = false;
    std::u16string profileName;
};
extern MessengerWorldPending g_MessengerWorld;
