// TODO(gui): replaced by the chat window's own dialog.
#include "gui/ChatWindowPending.h"

#include <string>

namespace {
bool g_bExists = false;
int g_nTop = 0, g_nWidth = 0, g_nFrontMarks = 0;
std::u16string g_localName, g_whisper;
}  // namespace

bool GetChatWindowPlacePending(int& top, int& width) {
    // The caller's top and width stay untouched on false.
    if (!g_bExists) return false;
    top = g_nTop;
    width = g_nWidth;
    return true;
}
void BringChatWindowToFrontPending() { ++g_nFrontMarks; }
void SetChatWindowPlacePending(bool exists, int top, int width) {
    g_bExists = exists;
    g_nTop = top;
    g_nWidth = width;
    // Placing or removing the window restarts the count of marks.
    g_nFrontMarks = 0;
}
int ChatWindowFrontMarksPending() { return g_nFrontMarks; }
// The pointer is into the stored string, so it holds only until the name is next set.
const char16_t* LocalCharacterNamePending() { return g_localName.c_str(); }
void SetLocalCharacterNamePending(const char16_t* name) { g_localName = name ? name : u""; }
// Null is stored as an empty name, because a std::u16string can't be assigned from a null pointer.
void BeginWhisperPending(const char16_t* name) { g_whisper = name ? name : u""; }
const char16_t* LastWhisperTargetPending() { return g_whisper.c_str(); }
void ClearWhisperTargetPending() { g_whisper.clear(); }
