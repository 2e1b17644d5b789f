/*
 * Draws the cash shop's sprites from constant tables, so that a picture depends on nothing but its
 * name. CashShopSpriteLook gives the size, frame count and base colour for a name, and the drawing
 * code starts from it. CashShopSpriteBytes then tries three routes in turn: captioned controls,
 * labelled windows, and the backdrop and frames with their try-on opening. An empty result means
 * that no route draws the name. The tables are read-only, so the functions can be called in any
 * order; WriteCashShopMotions alone touches the disk.
 */
#include "support/SampleCashShopArt.h"

#include "support/FixtureDir.h"
#include "support/MotionWriter.h"
#include "support/SamplePainter.h"
#include "support/SampleWindowArt.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {

// One sprite's file name with its width, height, frame count and 0xRRGGBB colour, in that order.
// The colour holds no alpha; the drawing code adds 0xFF000000 where it fills with it.
struct ShopLook {
    const char* name;
    InterfaceLook look;
};
// Frames of the three-action button motion: idle, hovered, pressed (and a spare).
constexpr int kButtonFrames = 4;
// Lookups stop at the first row with a matching name, while CashShopSpriteNames lists each row, so
// a name entered twice would be listed twice but keep its first look.
const ShopLook kShopLooks[] = {
    {"Dialog_CashShop_Back.spr", {1024, 768, 1, 0x141820}},
    {"mainframe.spr", {800, 620, 1, 0x283040}},
    {"mainframe_orx.spr", {800, 620, 1, 0x283040}},
    {"mainframe_1009.spr", {800, 620, 1, 0x283040}},
    {"displaystand.spr", {62, 62, 5, 0x384858}},
    {"number.spr", {8, 12, 12, 0xC0C0C0}},
    {"dialog_buy.spr", {280, 430, 1, 0x303848}},
    {"dialog_gift.spr", {280, 550, 1, 0x303848}},
    {"cash_charge_loding.spr", {800, 620, 1, 0x202020}},
    {"cash_loading_orx.spr", {800, 620, 1, 0x202020}},
    {"CoupleView.spr", {40, 16, 1, 0x804060}},
    {"seance_Eunhon.spr", {24, 16, 1, 0x406080}},
    {"seance_Event.spr", {24, 16, 1, 0x806040}},
    {"btn_exit.spr", {60, 22, kButtonFrames, 0x704040}},
    {"btn_cashcharge.spr", {70, 22, kButtonFrames, 0x407040}},
    {"btn_cashrecallnotice.spr", {70, 22, kButtonFrames, 0x404070}},
    {"btn_helper.spr", {60, 22, kButtonFrames, 0x404070}},
    {"btn_reverse.spr", {70, 22, kButtonFrames, 0x505050}},
    {"btn_clear.spr", {70, 22, kButtonFrames, 0x505050}},
    {"btn_buyall.spr", {70, 22, kButtonFrames, 0x507050}},
    {"btn_goinven.spr", {90, 22, kButtonFrames, 0x505070}},
    {"btn_sell.spr", {46, 18, kButtonFrames, 0x507050}},
    {"btn_cashshop_buy.spr", {46, 18, kButtonFrames, 0x507050}},
    {"btn_gift.spr", {46, 18, kButtonFrames, 0x705070}},
    {"btn_before.spr", {30, 18, kButtonFrames, 0x505050}},
    {"btn_after.spr", {30, 18, kButtonFrames, 0x505050}},
    {"btn_buy_ok.spr", {56, 20, kButtonFrames, 0x507050}},
    {"btn_buy_cancel.spr", {56, 20, kButtonFrames, 0x705050}},
    {"btn_scroll_up.spr", {16, 16, kButtonFrames, 0x606060}},
    {"btn_scroll_down.spr", {16, 16, kButtonFrames, 0x606060}},
    {"cashshop_scrollbar.spr", {14, 12, kButtonFrames, 0x808080}},
    {"btn_checkid_ok.spr", {56, 20, kButtonFrames, 0x505070}},
    {"radio_cashinven.spr", {76, 22, kButtonFrames, 0x405868}},
    {"radio_giftinven.spr", {76, 22, kButtonFrames, 0x405868}},
    {"CashShopLimitedItemIcon.spr", {kSampleLimitedIconW, kSampleLimitedIconH, 1, 0xE0B030}},
    {"CashShopLimitedItemMain.spr", {kSampleLimitedWindowW, kSampleLimitedWindowH, 1, kSampleLimitedWindowRgb}},
    {"btn_buy_CashShopLimitedItem.spr", {56, 20, kButtonFrames, 0x507050}},
    {"btn_gift_CashShopLimitedItem.spr", {56, 20, kButtonFrames, 0x705070}},
    {"btn_close_CashShopLimitedItem.spr", {56, 20, kButtonFrames, 0x705050}},
    {"CCharOtnL.spr", {12, 14, kButtonFrames, 0x909090}},
    {"CCharOtnR.spr", {12, 14, kButtonFrames, 0x909090}},
};
// The tabs and their sub-tabs: radio_<tab>.spr and radio_<tab>_<k>.spr.
struct ShopTab {
    const char* name;
    int subTabs;
};
// The number is the highest sub-tab, counted from 1: {"pcb", 3} stands for radio_pcb.spr and
// radio_pcb_1.spr to radio_pcb_3.spr. The eight rows give 8 tabs and 44 sub-tabs, 52 names in all.
const ShopTab kShopTabs[] = {{"cha", 8}, {"equ", 6}, {"abi", 6}, {"pet", 6}, {"tic", 6}, {"pcb", 3}, {"mil", 6}, {"bes", 3}};
constexpr InterfaceLook kTabLook{46, 24, 2, 0x486078}, kSubTabLook{40, 18, 2, 0x3C5064};

bool IsTabName(const std::string& name, InterfaceLook* out) {
    for (const ShopTab& t : kShopTabs) {
        const std::string base = std::string("radio_") + t.name;
        // The assignment binds tighter than the comma: the look is copied first, then true is
        // returned.
        if (name == base + ".spr") return *out = kTabLook, true;
        for (int k = 1; k <= t.subTabs; ++k)
            if (name == base + "_" + std::to_string(k) + ".spr") return *out = kSubTabLook, true;
    }
    return false;
}

// What each of the shop's buttons and tabs says: what it does.
struct ShopCaption {
    const char* name;
    const char* caption;
};
// A row here also chooses the route: CashShopSpriteBytes draws a name with a caption as a button
// or tab before it tries anything else. Such a name needs a look as well, or its bytes come out
// empty.
const ShopCaption kShopCaptions[] = {
    {"btn_exit.spr", "Exit"},
    {"btn_cashcharge.spr", "Charge"},
    {"btn_cashrecallnotice.spr", "Refunds"},
    {"btn_helper.spr", "Help"},
    // The fitting's commands: turn the fitted figure round, take the fitting off, buy all of it.
    {"btn_reverse.spr", "Turn"},
    {"btn_clear.spr", "Clear"},
    {"btn_buyall.spr", "Buy all"},
    {"btn_goinven.spr", "To the bag"},
    {"btn_sell.spr", "Sell"},
    {"btn_cashshop_buy.spr", "Buy"},
    {"btn_gift.spr", "Gift"},
    {"btn_before.spr", "<"},
    {"btn_after.spr", ">"},
    // The button that sends what a purchase or gift dialog shows: the shop's purchase and gift
    // dialogs, the recommended items' and the paid options' purchase windows all use it.
    {"btn_buy_ok.spr", "OK"},
    {"btn_buy_cancel.spr", "Cancel"},
    {"btn_scroll_up.spr", "^"},
    {"btn_scroll_down.spr", "v"},
    {"btn_checkid_ok.spr", "Check"},
    {"btn_buy_CashShopLimitedItem.spr", "Buy"},
    {"btn_gift_CashShopLimitedItem.spr", "Gift"},
    {"btn_close_CashShopLimitedItem.spr", "Close"},
    {"radio_cashinven.spr", "Storage"},
    {"radio_giftinven.spr", "Gifts"},
    // The categories, named after what the sample's menu table lists under them.
    {"radio_cha.spr", "Looks"},
    {"radio_equ.spr", "Items"},
    {"radio_abi.spr", "Pets"},
    {"radio_pet.spr", "Extras"},
    {"radio_tic.spr", "Packs"},
    {"radio_pcb.spr", "PC-bang"},
    {"radio_mil.spr", "Mileage"},
    {"radio_bes.spr", "Best"},
};

// Null means no caption, which the callers use as their test for a captioned control. The text is
// a literal from the table and is not to be freed.
const char* ShopCaptionOf(const std::string& name) {
    for (const ShopCaption& c : kShopCaptions)
        if (name == c.name) return c.caption;
    return nullptr;
}

// A captioned button in its motion's looks (idle, under the mouse, pressed, spare) or a category
// tab in its two (not chosen, chosen), at the size the shop places them for.
std::vector<uint8_t> CaptionedShopControl(const std::string& name) {
    InterfaceLook look{};
    if (!CashShopSpriteLook(name, &look)) return {};
    // Each frame's pixels come from CashShopControlPixels, so a test that asks for the same name
    // and look compares against the very pixels put into the sprite.
    return Looks(name, look.frames, look.w, look.h, false, [&](int n) { return CashShopControlPixels(name, n); });
}

// The purchase, gift and limited-edition windows: a titled ground with the words beside what
// the window shows (the gift dialog's message box sunken, so that it shows where to type); the
// limited-item icon a golden tag that says what it opens.
std::vector<uint8_t> LabelledShopPicture(const std::string& name) {
    InterfaceLook look{};
    if (!CashShopSpriteLook(name, &look)) return {};
    const int w = look.w, h = look.h;
    WindowArtPixels px;
    if (name == "dialog_buy.spr") {
        px = WindowArtGround(w, h, "Buy");
        for (const CashShopLabel& l : kCashBuyPriceLabels) WindowArtLabel(px, w, h, l.x, l.y, l.text);
    } else if (name == "dialog_gift.spr") {
        px = WindowArtGround(w, h, "Gift");
        // The box starts at y 170, under the "Message" label at y 153.
        WindowArtCell(px, w, 28, 170, 215, 106);
        for (const CashShopLabel& l : kCashGiftLabels) WindowArtLabel(px, w, h, l.x, l.y, l.text);
    } else if (name == "CashShopLimitedItemMain.spr") {
        // The ground is the look's plain colour, unshaded, because a test searches the picture for
        // exactly that gold.
        px.assign(static_cast<size_t>(w) * h, 0xFF000000u | look.rgb);
        Frame(px, w, 0, 0, w, h, 0xFF000000u | Shade(look.rgb, 60));
        DrawText(px, w, h, kLimitedPriceLabel.x, kLimitedPriceLabel.y, kLimitedPriceLabel.text, kLimitedLabelRgb);
    } else if (name == "CashShopLimitedItemIcon.spr") {
        px = WindowArtButtonLook(w, h, look.rgb, "Limited", 0);
    } else {
        // Empty tells CashShopSpriteBytes that the name is not one of these four, and it goes on
        // to the backdrop and frames.
        return {};
    }
    return WriteSprite(name, "sample", {WindowArtPicture(w, h, px)});
}

}  // namespace

std::vector<uint32_t> CashShopControlPixels(const std::string& name, int n) {
    InterfaceLook look{};
    const char* caption = ShopCaptionOf(name);
    if (!caption || !CashShopSpriteLook(name, &look)) return {};
    // rfind with position 0 can match only at the start, so this is a prefix test. It also takes
    // in radio_cashinven.spr and radio_giftinven.spr, which are drawn as tabs though their looks
    // come from the button rows with four frames.
    if (name.rfind("radio_", 0) != 0) return WindowArtButtonLook(look.w, look.h, look.rgb, caption, n);
    // Only look 1 is chosen; any other number gives the unchosen picture, as in frames 2 and 3 of
    // the two radio buttons with four frames.
    const bool chosen = n == 1;
    WindowArtPixels px(static_cast<size_t>(look.w) * look.h, 0xFF000000u | Shade(look.rgb, chosen ? 150 : 90));
    Frame(px, look.w, 0, 0, look.w, look.h + 1, chosen ? 0xFFFFE0A0u : 0xFF98A8C8u);
    // Half the space left over goes before the text, so the caption has to be narrower than the
    // control to start inside it.
    DrawText(px, look.w, look.h, (look.w - TextWidth(caption)) / 2, (look.h - TextHeight()) / 2, caption,
             chosen ? kWindowTitleRgb : 0xC8D0E0);
    return px;
}

const std::vector<std::string>& CashShopSpriteNames() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order is the look table's, then each tab followed by its sub-tabs.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const ShopLook& l : kShopLooks) out.push_back(l.name);
        for (const ShopTab& t : kShopTabs) {
            const std::string base = std::string("radio_") + t.name;
            out.push_back(base + ".spr");
            for (int k = 1; k <= t.subTabs; ++k) out.push_back(base + "_" + std::to_string(k) + ".spr");
        }
        return out;
    }();
    return names;
}

// out must point to a look; it is written only when the name is found. The fixed rows are searched
// before the tab names are built.
bool CashShopSpriteLook(const std::string& name, InterfaceLook* out) {
    for (const ShopLook& l : kShopLooks)
        if (name == l.name) {
            *out = l.look;
            return true;
        }
    return IsTabName(name, out);
}

std::vector<uint8_t> CashShopSpriteBytes(const std::string& name) {
    if (ShopCaptionOf(name)) return CaptionedShopControl(name);
    if (std::vector<uint8_t> own = LabelledShopPicture(name); !own.empty()) return own;
    const bool back = name == "Dialog_CashShop_Back.spr";
    // Names such as number.spr or a sub-tab have a look but no bytes from here. The prefix alone
    // is not enough for a frame: an unlisted mainframe name passes this line and is turned away by
    // the look lookup below.
    if (!back && name.rfind("mainframe", 0) != 0) return {};
    InterfaceLook look{};
    if (!CashShopSpriteLook(name, &look)) return {};
    // Where the picture stands on the screen: the backdrop at 0, 0, a frame at the origin.
    const int ox = back ? 0 : 112, oy = back ? 0 : 84;
    std::vector<uint32_t> px(static_cast<size_t>(look.w) * look.h, 0xFF000000u | look.rgb);
    // The opening is given in screen pixels and moved into the picture's own. For a frame at 112,
    // 84 it covers x 624 to 791 and y 166 to 347; for the backdrop the numbers stay as they are.
    // Both pictures thus open at the same place on the screen.
    for (int y = kSampleTryOnTop; y < kSampleTryOnBottom; ++y)
        for (int x = kSampleTryOnLeft; x < kSampleTryOnRight; ++x) {
            const int lx = x - ox, ly = y - oy;
            // Zero clears the alpha too, which makes the pixel see-through. The bounds test keeps
            // the write inside the buffer if the opening reaches past a smaller picture.
            if (lx >= 0 && ly >= 0 && lx < look.w && ly < look.h) px[static_cast<size_t>(ly) * look.w + lx] = 0;
        }
    // The label places already count from the frame's corner, so ox and oy are not taken off. At y
    // 384 and 414 they lie below the opening, which ends at 348.
    if (!back)
        for (const CashShopLabel& l : kCashShopBalanceLabels) WindowArtLabel(px, look.w, look.h, l.x, l.y, l.text);
    FrameRecord f;
    f.body = {{0, 0, look.w, look.h}};
    f.hasImage = true;
    f.image = Image32(look.w, look.h, px);
    return WriteSprite(name, "sample", {f});
}

bool WriteCashShopMotions(const std::filesystem::path& interfaceFolder) {
    try {
        MotionRecord rec;
        rec.name = "CashShopLimitedItemIcon";
        MotionActionRecord idle;
        idle.name = "idle";
        // The 0 is the sprite frame to show, the only one CashShopLimitedItemIcon.spr has.
        idle.frames.push_back(Frame(10, 0));
        rec.actions.push_back(idle);
        WriteAll(interfaceFolder / "CashShopLimitedItemIcon.mot", WriteMotion(rec));
    } catch (...) {
        // Whatever is thrown while the motion is built or written becomes a plain false, so the
        // caller has to check the result.
        return false;
    }
    return true;
}

}  // namespace fixture
