#pragma once
// Values the launcher's command line is checked against: the test-server addresses of the
// QTR and Vietnamese editions and the developer accounts. They live in a settings file of
// ours, ./Config/Launch.cfg, read once on first use; without the file there are none.
//
//   [TEST_SERVER]
//   QTR=<address>
//   VIETNAM=<address>
//   [DEVELOPER]
//   ACCOUNTS=<account> <account> ...
#include <string>
#include <string_view>
#include <vector>

struct CLaunchSettings {
    std::string qtrTestServerIp;       // empty: no test server configured
    std::string vietnamTestServerIp;
    std::vector<std::u16string> developerAccounts;

    bool IsQtrTestServer(std::string_view ip) const;
    bool IsVietnamTestServer(std::string_view ip) const;
    bool IsDeveloperAccount(std::u16string_view account) const;  // case-insensitive
};

inline constexpr char kLaunchSettingsPath[] = "./Config/Launch.cfg";

// Reads a settings file; a missing file or key leaves the default (none).
CLaunchSettings LoadLaunchSettings(std::string_view path);
// The settings in force: loaded from kLaunchSettingsPath on the first call.
CLaunchSettings GetLaunchSettings();
// Replaces the settings in force (tests, tools).
void SetLaunchSettings(const CLaunchSettings& settings);
