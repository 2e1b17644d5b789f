#pragma once
// The interface layout kept between runs in ./UserData/GameUISetting.ini: the game-info
// panel's place, the chat-show flag and the chat window's sizes. The file is written by the
// interface's settings writer; this reads it back. Its contents are outside input: a value
// that is no decimal number reads as its default and the panel is kept on the screen.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The game-info panel (19400) as loaded and clamped; 0 before the first load.
extern int32_t g_nGameInfoPosX;
extern int32_t g_nGameInfoPosY;
// The screen width saved with the chat layout (0 none); the chat window keeps its layout
// when the screen still has this width.
extern int32_t g_nChatLayoutScreenWidth;

// The file the layout lives in, relative to the client's folder.
extern const char16_t* const kGameUISettingPath;

// Reads the layout file and applies it; true when it exists and carries version "1.1".
bool LoadGameUISetting();
// The same on the bytes of a file that exists.
bool LoadGameUISettingBytes(const uint8_t* bytes, size_t size);

// The key lines of an INI text as the loader reads them: sections and keys compared without
// regard to ASCII case, the first match wins, the value is what follows the equals sign with
// the leading blanks dropped (trailing ones kept, so "1.1 " is not "1.1"). A text starting
// with a UTF-16LE byte-order mark is read as UTF-16 (characters past ASCII become '?').
class UISettingFile {
public:
    void Parse(const uint8_t* bytes, size_t size);
    // The value of a key; false when the key is missing.
    bool Find(const char* section, const char* key, std::string& value) const;
    // A decimal integer (blanks around it allowed) within 32 bits; otherwise the default.
    int32_t Int(const char* section, const char* key, int32_t def) const;

private:
    struct Entry {
        std::string section, key, value;
    };
    std::vector<Entry> m_entries;
};
