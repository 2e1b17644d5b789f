// TODO(core): replaced by the core services.
#include "core/CorePending.h"

CMonitorWnd* g_pMonitorWnd = nullptr;
CSystemMsg g_SystemMsg;
CSystemMsg g_SystemMsg2;
CSystemMsg g_SystemMsg3;

bool CMonitorWnd::Create(void*, int, int, int, int, int, int, const std::u16string&) { return true; }
void MonitorPrint(const char*) {}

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

#include <mutex>

#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/MessagePump.h"

int g_nCodePage = 949;

namespace {
std::mutex g_logMutex;
std::vector<std::string>& LogLines() {
    static std::vector<std::string>* l = new std::vector<std::string>;
    return *l;
}
}  // namespace

void PlayEffectSound(int, const char16_t*) {}

void LogWriteLine(const char* text) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    LogLines().push_back(text ? text : "");
}
std::vector<std::string> LoggedLinesPending() {
    std::lock_guard<std::mutex> lock(g_logMutex);
    return LogLines();
}

std::string WideToAnsi(const std::u16string& text, int codePage, size_t maxBytes) {
    if (maxBytes == 0) return {};
    std::string out(maxBytes, '\0');
    int n = plat::text::ToMb(codePage, text.c_str(), -1, out.data(), static_cast<int>(maxBytes));
    if (n == 0) n = static_cast<int>(maxBytes);  // did not fit: what fits was written
    out.resize(static_cast<size_t>(n));
    size_t end = out.find('\0');
    if (end != std::string::npos) out.resize(end);
    if (out.size() >= maxBytes) out.resize(maxBytes - 1);
    return out;
}

std::u16string AnsiToWide(const std::string& text, int codePage) { return plat::text::ToWideString(codePage, text); }

intptr_t PumpMessages() { return plat::RunMessagePumpHook(); }

std::string ResolveDataPath(const std::string& relative) { return plat::fs::Resolve(std::string_view(relative)); }
