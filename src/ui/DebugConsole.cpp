/*
 * Writes ANSI cursor moves to a duplicate of the given descriptor and remembers the last place
 * set, which Open resets.
 */
#include "ui/DebugConsole.h"

#include <unistd.h>

CDebugConsole::CDebugConsole(int fd) : m_nFd(fd) {}

CDebugConsole::~CDebugConsole() { Close(); }

bool CDebugConsole::Open() {
    if (m_pOut) return true;
    const int copy = ::dup(m_nFd);
    if (copy < 0) return false;
    m_pOut = ::fdopen(copy, "w");
    if (!m_pOut) {
        ::close(copy);
        return false;
    }
    m_Cursor = {};
    return true;
}

void CDebugConsole::Close() {
    if (!m_pOut) return;
    std::fclose(m_pOut);
    m_pOut = nullptr;
}

bool CDebugConsole::SetCursorPlace(int x, int y) {
    if (!m_pOut || x < 0 || y < 0) return false;
    // The terminal counts rows and columns from 1.
    std::fprintf(m_pOut, "\x1b[%d;%dH", y + 1, x + 1);
    // The sequence may sit in the stream's buffer; flushing makes the cursor move now.
    std::fflush(m_pOut);
    m_Cursor = {x, y};
    return true;
}
