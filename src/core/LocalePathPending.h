#pragma once
// TODO(core): BuildLocalePath of the text and file utilities replaces this file.
#include <string>
#include <string_view>

// "./<locale folder>/<relative>" for the running edition.
std::u16string BuildLocalePathPending(std::u16string_view relative);
