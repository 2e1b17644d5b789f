// TODO(core): BuildLocalePath of the text and file utilities replaces this file.
#include "core/LocalePathPending.h"

std::u16string BuildLocalePathPending(std::u16string_view relative) {
    return u"./zKorea/" + std::u16string(relative);
}
