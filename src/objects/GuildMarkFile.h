#pragma once
// The guild-mark file of a key, shared by the local and the other players' mark loading.
#include <string>

// -1 for no key, 0 when the file does not open, 1 when it does (the path set either way).
int FindGuildMarkFile(const char16_t* key, std::u16string& path);
