#include "support/SampleMessengerPageArt.h"

#include <cstring>
#include <string>

#include "support/FixtureDir.h"
#include "support/SamplePainter.h"
#include "support/SampleWindowArt.h"
#include "support/SpriteWriter.h"

namespace fixture {

const std::vector<MessengerPageLook>& SampleMessengerPageLooks() {
    // Sized to the gaps their pages leave between them; the sort tabs are a tab cut to the
    // row over the friend list.
    static const std::vector<MessengerPageLook> looks = {
        // The friends page.
        {"btn_whisper.spr", 64, 22, 0x405070, "Whisper", false},
        {"btn_msg_fridel.spr", 64, 22, 0x603030, "Remove", false},
        {"btn_msg_fricall_croom.spr", 64, 22, 0x405070, "Room", false},
        {"btn_block_ok.spr", 64, 22, 0x603030, "Block", false},
        {"btn_exchange_flist.spr", 64, 22, 0x405070, "Layout", false},
        {"radio_sort_1a.spr", 60, 16, 0, "Level", true},
        {"radio_sort_1b.spr", 60, 16, 0, "Name", true},
        {"radio_sort_1c.spr", 60, 16, 0, "Guild", true},
        {"radio_sort_1d.spr", 60, 16, 0, "Channel", true},
        // The first layout's two more keys, over the third and fourth.
        {"radio_sort_1e.spr", 60, 16, 0, "Seen", true},
        {"radio_sort_1f.spr", 60, 16, 0, "Status", true},
        // The party page.
        {"btn_PartyAdd.spr", 64, 22, 0x306040, "Invite", false},
        {"btn_Partycomison.spr", 64, 22, 0x405070, "Leader", false},
        {"btn_partyPurge.spr", 64, 22, 0x603030, "Expel", false},
        {"btn_PartyAway.spr", 64, 22, 0x705040, "Leave", false},
        // The letter page: its three tabs, the writing's buttons, the boxes' buttons.
        {"radio_mes_2a.spr", 80, 22, 0, "Write", true},
        {"radio_mes_2b.spr", 80, 22, 0, "Received", true},
        {"radio_mes_2c.spr", 80, 22, 0, "Sent", true},
        {"btn_msg_Send.spr", 64, 22, 0x306040, "Send", false},
        {"btn_msg_Cancel.spr", 64, 22, 0x603030, "Clear", false},
        {"btn_SelectAll.spr", 80, 22, 0x603030, "Delete all", false},
        {"btn_msg_del.spr", 64, 22, 0x603030, "Delete", false},
        {"btn_msg_answer.spr", 64, 22, 0x306040, "Answer", false},
        // The boxes' row buttons, one per letter row down the list's right edge, for its item.
        {"btn_msg_checkpost.spr", 34, 20, 0x405070, "Item", false},
        // The block list's unblock (its block is the friends page's picture).
        {"btn_block_cancle.spr", 64, 22, 0x306040, "Unblock", false},
        // The mentor page: its two lists' tabs, its buttons, the fee beside each follower.
        {"radio_follower.spr", 52, 22, 0, "Pupils", true},
        {"radio_graduate.spr", 52, 22, 0, "Grads", true},
        {"btn_FollowerInvite.spr", 64, 22, 0x306040, "Invite", false},
        {"btn_FollowerKickOut.spr", 64, 22, 0x603030, "Expel", false},
        {"btn_FollowerLeave.spr", 64, 22, 0x705040, "Leave", false},
        {"btn_ChangeFee.spr", 64, 22, 0x405070, "Fee", false},
        {"btn_FeeReceive.spr", 48, 20, 0x306040, "Take", false},
        // The room list.
        {"btn_RefreshList.spr", 34, 20, 0x405070, "Load", false},
        {"btn_Search.spr", 64, 22, 0x405070, "Search", false},
        {"btn_CreateRoom.spr", 64, 22, 0x306040, "Create", false},
        {"btn_JoinRoom.spr", 64, 22, 0x306040, "Join", false},
        // The couple page: the divorce and the way to the partner.
        {"Btn_Msg_Divorce.spr", 64, 22, 0x603030, "Divorce", false},
        {"btn_CoupleMove.spr", 64, 22, 0x405070, "Visit", false},
    };
    return looks;
}

const MessengerPageLook* FindMessengerPageLook(const char* sprite) {
    for (const MessengerPageLook& l : SampleMessengerPageLooks())
        if (std::strcmp(l.sprite, sprite) == 0) return &l;
    return nullptr;
}

namespace {

// A look of a page's control: a button's (normal, under the mouse, pressed, disabled) or a
// tab's (not chosen, chosen), its top row the half see-through edge.
WindowArtPixels MessengerPageLookPixels(const MessengerPageLook& l, int n) {
    WindowArtPixels px;
    if (!l.tab) {
        px = WindowArtButtonLook(l.w, l.h, l.rgb, l.caption, n);
    } else {
        // A tab's look, cut to the control's height around its caption.
        const WindowArtPixels full = WindowArtTabLook(l.caption, n == 1 ? 2 : 0, l.w);
        const size_t skip = static_cast<size_t>((22 - l.h) / 2) * l.w;
        px.assign(full.begin() + static_cast<std::ptrdiff_t>(skip),
                  full.begin() + static_cast<std::ptrdiff_t>(skip + static_cast<size_t>(l.h) * l.w));
    }
    for (int x = 0; x < l.w; ++x) px[static_cast<size_t>(x)] = kMessengerEdgeAlpha << 24 | 0xFFFFFF;
    return px;
}

// A letter tab's chosen look over the page it opens: the page's picture from the tab's place
// (x, kWriteTabY) to (x1, y1) in the window, the tab's chosen look at its corner, clear elsewhere.
WindowArtPixels LetterTabPage(const MessengerPageLook& l, int x, int x1, int y1) {
    const int w = x1 - x, h = y1 - kWriteTabY;
    WindowArtPixels page(static_cast<size_t>(w) * h, 0);
    const WindowArtPixels chosen = MessengerPageLookPixels(l, 1);
    for (int y = 0; y < l.h; ++y)
        for (int c = 0; c < l.w; ++c) page[static_cast<size_t>(y) * w + c] = chosen[static_cast<size_t>(y) * l.w + c];
    return page;
}

// The tab's two looks: not chosen, and chosen over its page.
std::vector<uint8_t> LetterTabBytes(const MessengerPageLook& l, int x, int x1, int y1, const WindowArtPixels& page) {
    const int w = x1 - x, h = y1 - kWriteTabY;
    return WriteSprite(l.sprite, "sample",
                       {WindowArtPicture(l.w, l.h, MessengerPageLookPixels(l, 0)), WindowArtPicture(w, h, page)});
}

// The write tab: its tab looks, the chosen one over the writing page.
std::vector<uint8_t> MessengerWriteTabBytes(const MessengerPageLook& l) {
    WindowArtPixels page = LetterTabPage(l, kWriteTabX, kLetterSheet.x1, kLetterSheet.y1);
    const int w = kLetterSheet.x1 - kWriteTabX, h = kLetterSheet.y1 - kWriteTabY;
    const auto box = [&page](const LetterPageBox& b) {
        const int x0 = b.x0 - kWriteTabX, y0 = b.y0 - kWriteTabY, x1 = b.x1 - kWriteTabX, y1 = b.y1 - kWriteTabY;
        Fill(page, w, x0, y0, x1, y1, 0xFF000000u | kLetterFieldRgb);
        Frame(page, w, x0, y0, x1, y1, 0xFF000000u | kLetterEdgeRgb);
    };
    box(kLetterRecipientField);
    box(kLetterSheet);
    DrawText(page, w, h, kLetterToLabelX - kWriteTabX, kLetterRecipientField.y0 + 3 - kWriteTabY, "To", kLetterLabelRgb);
    return LetterTabBytes(l, kWriteTabX, kLetterSheet.x1, kLetterSheet.y1, page);
}

// The received and sent tabs: the chosen one frames its box's list where the page puts it. The
// tab is drawn after the list, so the frame's inside stays clear and the rows show through it on
// the window's sunken ground.
std::vector<uint8_t> MessengerBoxTabBytes(const MessengerPageLook& l, int x) {
    WindowArtPixels page = LetterTabPage(l, x, kLetterListBox.x1, kLetterListBox.y1);
    Frame(page, kLetterListBox.x1 - x, kLetterListBox.x0 - x, kLetterListBox.y0 - kWriteTabY, kLetterListBox.x1 - x,
          kLetterListBox.y1 - kWriteTabY, 0xFF000000u | kLetterEdgeRgb);
    return LetterTabBytes(l, x, kLetterListBox.x1, kLetterListBox.y1, page);
}

// The look of a page's control as its file holds it.
std::vector<uint8_t> MessengerPageLookBytes(const MessengerPageLook& l) {
    if (std::strcmp(l.sprite, "radio_mes_2a.spr") == 0) return MessengerWriteTabBytes(l);
    if (std::strcmp(l.sprite, "radio_mes_2b.spr") == 0) return MessengerBoxTabBytes(l, kReceivedBoxTabX);
    if (std::strcmp(l.sprite, "radio_mes_2c.spr") == 0) return MessengerBoxTabBytes(l, kSentBoxTabX);
    return Looks(l.sprite, l.tab ? 2 : 4, l.w, l.h, false, [&l](int n) { return MessengerPageLookPixels(l, n); });
}

// The status tab: its two looks as the other tabs have them, the chosen one over the couple
// page's word.
std::vector<uint8_t> MessengerStatusTabBytes() {
    std::string caption;
    for (const HotKeyWindowTab& t : SampleMessengerTabs())
        if (std::strcmp(t.sprite, "radio_1f.spr") == 0) caption = t.caption;
    const int w = kMessengerW - kStatusTabX, h = kCoupleChannelLabelY + TextHeight() - kStatusTabY;
    WindowArtPixels page(static_cast<size_t>(w) * h, 0);
    const WindowArtPixels chosen = WindowArtTabLook(caption, 2, kMessengerTabW);
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < kMessengerTabW; ++x)
            page[static_cast<size_t>(y) * w + x] = chosen[static_cast<size_t>(y) * kMessengerTabW + x];
    DrawText(page, w, h, kCoupleChannelLabelX - kStatusTabX, kCoupleChannelLabelY - kStatusTabY, kCoupleChannelLabel,
             kCoupleLabelRgb);
    return WriteSprite("radio_1f.spr", "sample",
                       {WindowArtPicture(kMessengerTabW, 22, WindowArtTabLook(caption, 0, kMessengerTabW)),
                        WindowArtPicture(w, h, page)});
}

// The couple page's marks of the third status: three hearts (pink, rose, red) around the
// portraits, then a gold ring for the couple's special item; each drawn centred on its place.
std::vector<uint32_t> CoupleMarkPixels(int n) {
    static const uint32_t kMarkRgb[kCoupleMarkFrames] = {0xF070B0, 0xE05080, 0xD03040, 0xE0C050};
    std::vector<uint32_t> px(static_cast<size_t>(kCoupleMarkW) * kCoupleMarkH, 0);
    for (int y = 0; y < kCoupleMarkH; ++y)
        for (int x = 0; x < kCoupleMarkW; ++x) {
            const double X = (x + 0.5 - kCoupleMarkW / 2.0) / (kCoupleMarkW / 2.0) * 1.3;
            const double Y = -(y + 0.5 - kCoupleMarkH / 2.0) / (kCoupleMarkH / 2.0) * 1.3 + 0.15;
            const double r = X * X + Y * Y;
            const bool inside = n < 3 ? (r - 1) * (r - 1) * (r - 1) - X * X * Y * Y * Y <= 0 : r <= 1.0 && r >= 0.45;
            if (inside) px[static_cast<size_t>(y) * kCoupleMarkW + x] = 0xFF000000u | kMarkRgb[n];
        }
    return px;
}

// The divorce window the couple page's divorce opens: its title, what it asks and the label of
// the fee it writes at (100, 282), the same in both of its looks (one per couple status that
// divorces).
std::vector<uint8_t> CoupleDivorceWindowBytes() {
    WindowArtPixels px = WindowArtGround(kCoupleDivorceW, kCoupleDivorceH, "Divorce");
    int y = kCoupleDivorceWordsY;
    for (const char* line : kCoupleDivorceWords) {
        WindowArtLabel(px, kCoupleDivorceW, kCoupleDivorceH, kCoupleDivorceWordsX, y, line);
        y += kCoupleDivorceLineH;
    }
    WindowArtLabel(px, kCoupleDivorceW, kCoupleDivorceH, kCoupleDivorceFeeLabelX, kCoupleDivorceFeeY, "Fee");
    return WriteSprite("Couple_LoverDivorce.spr", "sample",
                       {WindowArtPicture(kCoupleDivorceW, kCoupleDivorceH, px), WindowArtPicture(kCoupleDivorceW, kCoupleDivorceH, px)});
}

}  // namespace

bool WriteSampleMessengerPageArt(const std::filesystem::path& localeRoot) {
    const auto main = localeRoot / "Ui" / "Main";
    try {
        for (const MessengerPageLook& l : SampleMessengerPageLooks()) WriteAll(main / l.sprite, MessengerPageLookBytes(l));
        WriteAll(main / "radio_1f.spr", MessengerStatusTabBytes());
        WriteAll(main / "Couple_LoverDivorce.spr", CoupleDivorceWindowBytes());
        WriteAll(main / "Staic_couplechange.spr", Looks("Staic_couplechange.spr", kCoupleMarkFrames, kCoupleMarkW,
                                                        kCoupleMarkH, true, CoupleMarkPixels));
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
