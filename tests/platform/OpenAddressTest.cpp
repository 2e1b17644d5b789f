// The "open" verb for web addresses: headless it only records and reports success; with a
// desktop it refuses what is not a plain http(s) address, a switched-off setting and a desktop
// without an opener, so the caller sees the service as unavailable.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/MessageBox.h"
#include "platform/OpenAddress.h"

namespace {

class OpenAddress : public ::testing::Test {
protected:
    void SetUp() override {
        m_bWasHeadless = plat::dialog::IsHeadless();
        if (const char* path = std::getenv("PATH")) m_savedPath = path;
        plat::dialog::ClearOpenUrlRecords();
        plat::dialog::SetOpenUrlAllowed(true);
    }
    void TearDown() override {
        plat::dialog::SetHeadless(m_bWasHeadless);
        plat::dialog::SetOpenUrlAllowed(true);
        plat::dialog::ClearOpenUrlRecords();
        if (m_savedPath)
            setenv("PATH", m_savedPath->c_str(), 1);
        else
            unsetenv("PATH");
    }
    bool m_bWasHeadless = true;
    std::optional<std::string> m_savedPath;
};

TEST_F(OpenAddress, HeadlessRecordsTheAddressAndReportsSuccess) {
    plat::dialog::SetHeadless(true);
    EXPECT_TRUE(plat::dialog::OpenUrl("http://127.0.0.1/EventCenter.html"));
    EXPECT_FALSE(plat::dialog::IsOpenUrlAllowed()) << "nothing is handed to a desktop while headless";
    ASSERT_EQ(plat::dialog::OpenUrlRecords().size(), 1u);
    EXPECT_EQ(plat::dialog::OpenUrlRecords()[0], "http://127.0.0.1/EventCenter.html");
}

TEST_F(OpenAddress, TheDesktopRefusesWhatItMustNotOpen) {
    plat::dialog::SetHeadless(false);
    // No opener on the search path: every address finds the service unavailable, and none of
    // the refused ones below would reach an opener even if there were one.
    setenv("PATH", "/nonexistent-dir-for-open-address", 1);
    struct Case {
        const char* address;
        bool allowed;
    };
    for (const Case& c : {Case{"http://127.0.0.1/EventCenter.html", false}, Case{"file:///etc/passwd", true},
                          Case{"--help", true}, Case{"http://127.0.0.1/a b", true},
                          Case{"https://127.0.0.1/EventCenter.html", true}}) {
        plat::dialog::SetOpenUrlAllowed(c.allowed);
        EXPECT_FALSE(plat::dialog::OpenUrl(c.address)) << c.address;
    }
    EXPECT_EQ(plat::dialog::OpenUrlRecords().size(), 5u) << "refused addresses are recorded too";
}

}  // namespace
