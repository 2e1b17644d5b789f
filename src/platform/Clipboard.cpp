/*
 * Stores and returns clipboard text through SDL when there is a window system, and through a
 * UTF-16 string in memory otherwise.
 */
#include "platform/Clipboard.h"

#include <SDL.h>

#include <mutex>

#include "platform/CodePage.h"
#include "platform/Window.h"

namespace plat::sys {
namespace {
std::mutex g_mutex;
std::u16string g_text;
bool g_hasText = false;
int g_writes = 0;

// Evaluated on every call, so text kept in memory is not seen once SDL video is running.
bool UseSdl() { return !win::IsHeadless() && SDL_WasInit(SDL_INIT_VIDEO); }
}  // namespace

bool ClipboardSetText(std::u16string_view text) {
    if (!win::IsMainThread()) return false;
    std::lock_guard lk(g_mutex);
    if (UseSdl()) {
        const std::string utf8 = text::ToMbString(text::kCpUtf8, text);
        if (SDL_SetClipboardText(utf8.c_str()) != 0) return false;
    } else {
        g_text.assign(text);
        g_hasText = true;
    }
    // Reached only after the text was stored; refused or failed writes are not counted.
    ++g_writes;
    return true;
}

std::optional<std::u16string> ClipboardGetText() {
    if (!win::IsMainThread()) return std::nullopt;
    std::lock_guard lk(g_mutex);
    if (UseSdl()) {
        if (!SDL_HasClipboardText()) return std::nullopt;
        char* utf8 = SDL_GetClipboardText();
        if (!utf8) return std::nullopt;
        std::u16string out = text::ToWideString(text::kCpUtf8, utf8);
        // SDL hands over ownership of the string, so it is released once converted.
        SDL_free(utf8);
        return out;
    }
    if (!g_hasText) return std::nullopt;
    return g_text;
}

int ClipboardWrites() {
    std::lock_guard lk(g_mutex);
    return g_writes;
}

}  // namespace plat::sys
