/*
 * Writes the player menu's and trade window's pictures from two tables, one of buttons and one of
 * grounds. WriteWindowArtSet takes both tables together with a callback that paints a ground at
 * its entry's size and title, so a picture is added or changed in its table alone.
 */
#include "support/SamplePartyMenuArt.h"

#include <vector>

#include "support/SampleWindowArt.h"

namespace fixture {
namespace {

const std::vector<WindowArtButtonRow>& PartyMenuButtons() {
    // Trade buttons are 56 wide, the player menu's 64; both share the height.
    constexpr int w = 64, h = 22, tw = 56;
    constexpr uint32_t ask = 0x405070, leave = 0x603030, yes = 0x306040;
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<WindowArtButtonRow> buttons = {
        {"btn_friend_ask.spr", w, h, ask, "Friend", false},
        {"btn_whisperforward.spr", w, h, ask, "Whisper", false},
        {"btn_trade_ask.spr", w, h, ask, "Trade", false},
        {"btn_party_ask.spr", w, h, ask, "Party", false},
        {"btn_pvp_ask.spr", w, h, leave, "Duel", false},
        {"btn_guildinfo.spr", w, h, ask, "Guild", false},
        {"BTN_COUPLEINFO.spr", w, h, ask, "Couple", false},
        {"btn_MasterInfo.spr", w, h, ask, "Mentor", false},
        {"btn_TradeReady.spr", tw, h, yes, "Ready", false},
        {"btn_TradeOk.spr", tw, h, yes, "OK", false},
        {"btn_TradeCancel.spr", tw, h, leave, "Cancel", false},
    };
    return buttons;
}

const std::vector<WindowArtGroundLook>& PartyMenuGrounds() {
    static const std::vector<WindowArtGroundLook> grounds = {
        {"Dialog_UserInfo.spr", kSamplePlayerMenuW, kSamplePlayerMenuH, "Player"},
        {"Dialog_Trade.spr", kSampleTradeWindowW, kSampleTradeWindowH, "Trade"},
    };
    return grounds;
}

}  // namespace

bool WriteSamplePartyMenuArt(const std::filesystem::path& localeRoot) {
    return WriteWindowArtSet(
        localeRoot / "Ui" / "Main", PartyMenuGrounds(),
        [](const WindowArtGroundLook& g) { return WindowArtGround(g.w, g.h, g.title); }, PartyMenuButtons());
}

}  // namespace fixture
