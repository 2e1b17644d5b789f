#pragma once
// TODO(platform): stand-in for the virtual registry until it lands: reads the "Personal"
// value of the user's shell folders. Tests may set it; unset means not registered.
#include <optional>
#include <string>

std::optional<std::u16string> ReadPersonalFolderPending();
void SetPersonalFolderPending(std::optional<std::u16string> value);
