#pragma once
// The chat logs in the user folder, named after the local player: the saved chat
// ("UserData/%s - ChatSvae.txt", while chat saving is on) and the trade talk
// ("UserData/%s - tcs.gso"). Each appends "%s\n" per line in text mode in the client code page;
// the file stays open between lines while its name is the same.
#include <memory>
#include <string>

namespace plat::fs {
class File;
}

class ChatLog {
public:
    explicit ChatLog(const char16_t* suffix);
    ~ChatLog();
    ChatLog(const ChatLog&) = delete;
    ChatLog& operator=(const ChatLog&) = delete;

    // Appends one line to the log of that player; a file that cannot be opened is skipped.
    void Append(const std::u16string& playerName, const std::u16string& line);
    void Close();
    // The file name of a player's log: the name's path separators and the characters no file
    // name may hold are replaced, so a name from the server cannot leave the user folder.
    std::u16string PathFor(const std::u16string& playerName) const;

private:
    const char16_t* m_szSuffix;
    std::u16string m_szPath;
    std::unique_ptr<plat::fs::File> m_pFile;
};

extern ChatLog g_ChatSaveLog, g_TradeChatLog;
