#pragma once
// Display texts of our own for the string-table ids the server connections show, with the
// directives the connections format them with, loaded into g_pStringTbl for the life of the
// object (the table that was there before comes back afterwards).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/ScopedTextTables.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> ConnectionTexts();

class ConnectionStringTable : public ScopedTextTables {
public:
    ConnectionStringTable() : ScopedTextTables(ConnectionTexts(), {}) {}
};

}  // namespace fixture
