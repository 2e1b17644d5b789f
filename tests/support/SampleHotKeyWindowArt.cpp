#include "support/SampleHotKeyWindowArt.h"

#include "support/FixtureDir.h"
#include "support/SamplePainter.h"
#include "support/SampleWindowArt.h"

namespace fixture {

const std::vector<HotKeyWindowTab>& SampleMessengerTabs() {
    // 71301, 71302, 71303, 71304, then 71306, 71308 and 71307 as the window places them.
    static const std::vector<HotKeyWindowTab> tabs = {
        {"radio_1a.spr", "Friends"}, {"radio_1b.spr", "Party"},  {"radio_1c.spr", "Letters"}, {"radio_1h.spr", "Blocked"},
        {"radio_1i.spr", "Mentor"},  {"radio_1j.spr", "Rooms"}, {"radio_1f.spr", "Status"}};
    return tabs;
}

const std::vector<HotKeyWindowTab>& SampleMinimapTabs() {
    static const std::vector<HotKeyWindowTab> tabs = {
        {"tab_questhelper.spr", "Quest"}, {"tab_searchNPC.spr", "NPC"}, {"tab_area.spr", "Area"}};
    return tabs;
}

namespace {

WindowArtPixels WarehouseGroundHotKeyWindowArt() {
    const int w = kWarehouseW, h = kWarehouseH;
    WindowArtPixels px = WindowArtGround(w, h, "Warehouse");
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 5; ++c) WindowArtCell(px, w, 10 + 37 * c, 51 + 37 * r, 37, 37);
    WindowArtLabel(px, w, h, 14, 417, "Gold");
    WindowArtCell(px, w, 78, 415, 100, 17);
    return px;
}

}  // namespace

bool WriteSampleHotKeyWindowArt(const std::filesystem::path& localeRoot) {
    const auto main = localeRoot / "Ui" / "Main";
    // A radio draws frame 0 unchosen and frame 1 chosen.
    const auto radios = [&main](const std::vector<HotKeyWindowTab>& tabs, int w) {
        for (const HotKeyWindowTab& t : tabs)
            WriteAll(main / t.sprite, Looks(t.sprite, 2, w, 22, false, [&t, w](int n) {
                         return WindowArtTabLook(t.caption, n == 1 ? 2 : 0, w);
                     }));
    };
    try {
        radios(SampleMessengerTabs(), kMessengerTabW);
        const std::vector<WindowArtButtonRow> buttons = {
            // The minimap's button that brings a folded chat room back.
            {"btn_chatroom_hide.spr", 40, 14, 0x705040, "Room", false},
            // The warehouse's money in and out.
            {"btn_Money_In.spr", 64, 22, 0x306040, "Put in", false},
            {"btn_Money_Out.spr", 64, 22, 0x603030, "Take out", false},
            // The lock of pages 2-4, left of the page's time line.
            {"btn_Lock.spr", 44, 18, 0x705040, "Lock", false},
        };
        // The warehouse's page tabs stand 33 pixels apart (x 8, 41, 74, 107): each narrower
        // than that, so that none covers the next one's picture or takes its clicks.
        radios({{"radio_6a.spr", "1"}, {"radio_6b.spr", "2"}, {"radio_6c.spr", "3"}, {"radio_6d.spr", "4"}},
               kWarehouseTabW);
        for (const HotKeyWindowTab& t : SampleMinimapTabs())
            WriteAll(main / t.sprite, Looks(t.sprite, 4, kMinimapTabW, kMinimapTabH, false, [&t](int n) {
                         return WindowArtButtonLook(kMinimapTabW, kMinimapTabH, 0x305040, t.caption, n);
                     }));
        return WriteWindowArtSet(main, {{"dialog_store.spr", kWarehouseW, kWarehouseH, "Warehouse"}},
                                 [](const WindowArtGroundLook&) { return WarehouseGroundHotKeyWindowArt(); }, buttons);
    } catch (...) {
        return false;
    }
}

}  // namespace fixture
