#pragma once
// The current folder and drive, and a listing of the current folder: plain files and folders,
// each a list of names.
#include <array>

#include "core/jList.h"
#include "core/jString.h"

class CFolderBrowser {
public:
    static constexpr size_t kFolderChars = 260;

    CFolderBrowser();
    ~CFolderBrowser();
    CFolderBrowser(const CFolderBrowser&) = delete;
    CFolderBrowser& operator=(const CFolderBrowser&) = delete;

    void GetCurrentFolder();
    // path is wide, or a narrow text of the client code page when narrow is set.
    bool ChangeFolder(const void* path, bool narrow);
    void ListDrives();
    bool ChangeDrive(int number);
    void Scan();
    void SortFiles();
    int GetFileCount() const { return m_Files.GetCount(); }
    int GetFolderCount() const { return m_Folders.GetCount(); }
    const jString* GetFile(int i) const { return m_Files.GetAt(i); }
    const jString* GetFolder(int i) const { return m_Folders.GetAt(i); }
    int GetDriveNumber(int slot) const { return (slot >= 0 && slot < 26) ? m_nDrives[static_cast<size_t>(slot)] : -1; }
    const char16_t* GetFolderPath() const { return m_szCurrent; }
    void Clear();

private:
    jList<jString> m_Files;
    jList<jString> m_Folders;
    std::array<int, 26> m_nDrives{};
    char16_t m_szCurrent[kFolderChars] = {};
};
