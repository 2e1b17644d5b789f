// The table writer's stored texts read back through the core's descramble and the table
// reader's decoding alike.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/TextUtil.h"
#include "support/TblWriter.h"
#include "tables/CTblChart.h"

TEST(StoredText, TextStoredAsATableStoresItReadsBackThroughDescramble) {
    // The table writer stores a text column reversed and keyed, as the table files hold it.
    for (std::string_view text : {std::string_view("a"), std::string_view("Sword of dawn"),
                                  std::string_view("\xEA\xB0\x80\x00z", 5)}) {
        std::vector<uint8_t> stored = fixture::TblWriter::StoredText(text);
        ASSERT_GE(stored.size(), 2u);
        std::vector<uint8_t> body(stored.begin() + 2, stored.end());  // after the length word
        ASSERT_EQ(DescrambleText(body.data(), static_cast<int>(body.size())), 1);
        EXPECT_EQ(std::string(body.begin(), body.end()), std::string(text));
        // And the table reader's decoding agrees with it for a text without NULs.
        if (text.find('\0') == std::string_view::npos) {
            std::vector<uint8_t> cell(stored.begin() + 2, stored.end());
            ASSERT_EQ(TblDecodeText(cell.data(), cell.size()), 1);
            EXPECT_EQ(std::string(cell.begin(), cell.end()), std::string(text));
        }
    }
}
