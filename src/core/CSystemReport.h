#pragma once
// The system information report: sections of (key, value) lines about this machine,
// gathered by WriteAll and written by WriteReport into a dated UTF-16LE file.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CSystemReport {
public:
    static constexpr size_t kLineChars = 127;

    void WriteAll(uintptr_t wnd);
    // The file name of the report written (empty when it could not be).
    void WriteReport();

    void AddSection(const std::u16string& name);
    void AddItem(const std::u16string& section, const std::u16string& key, const std::u16string& value);
    void AddItem(const std::u16string& section, const std::u16string& key, int value);
    void Clear();

    void ReportCpu();
    void ReportVga();
    void ReportWindows();
    void ReportMemory();
    void ReportAudio();
    void ReportDevices();
    void ReportProcesses();

    const std::vector<std::u16string>& Sections() const { return m_Sections; }
    const std::vector<std::pair<std::u16string, std::u16string>>& Items(const std::u16string& section) const;
    const std::u16string& FileName() const { return m_szFileName; }

    // The account the file is named after (made safe for a file name).
    static void SetAccount(const char16_t* account);
    // Whether the display device object exists (the VGA section needs it); set by the shell.
    static void SetDisplayDeviceQuery(bool (*exists)());

    // The report's text without writing it: what WriteReport puts in the file.
    std::u16string Text() const;
    // The file name for this account and local time.
    static std::u16string BuildFileName(const std::string& account, int month, int day, int hour, int minute,
                                        int second);

private:
    std::vector<std::u16string> m_Sections;
    std::map<std::u16string, std::vector<std::pair<std::u16string, std::u16string>>> m_Items;
    std::u16string m_szFileName;
};

extern CSystemReport g_SystemReport;

// The text of a wave-out supported-formats word.
const char16_t* AudioFormatText(uint32_t formats);
