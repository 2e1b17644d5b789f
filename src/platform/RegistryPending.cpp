// TODO(platform): replaced by the virtual registry.
#include "platform/RegistryPending.h"

#include <mutex>

namespace {
std::mutex g_mutex;
std::optional<std::u16string> g_personal;
}  // namespace

std::optional<std::u16string> ReadPersonalFolderPending() {
    std::lock_guard lk(g_mutex);
    return g_personal;
}
void SetPersonalFolderPending(std::optional<std::u16string> value) {
    std::lock_guard lk(g_mutex);
    g_personal = std::move(value);
}
