#include "platform/HeadlessHooks.h"

#include <atomic>
#include <chrono>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <sstream>

#include "platform/FrameHandoff.h"
#include "platform/GfxFormat.h"
#include "platform/ImageFile.h"
#include "platform/Input.h"
#include "platform/Window.h"

namespace plat::win::headless {
namespace {

// The texts drawn since the last step ran (what a "drawn" trigger waits for) and since the last
// frame was shown (what a "gone" trigger looks at), and those of the frame published last (what a
// dump lists beside its picture: the texts drawn between the publishing of the frame before and
// its own); kept only while a script runs (the drawing calls come from the main thread and the
// loading screen's thread).
struct DrawnTexts {
    std::mutex lock;
    std::atomic<bool> on{false};  // read without the lock: a run without a script pays nothing more
    std::set<std::string, std::less<>> sinceStep, sinceFrame, sincePublished, published;
    uint64_t publishedSerial = 0;  // the frame whose texts `published` holds
    uint64_t hitsSinceStep = 0;  // the monsters' hit numbers shown since the last step ran
};
// Never destroyed: the hooks' own destructor may run after other statics are gone.
DrawnTexts& Drawn() {
    static DrawnTexts* d = new DrawnTexts;
    return *d;
}
void RecordDrawnTexts(bool on) {
    DrawnTexts& d = Drawn();
    std::lock_guard<std::mutex> g(d.lock);
    d.on = on;
    d.sinceStep.clear();
    d.sinceFrame.clear();
    d.sincePublished.clear();
    d.published.clear();
    d.publishedSerial = 0;
    d.hitsSinceStep = 0;
}
bool DrawnSinceStep(std::string_view text) {
    DrawnTexts& d = Drawn();
    std::lock_guard<std::mutex> g(d.lock);
    return d.sinceStep.find(text) != d.sinceStep.end();
}
// The texts the frame just shown drew, taken so that the next frame starts its own.
std::set<std::string, std::less<>> TakeDrawnSinceFrame() {
    DrawnTexts& d = Drawn();
    std::lock_guard<std::mutex> g(d.lock);
    std::set<std::string, std::less<>> frame;
    frame.swap(d.sinceFrame);
    return frame;
}
// The texts of the frame published last, and that frame's serial.
std::set<std::string, std::less<>> PublishedFrameTexts(uint64_t& serial) {
    DrawnTexts& d = Drawn();
    std::lock_guard<std::mutex> g(d.lock);
    serial = d.publishedSerial;
    return d.published;
}
bool HitSinceStep() {
    DrawnTexts& d = Drawn();
    std::lock_guard<std::mutex> g(d.lock);
    return d.hitsSinceStep > 0;
}
void ForgetDrawnSinceStep() {
    DrawnTexts& d = Drawn();
    std::lock_guard<std::mutex> g(d.lock);
    d.sinceStep.clear();
    d.hitsSinceStep = 0;
}

// The hooks whose script a place the stage notes may bring on (null while no script runs: a
// run without one pays one relaxed load a step). Set and read on the thread that shows the
// frames, which runs the game's steps too.
std::atomic<TestHooks*>& PlaceHooks() {
    static std::atomic<TestHooks*>* hooks = new std::atomic<TestHooks*>(nullptr);
    return *hooks;
}

// Set-1 scan codes of the keys a script is likely to press; others give 0 unless named.
int DefaultScanCode(int vk) {
    switch (vk) {
    case 8: return 0x0E;
    case 9: return 0x0F;
    case 13: return 0x1C;
    case 27: return 0x01;
    case 32: return 0x39;
    default: return 0;
    }
}

bool ReadQuoted(std::istringstream& in, std::string& out) {
    in >> std::ws;
    if (in.get() != '"') return false;
    out.clear();
    for (int c = in.get(); c != EOF; c = in.get()) {
        if (c == '"') return true;
        if (c == '\\') {
            c = in.get();
            if (c == EOF) return false;
        }
        out.push_back(static_cast<char>(c));
    }
    return false;
}

gfx::Fmt HeadlessHooksFmt(PixelFormat format) {
    return format == PixelFormat::R5G6B5     ? gfx::Fmt::R5G6B5
           : format == PixelFormat::X1R5G5B5 ? gfx::Fmt::X1R5G5B5
                                             : gfx::Fmt::A8R8G8B8;
}

// The latest published frame's part at (x, y) of w x h (w 0: all of it), cut to the frame, in
// 8 bits a channel; false when nothing was published or the part is empty.
bool HeadlessHooksFramePart(const SharedFrame& f, int x, int y, int w, int h, image::Bitmap& bmp) {
    if (!f.pixels || f.width <= 0 || f.height <= 0) return false;
    if (w <= 0 || h <= 0) {
        x = y = 0;
        w = f.width;
        h = f.height;
    }
    if (x < 0 || y < 0 || x >= f.width || y >= f.height) return false;
    w = std::min(w, f.width - x);
    h = std::min(h, f.height - y);
    const gfx::Fmt fmt = HeadlessHooksFmt(f.format);
    const int bpp = gfx::BytesPerPixel(fmt);
    if (static_cast<size_t>(f.pitch) * (f.height - 1) + static_cast<size_t>(bpp) * f.width > f.pixels->size())
        return false;
    bmp.w = w;
    bmp.h = h;
    bmp.argb.resize(static_cast<size_t>(w) * h);
    for (int j = 0; j < h; ++j) {
        const uint8_t* row = f.Row(y + j) + static_cast<size_t>(x) * bpp;
        for (int i = 0; i < w; ++i)
            bmp.argb[static_cast<size_t>(j) * w + i] = gfx::DecodePixel(fmt, row + i * bpp) | 0xFF000000u;
    }
    return true;
}

// Writes the part of the frame as PNG (see DumpLatestFrame).
bool HeadlessHooksDumpFrame(const SharedFrame& frame, const std::string& path, int x, int y, int w, int h) {
    image::Bitmap bmp;
    if (!HeadlessHooksFramePart(frame, x, y, w, h, bmp)) return false;
    std::vector<uint8_t> png;
    if (!image::EncodePng(bmp, png)) return false;
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    const bool ok = std::fwrite(png.data(), 1, png.size(), out) == png.size();
    return std::fclose(out) == 0 && ok;
}

uint64_t SteadyMs() {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

bool ReadNumber(std::istringstream& in, long long& v, long long lo, long long hi) {
    if (!(in >> v)) return false;
    return v >= lo && v <= hi;
}

// A part of the frame: "X Y W H", W and H at least 1.
bool ReadPart(std::istringstream& in, int& x, int& y, int& w, int& h) {
    long long v[4] = {};
    for (int i = 0; i < 4; ++i)
        if (!ReadNumber(in, v[i], i < 2 ? 0 : 1, 32767)) return false;
    x = static_cast<int>(v[0]), y = static_cast<int>(v[1]), w = static_cast<int>(v[2]), h = static_cast<int>(v[3]);
    return true;
}

bool ParseLine(const std::string& line, ScriptStep& s, std::string& why) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    long long n = 0;
    if (word == "frame") {
        if (!ReadNumber(in, n, 0, 1LL << 40)) return why = "frame needs a count", false;
        s.trigger = ScriptStep::Trigger::Frame;
        s.frames = static_cast<uint64_t>(n);
    } else if (word.size() > 1 && word[0] == '+') {
        std::string digits = word.substr(1);
        const bool ms = digits.size() > 2 && digits.compare(digits.size() - 2, 2, "ms") == 0;
        if (ms) digits.resize(digits.size() - 2);
        std::istringstream count(digits);
        if (!ReadNumber(count, n, 0, 1LL << 40) || !(count >> std::ws).eof())
            return why = "+N needs a count of frames, +Nms of milliseconds", false;
        s.trigger = ms ? ScriptStep::Trigger::AfterPreviousMs : ScriptStep::Trigger::AfterPrevious;
        s.frames = static_cast<uint64_t>(n);
    } else if (word == "log" || word == "drawn" || word == "gone") {
        s.trigger = word == "log"     ? ScriptStep::Trigger::Log
                    : word == "drawn" ? ScriptStep::Trigger::Drawn
                                      : ScriptStep::Trigger::Gone;
        if (!ReadQuoted(in, s.logText) || s.logText.empty()) return why = word + " needs a quoted text", false;
    } else if (word == "pixel") {
        s.trigger = ScriptStep::Trigger::Pixel;
        long long x = 0, y = 0;
        std::string colour;
        if (!ReadNumber(in, x, 0, 32767) || !ReadNumber(in, y, 0, 32767) || !(in >> colour) || colour.size() != 6 ||
            colour.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return why = "pixel needs x, y and a colour RRGGBB", false;
        s.atX = static_cast<int>(x);
        s.atY = static_cast<int>(y);
        s.rgb = static_cast<uint32_t>(std::stoul(colour, nullptr, 16));
    } else if (word == "still") {
        s.trigger = ScriptStep::Trigger::Still;
        if (!ReadPart(in, s.atX, s.atY, s.atW, s.atH)) return why = "still needs x, y, width and height", false;
    } else if (word == "place") {
        s.trigger = ScriptStep::Trigger::Place;
        long long from = 0, to = 0;
        if (!ReadNumber(in, from, 0, 32767) || !ReadNumber(in, to, 0, 32767) || to < from)
            return why = "place needs the lowest and the highest map x, in that order", false;
        s.fromX = static_cast<int>(from);
        s.toX = static_cast<int>(to);
    } else if (word == "hit") {
        s.trigger = ScriptStep::Trigger::Hit;
    } else {
        return why = "unknown trigger '" + word + "'", false;
    }
    in >> word;
    if (!in) return why = "missing action", false;
    long long x = 0, y = 0;
    if (word == "text") {
        s.action = ScriptStep::Action::Text;
        if (!ReadQuoted(in, s.text)) return why = "text needs a quoted text", false;
    } else if (word == "key") {
        s.action = ScriptStep::Action::Key;
        if (!ReadNumber(in, x, 1, 254)) return why = "key needs a virtual-key code 1-254", false;
        s.a = static_cast<int>(x);
        s.b = DefaultScanCode(s.a);
        if (in >> y) {
            if (y < 0 || y > 0xFF) return why = "scan code out of range", false;
            s.b = static_cast<int>(y);
        }
    } else if (word == "hold" || word == "release") {
        s.action = word == "hold" ? ScriptStep::Action::Hold : ScriptStep::Action::Release;
        if (!ReadNumber(in, x, 1, 254) || !ReadNumber(in, y, 1, 255))
            return why = word + " needs a virtual-key code 1-254 and a DirectInput code 1-255", false;
        s.a = static_cast<int>(x);
        s.b = static_cast<int>(y);
    } else if (word == "click" || word == "rclick" || word == "move") {
        s.action = word == "click"    ? ScriptStep::Action::Click
                   : word == "rclick" ? ScriptStep::Action::RightClick
                                      : ScriptStep::Action::Move;
        if (!ReadNumber(in, x, -32768, 32767) || !ReadNumber(in, y, -32768, 32767))
            return why = word + " needs x and y", false;
        s.a = static_cast<int>(x);
        s.b = static_cast<int>(y);
    } else if (word == "dump") {
        s.action = ScriptStep::Action::Dump;
        in >> s.text;
        // A name only: dumps stay in the dump folder.
        if (s.text.empty() || s.text.find_first_of("/\\") != std::string::npos || s.text[0] == '.')
            return why = "dump needs a plain name", false;
        in >> std::ws;
        if (in.peek() != EOF && !ReadPart(in, s.a, s.b, s.w, s.h))
            return why = "a dump's part needs x, y, width and height", false;
    } else if (word == "close") {
        s.action = ScriptStep::Action::Close;
    } else if (word == "again") {
        s.action = ScriptStep::Action::Again;
        if (!ReadNumber(in, x, 1, 1 << 20) || !ReadQuoted(in, s.text) || s.text.empty())
            return why = "again needs how many steps back and a quoted text", false;
        s.a = static_cast<int>(x);
    } else {
        return why = "unknown action '" + word + "'", false;
    }
    in >> std::ws;
    if (in.peek() != EOF) return why = "unexpected text after the action", false;
    return true;
}

}  // namespace

bool ParseInputScript(std::string_view script, std::vector<ScriptStep>& steps, std::string* why) {
    steps.clear();
    std::istringstream in{std::string(script)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        ScriptStep s;
        std::string reason;
        const bool parsed = ParseLine(line.substr(first), s, reason);
        // A repeat goes back to a step of the script, never before its first.
        if (parsed && s.action == ScriptStep::Action::Again && static_cast<size_t>(s.a) > steps.size())
            reason = "again goes back before the script's first step";
        if (!parsed || !reason.empty()) {
            if (why) *why = "line " + std::to_string(number) + ": " + reason;
            steps.clear();
            return false;
        }
        steps.push_back(std::move(s));
    }
    return true;
}

void TestHooks::LoadFromEnvironment() {
    if (const char* path = std::getenv("VD_HEADLESS_INPUT_SCRIPT"); path && *path) {
        std::ifstream f(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        std::vector<ScriptStep> steps;
        std::string why;
        if (!f.is_open())
            std::fprintf(stderr, "input script %s: cannot be read\n", path);
        else if (!ParseInputScript(text, steps, &why))
            std::fprintf(stderr, "input script %s: %s\n", path, why.c_str());
        else
            SetScript(std::move(steps));
    }
    const char* dir = std::getenv("VD_HEADLESS_DUMP_DIR");
    const char* every = std::getenv("VD_HEADLESS_DUMP_EVERY");
    SetDumps(dir && *dir ? dir : ".", every ? std::strtoull(every, nullptr, 10) : 0);
    if (const char* log = std::getenv("VD_HEADLESS_LOG_FILE"); log && *log) SetLogFile(log);
}

void NoteDrawnText(std::string_view text) {
    DrawnTexts& d = Drawn();
    if (!d.on.load(std::memory_order_relaxed) || text.empty()) return;
    std::lock_guard<std::mutex> g(d.lock);
    if (!d.on) return;
    for (auto* set : {&d.sinceStep, &d.sinceFrame, &d.sincePublished})
        if (set->find(text) == set->end()) set->emplace(text);
}

void NoteLocalPlace(int x) {
    if (TestHooks* hooks = PlaceHooks().load(std::memory_order_relaxed)) hooks->OnLocalPlace(x);
}

void NoteMonsterHitShown() {
    DrawnTexts& d = Drawn();
    if (!d.on.load(std::memory_order_relaxed)) return;
    std::lock_guard<std::mutex> g(d.lock);
    if (d.on) ++d.hitsSinceStep;
}

void NoteFramePublished(uint64_t serial) {
    DrawnTexts& d = Drawn();
    if (!d.on.load(std::memory_order_relaxed)) return;
    std::lock_guard<std::mutex> g(d.lock);
    if (!d.on) return;
    d.published.swap(d.sincePublished);
    d.sincePublished.clear();
    d.publishedSerial = serial;
}

TestHooks::~TestHooks() {
    if (!m_steps.empty()) RecordDrawnTexts(false);
    TestHooks* self = this;
    PlaceHooks().compare_exchange_strong(self, nullptr);
}

void TestHooks::SetScript(std::vector<ScriptStep> steps) {
    RecordDrawnTexts(!steps.empty());
    if (!steps.empty()) {
        PlaceHooks().store(this, std::memory_order_relaxed);
    } else {
        TestHooks* self = this;
        PlaceHooks().compare_exchange_strong(self, nullptr);
    }
    m_steps = std::move(steps);
    m_next = 0;
    m_lastFired = 0;
    m_lastFiredMs = SteadyMs();
    m_shownTexts.clear();
}

void TestHooks::SetDumps(std::string dir, uint64_t every) {
    m_dumpDir = std::move(dir);
    m_dumpEvery = every;
}

bool TestHooks::LogHolds(const std::string& text) const {
    std::ifstream f(m_logFile, std::ios::binary);
    if (!f) return false;
    const std::string content((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return content.find(text) != std::string::npos;
}

bool TestHooks::Due(const ScriptStep& s, uint64_t frame) {
    switch (s.trigger) {
    case ScriptStep::Trigger::Frame: return frame >= s.frames;
    case ScriptStep::Trigger::AfterPrevious: return frame >= m_lastFired + s.frames;
    case ScriptStep::Trigger::AfterPreviousMs: return SteadyMs() >= m_lastFiredMs + s.frames;
    case ScriptStep::Trigger::Log: return LogHolds(s.logText);
    case ScriptStep::Trigger::Drawn: return DrawnSinceStep(s.logText);
    // A frame drawn after the step before ran (not the one it ran on) that left the text out.
    case ScriptStep::Trigger::Gone: return frame > m_lastFired && m_shownTexts.find(s.logText) == m_shownTexts.end();
    case ScriptStep::Trigger::Pixel: return ShownPixelNear(s.atX, s.atY, s.rgb);
    case ScriptStep::Trigger::Still: return ShownPartStill(s, frame);
    // Brought on by the game step that notes the place (OnLocalPlace), not by a frame.
    case ScriptStep::Trigger::Place: return false;
    case ScriptStep::Trigger::Hit: return HitSinceStep();
    }
    return false;
}

bool TestHooks::ShownPartStill(const ScriptStep& s, uint64_t frame) {
    // The frame the step before ran on was drawn before it: it does not count.
    if (frame <= m_lastFired) return false;
    image::Bitmap part;
    if (!HeadlessHooksFramePart(LatestSharedFrame(), s.atX, s.atY, s.atW, s.atH, part)) return false;
    const bool still = m_stillFrame > m_lastFired && m_stillFrame + 1 == frame && part.argb == m_stillPart;
    m_stillPart = std::move(part.argb);
    m_stillFrame = frame;
    return still;
}

bool TestHooks::ShownPixelNear(int x, int y, uint32_t rgb) {
    const SharedFrame f = LatestSharedFrame();
    if (!f.pixels || x >= f.width || y >= f.height) return false;
    const gfx::Fmt fmt = HeadlessHooksFmt(f.format);
    const int bpp = gfx::BytesPerPixel(fmt);
    if (static_cast<size_t>(f.pitch) * y + static_cast<size_t>(bpp) * (x + 1) > f.pixels->size()) return false;
    const uint32_t c = gfx::DecodePixel(fmt, f.Row(y) + static_cast<size_t>(x) * bpp);
    for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>((c >> shift) & 0xFF), b = static_cast<int>((rgb >> shift) & 0xFF);
        if (a - b > 10 || b - a > 10) return false;
    }
    return true;
}

void TestHooks::Dump(const ScriptStep& s) const {
    // The picture and its texts of one frame: another thread may publish between the two reads,
    // so they are read again until the serials agree (the texts are taken as the frame is
    // published, under the frame's own lock, so a frame is never newer than its texts for long).
    uint64_t serial = 0;
    std::set<std::string, std::less<>> texts;
    SharedFrame frame;
    for (int tries = 0; tries < 4; ++tries) {
        frame = LatestSharedFrame();
        texts = PublishedFrameTexts(serial);
        if (serial == frame.serial) break;
    }
    const std::string path = m_dumpDir + "/" + s.text + ".png";
    if (!HeadlessHooksDumpFrame(frame, path, s.a, s.b, s.w, s.h))
        std::fprintf(stderr, "frame dump %s failed\n", path.c_str());
    DumpTexts(s.text, texts);
}

void TestHooks::DumpTexts(const std::string& name, const std::set<std::string, std::less<>>& texts) const {
    const std::string path = m_dumpDir + "/" + name + ".txt";
    std::ofstream out(path, std::ios::binary);
    for (const std::string& t : texts) out << t << '\n';
    if (!out) std::fprintf(stderr, "text dump %s failed\n", path.c_str());
}

void TestHooks::DumpWhole(const std::string& name) const {
    const std::string path = m_dumpDir + "/" + name + ".png";
    if (!DumpLatestFrame(path)) std::fprintf(stderr, "frame dump %s failed\n", path.c_str());
}

void TestHooks::Run(const ScriptStep& s, uint64_t frame) {
    switch (s.action) {
    case ScriptStep::Action::Text: InjectText(s.text); break;
    case ScriptStep::Action::Key:
        InjectKey(s.a, s.b, false, true);
        InjectKey(s.a, s.b, false, false);
        break;
    case ScriptStep::Action::Hold:
    case ScriptStep::Action::Release: {
        // A key held over many frames, as a player holds it: the device state is what the
        // game's per-step key reading sees.
        const bool down = s.action == ScriptStep::Action::Hold;
        InjectKey(s.a, s.b & 0x7F, (s.b & 0x80) != 0, down);
        plat::input::SetKey(s.b, down);
        break;
    }
    case ScriptStep::Action::Click:
    case ScriptStep::Action::RightClick: {
        const Button button = s.action == ScriptStep::Action::Click ? Button::Left : Button::Right;
        InjectMouseMove(s.a, s.b);
        InjectMouseButton(button, true, s.a, s.b);
        InjectMouseButton(button, false, s.a, s.b);
        break;
    }
    case ScriptStep::Action::Move: InjectMouseMove(s.a, s.b); break;
    case ScriptStep::Action::Dump: Dump(s); break;
    case ScriptStep::Action::Close: InjectClose(); break;
    // The step is the one before m_next: back from it by its count.
    case ScriptStep::Action::Again:
        if (!DrawnSinceStep(s.text)) {
            m_next -= 1 + static_cast<size_t>(s.a);
            m_wentBack = true;
        }
        break;
    }
    m_lastFired = frame;
    m_lastFiredMs = SteadyMs();
    ForgetDrawnSinceStep();
}

void TestHooks::OnLocalPlace(int x) {
    std::lock_guard<std::mutex> g(m_runLock);
    if (m_next >= m_steps.size()) return;
    const ScriptStep& s = m_steps[m_next];
    if (s.trigger != ScriptStep::Trigger::Place || x < s.fromX || x > s.toX) return;
    ++m_next;
    Run(s, m_lastShown);
}

void TestHooks::OnFrameShown(uint64_t frame) {
    std::lock_guard<std::mutex> g(m_runLock);
    m_lastShown = frame;
    if (m_dumpEvery && frame % m_dumpEvery == 0) DumpWhole("frame_" + std::to_string(frame));
    m_shownTexts = TakeDrawnSinceFrame();
    // Several steps may fall due on one frame; they run in their order. A repeat's first step
    // waits for the next frame: steps due at once cannot go round on one frame for ever.
    m_wentBack = false;
    while (!m_wentBack && m_next < m_steps.size() && Due(m_steps[m_next], frame)) Run(m_steps[m_next++], frame);
}

bool DumpLatestFrame(const std::string& path, int x, int y, int w, int h) {
    return HeadlessHooksDumpFrame(LatestSharedFrame(), path, x, y, w, h);
}

}  // namespace plat::win::headless
