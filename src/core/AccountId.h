#pragma once
// The account id of the command line, which the reports and dumps are named after: the shell
// fills it, the core's reports read it.
#include <cstddef>

constexpr size_t kAccountIdChars = 20;
extern char16_t g_szAccountId[kAccountIdChars + 1];
