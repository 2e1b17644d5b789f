#pragma once
// The system message box. With a display it is a real box (SDL); headless, nothing is shown:
// the text and caption are recorded for tests, handed to the log hook, printed on standard
// error (UTF-8, "caption: text") and the default answer (or a queued one) comes back; a real
// box SDL cannot show is treated the same way. Callable from any thread; boxes are shown one at a time.
// The flag and answer numbers are those of the Windows call, which the game compares.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::dialog {

enum : uint32_t {
    kMbOk = 0x0,
    kMbOkCancel = 0x1,
    kMbYesNo = 0x4,
    kMbIconError = 0x10,
    kMbIconQuestion = 0x20,
    kMbIconWarning = 0x30,
    kMbIconInformation = 0x40,
    kMbTopmost = 0x40000,
};
enum : int { kIdOk = 1, kIdCancel = 2, kIdYes = 6, kIdNo = 7 };

int MessageBox(std::u16string_view text, std::u16string_view caption, uint32_t flags = kMbOk);
int MessageBoxA(std::string_view text, std::string_view caption, uint32_t flags, int codePage);

struct Record {
    std::u16string text;
    std::u16string caption;
    uint32_t flags = 0;
    int answer = 0;
    bool mainThread = false;
};

// Headless is the default; the shell turns it off once a window and a display exist.
void SetHeadless(bool headless);
bool IsHeadless();

// The last boxes shown, oldest first: no more than kKeptRecords, so that a long run that shows
// many boxes does not keep every one.
constexpr size_t kKeptRecords = 64;
std::vector<Record> Records();
void ClearRecords();
// The next headless box answers this instead of its default (IdOk, or IdNo for yes/no).
void QueueAnswer(int answer);

// Where headless boxes are written (the log installs itself here).
void SetLogHook(std::function<void(std::u16string_view text, std::u16string_view caption)> hook);

// A stop of the program was asked for: every real box that is up is closed and answers its
// default, and every later box answers its default at once without being shown. Any thread
// (not a signal handler). Returns the number of boxes that were still up when it was called.
int CloseAllForStop();
bool IsStopping();
void ResetStopForTest();

// FormatMessage stand-in: the English system text of a Windows error code, or "".
std::u16string SystemErrorText(uint32_t code);

}  // namespace plat::dialog
