#pragma once
// The edition named by the service keyword: nation, client version, interface fonts and
// the code page of every wide/narrow conversion.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Edition.h"

// Selects the edition of the keyword (token 1 of the command line). An unknown keyword
// selects the Korean settings with version -1, shows "Game Service Version Error" and
// returns false; start-up then ends.
bool SelectService(std::string_view keyword);
