#pragma once
// The developer options file "./Vesk.ini" (section DEBUG), and the base of the two
// configuration objects, which keep their own file name in the path.
#include <cstddef>
#include <string>
#include <string_view>

class CIniFile {
public:
    static constexpr size_t kPathChars = 256;
    static constexpr size_t kValueChars = 256;

    CIniFile();
    explicit CIniFile(std::u16string_view path);

    // The value of key in section of the object's file (at most kValueChars - 1 characters),
    // or def when the file, the section or the key is missing.
    std::u16string ReadString(std::u16string_view section, std::u16string_view key, std::u16string_view def) const;
    // OPTION, LOG, MONITOR_WINDOW and FRAME of section DEBUG.
    void ReadDebugOptions();

    const char16_t* GetPath() const { return m_szPath; }
    bool GetOption() const { return m_bOption; }
    bool GetLog() const { return m_bLog; }
    bool GetMonitorWindow() const { return m_bMonitorWindow; }
    float GetFrame() const { return m_fFrame; }

protected:
    char16_t m_szPath[kPathChars] = {};
    bool m_bOption = false;
    bool m_bLog = false;
    bool m_bMonitorWindow = false;
    float m_fFrame = 0.0f;
};

inline constexpr char16_t kOptionsPath[] = u"./Vesk.ini";

// The options read at start-up; created by WinMain, deleted by the shutdown.
extern CIniFile* g_pOptions;
