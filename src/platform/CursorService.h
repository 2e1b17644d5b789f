#pragma once
// Animated cursors from Windows .ani files. With a display every frame becomes an SDL cursor
// and Animate steps the shown one by the file's rate; headless, every call is recorded for
// tests. Handles are small numbers, 0 = none.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace plat::cursor {

using Handle = uint32_t;

struct AniInfo {
    uint32_t frames = 0;
    uint32_t steps = 0;
    uint32_t rate = 0;  // jiffies per frame
    std::vector<std::vector<uint8_t>> icons;  // each frame as an icon/cursor file image
};

// Parses the RIFF "ACON" form; false for anything else or a chunk running past the end.
bool ParseAni(const uint8_t* data, size_t size, AniInfo& out);

Handle LoadCursorFromFile(std::u16string_view path);
void SetCursor(Handle h);
// The display counter: shown while it is 0 or more; returns the new value.
int ShowCursor(bool show);
void DestroyCursor(Handle h);
// Moves the cursor in use to the frame its rate gives for the time passed; called every step.
void Animate();

struct Point {
    int x = 0, y = 0;
};
Point GetCursorPos();

// Tests: the pointer position the headless run reports, and what was done.
void SetHeadlessCursorPos(int x, int y);
Handle CurrentCursor();
size_t CurrentFrame();
int DisplayCount();
size_t LiveCursors();
void ResetForTests();

}  // namespace plat::cursor
