// TODO(app): replaced by jWinApp, the start-up globals and ApplyResolution.
#include "app/ShellPending.h"

#include <atomic>

int g_nAccountGrade = 0;
std::u16string g_szClientDir;
RECT g_rcScreen = {0, 0, 1024, 768};

namespace {
std::atomic<int> g_windowModeCalls{0};
}

void SetWindowModePending(bool, int, int) { ++g_windowModeCalls; }
int PendingWindowModeCalls() { return g_windowModeCalls; }
void RelayoutDialogsPending() {}

#include <chrono>

namespace {
std::atomic<int> g_desktopW{1920}, g_desktopH{1080};
std::atomic<bool> g_fakeTime{false};
std::atomic<uint32_t> g_fakeNow{0};
}  // namespace

void GetDesktopSizePending(int& width, int& height) {
    width = g_desktopW;
    height = g_desktopH;
}
void SetDesktopSizePending(int width, int height) {
    g_desktopW = width;
    g_desktopH = height;
}
uint32_t TimeGetTimePending() {
    if (g_fakeTime) return g_fakeNow;
    using namespace std::chrono;
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
void SetFakeTimePending(bool fake, uint32_t now) {
    g_fakeTime = fake;
    g_fakeNow = now;
}

void GetClientSizePending(void*, int& width, int& height) {
    static const int kSizes[5][2] = {{1024, 768}, {1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}};
    extern int g_nResolution;
    const int i = (g_nResolution >= 0 && g_nResolution < 5) ? g_nResolution : 0;
    width = kSizes[i][0];
    height = kSizes[i][1];
}

std::u16string GetResourceFolderPending(int subFolder) {
    return subFolder == 5 ? u"./Data/Ui/Main" : u"./Data/Image/Ui/Main";
}
