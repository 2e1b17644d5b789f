/*
 * Holds one process-wide settings object behind a mutex. The first GetLaunchSettings call fills it
 * from the settings file unless SetLaunchSettings has stored one earlier, and callers get copies,
 * on which the address and account checks then work.
 */
#include "scenes/LaunchSettings.h"

#include <mutex>
#include <optional>

#include "core/LaunchArgs.h"
#include "core/TextUtil.h"
#include "platform/CodePage.h"
#include "platform/Crt.h"
#include "platform/IniProfile.h"

namespace {

std::mutex g_SettingsLock;
std::optional<CLaunchSettings> g_Settings;

}  // namespace

bool CLaunchSettings::IsQtrTestServer(std::string_view ip) const {
    // Without the emptiness test an empty ip would equal an unset address and count as the test
    // server.
    return !qtrTestServerIp.empty() && ip == qtrTestServerIp;
}

bool CLaunchSettings::IsVietnamTestServer(std::string_view ip) const {
    return !vietnamTestServerIp.empty() && ip == vietnamTestServerIp;
}

bool CLaunchSettings::IsDeveloperAccount(std::u16string_view account) const {
    if (account.empty()) return false;
    for (const auto& entry : developerAccounts)
        if (plat::WcsIcmp(entry.c_str(), std::u16string(account).c_str()) == 0) return true;
    return false;
}

CLaunchSettings LoadLaunchSettings(std::string_view path) {
    constexpr size_t kValueBytes = 256;
    constexpr size_t kAccountListBytes = 4096;
    // The code page in force at load time decodes the account names, so a later change of
    // g_nCodePage leaves the names already held as they are.
    int codePage = g_nCodePage;
    CLaunchSettings settings;
    settings.qtrTestServerIp = plat::ini::GetStringA(path, "TEST_SERVER", "QTR", "", kValueBytes, codePage);
    settings.vietnamTestServerIp = plat::ini::GetStringA(path, "TEST_SERVER", "VIETNAM", "", kValueBytes, codePage);
    std::string accounts = plat::ini::GetStringA(path, "DEVELOPER", "ACCOUNTS", "", kAccountListBytes, codePage);
    for (const std::string& account : SplitCommandTokens(accounts, accounts.size()))
        settings.developerAccounts.push_back(plat::text::ToWideString(codePage, account));
    return settings;
}

CLaunchSettings GetLaunchSettings() {
    std::lock_guard<std::mutex> lock(g_SettingsLock);
    // Loading under the lock means two threads arriving together read the file once.
    if (!g_Settings) g_Settings = LoadLaunchSettings(kLaunchSettingsPath);
    return *g_Settings;
}

void SetLaunchSettings(const CLaunchSettings& settings) {
    std::lock_guard<std::mutex> lock(g_SettingsLock);
    g_Settings = settings;
}
