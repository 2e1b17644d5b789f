// The trade question the local world's second player asks reads, in the sample string table, as
// a question with the asker's name in it: the box the client builds from it is one a newcomer
// can answer, not the missing-text placeholder.
#include <gtest/gtest.h>

#include <string>

#include "media/device/SafeFormat.h"
#include "protocol/MessengerReplyKit.h"
#include "support/SampleStringTable.h"
#include "tables/TblClasses.h"

namespace {

TEST(SampleTradeQuestion, TheSecondPlayersQuestionNamesTheAskerInTheSampleTexts) {
    fixture::SampleStringTable table;
    ASSERT_TRUE(table.Loaded());
    // The box's text, built as the trade question builds it.
    const std::u16string shown = FormatFilled(msgr::Text(1042001), {std::u16string(u"Brisk")});
    EXPECT_NE(shown.find(u"Brisk"), std::u16string::npos) << std::string(shown.begin(), shown.end());
    EXPECT_EQ(shown.find(g_szTblNonData), std::u16string::npos);
    EXPECT_EQ(shown.find(u"%s"), std::u16string::npos);
    EXPECT_EQ(shown.back(), u'?');
}

}  // namespace
