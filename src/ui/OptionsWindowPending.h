#pragma once
// TODO(ui): the options window replaces this; what the server's option message writes into
// it: the option value array, the fifteen option texts and the three option flags.
#include <cstdint>

struct OptionsWindowPending {
    static constexpr int kValues = 14, kTexts = 15, kFlags = 3, kTextChars = 12;
    int32_t anValue[kValues] = {};
    char16_t aszText[kTexts][kTextChars] = {};
    bool abFlag[kFlags] = {};
};

extern OptionsWindowPending g_OptionsWindowPending;
