/*
 * Lists the current folder by splitting its entries into two name lists, and wraps the platform
 * calls that change folder and drive. Scan reads whatever folder is current, so a ChangeFolder or
 * ChangeDrive shows in the lists after the next Scan. GetCurrentFolder refreshes the stored path
 * separately. SortFiles orders the files alone; folders keep the order in which they were added.
 */
#include "core/CFolderBrowser.h"

#include <utility>

#include "core/TextUtil.h"
#include "platform/Crt.h"
#include "platform/FileSystem.h"

CFolderBrowser::CFolderBrowser() { m_nDrives.fill(-1); }

CFolderBrowser::~CFolderBrowser() { Clear(); }

void CFolderBrowser::GetCurrentFolder() {
    std::u16string cur = plat::fs::CurrentDir();
    plat::WcsCopy(m_szCurrent, cur.c_str());
}

bool CFolderBrowser::ChangeFolder(const void* path, bool narrow) {
    if (!path) return false;
    if (narrow) {
        char16_t wide[kFolderChars];
        AnsiToWide(wide, static_cast<const char*>(path), g_nCodePage, static_cast<int>(kFolderChars));
        return plat::fs::SetCurrentDir(wide);
    }
    return plat::fs::SetCurrentDir(static_cast<const char16_t*>(path));
}

void CFolderBrowser::ListDrives() {
    // Slot n - 1 belongs to drive n: drive 3 lands in slot 2, or leaves -1 there if SetDrive
    // refuses it.
    for (int n = 1; n <= 26; ++n) m_nDrives[static_cast<size_t>(n - 1)] = plat::fs::SetDrive(n) ? n : -1;
}

bool CFolderBrowser::ChangeDrive(int number) { return plat::fs::SetDrive(number); }

void CFolderBrowser::Scan() {
    Clear();
    std::u16string here = plat::fs::CurrentDir();
    if (here != u"/") {
        // The system search lists these two folders first everywhere but at the root.
        m_Folders.Add(new jString(u"."), true);
        m_Folders.Add(new jString(u".."), true);
    }
    for (const plat::fs::DirEntry& e : plat::fs::List(u".")) {
        auto* node = new jString(e.name.c_str());
        (e.isDir ? m_Folders : m_Files).Add(node, true);
    }
}

void CFolderBrowser::SortFiles() {
    const int n = m_Files.GetCount();
    // Exchange sort over the payloads; the nodes stay where they are.
    for (int i = 0; i < n; ++i) {
        jString* a = m_Files.GetAt(i);
        for (int j = i + 1; j < n; ++j) {
            jString* b = m_Files.GetAt(j);
            if (plat::WcsCmp(a->m_szText, b->m_szText) > 0) {
                // The copy is needed because a->Set overwrites the text that b must receive.
                jString tmp(a->m_szText);
                a->Set(b->m_szText);
                b->Set(tmp.m_szText);
            }
        }
    }
}

void CFolderBrowser::Clear() {
    m_Files.Clear(true);
    m_Folders.Clear(true);
}
