#pragma once
// The developer monitor window beside the game window. Every subsystem prints through its
// static operations whether the window exists or not; they test g_pMonitorWnd themselves.
// The dialog has no native form here: its debug list (control 1028) and its value statics
// (1071-1082) live in memory, and every list line is echoed on standard error.
#include <cstdarg>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CMonitorWnd {
public:
    static constexpr int kListId = 1028;
    static constexpr int kFirstValueId = 1071;
    static constexpr int kValueFields = 12;    // statics 1071-1082; keys 12 and 13 have none
    static constexpr int kMaxSlot = 14;
    static constexpr int kLineChars = 512;
    static constexpr int kValueChars = 1024;
    static constexpr uint32_t kRefreshMs = 100;

    CMonitorWnd();
    ~CMonitorWnd();
    CMonitorWnd(const CMonitorWnd&) = delete;
    CMonitorWnd& operator=(const CMonitorWnd&) = delete;

    // Places the window; width, height and the log flag are not used.
    bool Create(void* instance, int dialogId, int x, int y, int width, int height, int logFlag,
                const std::u16string& face);

    static bool Print(const char* format, ...);
    // A line that can come every frame: the window lists each one, the log only as often as the
    // limiter lets it (see LogLimiter).
    static bool PrintLimited(class LogLimiter& limiter, const char* format, ...);
    static void PrintMark(const char* format, ...);
    static bool PrintW(const char16_t* format, ...);
    static void PrintMarkW(const char16_t* format, ...);
    static void LogPrint(const char* format, ...);
    // Slot 1-14; the text is shown by the next Update.
    static bool SetValue(int slot, const char* format, ...);
    // The same with a text already made (the profiling timer's hot path).
    static bool SetValueText(int slot, const char* text);
    static bool Update();

    // What the window shows (tests read these).
    const std::vector<std::u16string>& ListLines() const { return m_Lines; }
    // The text of static control id (1071-1082), empty when never set.
    std::string StaticText(int id) const;
    const std::map<int, std::string>& Values() const { return m_Values; }
    int X() const { return m_nX; }
    int Y() const { return m_nY; }
    const std::u16string& FaceName() const { return m_szFace; }

private:
    static bool VPrint(const char* format, va_list ap);
    static bool VPrintW(const char16_t* format, va_list ap);
    void AddLine(const std::u16string& text);
    void SetMark();

    bool m_bCreated = false;
    int m_nX = 0, m_nY = 0;
    std::u16string m_szFace;
    bool m_bMark = false;
    uint32_t m_nMarkTime = 0;
    uint32_t m_nLastUpdate = 0;
    bool m_bUpdated = false;
    std::map<int, std::string> m_Values;     // key 0-13 -> text
    std::string m_Statics[kValueFields];     // what statics 1071-1082 show
    std::vector<std::u16string> m_Lines;     // list box 1028
};

extern CMonitorWnd* g_pMonitorWnd;
