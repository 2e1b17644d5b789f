#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "scenes/CommandLine.h"
#include "scenes/LaunchSettings.h"
#include "app/ServiceSelect.h"
#include "app/SceneDriver.h"
#include "scenes/MyCharSelect.h"
#include "support/ScopedCwd.h"

namespace {

// Puts every global the parsers touch back to its start-up value.
void ResetLoginGlobals() {
    g_szCommandLine.clear();
    g_szChannelServerIp.clear();
    g_szChannelServerPort.clear();
    g_szLaunchToken.clear();
    g_szAccountId[0] = 0;
    g_szLaunchKey[0] = 0;
    g_szServiceCode[0] = 0;
    g_szRenewedLaunchKey.clear();
    g_szCharacterName[0] = 0;
    g_bTestServer = 0;
    g_bDirectLogin = 0;
    g_bPortalMode = 0;
    g_nScene = 7;  // a value no parser writes, so untouched scenes show
    g_nScenePhase = 7;
}

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        ResetLoginGlobals();
        CLaunchSettings settings;
        settings.qtrTestServerIp = "10.0.0.9";
        settings.vietnamTestServerIp = "10.0.0.5";
        settings.developerAccounts = {u"DevOne", u"devtwo"};
        SetLaunchSettings(settings);
    }
    void TearDown() override {
        ResetLoginGlobals();
        SetLaunchSettings(CLaunchSettings{});
    }
    // Start-up runs the two parsers in this order on the saved line.
    int StartUp(const std::string& line) {
        g_szCommandLine = line;
        ParseCommandLine(g_szCommandLine);
        return ParsePortalArgs(g_szCommandLine);
    }
};

std::u16string Account() { return g_szAccountId; }
std::u16string LaunchKey() { return g_szLaunchKey; }

}  // namespace

struct DirectCase {
    const char* line;
    const char* ip;
    const char* port;
    const char* token;
    int scene;
    int direct;
    int test;
};

// The globals after a parser ran on c.line.
void ExpectDirect(const DirectCase& c) {
    EXPECT_EQ(g_szChannelServerIp, c.ip) << c.line;
    EXPECT_EQ(g_szChannelServerPort, c.port) << c.line;
    EXPECT_EQ(g_szLaunchToken, c.token) << c.line;
    EXPECT_EQ(g_nScene, c.scene) << c.line;
    EXPECT_EQ(g_nScenePhase, 0) << c.line;
    EXPECT_EQ(g_bDirectLogin, c.direct) << c.line;
    EXPECT_EQ(g_bTestServer, c.test) << c.line;
}

TEST_F(CommandLine, DirectFormsSetServerTokenSceneAndTestFlag) {
    const DirectCase cases[] = {
        {"KOREA 1.1.1.1 9000 ABC", "1.1.1.1", "9000", "ABC", 1, 1, 0},
        {"KOREA 1.1.1.1 9000 ABC TEST", "1.1.1.1", "9000", "ABC", 1, 1, 1},
        {"ZORNI 1.1.1.1 9000 ABC TEST", "1.1.1.1", "9000", "ABC", 1, 1, 1},
        {"THAILAND 1.1.1.1 9000 ABC TEST", "1.1.1.1", "9000", "ABC", 1, 1, 1},
        {"TAIWAN 1.1.1.1 9000 ABC TEST", "1.1.1.1", "9000", "ABC", 1, 1, 1},
        {"TAIWAN 1.1.1.1 9000 ABC test", "1.1.1.1", "9000", "ABC", 1, 1, 0},  // case-sensitive
        {"CHINA 1.1.1.1 9000 ABC TEST", "1.1.1.1", "9000", "ABC", 1, 1, 0},   // no test rule
        {"QTR 1.1.1.1 9000 ABC TEST", "1.1.1.1", "9000", "ABC", 1, 1, 1},
        {"QTR 10.0.0.9 9000 ABC", "10.0.0.9", "9000", "ABC", 1, 1, 1},  // configured test server
        {"QTR 10.0.0.8 9000 ABC", "10.0.0.8", "9000", "ABC", 1, 1, 0},
        {"VIETNAM 1.1.1.1 9000 ABC TEST", "1.1.1.1", "9000", "ABC", 1, 1, 1},
        {"VIETNAM 1.1.1.1 9000 ABC NORMAL", "1.1.1.1", "9000", "ABC", 0, 0, 0},
        {"Steam_Login 1.1.1.1 9000 ABC TEST", "1.1.1.1", "9000", "ABC", 0, 0, 0},
        {"KOREA 1.1.1.1 9000 FBLOGIN TEST", "1.1.1.1", "9000", "FBLOGIN", 0, 0, 0},
        {"QTR 1.1.1.1 15001 GGLOGIN", "1.1.1.1", "15001", "GGLOGIN", 0, 0, 0},
        {"KOREA", "", "", "", 1, 1, 0},  // missing tokens read as empty
    };
    for (const auto& c : cases) {
        ResetLoginGlobals();
        ParseCommandLine(c.line);
        ExpectDirect(c);
    }
}

TEST_F(CommandLine, PortalKeywordsGoToTheIntroAndLeaveTheServerAlone) {
    for (const char* line : {"INET a b c d", "INETOFF a b c", "BIXEL a b", "DOS a b c"}) {
        ResetLoginGlobals();
        g_bTestServer = 1;
        g_bDirectLogin = 1;
        ParseCommandLine(line);
        EXPECT_EQ(g_nScene, 0) << line;
        EXPECT_EQ(g_nScenePhase, 0) << line;
        EXPECT_EQ(g_bTestServer, 0) << line;
        EXPECT_EQ(g_bDirectLogin, 0) << line;
        EXPECT_EQ(g_szChannelServerIp, "") << line;
        EXPECT_EQ(g_szLaunchToken, "") << line;
    }
}

TEST_F(CommandLine, EmptyOrUnknownLineChangesNothing) {
    ParseCommandLine("");
    EXPECT_EQ(g_nScene, 7);
    ParseCommandLine("NOPE 1.1.1.1 9000 ABC TEST");
    EXPECT_EQ(g_nScene, 7);
    EXPECT_EQ(g_szChannelServerIp, "");
    EXPECT_EQ(g_bTestServer, 0);
}

TEST_F(CommandLine, PortalParserRefusesDosAndUnknownKeywords) {
    EXPECT_EQ(ParsePortalArgs("DOS 1.1.1.1 9000 ABC"), -1);
    EXPECT_EQ(ParsePortalArgs("NOPE 1.1.1.1 9000 ABC"), -1);
    EXPECT_EQ(ParsePortalArgs(""), -1);
    EXPECT_EQ(ParsePortalArgs("korea 1.1.1.1 9000 ABC"), -1);  // keywords are case-sensitive
}

TEST_F(CommandLine, DirectKeywordsAgainInThePortalParser) {
    const DirectCase cases[] = {
        {"KOREA 1.1.1.1 9000 ABC TEST", "1.1.1.1", "9000", "", 1, 1, 1},
        {"CHINA 1.1.1.1 9000 ABC TEST", "1.1.1.1", "9000", "", 1, 1, 0},
        {"QTR 10.0.0.9 9000 ABC", "10.0.0.9", "9000", "", 1, 1, 1},
        // FBLOGIN sends ParseCommandLine to the intro, but the portal parser runs later.
        {"KOREA 1.1.1.1 9000 FBLOGIN", "1.1.1.1", "9000", "", 1, 1, 0},
    };
    for (const auto& c : cases) {
        ResetLoginGlobals();
        EXPECT_EQ(ParsePortalArgs(c.line), 0) << c.line;
        ExpectDirect(c);  // the portal parser leaves the launch token alone
    }
}

TEST_F(CommandLine, QtrInPortalModeAndSteamGoToTheIntro) {
    g_bPortalMode = 1;
    EXPECT_EQ(StartUp("QTR 1.1.1.1 15001 GGLOGIN"), 0);
    EXPECT_EQ(g_nScene, 0);
    EXPECT_EQ(g_bDirectLogin, 0);
    EXPECT_EQ(g_szLaunchToken, "GGLOGIN");
    EXPECT_EQ(g_szChannelServerIp, "1.1.1.1");

    ResetLoginGlobals();
    EXPECT_EQ(StartUp("Steam_Login 1.1.1.1 9000 ABC TEST"), 0);
    EXPECT_EQ(g_nScene, 0);
    EXPECT_EQ(g_bTestServer, 0);
    EXPECT_EQ(g_bDirectLogin, 0);
}

TEST_F(CommandLine, VietnamNormalFormStartsWithTheIntroAndTakesTheAccount) {
    EXPECT_EQ(StartUp("VIETNAM 1.1.1.1 9000 ABC user6 x key7 8 9 10 11"), 0);
    EXPECT_EQ(g_nScene, 0);
    EXPECT_EQ(g_nScenePhase, 0);
    EXPECT_EQ(g_bDirectLogin, 0);
    EXPECT_EQ(g_bTestServer, 0);
    EXPECT_EQ(g_szChannelServerIp, "1.1.1.1");
    EXPECT_EQ(g_szChannelServerPort, "9000");
    EXPECT_EQ(Account(), u"user6");
    EXPECT_EQ(LaunchKey(), u"key7");
}

TEST_F(CommandLine, VietnamTestServerStartsAtTheLogin) {
    EXPECT_EQ(StartUp("VIETNAM 10.0.0.5 9000 ABC TEST"), 0);
    EXPECT_EQ(g_nScene, 1);
    EXPECT_EQ(g_nScenePhase, 0);
    EXPECT_EQ(g_bDirectLogin, 1);
    EXPECT_EQ(g_bTestServer, 1);
    // Token 5 "TEST" alone does not survive the portal parser without the test address.
    ResetLoginGlobals();
    StartUp("VIETNAM 1.1.1.1 9000 ABC TEST");
    EXPECT_EQ(g_nScene, 0);
    EXPECT_EQ(g_bTestServer, 0);
}

TEST_F(CommandLine, WithoutConfiguredTestServersNoAddressMatches) {
    SetLaunchSettings(CLaunchSettings{});
    ParseCommandLine("QTR  9000 ABC");  // empty token 2 must not match an empty setting
    EXPECT_EQ(g_bTestServer, 0);
    StartUp("VIETNAM 10.0.0.5 9000 ABC TEST");
    EXPECT_EQ(g_nScene, 0);
    EXPECT_EQ(g_bTestServer, 0);
}

// Fifteen tokens: keyword, 2, account, 4, key, 6-10, service code or address, port, 13,
// address, port.
const char kInetOff[] = "INETOFF t2 acct t4 key1 t6 t7 t8 t9 t10 1.2.3.4 9000 t13 t14 t15";
const char kBixel1012[] = "BIXEL t2 acct t4 key1 t6 t7 t8 t9 t10 1012 t12 t13 5.6.7.8 7000";

TEST_F(CommandLine, InetTakesAccountKeyAndServiceCode) {
    EXPECT_EQ(StartUp("INET t2 acct t4 key1 t6 t7 t8 t9 t10 1009"), 0);
    EXPECT_EQ(Account(), u"acct");
    EXPECT_EQ(LaunchKey(), u"key1");
    EXPECT_STREQ(g_szServiceCode, "1009");
    EXPECT_EQ(g_szLaunchToken, "");
    EXPECT_EQ(g_szChannelServerIp, "");
    EXPECT_EQ(g_nScene, 0);
    EXPECT_EQ(g_bDirectLogin, 0);
}

TEST_F(CommandLine, InetOffConnectsToTheReversedAddress) {
    EXPECT_EQ(StartUp(kInetOff), 0);
    EXPECT_EQ(g_szChannelServerIp, "4.3.2.1");
    EXPECT_EQ(g_szChannelServerPort, "9000");
    EXPECT_STREQ(g_szServiceCode, "INETOFF");
    EXPECT_EQ(Account(), u"acct");
    EXPECT_EQ(LaunchKey(), u"key1");
    EXPECT_EQ(g_szCommandLine, kInetOff);  // no renewed key: the saved line stays
}

TEST_F(CommandLine, InetOffSecondRunKeepsTheServerOfTheFirst) {
    StartUp(kInetOff);
    g_szChannelServerIp = "9.9.9.9";
    EXPECT_EQ(ParsePortalArgs(g_szCommandLine), 0);
    EXPECT_EQ(g_szChannelServerIp, "9.9.9.9");
    EXPECT_EQ(g_szChannelServerPort, "9000");
    // A missing port alone makes it take both again.
    g_szChannelServerPort.clear();
    ParsePortalArgs(g_szCommandLine);
    EXPECT_EQ(g_szChannelServerIp, "4.3.2.1");
    EXPECT_EQ(g_szChannelServerPort, "9000");
}

TEST_F(CommandLine, InetOffWithAnAddressThatIsNoAddressLeavesTheServerEmpty) {
    StartUp("INETOFF t2 acct t4 key1 t6 t7 t8 t9 t10 bogus 9000");
    EXPECT_EQ(g_szChannelServerIp, "");
    EXPECT_EQ(g_szChannelServerPort, "9000");
}

TEST_F(CommandLine, BixelServiceCodesDecideTheServer) {
    EXPECT_EQ(StartUp(kBixel1012), 0);
    EXPECT_EQ(g_szChannelServerIp, "8.7.6.5");
    EXPECT_EQ(g_szChannelServerPort, "7000");
    EXPECT_STREQ(g_szServiceCode, "1012");

    ResetLoginGlobals();
    EXPECT_EQ(StartUp("BIXEL t2 acct t4 key1 t6 t7 t8 t9 t10 1009 t12 t13 5.6.7.8 7000"), 0);
    EXPECT_STREQ(g_szServiceCode, "1009");
    EXPECT_EQ(g_szChannelServerIp, "");
    EXPECT_EQ(g_szChannelServerPort, "");
    EXPECT_EQ(Account(), u"acct");
}

TEST_F(CommandLine, BixelSecondRunTakesTheServerAgain) {
    StartUp(kBixel1012);
    g_szChannelServerIp = "9.9.9.9";
    g_szChannelServerPort = "1";
    ParsePortalArgs(g_szCommandLine);
    EXPECT_EQ(g_szChannelServerIp, "8.7.6.5");
    EXPECT_EQ(g_szChannelServerPort, "7000");
    // An address without a port is kept.
    g_szChannelServerIp = "9.9.9.9";
    g_szChannelServerPort.clear();
    ParsePortalArgs(g_szCommandLine);
    EXPECT_EQ(g_szChannelServerIp, "9.9.9.9");
    EXPECT_EQ(g_szChannelServerPort, "");
}

TEST_F(CommandLine, ServiceCodeIsCutToItsField) {
    StartUp("INET t2 acct t4 key1 t6 t7 t8 t9 t10 123456789012");
    EXPECT_STREQ(g_szServiceCode, "123456789");
}

TEST_F(CommandLine, LongAccountAndKeyAreCutToTheirFields) {
    std::string account(30, 'a');
    std::string key(300, 'k');
    StartUp("INET t2 " + account + " t4 " + key + " t6 t7 t8 t9 t10 1009");
    EXPECT_EQ(Account(), std::u16string(kAccountIdChars, u'a'));
    EXPECT_EQ(LaunchKey(), std::u16string(kLaunchKeyChars, u'k'));
}

TEST_F(CommandLine, PortalFormsClearTheCharacterName) {
    g_szCharacterName[0] = u'X';
    g_szCharacterName[1] = 0;
    StartUp("INET t2 acct t4 key1 t6 t7 t8 t9 t10 1009");
    EXPECT_EQ(g_szCharacterName[0], 0);
}

TEST_F(CommandLine, RenewedKeyRewritesTheSavedLineOfInetOffAndBixel) {
    for (const char* line : {kInetOff, kBixel1012}) {
        ResetLoginGlobals();
        StartUp(line);
        ASSERT_TRUE(SetRenewedLaunchKey("fresh2"));
        EXPECT_EQ(ParsePortalArgs(g_szCommandLine), 0);
        std::string expected = line;
        expected.replace(expected.find("key1"), 4, "fresh2");
        EXPECT_EQ(g_szCommandLine, expected) << line;
        EXPECT_EQ(LaunchKey(), u"fresh2") << line;
        // The key now lives in the line: a later run finds it there.
        g_szRenewedLaunchKey.clear();
        ParsePortalArgs(g_szCommandLine);
        EXPECT_EQ(LaunchKey(), u"fresh2") << line;
    }
}

TEST_F(CommandLine, RenewedKeyIsSubstitutedForInetButTheLineKeepsTheOldToken) {
    const std::string line = "INET t2 acct t4 key1 t6 t7 t8 t9 t10 1009";
    StartUp(line);
    ASSERT_TRUE(SetRenewedLaunchKey("fresh2"));
    ParsePortalArgs(g_szCommandLine);
    EXPECT_EQ(g_szCommandLine, line);
    EXPECT_EQ(LaunchKey(), u"fresh2");
    ParsePortalArgs(g_szCommandLine);
    EXPECT_EQ(LaunchKey(), u"fresh2");
}

TEST_F(CommandLine, RenewedKeyLineIsJoinedFromFifteenTokens) {
    StartUp("INETOFF  t2   acct t4 key1 t6 t7 t8 t9 t10 1.2.3.4 9000 t13 t14 t15 t16");
    SetRenewedLaunchKey("K");
    ParsePortalArgs(g_szCommandLine);
    EXPECT_EQ(g_szCommandLine, "INETOFF t2 acct t4 K t6 t7 t8 t9 t10 1.2.3.4 9000 t13 t14 t15");
}

TEST_F(CommandLine, RenewedKeyDoesNotShiftTheTokensOfAShortLine) {
    StartUp("INETOFF t2 acct");
    SetRenewedLaunchKey("K");
    ParsePortalArgs(g_szCommandLine);
    EXPECT_EQ(g_szCommandLine, "INETOFF t2 acct");
    EXPECT_EQ(Account(), u"acct");
    EXPECT_EQ(LaunchKey(), u"K");
}

TEST_F(CommandLine, RenewedKeyWithBlanksOrControlCharactersIsRefused) {
    const std::string refused[] = {"", "a b", "a\tb", "a\nb", "a\rb", std::string("a\0b", 3), "a\x7f", " lead",
                                   "trail ", "\x1b[0m"};
    for (const auto& key : refused) {
        EXPECT_FALSE(IsSafeLaunchKey(key));
        EXPECT_FALSE(SetRenewedLaunchKey(key));
        EXPECT_EQ(g_szRenewedLaunchKey, "");
    }
    EXPECT_TRUE(IsSafeLaunchKey("aZ09+/=_-.~"));
    EXPECT_TRUE(IsSafeLaunchKey("\xb0\xa1"));  // code-page bytes are no separators
}

TEST_F(CommandLine, UnsafeKeyStoredDirectlyIsIgnored) {
    StartUp(kInetOff);
    g_szRenewedLaunchKey = "evil 6.6.6.6 1";
    ParsePortalArgs(g_szCommandLine);
    EXPECT_EQ(g_szCommandLine, kInetOff);
    EXPECT_EQ(LaunchKey(), u"key1");
    EXPECT_EQ(Account(), u"acct");
}

TEST_F(CommandLine, LaunchTokenMustEqualTheFirstLineOfTheLauncherFile) {
    struct Case {
        const char* token;
        const char* file;  // nullptr: no file
        bool accepted;
    } cases[] = {
        {"ABC", "ABC", true},          {"ABC", "ABC\n", false},     {"ABC", "ABC\r\n", false},
        {"ABC", "ABCD", false},        {"ABC", "abc", false},       {"ABC", nullptr, false},
        {"", nullptr, true},           {"", "", true},              {"", "\nABC", false},
        {"", "X", false},              {"FBLOGIN", "other", true},  {"BAT", nullptr, true},
        {"GGLOGIN", "GGLOGIN", true},  {"ABC\n", "ABC\nmore", true},
    };
    for (const auto& c : cases) {
        fixture::ScopedCwd cwd;
        if (c.file) cwd.Dir().Write("Data/COMMON.DAT", c.file);
        g_szLaunchToken = c.token;
        EXPECT_EQ(IsLaunchTokenAccepted(), c.accepted) << c.token << " / " << (c.file ? c.file : "(none)");
    }
}

TEST_F(CommandLine, LaunchFileLineStopsAfter255Bytes) {
    fixture::ScopedCwd cwd;
    cwd.Dir().Write("DATA/common.dat", std::string(300, 'z'));
    EXPECT_EQ(ReadLaunchFileLine(), std::string(255, 'z'));
    g_szLaunchToken = std::string(255, 'z');
    EXPECT_TRUE(IsLaunchTokenAccepted());
}

TEST_F(CommandLine, PortalParserRunsFromTwoThreadsWhileTheKeyIsRenewed) {
    StartUp(kInetOff);
    std::thread connect([] {
        for (int i = 0; i < 300; ++i) {
            SetRenewedLaunchKey(i % 2 ? "odd" : "evenkey");
            ParsePortalArgs(g_szCommandLine);
        }
    });
    for (int i = 0; i < 300; ++i) ParsePortalArgs(g_szCommandLine);
    connect.join();
    ParsePortalArgs(g_szCommandLine);
    // The last key renewed (i = 299) is the one in force.
    EXPECT_EQ(g_szCommandLine, "INETOFF t2 acct t4 odd t6 t7 t8 t9 t10 1.2.3.4 9000 t13 t14 t15");
    EXPECT_EQ(LaunchKey(), u"odd");
    EXPECT_EQ(g_szChannelServerIp, "4.3.2.1");
}

TEST_F(CommandLine, DosPassesTheKeywordCheckAndIsRefusedByThePortalParser) {
    EXPECT_TRUE(SelectService("DOS"));
    EXPECT_EQ(StartUp("DOS 1.1.1.1 9000 ABC"), -1);
    EXPECT_EQ(g_nScene, 0);
    EXPECT_EQ(g_bDirectLogin, 0);
    SelectService("KOREA");
}

TEST_F(CommandLine, AccountAndKeyAreConvertedWithTheClientCodePage) {
    ASSERT_TRUE(SelectService("INET"));  // code page 949
    StartUp("INET t2 \xb1\xbc\xb8\xb2 t4 \xc5\xb0 t6 t7 t8 t9 t10 1009");
    EXPECT_EQ(Account(), u"굴림");
    EXPECT_EQ(LaunchKey(), u"키");
    ASSERT_TRUE(SelectService("CHINA"));  // code page 936
    StartUp("INET t2 \xd6\xd0\xce\xc4 t4 k t6 t7 t8 t9 t10 1009");
    EXPECT_EQ(Account(), u"中文");
    SelectService("KOREA");
}

TEST_F(CommandLine, AccountIsNotCutInsideADoubleByteCharacter) {
    ASSERT_TRUE(SelectService("INET"));
    std::string account;
    for (int i = 0; i < 25; ++i) account += "\xb1\xbc";  // 25 characters, two bytes each
    StartUp("INET t2 " + account + " t4 k t6 t7 t8 t9 t10 1009");
    EXPECT_EQ(Account(), std::u16string(kAccountIdChars, u'굴'));
    SelectService("KOREA");
}
