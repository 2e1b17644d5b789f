#include "platform/MessageBox.h"

#include <SDL.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <fstream>
#include <mutex>

#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/SdlWindow.h"
#include "platform/Thread.h"

namespace plat::dialog {

namespace {

struct State {
    std::mutex lock;
    std::vector<Record> records;
    std::deque<int> answers;
    std::function<void(std::u16string_view, std::u16string_view)> logHook;
};

State& S() {
    static State s;
    return s;
}

std::atomic<bool> g_headless{true};
std::mutex g_showLock;  // one real box at a time
std::atomic<bool> g_stopping{false};
std::mutex g_upLock;
std::vector<pid_t> g_upThreads;  // threads inside a real box (their ids as the kernel knows them)

// SDL shows its box in a child process of the calling thread (X11) or runs a helper program
// (Wayland): ending that child ends the box, and SDL returns as from a failed box.
int EndBoxChildren(pid_t thread) {
    std::ifstream in("/proc/self/task/" + std::to_string(thread) + "/children");
    int ended = 0;
    for (long pid; in >> pid;)
        if (pid > 0 && kill(static_cast<pid_t>(pid), SIGKILL) == 0) ++ended;
    return ended;
}

int DefaultAnswer(uint32_t flags) {
    switch (flags & 0xF) {
        case kMbYesNo: return kIdNo;
        default: return kIdOk;
    }
}

// A box nobody can see still reaches whoever started the program: caption and text in UTF-8.
void EchoToStderr(std::u16string_view text, std::u16string_view caption) {
    std::string line = fs::PathToUtf8(caption) + ": " + fs::PathToUtf8(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

// The answer of the box, or -1 when no box could be shown.
int ShowReal(std::u16string_view text, std::u16string_view caption, uint32_t flags) {
    std::string t = fs::PathToUtf8(text), c = fs::PathToUtf8(caption);
    SDL_MessageBoxButtonData buttons[2];
    int count = 0;
    if ((flags & 0xF) == kMbYesNo) {
        buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kIdYes, "Yes"};
        buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kIdNo, "No"};
        count = 2;
    } else if ((flags & 0xF) == kMbOkCancel) {
        buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kIdOk, "OK"};
        buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kIdCancel, "Cancel"};
        count = 2;
    } else {
        buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kIdOk, "OK"};
        count = 1;
    }
    uint32_t icon = flags & 0xF0;
    SDL_MessageBoxData data{};
    data.flags = icon == kMbIconError ? SDL_MESSAGEBOX_ERROR
                 : icon == kMbIconWarning ? SDL_MESSAGEBOX_WARNING
                                           : SDL_MESSAGEBOX_INFORMATION;
    // The box belongs to the game window, as an owner window's box does: transient for it, so
    // that it stays above it and is not lost behind it while the game waits for the answer.
    data.window = static_cast<SDL_Window*>(plat::win::SdlMainWindow());
    data.title = c.c_str();
    data.message = t.c_str();
    data.numbuttons = count;
    data.buttons = buttons;
    std::lock_guard<std::mutex> lock(g_showLock);
    if (g_stopping.load()) return DefaultAnswer(flags);
    const pid_t self = gettid();
    {
        std::lock_guard<std::mutex> up(g_upLock);
        g_upThreads.push_back(self);
    }
    int hit = -1;
    const int rc = SDL_ShowMessageBox(&data, &hit);
    {
        std::lock_guard<std::mutex> up(g_upLock);
        g_upThreads.erase(std::find(g_upThreads.begin(), g_upThreads.end(), self));
    }
    if (g_stopping.load()) return DefaultAnswer(flags);  // closed for the stop
    if (rc != 0) return -1;
    return hit < 0 ? DefaultAnswer(flags) : hit;
}

}  // namespace

void SetHeadless(bool headless) { g_headless.store(headless); }

int CloseAllForStop() {
    g_stopping.store(true);
    std::lock_guard<std::mutex> up(g_upLock);
    for (pid_t thread : g_upThreads) EndBoxChildren(thread);
    return static_cast<int>(g_upThreads.size());
}

bool IsStopping() { return g_stopping.load(); }
void ResetStopForTest() { g_stopping.store(false); }
bool IsHeadless() { return g_headless.load(); }

int MessageBox(std::u16string_view text, std::u16string_view caption, uint32_t flags) {
    State& s = S();
    Record r{std::u16string(text), std::u16string(caption), flags, 0, plat::thread::IsMainThread()};
    std::function<void(std::u16string_view, std::u16string_view)> hook;
    int answer;
    // Once a stop is asked for, nobody is there to answer: the default, unshown.
    bool headless = g_headless.load() || g_stopping.load();
    {
        std::lock_guard<std::mutex> lock(s.lock);
        hook = s.logHook;
        if (headless) {
            if (!s.answers.empty()) {
                answer = s.answers.front();
                s.answers.pop_front();
            } else {
                answer = DefaultAnswer(flags);
            }
        }
    }
    if (!headless) {
        answer = ShowReal(text, caption, flags);
        if (answer < 0) {  // no display after all: as headless
            headless = true;
            answer = DefaultAnswer(flags);
        } else if (g_stopping.load()) {
            headless = true;  // closed for the stop: its text still reaches the log
        }
    }
    r.answer = answer;
    if (headless) {
        if (hook) hook(text, caption);
        EchoToStderr(text, caption);
    }
    std::lock_guard<std::mutex> lock(s.lock);
    if (s.records.size() >= kKeptRecords) s.records.erase(s.records.begin());
    s.records.push_back(std::move(r));
    return answer;
}

int MessageBoxA(std::string_view text, std::string_view caption, uint32_t flags, int codePage) {
    return MessageBox(text::ToWideString(codePage, text), text::ToWideString(codePage, caption), flags);
}

std::vector<Record> Records() {
    std::lock_guard<std::mutex> lock(S().lock);
    return S().records;
}

void ClearRecords() {
    std::lock_guard<std::mutex> lock(S().lock);
    S().records.clear();
    S().answers.clear();
}

void QueueAnswer(int answer) {
    std::lock_guard<std::mutex> lock(S().lock);
    S().answers.push_back(answer);
}

void SetLogHook(std::function<void(std::u16string_view, std::u16string_view)> hook) {
    std::lock_guard<std::mutex> lock(S().lock);
    S().logHook = std::move(hook);
}

std::u16string SystemErrorText(uint32_t code) {
    // The common codes the file and start-up paths meet; the system has no text for the rest here.
    switch (code) {
        case 0: return u"The operation completed successfully.\r\n";
        case 2: return u"The system cannot find the file specified.\r\n";
        case 3: return u"The system cannot find the path specified.\r\n";
        case 5: return u"Access is denied.\r\n";
        case 8: return u"Not enough memory resources are available to process this command.\r\n";
        case 32: return u"The process cannot access the file because it is being used by another process.\r\n";
        case 183: return u"Cannot create a file when that file already exists.\r\n";
        default: return {};
    }
}

}  // namespace plat::dialog
