#pragma once
// TODO(tables): the table classes and the string table replace this.
#include <string>
#include <utility>
#include <vector>

// Word-filter table ("tb_FilterChat.tbl" or "tb_FilterName.tbl"): an id and a text per record.
class FilterTbl {
public:
    explicit FilterTbl(const std::u16string& file) : m_file(file) {}
    bool Load() { return false; }
    // Records in ascending id order.
    const std::vector<std::pair<int, std::u16string>>& Records() const { return m_records; }
    std::u16string m_file;
    std::vector<std::pair<int, std::u16string>> m_records;
};

class ChatBuffTbl {
public:
    bool Load() { return false; }
};
class YangYakTextTbl {
public:
    bool Load() { return false; }
};
extern ChatBuffTbl* g_pChatBuffTbl;
extern YangYakTextTbl* g_pYangYakTextTbl;

// Deletes every table object start-up and the game created (in the shutdown's order),
// then empties the id maps they filled.
void DeleteGameTables();
