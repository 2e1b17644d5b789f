#pragma once
// The player's own emoticon bindings, kept per account in ./UserData/key_<id>.emo: seven quick
// emoticon keys and, for each of the four emoticon categories, a list of shortcut texts that
// turn a typed chat text into an emoticon. One global object, main thread only.
#include <cstdint>
#include <string>
#include <vector>

// One shortcut: an emoticon id and its text (at most 11 characters).
class EmoticonCheat {
public:
    static constexpr int kTextUnits = 12;
    EmoticonCheat() = default;
    EmoticonCheat(int32_t id, const char16_t* text);
    EmoticonCheat(const EmoticonCheat&) = default;
    EmoticonCheat& operator=(const EmoticonCheat&) = default;
    virtual ~EmoticonCheat() = default;

    // Keeps at most 11 units of text (one fewer where a surrogate pair would be split).
    void SetText(const char16_t* text);
    size_t TextLength() const;
    bool operator==(const EmoticonCheat& o) const;

    int32_t m_nEmoticonId = 0;
    char16_t m_szText[kTextUnits] = {};
};

class EmoticonKeyTable {
public:
    static constexpr int kQuickKeys = 7;
    static constexpr int kLists = 4;
    // Bytes of one entry in the file: the id and 31 UTF-16 units.
    static constexpr int kEntryBytes = 66;
    static constexpr int kFileTextUnits = 31;

    // The file of an account: "./UserData/key_%s.emo" with the id's characters other than
    // letters, digits, '_' and '-' written as %XX of their UTF-8 bytes, so that no id can
    // reach outside UserData. Empty for an empty id.
    static std::u16string PathFor(const char16_t* account);

    // 0 for a null or empty id or a file that cannot be opened (the table stays as it was);
    // otherwise the four lists are emptied and filled from the file, and 1.
    int Load(const char16_t* account);
    // The same from the file's bytes.
    void LoadBytes(const uint8_t* bytes, size_t size);
    // Creates or empties the file and writes the table; false when it cannot be opened.
    bool Save(const char16_t* account) const;
    std::vector<uint8_t> SaveBytes() const;

    // The first entry of lists 0-3 with the id; the empty entry when none.
    EmoticonCheat FindById(int32_t id) const;
    // The first entry of lists 0-3 whose text occurs anywhere in the typed text, letter case
    // ignored; the empty entry when none.
    EmoticonCheat FindByText(const char16_t* typed) const;
    // 1 for an empty text or one that no entry holds (letter case ignored), else 0.
    int IsTextFree(const char16_t* text) const;
    int ClearAll();
    int ClearList(int32_t list);
    int AddEntry(int32_t list, const EmoticonCheat& entry);

    int32_t m_anQuickKey[kQuickKeys] = {};
    std::vector<EmoticonCheat> m_vecCheat[kLists];
};

extern EmoticonKeyTable g_EmoticonKeyTable;
