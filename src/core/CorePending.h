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
    static void WriteAll(uint32_t wnd) {}
};

// Word arrays of the chat and name filters (64-byte entries).
constexpr int kFilterWordCount = 30000;
std::vector<std::string>& ChatWordArray();
std::vector<std::string>& NameWordArray();
void BuildChatFilterList();
void BuildNameFilterList();

class CSystemMsg {
public:
    void AddMsg(const std::u16string& text, int r, int g, int b, int life);
    void Tick() { ++m_nTicks; }
    struct Line {
        std::u16string text;
        int r, g, b, life;
    };
    std::vector<Line> m_Lines;
    int m_nTicks = 0;
};
extern CSystemMsg g_SystemMsg;
extern CSystemMsg g_SystemMsg2;
extern CSystemMsg g_SystemMsg3;

void InitMonsterModelTable();
void BuildSeanceModelTable();
void BuildPetModelTable();
void BuildDollModelTable();
void BuildShopNpcModelTable();

// Plays an effect sound on its fixed slot.
void PlayEffectSound(int slot, const char16_t* path);
