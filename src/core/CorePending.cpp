// TODO(core): replaced by the core services.
#include "core/CorePending.h"

#include "core/CLog.h"

CMonitorWnd* g_pMonitorWnd = nullptr;
CSystemMsg g_SystemMsg;
CSystemMsg g_SystemMsg2;
CSystemMsg g_SystemMsg3;

bool CMonitorWnd::Create(void*, int, int, int, int, int, int, const std::u16string&) { return true; }
void MonitorPrint(const char* text) { g_Log.Write("%s", text ? text : ""); }

std::vector<std::string>& ChatWordArray() {
    static std::vector<std::string> a(kFilterWordCount);
    return a;
}
std::vector<std::string>& NameWordArray() {
    static std::vector<std::string> a(kFilterWordCount);
    return a;
}
void BuildChatFilterList() {}
void BuildNameFilterList() {}

void CSystemMsg::AddMsg(const std::u16string& text, int r, int g, int b, int life) {
    m_Lines.push_back({text, r, g, b, life});
    if (m_Lines.size() > 6) m_Lines.erase(m_Lines.begin());
}

void InitMonsterModelTable() {}
void BuildSeanceModelTable() {}
void BuildPetModelTable() {}
void BuildDollModelTable() {}
void BuildShopNpcModelTable() {}

void PlayEffectSound(int, const char16_t*) {}

