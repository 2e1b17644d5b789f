#pragma once
// The NPC dialog's script buttons: the common add-a-button step that the button script
// functions share, its placement rules, and the pending warp value their warp forms leave for
// the warp handlers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

struct lua_State;
class CGUIButton;

// The warp value the last warp button function stored (its NPC id); the warp handlers copy
// it into the warp request and set it back to 0.
extern int32_t g_nNpcWarpValue;

// Reads the script's number argument (the NPC id, the last one), adds a temporary caption
// button with this id below the NPC dialog's last control (x 140), gives it the NPC id as
// answer code and lays the dialog out again. Returns the count of script results (0).
int AddNpcDialogButton(lua_State* L, int controlId, const char16_t* caption);

// Raises the script's argument error when the call passed fewer than `count` arguments, so
// that reading from the end never reaches below the call's own stack slots.
void RequireScriptArgs(lua_State* L, int count);
// The number argument `fromEnd` places from the end (-1 the last) of a call that must pass at
// least -fromEnd arguments; a script error when it is missing or not a number.
int ScriptIntFromEnd(lua_State* L, int fromEnd);

// The y of a new row below the NPC dialog's last control: right after the speech static, the
// bottom of its wrapped text + step; otherwise the last control's y + step.
int NextNpcButtonRowY(int step);
// The two-column placement: after the speech static (left, its bottom + 15); after a control
// at the right column a new row (left, y + 15); otherwise the right column of the same row.
// afterSpeechStep replaces the 15 after the speech static.
void NextNpcButtonColumn(int left, int right, int& x, int& y, int afterSpeechStep = 15);
// Adds a temporary caption button (no picture, keep flag clear) at x, y with the answer code;
// the caller lays the dialog out. Null when it could not be added.
CGUIButton* AddNpcAnswerButton(int controlId, int x, int y, const char16_t* caption, int answer);

// One C function per table row: each name of the script API keeps a function of its own (a
// row is read by a template instance of its index, never by a closure shared between names).
template <auto& Rows, int (*Run)(lua_State*, const decltype(Rows[0])&), size_t... I>
constexpr auto RowFunctionsOf(std::index_sequence<I...>) {
    return std::array<int (*)(lua_State*), sizeof...(I)>{
        +[](lua_State* L) -> int { return Run(L, Rows[I]); }...};
}
