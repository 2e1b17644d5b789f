/*
 * Checks how launch settings are read from an ini file below the working directory, and how they
 * steer the two command-line parsers. The loading tests work in a scoped working directory and
 * question the returned CLaunchSettings directly. The parser tests hand their settings over with
 * SetLaunchSettings first, because the parsers take them from there and not as an argument. Both
 * the settings and the parsed values are global, so those tests empty them again at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "scenes/CommandLine.h"
#include "scenes/LaunchSettings.h"
#include "scenes/CMyChapter.h"
#include "platform/MessageBox.h"
#include "support/IniWriter.h"
#include "support/ScopedCwd.h"

TEST(LaunchSettings, ReadFromOurSettingsFile) {
    fixture::ScopedCwd cwd;
    // The path is spelled here in another case than in the next test, yet both load through
    // kLaunchSettingsPath. The values also mix spacing around the equals sign, and two spaces and
    // a tab between accounts must still give three names.
    cwd.Dir().Write("config/launch.CFG",
                    "[TEST_SERVER]\r\nQTR = 10.1.1.1\r\nVIETNAM=10.2.2.2\r\n"
                    "[DEVELOPER]\r\nACCOUNTS=alice  Bob\tcarol\r\n");
    CLaunchSettings s = LoadLaunchSettings(kLaunchSettingsPath);
    EXPECT_EQ(s.qtrTestServerIp, "10.1.1.1");
    EXPECT_EQ(s.vietnamTestServerIp, "10.2.2.2");
    ASSERT_EQ(s.developerAccounts.size(), 3u);
    EXPECT_TRUE(s.IsQtrTestServer("10.1.1.1"));
    EXPECT_FALSE(s.IsQtrTestServer("10.2.2.2"));
    EXPECT_TRUE(s.IsVietnamTestServer("10.2.2.2"));
    EXPECT_TRUE(s.IsDeveloperAccount(u"ALICE"));
    EXPECT_TRUE(s.IsDeveloperAccount(u"bob"));
    // A listed name has to match as a whole: bo is the start of Bob and is refused.
    EXPECT_FALSE(s.IsDeveloperAccount(u"bo"));
    EXPECT_FALSE(s.IsDeveloperAccount(u""));
}

TEST(LaunchSettings, ConfiguredTestServerDrivesTheQtrRule) {
    fixture::ScopedCwd cwd;
    fixture::WriteIni(cwd.Path() / "Config" / "Launch.cfg", {{"TEST_SERVER", "QTR", "10.3.3.3"}});
    CLaunchSettings s = LoadLaunchSettings(kLaunchSettingsPath);
    SetLaunchSettings(s);
    g_bTestServer = 0;
    ParseCommandLine("QTR 10.3.3.3 9000 ABC");
    EXPECT_EQ(g_bTestServer, 1);
    // One digit off the configured address must bring the flag back from 1 to 0.
    ParseCommandLine("QTR 10.3.3.4 9000 ABC");
    EXPECT_EQ(g_bTestServer, 0);
    SetLaunchSettings(CLaunchSettings{});
    g_szChannelServerIp.clear();
    g_szChannelServerPort.clear();
    g_szLaunchToken.clear();
    g_nScene = 0;
    g_nScenePhase = 0;
    g_bDirectLogin = 0;
    g_bTestServer = 0;
}

TEST(LaunchSettings, WithoutTheFileThereAreNone) {
    fixture::ScopedCwd cwd;
    CLaunchSettings s = LoadLaunchSettings(kLaunchSettingsPath);
    EXPECT_TRUE(s.qtrTestServerIp.empty());
    EXPECT_TRUE(s.vietnamTestServerIp.empty());
    EXPECT_TRUE(s.developerAccounts.empty());
    // The unset address is itself empty, so a bare comparison would take an empty argument for a
    // match.
    EXPECT_FALSE(s.IsQtrTestServer(""));
    EXPECT_FALSE(s.IsVietnamTestServer(""));
}

TEST(LaunchSettings, DeveloperAccountOfService1021SeesTheChannelServer) {
    CLaunchSettings settings;
    settings.developerAccounts = {u"Dev"};
    SetLaunchSettings(settings);
    g_szChannelServerIp.clear();
    g_szChannelServerPort.clear();
    g_szRenewedLaunchKey.clear();
    const std::string line = "BIXEL t2 dev t4 key1 t6 t7 t8 t9 t10 1021 t12 t13 5.6.7.8 7000";
    plat::dialog::ClearRecords();
    // The first run has no account yet; the box compares the account of the run before.
    EXPECT_EQ(ParsePortalArgs(line), 0);
    EXPECT_TRUE(plat::dialog::Records().empty());
    EXPECT_EQ(ParsePortalArgs(line), 0);
    auto records = plat::dialog::Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].text, u"카툰 채널ip(szParam7):8.7.6.5\t카툰 채널port(szParam8):7000]");
    EXPECT_EQ(records[0].caption, u"_ZORNI");
    // Service 1012 shows nothing, nor does another account.
    plat::dialog::ClearRecords();
    // The order matters. This call still finds dev stored, so service 1012 is what keeps the box
    // away; it leaves other behind for the next call to find.
    ParsePortalArgs("BIXEL t2 other t4 key1 t6 t7 t8 t9 t10 1012 t12 t13 5.6.7.8 7000");
    ParsePortalArgs("BIXEL t2 other t4 key1 t6 t7 t8 t9 t10 1021 t12 t13 5.6.7.8 7000");
    EXPECT_TRUE(plat::dialog::Records().empty());
    SetLaunchSettings(CLaunchSettings{});
    g_szAccountId[0] = 0;
    g_szLaunchKey[0] = 0;
    g_szServiceCode[0] = 0;
    g_szChannelServerIp.clear();
    g_szChannelServerPort.clear();
}
