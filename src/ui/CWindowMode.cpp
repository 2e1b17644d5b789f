#include "ui/CWindowMode.h"

std::vector<CWindowMode*> g_WindowModeList;

namespace {
// One record per mode, kept for the run; the list points into it.
CWindowMode s_aWindowModes[kWindowModeCount];
}  // namespace

const WindowModeLayout kWindowModeLayouts[kWindowModeCount] = {
    {500030, 1}, {500001, 1}, {500002, 1}, {500017, 1}, {500003, 1},  {500004, 1},  {500005, 2}, {500006, 2},
    {500007, 3}, {500008, 3}, {500009, 3}, {500061, 3}, {500010, 3},  {500011, 3},  {500012, 2}, {500013, 13},
    {500067, 1}, {500068, 1}, {500018, 1}, {500019, 1}, {500020, 1},  {500024, 1},  {500025, 1}, {500033, 1},
    {500034, 7}, {500062, 9}, {500035, 1}, {500036, 1}, {500047, 1},  {500037, 1},  {500038, 1}, {500058, 1},
    {500039, 1}, {500040, 8}, {500041, 1}, {500042, 1}, {500072, 1},  {500043, 10}, {500045, 1}, {500046, 1},
    {500048, 1}, {500049, 1}, {500050, 1}, {500059, 1}, {500060, 1},  {500064, 1},  {500065, 11}, {500070, 11},
    {500074, 1}, {500075, 1}, {500076, 1}, {500080, 1}, {500081, 1},  {500082, 1},  {500083, 1}, {500084, 1},
    {500085, 1}, {500086, 1}, {500014, 6}, {500021, 6}, {500022, 1},  {500023, 1},  {500015, 4}, {500016, 6},
    {500026, 1}, {500027, 3}, {500028, 1}, {500029, 1}, {500031, 1},  {500051, 1},  {500032, 1}, {500044, 3},
    {500052, 1}, {500053, 1}, {500054, 1}, {500055, 1}, {500056, 1},  {500057, 3},  {500063, 1}, {500066, 1},
    {500069, 12}, {500071, 1}, {500077, 1}, {500078, 3}, {500079, 1},
};

void RegisterWindowModes(bool open) {
    g_WindowModeList.clear();
    for (int i = 0; i < kWindowModeCount; ++i) {
        CWindowMode& r = s_aWindowModes[i];
        r = CWindowMode();
        r.Init(kWindowModeLayouts[i].nModeId, kWindowModeLayouts[i].nLayout, open);
        g_WindowModeList.push_back(&r);
    }
}

CWindowMode& WindowModeRecordAt(int index) { return s_aWindowModes[index]; }

CWindowMode* FindWindowMode(int modeId) {
    for (CWindowMode* r : g_WindowModeList)
        if (r && r->m_nModeId == modeId) return r;
    return nullptr;
}

bool IsWindowModeOpen(int modeId) {
    const CWindowMode* r = FindWindowMode(modeId);
    return r && r->m_bOpen;
}
