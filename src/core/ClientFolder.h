#pragma once
// The client's folder: the working folder read at start-up. Relative media paths are taken from
// here when it is set, and each update step goes back to it when the working folder moved.
#include <string>

extern std::u16string g_szWorkDir;
