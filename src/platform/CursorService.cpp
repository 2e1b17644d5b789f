/*
 * Loads animated cursor files, hands them out as handles and shows their frames through SDL as
 * time passes. LoadCursorFromFile parses a file and makes the SDL frames, SetCursor selects a
 * handle, and Animate must then be called repeatedly to move the frame on. One mutex guards the
 * shared state. A cursor loaded while SDL video is down has no SDL frames, yet its selection and
 * frame timing still work.
 */
#include "platform/CursorService.h"

#include <SDL.h>

#include <cstring>
#include <map>
#include <mutex>

#include "platform/ByteReader.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"

namespace plat::cursor {
namespace {

// Owns the SDL cursors through raw pointers; DestroyCursor and ResetForTests free them before the
// entry goes.
struct Entry {
    AniInfo info;
    std::vector<SDL_Cursor*> sdl;  // one per frame, null where a frame could not be made
};

// Handle 0 means no cursor, so next starts at 1. frame and frameStart belong to the current
// cursor.
struct State {
    std::mutex lock;
    std::map<Handle, Entry> cursors;
    Handle next = 1;
    Handle current = 0;
    size_t frame = 0;
    uint32_t frameStart = 0;
    int display = 0;
    Point headlessPos;
};

State& S() {
    static State s;
    return s;
}

bool VideoUp() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

// Packs the first character into the lowest byte, the order of a little-endian read: "RIFF" is
// 0x46464952.
uint32_t Tag(const char* t) { return uint32_t(uint8_t(t[0])) | uint32_t(uint8_t(t[1])) << 8 | uint32_t(uint8_t(t[2])) << 16 | uint32_t(uint8_t(t[3])) << 24; }

// The first image of an icon/cursor file when it is a 32-bit DIB, as an SDL cursor.
SDL_Cursor* MakeSdlCursor(const std::vector<uint8_t>& icon) {
    vd::ByteReader r(icon);
    r.U16();
    const uint16_t type = r.U16();
    const uint16_t count = r.U16();
    if (r.Failed() || count == 0 || (type != 1 && type != 2)) return nullptr;
    r.Skip(4);
    const int hotX = r.U16(), hotY = r.U16();
    r.U32();
    const uint32_t offset = r.U32();
    if (r.Failed() || !r.Seek(offset)) return nullptr;
    const uint32_t header = r.U32();
    const int32_t w = r.I32(), h2 = r.I32();
    r.U16();
    const uint16_t bits = r.U16();
    if (r.Failed() || header < 40 || bits != 32 || w <= 0 || w > 256 || h2 <= 0 || h2 / 2 > 256) return nullptr;
    // The stored height covers the colour image and the mask below it, so 64 means a 32-row
    // cursor.
    const int h = h2 / 2;
    // Has to come before the copy, which reads through a raw pointer with no further checks.
    if (!r.Seek(offset + header) || !r.NeedItems(static_cast<uint64_t>(w) * h, 4)) return nullptr;
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surf) return nullptr;
    const uint8_t* px = r.Cursor();
    // DIB rows are stored bottom up: with 32 rows, surface row 0 takes source row 31. The
    // surface's pitch may exceed w * 4, hence the copy row by row.
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<uint8_t*>(surf->pixels) + y * surf->pitch, px + static_cast<size_t>(h - 1 - y) * w * 4, static_cast<size_t>(w) * 4);
    SDL_Cursor* c = SDL_CreateColorCursor(surf, hotX < w ? hotX : 0, hotY < h ? hotY : 0);
    SDL_FreeSurface(surf);
    return c;
}

}  // namespace

bool ParseAni(const uint8_t* data, size_t size, AniInfo& out) {
    out = AniInfo{};
    vd::ByteReader r(data, size);
    if (r.U32() != Tag("RIFF")) return false;
    const uint32_t riffSize = r.U32();
    if (r.U32() != Tag("ACON") || r.Failed() || riffSize < 4) return false;
    // The RIFF size leaves out the first 8 bytes, so 100 means an end at 108. A size beyond the
    // data is cut to the data.
    const size_t end = riffSize > r.Size() - 8 ? r.Size() : static_cast<size_t>(riffSize) + 8;
    bool haveHeader = false;
    while (r.Offset() + 8 <= end) {
        const uint32_t id = r.U32();
        const uint32_t len = r.U32();
        if (len > end - r.Offset()) return false;
        // Chunks are padded to even length: one of 5 bytes is followed by the next after 6.
        const size_t next = r.Offset() + len + (len & 1);
        if (id == Tag("anih")) {
            // A reader of its own confines the header fields to this chunk, so a short one fails
            // instead of reading into the next.
            vd::ByteReader h(r.Cursor(), len);
            h.U32();
            out.frames = h.U32();
            out.steps = h.U32();
            h.Skip(16);
            out.rate = h.U32();
            if (h.Failed()) return false;
            haveHeader = true;
        } else if (id == Tag("LIST") && len >= 4) {
            vd::ByteReader l(r.Cursor(), len);
            if (l.U32() == Tag("fram")) {
                while (l.Remaining() >= 8) {
                    const uint32_t cid = l.U32();
                    const uint32_t clen = l.U32();
                    if (clen > l.Remaining()) return false;
                    if (cid == Tag("icon")) out.icons.push_back(l.ReadBytes(clen));
                    else l.Skip(clen);
                    // The padding byte may be absent after the last chunk in the list.
                    if ((clen & 1) && l.Remaining()) l.Skip(1);
                }
            }
        }
        if (next > end) break;
        r.Seek(next);
    }
    // The header and the icon list may come in either order, but both are required.
    return haveHeader && out.frames > 0 && !out.icons.empty();
}

Handle LoadCursorFromFile(std::u16string_view path) {
    std::vector<uint8_t> bytes;
    if (!plat::fs::ReadAll(path, bytes)) return 0;
    Entry e;
    if (!ParseAni(bytes.data(), bytes.size(), e.info)) return 0;
    // Done before taking the lock, which keeps it short. Failed frames are stored as null so that
    // sdl and icons keep matching indexes.
    if (VideoUp())
        for (const auto& icon : e.info.icons) e.sdl.push_back(MakeSdlCursor(icon));
    State& s = S();
    std::lock_guard<std::mutex> g(s.lock);
    const Handle h = s.next++;
    s.cursors.emplace(h, std::move(e));
    return h;
}

void SetCursor(Handle h) {
    State& s = S();
    std::lock_guard<std::mutex> g(s.lock);
    auto it = s.cursors.find(h);
    if (it == s.cursors.end()) return;
    // Only a change of handle restarts the animation; repeated calls with the same one leave the
    // frame and its timing alone.
    if (s.current != h) {
        s.current = h;
        s.frame = 0;
        s.frameStart = plat::clock::Ms();
    }
    // The game sets its cursor every frame; SDL defines and flushes it to the display each time
    // it is set, so the one SDL shows already is not set again.
    if (s.frame < it->second.sdl.size() && it->second.sdl[s.frame] && SDL_GetCursor() != it->second.sdl[s.frame])
        SDL_SetCursor(it->second.sdl[s.frame]);
}

void Animate() {
    State& s = S();
    std::lock_guard<std::mutex> g(s.lock);
    auto it = s.cursors.find(s.current);
    if (it == s.cursors.end()) return;
    const size_t frames = it->second.info.icons.size();
    if (frames < 2) return;
    // The rate is in jiffies of 1/60 s.
    const uint32_t period = (it->second.info.rate ? it->second.info.rate : 1) * 1000u / 60u;
    const uint32_t now = plat::clock::Ms();
    // An unsigned difference stays right when the millisecond counter wraps.
    const uint32_t elapsed = now - s.frameStart;
    if (period == 0 || elapsed < period) return;
    // Catches up on missed frames and keeps the remainder. At rate 6 the period is 100 ms, so 250
    // ms moves two frames and leaves 50 ms counted toward the next.
    s.frame = (s.frame + elapsed / period) % frames;
    s.frameStart = now - elapsed % period;
    const auto& sdl = it->second.sdl;
    if (s.frame < sdl.size() && sdl[s.frame]) SDL_SetCursor(sdl[s.frame]);
}

size_t CurrentFrame() {
    std::lock_guard<std::mutex> g(S().lock);
    return S().frame;
}

int ShowCursor(bool show) {
    State& s = S();
    std::lock_guard<std::mutex> g(s.lock);
    // A counter, not a switch: after two hides it is -2, and two shows are needed before the
    // cursor is visible again.
    s.display += show ? 1 : -1;
    if (VideoUp()) SDL_ShowCursor(s.display >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return s.display;
}

void DestroyCursor(Handle h) {
    State& s = S();
    std::lock_guard<std::mutex> g(s.lock);
    auto it = s.cursors.find(h);
    if (it == s.cursors.end()) return;
    for (SDL_Cursor* c : it->second.sdl)
        if (c) SDL_FreeCursor(c);
    // Clears the selection so that Animate finds no entry for the destroyed handle.
    if (s.current == h) s.current = 0;
    s.cursors.erase(it);
}

Point GetCursorPos() {
    // With video up the position is in desktop coordinates, and the headless position is ignored.
    if (VideoUp()) {
        Point p;
        SDL_GetGlobalMouseState(&p.x, &p.y);
        return p;
    }
    State& s = S();
    std::lock_guard<std::mutex> g(s.lock);
    return s.headlessPos;
}

void SetHeadlessCursorPos(int x, int y) {
    State& s = S();
    std::lock_guard<std::mutex> g(s.lock);
    s.headlessPos = {x, y};
}

Handle CurrentCursor() {
    std::lock_guard<std::mutex> g(S().lock);
    return S().current;
}

int DisplayCount() {
    std::lock_guard<std::mutex> g(S().lock);
    return S().display;
}

size_t LiveCursors() {
    std::lock_guard<std::mutex> g(S().lock);
    return S().cursors.size();
}

void ResetForTests() {
    State& s = S();
    std::lock_guard<std::mutex> g(s.lock);
    for (auto& [h, e] : s.cursors)
        for (SDL_Cursor* c : e.sdl)
            if (c) SDL_FreeCursor(c);
    // next is not reset, so a handle from before the reset does not come to name a new cursor.
    s.cursors.clear();
    s.current = 0;
    s.frame = 0;
    s.display = 0;
    s.headlessPos = {};
}

}  // namespace plat::cursor
