/*
 * Guards one name with a mutex; readers get a copy made under the lock.
 */
#include "core/CharacterName.h"

#include <mutex>

namespace {
std::mutex g_mutex;
std::u16string g_name;
}  // namespace

std::u16string GetCharacterName() {
    std::lock_guard lk(g_mutex);
    return g_name;
}

void SetCharacterName(const std::u16string& name) {
    std::lock_guard lk(g_mutex);
    g_name = name;
}
