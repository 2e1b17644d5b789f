#pragma once
// Test hooks of the headless and the windowed backend, set by environment so a test can drive the built
// client as a player would and see what it drew:
//
//   VD_HEADLESS_INPUT_SCRIPT=file  input to inject, one step a line, run in order:
//       <trigger> <action>
//     triggers: "frame N" (N frames have been shown), "+N" (N frames after the step before),
//               "+Nms" (N milliseconds after the step before, at the first frame shown then:
//               the game's steps follow the clock, so a key held for a time acts the same
//               whatever the frame rate), "log TEXT" (the log file holds TEXT; TEXT in double
//               quotes), "drawn TEXT" (the drawing code has handed TEXT to the display since
//               the step before ran: the screen that says it has come), "gone TEXT" (a frame
//               drawn after the step before ran did not draw TEXT: the window that said it has
//               closed), "pixel X Y RRGGBB"
//               (the shown frame's pixel at (X, Y) is within 10 of the colour in each
//               channel: the screen drawn in pictures has come, its fade over), "still X Y W H"
//               (that part of the frame was the same in two frames shown one after the other,
//               both drawn after the step before ran: nothing in it moves any more),
//               "place X0 X1" (the local player's map x is within [X0, X1]; the step runs on
//               the game step that brings the player there, not at the next frame, so a walk's
//               release lets go of the key where the walk was going however long frames take),
//               "hit" (a hit on a monster has been shown, its number, since the step before
//               ran: the server's answer to a swing)
//     actions:  text "abc" (WM_CHAR per byte; \" and \\ escape), key VK [SCAN] (down, up),
//               hold VK DIK / release VK DIK (the key goes down, or up, as a window message and in
//               the keyboard device's state by its DirectInput code; 0x80 and up are E0 keys),
//               click X Y (move, left down, left up), rclick X Y (the same with the right
//               button), move X Y, dump NAME [X Y W H] (NAME.png,
//               the whole frame or that part of it), close,
//               again K "TEXT" (unless TEXT has been drawn since the step before ran, the script
//               goes back to the K-th step before this one and runs on from there, at the next
//               frame shown at the soonest: a swing repeated, each after the hit before, until
//               the kill it brings says so)
//     '#' starts a comment line.
//   VD_HEADLESS_DUMP_DIR=dir      where dumps go (default: the working folder)
//   VD_HEADLESS_DUMP_EVERY=K      every K-th shown frame is dumped as frame_<N>.png
//   VD_HEADLESS_LOG_FILE=file     the log the "log" trigger reads (default Vesk.log)
//
// Dumps are the shown back buffer widened to 8 bits a channel, as PNG. While a script runs, each
// dump NAME also writes NAME.txt: the texts the drawing code handed to the display for the frame
// the picture shows (each distinct text once, one a line, in the client code page), so that a
// test can read back what that screen said, and only that.
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace plat::win::headless {

struct ScriptStep {
    enum class Trigger { Frame, AfterPrevious, AfterPreviousMs, Log, Drawn, Gone, Pixel, Still, Place, Hit } trigger = Trigger::Frame;
    uint64_t frames = 0;  // Frame: absolute; AfterPrevious: relative; AfterPreviousMs: milliseconds
    std::string logText;  // Log: the text the log holds; Drawn, Gone: the text drawn
    int atX = 0, atY = 0;  // Pixel: where the frame is looked at; Still: the part's left, top
    int atW = 0, atH = 0;  // Still: the part's size
    uint32_t rgb = 0;      // Pixel: the colour waited for, 0xRRGGBB
    int fromX = 0, toX = 0;  // Place: the map x range waited for, both ends in it
    enum class Action { Text, Key, Click, RightClick, Move, Dump, Close, Hold, Release, Again } action = Action::Text;
    std::string text;  // Text: the bytes; Dump: the name; Again: the text that ends the repeats
    int a = 0, b = 0;  // Key: vk, scan; Hold/Release: vk, DirectInput code; Click/Move: x, y; Dump: left, top;
                       // Again: how many steps back
    int w = 0, h = 0;  // Dump: the part's size (0: the whole frame)
};

// Parses a script; false with the line and the reason in why for the first bad line.
bool ParseInputScript(std::string_view script, std::vector<ScriptStep>& steps, std::string* why);

// Called by the text drawing for each text it draws; keeps it only while a script runs.
void NoteDrawnText(std::string_view text);
// Called by the stage once a step with the local player's map x (no walk of a script goes up or
// down, so its y is not asked for), on the thread that shows the frames; while a script runs,
// it brings on the script's next step when that waits for the player there.
void NoteLocalPlace(int x);
// Called as a monster's hit or killing blow shows its number; while a script runs, a "hit" step
// waiting for one is due at the next frame shown.
void NoteMonsterHitShown();
// Called by the frame hand-off as it publishes frame `serial`: the texts drawn since the frame
// before was published become this frame's own.
void NoteFramePublished(uint64_t serial);

class TestHooks {
public:
    TestHooks() = default;
    ~TestHooks();
    TestHooks(const TestHooks&) = delete;
    TestHooks& operator=(const TestHooks&) = delete;
    // Reads the variables above; a script that does not parse is reported on stderr and
    // ignored.
    void LoadFromEnvironment();
    void SetScript(std::vector<ScriptStep> steps);
    void SetDumps(std::string dir, uint64_t every);
    void SetLogFile(std::string path) { m_logFile = std::move(path); }
    // Runs from the main thread each time a new frame has been shown (frame counts from 1).
    void OnFrameShown(uint64_t frame);
    // A place the stage noted (NoteLocalPlace): runs the next step if it waits for that place.
    void OnLocalPlace(int x);
    size_t StepsDone() const { return m_next; }
    bool Active() const { return !m_steps.empty() || m_dumpEvery != 0; }

private:
    bool Due(const ScriptStep& s, uint64_t frame);
    void Run(const ScriptStep& s, uint64_t frame);
    bool LogHolds(const std::string& text) const;
    static bool ShownPixelNear(int x, int y, uint32_t rgb);
    bool ShownPartStill(const ScriptStep& s, uint64_t frame);
    void Dump(const ScriptStep& s) const;
    void DumpWhole(const std::string& name) const;
    void DumpTexts(const std::string& name, const std::set<std::string, std::less<>>& texts) const;

    std::mutex m_runLock;  // a frame shown and a step's place may come on two threads
    std::vector<ScriptStep> m_steps;
    size_t m_next = 0;
    uint64_t m_lastFired = 0;
    uint64_t m_lastShown = 0;  // the frame shown last: a step a place brings on counts as run on it
    uint64_t m_lastFiredMs = 0;  // the steady clock's milliseconds when the step before ran
    bool m_wentBack = false;     // a repeat went back on the frame being shown
    std::set<std::string, std::less<>> m_shownTexts;  // what the frame shown last drew
    std::vector<uint32_t> m_stillPart;                  // a still trigger's part of the frame shown last
    uint64_t m_stillFrame = 0;                          // and that frame's number (0: none)
    std::string m_dumpDir = ".";
    uint64_t m_dumpEvery = 0;
    std::string m_logFile = "Vesk.log";
};

// Writes the latest published frame, or the part of it at (x, y) of w x h (w 0: all of it;
// a part reaching outside is cut to the frame), as PNG; false when nothing was published, the
// part is empty or the file could not be written.
bool DumpLatestFrame(const std::string& path, int x = 0, int y = 0, int w = 0, int h = 0);

}  // namespace plat::win::headless
