/*
 * Turns the launcher's command line into the login globals and the first scene. Both parsers split
 * the line into tokens counted from 1, and token 1 chooses the form, which decides what the later
 * tokens mean. ParsePortalArgs also lets a renewed key take the place of token 5, and for two
 * forms writes it back into the saved line. IsLaunchTokenAccepted compares the token that
 * ParseCommandLine stored, so it belongs after that call.
 */
#include "scenes/CommandLine.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "scenes/LaunchSettings.h"
#include "core/CLog.h"
#include "core/TextUtil.h"
#include "platform/CodePage.h"
#include "platform/MessageBox.h"
#include "scenes/CMyChapter.h"
#include "scenes/MyCharSelect.h"

namespace {

constexpr size_t kDirectTokens = 12;
// 15 is the highest token a portal form reads (the BIXEL port) and also the number of tokens
// written back when the line is saved with a renewed key.
constexpr size_t kPortalTokens = 15;

using Tokens = std::vector<std::string>;

// Token n counted from 1; a missing token reads as empty.
const std::string& Token(const Tokens& tokens, size_t n) {
    // Static, because a reference to it is returned and must outlive the call.
    static const std::string kEmpty;
    return n >= 1 && n <= tokens.size() ? tokens[n - 1] : kEmpty;
}

bool IsOneOf(const std::string& word, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

void LeaveToIntro() {
    g_nScene = 0;
    g_nScenePhase = 0;
    g_bTestServer = 0;
    g_bDirectLogin = 0;
}

// g_bTestServer is left alone here, unlike in LeaveToIntro, so callers of this function set it
// themselves.
void EnterDirectLogin() {
    g_nScene = 1;
    g_nScenePhase = 0;
    g_bDirectLogin = 1;
}

// Test-server rules of the direct forms; VIETNAM without "TEST" goes back to the intro.
void ApplyTestServerRule(const Tokens& tokens) {
    // The rule only raises the flag, so callers clear it first. CHINA and Steam_Login match no
    // branch and keep the cleared flag.
    const std::string& keyword = Token(tokens, 1);
    bool test = Token(tokens, 5) == "TEST";
    if (IsOneOf(keyword, {"ZORNI", "KOREA", "THAILAND", "TAIWAN"})) {
        if (test) g_bTestServer = 1;
    } else if (keyword == "QTR") {
        // QTR also counts as a test server by its address in token 2, without the word TEST.
        if (test || GetLaunchSettings().IsQtrTestServer(Token(tokens, 2))) g_bTestServer = 1;
    } else if (keyword == "VIETNAM") {
        // Only ParseCommandLine gets here, since the portal parser handles VIETNAM itself. Going
        // to the intro undoes the direct login just entered, but the stored address, port and
        // token remain.
        if (test)
            g_bTestServer = 1;
        else
            LeaveToIntro();
    }
}

std::u16string ToWide(std::string_view narrow) { return plat::text::ToWideString(g_nCodePage, narrow); }

template <size_t N>
void CopyWide(char16_t (&out)[N], const std::string& text) {
    AnsiToWide(out, text.c_str(), g_nCodePage, int(N));
}

template <size_t N>
void CopyNarrow(char (&out)[N], std::string_view text) {
    // One element is kept for the terminator: with N = 8, a text of 10 bytes is cut to 7.
    size_t n = std::min(text.size(), N - 1);
    std::memcpy(out, text.data(), n);
    out[n] = 0;
}

std::string JoinTokens(const Tokens& tokens, size_t count) {
    std::string line;
    // Missing tokens add an empty text but still their blank, so a count of 15 gives 14 separators
    // however short the list is.
    for (size_t i = 1; i <= count; ++i) {
        if (i > 1) line += ' ';
        line += Token(tokens, i);
    }
    return line;
}

// The renewed key replaces token 5 of the saved line so that it survives later runs. With
// fewer than four tokens before it, the joined line would split into different tokens, so
// the line is kept; the key is still applied on every run.
void SaveRenewedKeyInLine(const Tokens& tokens, const std::string& key) {
    if (tokens.size() < 4) return;
    Tokens renewed = tokens;
    // With exactly four tokens, this creates the fifth, so that index 4 exists.
    renewed.resize(std::max<size_t>(renewed.size(), 5));
    renewed[4] = key;
    // The tokens own their text, so they stay valid even when the line being parsed is
    // g_szCommandLine itself.
    g_szCommandLine = JoinTokens(renewed, kPortalTokens);
}

// A renewed key that is not safe to splice is ignored (it could only come from a caller
// that bypassed SetRenewedLaunchKey).
std::string UsableRenewedKey() {
    if (g_szRenewedLaunchKey.empty() || IsSafeLaunchKey(g_szRenewedLaunchKey)) return g_szRenewedLaunchKey;
    g_Log.Write("%s", "renewed login key ignored: it holds a blank or a control character");
    return {};
}

// The address tokens of the INETOFF and BIXEL forms hold the numbers in reverse order.
std::string PortalAddress(const std::string& token) {
    std::string address = ReverseDottedAddress(token);
    // Only a token that is present but cannot be reversed is logged; a missing one gives an empty
    // address silently.
    if (address.empty() && !token.empty()) g_Log.Write("channel server address refused: %s", token.c_str());
    return address;
}

// The tokens come by value, so the key can be put in without changing the caller's list. Short
// lists are padded: with two tokens, 3 and 4 become empty and the key still lands in 5.
int PortalCommonPart(Tokens tokens, bool inetOff) {
    std::string key = UsableRenewedKey();
    if (!key.empty()) {
        tokens.resize(std::max<size_t>(tokens.size(), 5));
        tokens[4] = key;
    }
    g_szAccountId[0] = 0;
    g_szCharacterName[0] = 0;
    g_szLaunchKey[0] = 0;
    g_szServiceCode[0] = 0;
    CopyWide(g_szAccountId, Token(tokens, 3));
    CopyWide(g_szLaunchKey, Token(tokens, 5));
    // In the INETOFF form token 11 holds the channel address, so the keyword itself serves as the
    // service code.
    CopyNarrow(g_szServiceCode, inetOff ? std::string_view("INETOFF") : std::string_view(Token(tokens, 11)));
    return 0;
}

}  // namespace

bool IsLaunchTokenAccepted() {
    if (g_szLaunchToken == "FBLOGIN" || g_szLaunchToken == "BAT") return true;
    return ReadLaunchFileLine() == g_szLaunchToken;
}

void ParseCommandLine(std::string_view commandLine) {
    // An empty line leaves every global as it was.
    if (commandLine.empty()) return;
    Tokens tokens = SplitCommandTokens(commandLine, kDirectTokens);
    const std::string& keyword = Token(tokens, 1);
    if (IsOneOf(keyword, {"ZORNI", "KOREA", "CHINA", "QTR", "THAILAND", "TAIWAN", "VIETNAM", "Steam_Login"})) {
        g_szChannelServerIp = Token(tokens, 2);
        g_szChannelServerPort = Token(tokens, 3);
        g_szLaunchToken = Token(tokens, 4);
        EnterDirectLogin();
        g_bTestServer = 0;
        ApplyTestServerRule(tokens);
    }
    // This runs after the block above and overrides its scene choice. Steam_Login is in both
    // lists: its address, port and token are stored, then the intro is chosen. The same happens to
    // a KOREA line whose token 4 is FBLOGIN.
    if (IsOneOf(keyword, {"INETOFF", "INET", "BIXEL", "DOS", "Steam_Login"}) ||
        IsOneOf(Token(tokens, 4), {"FBLOGIN", "GGLOGIN"}))
        LeaveToIntro();
}

int ParsePortalArgs(const std::string& commandLine) {
    std::lock_guard<std::mutex> lock(CommandLineLock());
    Tokens tokens = SplitCommandTokens(commandLine, kPortalTokens);
    const std::string& keyword = Token(tokens, 1);

    if (keyword == "INET") return PortalCommonPart(tokens, false);

    if (keyword == "INETOFF" || keyword == "BIXEL") {
        std::string key = UsableRenewedKey();
        if (!key.empty()) SaveRenewedKeyInLine(tokens, key);
        if (keyword == "INETOFF") {
            // A complete address and port are kept, so a repeated run does not replace them; if
            // either is empty, both are taken from the line.
            if (g_szChannelServerIp.empty() || g_szChannelServerPort.empty()) {
                g_szChannelServerIp = PortalAddress(Token(tokens, 11));
                g_szChannelServerPort = Token(tokens, 12);
            }
            return PortalCommonPart(tokens, true);
        }
        const std::string& code = Token(tokens, 11);
        // Unlike INETOFF, a complete pair is replaced here when the code matches. Only an address
        // that stands without a port blocks the replacement.
        bool addressWithoutPort = !g_szChannelServerIp.empty() && g_szChannelServerPort.empty();
        if (!addressWithoutPort && (code == "1012" || code == "1021")) {
            g_szChannelServerIp = PortalAddress(Token(tokens, 14));
            g_szChannelServerPort = Token(tokens, 15);
            if (code == "1021" && GetLaunchSettings().IsDeveloperAccount(g_szAccountId)) {
                std::u16string text = u"카툰 채널ip(szParam7):" + ToWide(g_szChannelServerIp) +
                                      u"\t카툰 채널port(szParam8):" + ToWide(g_szChannelServerPort) + u"]";
                plat::dialog::MessageBox(text, u"_ZORNI", plat::dialog::kMbOk);
            }
        }
        return PortalCommonPart(tokens, false);
    }

    // Must stay ahead of the next test, whose list also holds QTR and would enter the direct
    // login.
    if (keyword == "QTR" && g_bPortalMode) {
        LeaveToIntro();
        return 0;
    }
    if (IsOneOf(keyword, {"ZORNI", "KOREA", "CHINA", "QTR", "THAILAND", "TAIWAN"})) {
        EnterDirectLogin();
        g_szChannelServerIp = Token(tokens, 2);
        g_szChannelServerPort = Token(tokens, 3);
        g_bTestServer = 0;
        ApplyTestServerRule(tokens);
        return 0;
    }
    if (keyword == "Steam_Login") {
        LeaveToIntro();
        return 0;
    }
    if (keyword == "VIETNAM") {
        g_szChannelServerIp = Token(tokens, 2);
        g_szChannelServerPort = Token(tokens, 3);
        // The address alone decides here. A test server gets the direct login; otherwise account
        // and key come from tokens 5 and 7, and LeaveToIntro clears the test flag.
        if (GetLaunchSettings().IsVietnamTestServer(Token(tokens, 2))) {
            EnterDirectLogin();
            g_bTestServer = 1;
        } else {
            g_szAccountId[0] = 0;
            g_szLaunchKey[0] = 0;
            CopyWide(g_szAccountId, Token(tokens, 5));
            CopyWide(g_szLaunchKey, Token(tokens, 7));
            LeaveToIntro();
        }
        return 0;
    }
    // The globals are written only inside the branches above, so an unknown keyword changes none
    // of them.
    return -1;
}
