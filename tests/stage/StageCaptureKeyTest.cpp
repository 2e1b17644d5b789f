// Scroll Lock through the whole keyboard handler starts the video capture: with no capture
// library the notice line still comes, and the indicator shows when the option asks for it.
#include <memory>

#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "support/GameListFixture.h"
#include "support/ScopedGameDialog.h"
#include "support/ScopedTextTables.h"
#include "support/StageKeyFixture.h"

namespace {

constexpr int kScrollLock = 0x46;

class CaptureKey : public keyfix::StageKeyTest {};

TEST_F(CaptureKey, ScrollLockStartsTheCaptureAndShowsTheIndicatorTheOptionAsksFor) {
    fixture::ScopedTextTables texts{{{1014019, "%d.%d.%d %d"}, {1014006, "rec"}, {100215, "no lib"}}, {}};
    fixture::ScopedGameDialog options(17000, 0, 0);
    CGUICheckBox* ask = nullptr;
    ASSERT_TRUE((*options).AddCheckBox(17046, 0, 0, nullptr, 0, true, true, &ask));
    fixture::ScopedGameDialog indicator(17047, 0, 0);
    (*indicator).SetVisible(false);
    Press({kScrollLock});
    Step();
    EXPECT_TRUE((*indicator).IsVisible());
    const std::u16string line = fixture::LastSystemLine();
    ASSERT_GE(line.size(), 4u);
    EXPECT_EQ(line.substr(line.size() - 4), u" rec") << "the capture's notice";
}

}  // namespace
