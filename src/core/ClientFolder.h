#pragma once
// The folder of the client: relative media paths are taken from here when it is set.
#include <string>

extern std::u16string g_szClientDir;
