#pragma once
// TODO(core): the monitor window, system report, word filter, system messages and model
// path tables of the core services replace this.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CMonitorWnd {
public:
    bool Create(void* instance, int dialogId, int x, int y, int w, int h, int logLevel, const std::u16string& face);
    void Update() {}
};
extern CMonitorWnd* g_pMonitorWnd;
// Developer line: to the log, and to the monitor window when there is one.
void MonitorPrint(const char* text);

class CSystemReport {
public:
    static void WriteAll(uint32_t wnd);
    // How many full reports were asked for (the writer itself is not there yet).
    static int Requests();
};

#include "core/CSystemMsg.h"

void InitMonsterModelTable();
void BuildSeanceModelTable();
void BuildPetModelTable();
void BuildDollModelTable();
void BuildShopNpcModelTable();

