#pragma once
// TODO(platform): old test hooks for the "Personal" shell folder, now kept in the virtual
// registry (platform/Registry.h); they only forward. Goes when no caller is left.
#include <optional>
#include <string>

std::optional<std::u16string> ReadPersonalFolderPending();
// nullopt removes the value (not registered).
void SetPersonalFolderPending(std::optional<std::u16string> value);
