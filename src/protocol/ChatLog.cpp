#include "protocol/ChatLog.h"

#include "core/TextUtil.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"

ChatLog g_ChatSaveLog(u" - ChatSvae.txt"), g_TradeChatLog(u" - tcs.gso");

namespace {

// What a Windows file name may not hold, the two separators among them.
bool ReservedInFileName(char16_t c) {
    if (c < 0x20) return true;
    for (char16_t r : std::u16string_view(u"\\/:*?\"<>|"))
        if (c == r) return true;
    return false;
}

}  // namespace

ChatLog::ChatLog(const char16_t* suffix) : m_szSuffix(suffix) {}
ChatLog::~ChatLog() = default;

std::u16string ChatLog::PathFor(const std::u16string& playerName) const {
    std::u16string name = playerName;
    for (char16_t& c : name)
        if (ReservedInFileName(c)) c = u'_';
    return u"UserData/" + name + m_szSuffix;
}

void ChatLog::Close() {
    m_pFile.reset();
    m_szPath.clear();
}

void ChatLog::Append(const std::u16string& playerName, const std::u16string& line) {
    const std::u16string path = PathFor(playerName);
    if (!m_pFile || path != m_szPath) {
        Close();
        auto file = std::make_unique<plat::fs::File>();
        if (!file->Open(std::u16string_view(path), plat::fs::Mode::AppendText)) return;
        m_pFile = std::move(file);
        m_szPath = path;
    }
    std::string bytes = plat::text::ToMbString(g_nCodePage, line);
    bytes.push_back('\n');
    m_pFile->Write(bytes.data(), bytes.size());
}
