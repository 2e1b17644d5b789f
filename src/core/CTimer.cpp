/*
 * Times a scope and sends the result to the monitor window. All timers share one state: the
 * name-to-id map, the counter frequency and the nesting depth. Construction takes the id and
 * raises the depth; destruction lowers it and writes the text.
 */
#include "core/CTimer.h"

#include <cstdio>
#include <map>

#include "core/CMonitorWnd.h"
#include "platform/Clock.h"

namespace {

struct TimerState {
    int64_t frequency = 0;
    std::map<std::string, int> names;
    int lastId = 0;
    int depth = 0;
};
TimerState& State() {
    static TimerState s;
    return s;
}

// Nesting level k is indented by k + 1 blanks; deeper timers keep the last indent.
constexpr const char* kIndent[12] = {" ",        "  ",        "   ",        "    ",
                                     "     ",    "      ",    "       ",    "        ",
                                     "         ", "          ", "           ", "            "};

}  // namespace

CTimer::CTimer(const char* name) : m_szName(name ? name : "") {
    TimerState& s = State();
    m_nStart = plat::clock::Ms();
    if (s.frequency == 0) s.frequency = plat::clock::PerfFrequency();
    m_nStartCount = plat::clock::PerfCounter();
    auto it = s.names.find(m_szName);
    // Reusing a name finds its old id, so repeated scopes overwrite one value field.
    if (it == s.names.end()) it = s.names.emplace(m_szName, ++s.lastId).first;
    m_nId = it->second;
    ++s.depth;
}

CTimer::~CTimer() {
    TimerState& s = State();
    // Lowered before the early return, so the depth stays balanced without a window, and the
    // outermost timer gets level 0.
    --s.depth;
    if (!g_pMonitorWnd) return;  // nowhere to show it
    int64_t freq = s.frequency > 0 ? s.frequency : 1;
    // Multiplying first keeps the fraction: 30 ticks at 10000 per second give 3000 us.
    int64_t us = (plat::clock::PerfCounter() - m_nStartCount) * 1000000 / freq;
    int ms = static_cast<int>(plat::clock::Ms() - m_nStart);
    int level = s.depth < 0 ? 0 : (s.depth > 11 ? 11 : s.depth);
    // Plain narrow conversions only, so the C library's formatting is the same and quicker.
    char text[CMonitorWnd::kValueChars];
    std::snprintf(text, sizeof text, "%s>>%3d ms] %s - %5d us", kIndent[level], ms, m_szName.c_str(), static_cast<int>(us));
    CMonitorWnd::SetValueText(m_nId, text);
}

int CTimer::Depth() { return State().depth; }

void CTimer::ClearNames() {
    TimerState& s = State();
    // A timer still alive keeps its old id, while new names count from 1 again.
    s.names.clear();
    s.lastId = 0;
}
