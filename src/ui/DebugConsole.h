#pragma once
// The debug console of the chat window's code: a text stream to the terminal (standard error,
// where Windows would open a console window) and its cursor position. Nothing in the client
// opens it; it is there for debugging sessions.
#include <cstdio>

class CDebugConsole {
public:
    struct Place {
        int x = 0, y = 0;
    };

    // The stream goes to a copy of this descriptor (standard error by default), so closing the
    // console never closes the descriptor itself.
    explicit CDebugConsole(int fd = 2);
    ~CDebugConsole();
    CDebugConsole(const CDebugConsole&) = delete;
    CDebugConsole& operator=(const CDebugConsole&) = delete;

    // Opens the text stream; true when it is open (a second call keeps the first stream). The
    // cursor starts at (0, 0).
    bool Open();
    void Close();
    bool IsOpen() const { return m_pOut != nullptr; }
    // The stream to print to while open, else null.
    std::FILE* Stream() const { return m_pOut; }

    // The cursor position last set (column x, row y, from 0).
    Place GetCursorPlace() const { return m_Cursor; }
    // Moves the terminal's cursor (an ANSI position sequence); negative values are refused.
    bool SetCursorPlace(int x, int y);

private:
    int m_nFd;
    std::FILE* m_pOut = nullptr;
    Place m_Cursor;
};
