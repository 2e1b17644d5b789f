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

std::string WideToAnsi(const std::u16string& text, int, size_t maxBytes) {
    std::string out;
    for (char16_t c : text) {
        if (out.size() + 1 >= maxBytes) break;
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    }
    return out;
}

std::u16string AnsiToWide(const std::string& text, int) {
    std::u16string out;
    for (unsigned char c : text) out.push_back(c);
    return out;
}

#include <filesystem>

namespace {
intptr_t (*g_pumpHook)() = nullptr;
}

intptr_t PumpMessages() { return g_pumpHook ? g_pumpHook() : 0; }
void SetPumpMessagesHook(intptr_t (*hook)()) { g_pumpHook = hook; }

std::string ResolveDataPath(const std::string& relative) {
    namespace fs = std::filesystem;
    std::string norm = relative;
    for (char& c : norm)
        if (c == '\\') c = '/';
    fs::path cur = ".";
    std::error_code ec;
    for (const auto& part : fs::path(norm)) {
        std::string name = part.string();
        if (name == "." || name.empty()) continue;
        fs::path exact = cur / name;
        if (fs::exists(exact, ec)) {
            cur = exact;
            continue;
        }
        bool found = false;
        for (const auto& e : fs::directory_iterator(cur, ec)) {
            std::string n = e.path().filename().string();
            if (n.size() != name.size()) continue;
            bool same = true;
            for (size_t i = 0; i < n.size() && same; ++i) same = std::tolower((unsigned char)n[i]) == std::tolower((unsigned char)name[i]);
            if (same) {
                cur = e.path();
                found = true;
                break;
            }
        }
        if (!found) return norm;
    }
    return cur.string();
}
