#include "support/SampleInterfaceSprites.h"
#include "support/SampleOverlaySprites.h"

#include <algorithm>
#include <set>

#include "core/TextUtil.h"
#include "gui/GUISprites.h"
#include "support/FixtureDir.h"
#include "support/SampleCashShopArt.h"
#include "support/SampleDialogTables.h"
#include "support/SampleDungeonHudArt.h"
#include "support/SampleGuiSprites.h"
#include "support/SampleMissionBanner.h"
#include "support/SamplePainter.h"
#include "support/SampleSkillIcons.h"
#include "support/SampleSlotArt.h"
#include "support/SampleStoreTabArt.h"
#include "support/SampleVLKeeperArt.h"
#include "support/SampleFateWarArt.h"
#include "support/SampleWarArt.h"
#include "support/SampleWhisperArt.h"
#include "support/SampleWorldSprites.h"
#include "support/SampleYangYak.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {
struct Special {
    const char* name;
    InterfaceLook look;
};
const Special kSpecial[] = {
    {"Dialog_Setting_new.spr", {kGameMenuW, kGameMenuH, 1, kGameMenuRgb}},
    {"Dialog_Setting_new2.spr", {kGameMenuW, kGameMenuH, 1, kGameMenuRgb}},
    {"Dialog_SetUp.spr", {kOptionW, kOptionH, 1, 0x405060}},
    // The options window's volume tracks: the static draws as much of it as the volume is.
    {"soundslider.spr", {kSoundTrackW, kSoundTrackH, 1, kSoundTrackRgb}},
    {"Dialog_Chat_ReS3.spr", {kChatStripW, kChatStripH, 1, 0x202830}},
    {"btn_chatSize_ReS3.spr", {20, kChatHandleH, 2, 0x808080}},
    {"list_Chat_ReS3.spr", {kChatStripW, 10, 1, 0x101418}},
    {"Dialog_chattarget_Renewal.spr", {kChatTargetW, kChatTargetH, 1, 0x303030}},
    {"Dialog_MessageServer.spr", {kServerMsgW, kServerMsgH, 1, 0x504030}},
    {"Dialog_Money_InOut.spr", {kMoneyW, kMoneyH, 1, 0x305030}},
    // The HUD the world shows: quick slots over the experience bar, the menu bar, the minimap and
    // the character-info panel.
    {"Dialog_QuickSlot_ReS3.spr", {340, 80, 1, 0x283850}},
    {"Dialog_Exp_ReS3.spr", {700, 20, 1, 0x203028}},
    {"btn_Menu_Main_Char_ReS3.spr", {44, 43, 4, 0x405070}},
    {"btn_Menu_Main_Community_ReS3.spr", {44, 43, 4, 0x405070}},
    {"btn_Menu_Main_Dictionary_ReS3.spr", {44, 43, 4, 0x405070}},
    {"btn_Menu_Main_Setting_ReS3.spr", {44, 43, 4, 0x405070}},
    {"btn_soulshop_ReS3.spr", {44, 43, 4, 0x705040}},
    // Written by MinimapPanel: the normal panel's size.
    {"dialog_minimap2.spr", {230, 180, 3, 0x304830}},
    {"Dialog_charinfo.spr", {300, 60, 1, 0x302840}},
    // The NPC talk: as large as its speech, its answer column (x 140, from y 45 down) and its
    // bottom row of buttons (y 301-332) need, so that a click on an answer lands in the window.
    {"Dialog_NPCSay.spr", {480, 340, 1, 0x2A3448}},
};
}  // namespace

InterfaceLook InterfaceSpriteLook(const std::string& name) {
    for (const Special& s : kSpecial)
        if (name == s.name) return s.look;
    if (InterfaceLook overlay{}; OverlaySpriteLook(name, &overlay)) return overlay;
    if (InterfaceLook dungeon{}; DungeonHudSpriteLook(name, &dungeon)) return dungeon;
    if (InterfaceLook shop{}; CashShopSpriteLook(name, &shop)) return shop;
    if (InterfaceLook yangyak{}; YangYakSpriteLook(name, &yangyak)) return yangyak;
    if (InterfaceLook lobby{}; SampleMiniGameListLook(name, &lobby)) return lobby;
    if (const InterfaceLook* look = SampleDialogTableLook(name)) return *look;
    return {kSmallButton, kSmallButton, 4, kSmallButtonRgb};
}

const std::vector<std::string>& InterfaceSpriteNames() {
    static const std::vector<std::string> names = [] {
        std::set<std::string> taken;
        for (const GuiSpriteFile& f : SampleGuiSpriteFiles()) taken.insert(f.name);
        // The engine start's own sprites keep their looks (the intro stretches white.spr).
        for (const char* base : {"white.spr", "Dialog_Tooltip_Piece.spr", "OpeningImg.spr", "slider.spr", "rating.spr",
                                 "z_orni.spr"})
            taken.insert(base);
        std::vector<std::string> out;
        auto add = [&](const char16_t* file) {
            const std::string n = AsciiText(file);
            if (taken.insert(n).second) out.push_back(n);
        };
        for (const GuiSpriteSlot& s : CommonUISpriteSlots()) add(s.file);
        for (const GuiSpriteSlot& s : DialogSpriteSlots()) add(s.file);
        add(kOrxCashCloseFile);
        for (const GuiSpriteSlot& s : MessengerSpriteSlots()) add(s.file);
        for (const GuiSpriteSlot& s : QuestUISpriteSlots()) add(s.file);
        for (const GuiSpriteSlot& s : FeatureSpriteSlots()) add(s.file);
        add(u"Property_Inven.spr");
        add(u"spr_ShortCutPrint.spr");  // the quick slots' key caps
        add(u"spr_KeyConfigAction.spr");  // the key configuration window's icons and prints
        add(u"spr_KeyConfigPrint.spr");
        for (const std::string& n : WhisperSpriteNames())
            if (taken.insert(n).second) out.push_back(n);
        for (const std::string& n : WarSpriteNames())
            if (taken.insert(n).second) out.push_back(n);
        for (const std::string& n : FateWarSpriteNames())
            if (taken.insert(n).second) out.push_back(n);
        for (const std::string& n : SampleDungeonPictures())
            if (taken.insert(n).second) out.push_back(n);
        for (const std::string& n : OverlaySpriteNames())
            if (taken.insert(n).second) out.push_back(n);
        for (const std::string& n : DungeonHudSpriteNames())
            if (taken.insert(n).second) out.push_back(n);
        for (const std::string& n : CashShopSpriteNames())
            if (taken.insert(n).second) out.push_back(n);
        for (const std::string& n : YangYakSpriteNames())
            if (taken.insert(n).second) out.push_back(n);
        for (const std::string& n : MissionBannerSpriteNames())
            if (taken.insert(n).second) out.push_back(n);
        return out;
    }();
    return names;
}

namespace {
// The tab of the screen's system message box (dialog 19400, above the chat line): a dark tab with
// its caption, the box's own lines below it.
std::vector<uint8_t> GameInfoTab(const std::string& name) {
    constexpr int w = 72, h = 15;
    return Looks(name, 4, w, h, false, [&](int n) {
        std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0);
        Fill(px, w, 0, 0, w, h, 0xFF000000u | Shade(0x28384C, 100 + 10 * n));
        Frame(px, w, 0, 0, w, h + 1, 0xFF000000u | 0x6A84A8);
        DrawText(px, w, h, (w - TextWidth("Messages")) / 2, (h - TextHeight()) / 2, "Messages", 0xD0DCEC);
        return px;
    });
}
// The HUD's gauges, each frame as wide as the bar that fills with it: HP and MP (173 x 10) and
// the gauge (173 x 6) of the 300-pixel character panel, a spare frame, and the experience bar
// across the 700-pixel bar under the quick slots. A bar's fill is its frame's width times its
// share, so a frame wider than its place runs out of the panel.
FrameRecord SolidInterfaceFrame(int w, int h, uint32_t rgb) {
    FrameRecord r;
    r.body = {{0, 0, w, h}};
    r.hasImage = true;
    r.image = Image16(1, w, h, std::vector<uint16_t>(static_cast<size_t>(w * h), Opaque1555(rgb)));
    return r;
}

FrameRecord SmallControlFrame(int look) {
    constexpr int side = kSmallButton;
    std::vector<uint16_t> px(static_cast<size_t>(side) * side, Opaque1555(kSmallButtonRgb + 0x101010u * static_cast<uint32_t>(look)));
    const uint16_t edge = Opaque1555(look == 3 ? 0x686868 : 0xB8C4D8);
    for (int i = 0; i < side; ++i) {
        px[static_cast<size_t>(i)] = px[static_cast<size_t>(side * (side - 1) + i)] = edge;
        px[static_cast<size_t>(i * side)] = px[static_cast<size_t>(i * side + side - 1)] = edge;
    }
    if (look == 2)
        for (int y = 5; y < side - 5; ++y)
            for (int x = 5; x < side - 5; ++x) px[static_cast<size_t>(y * side + x)] = Opaque1555(0xF0E0A0);
    FrameRecord r;
    r.body = {{0, 0, side, side}};
    r.hasImage = true;
    r.image = Image16(1, side, side, std::move(px));
    return r;
}

// The chat window's resize handle: a grip of two short lines at the top of a clear frame. The
// window lays its log out below the frame's height (plus 21) and its filter bar's boxes from 20
// to 36 below its top, so the frame is as tall as puts the log's first line under those boxes,
// where the handle's 26-pixel grip area (from 17) ends; frame 1, under the mouse, is lighter.
std::vector<uint8_t> ChatHandle(const std::string& name) {
    constexpr int w = 20, h = kChatHandleH;
    return Looks(name, 2, w, h, false, [&](int n) {
        std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0);
        const uint32_t grip = n == 1 ? 0xFFE0E8F0u : 0xFFA0A8B8u;
        Fill(px, w, 2, 0, w - 2, 1, grip);
        Fill(px, w, 2, 2, w - 2, 3, grip);
        return px;
    });
}

// The minimap's frames, one a panel size (folded, normal, large). The dialog draws its map before
// its frame, so each open frame is clear where the map lies (the map area at (7, 27), less the
// twenty and nineteen pixels the map keeps from its area's width and height) but for a pixel of
// border all round, and the folded frame is only the title band with the tabs' row. The ground
// keeps the shade the shown frame had when the panel was one plain frame.
std::vector<uint8_t> MinimapPanel(const std::string& name) {
    struct Size {
        int w, h, mapW, mapH;
    };
    constexpr Size kSizes[] = {{230, 52, 0, 0}, {230, 180, 218, 130}, {530, 440, 518, 406}};
    constexpr int kMapX = 7, kMapY = 27;
    std::vector<FrameRecord> frames;
    for (int f = 0; f < 3; ++f) {
        const Size& z = kSizes[f];
        std::vector<uint16_t> px(static_cast<size_t>(z.w * z.h), Opaque1555(0x405840));
        for (int y = kMapY + 1; y < kMapY + z.mapH - 19 - 1; ++y)
            for (int x = kMapX + 1; x < kMapX + z.mapW - 20 - 1; ++x) px[static_cast<size_t>(y * z.w + x)] = 0;
        FrameRecord r;
        r.body = {{0, 0, z.w, z.h}};
        r.hasImage = true;
        r.image = Image16(1, z.w, z.h, px);
        frames.push_back(std::move(r));
    }
    return WriteSprite(name, "sample", frames);
}

std::vector<uint8_t> HudGauges(const std::string& name) {
    const struct {
        int w, h;
        uint32_t rgb;
    } bars[] = {{173, 10, 0xC02828}, {173, 10, 0x2850C0}, {173, 6, 0xD0B020}, {173, 6, 0x808080}, {700, 6, 0x30A040}};
    std::vector<FrameRecord> frames;
    for (const auto& b : bars) frames.push_back(SolidInterfaceFrame(b.w, b.h, b.rgb));
    return WriteSprite(name, "sample", frames);
}
}  // namespace

std::vector<uint8_t> InterfaceSpriteBytes(const std::string& name) {
    if (name == "Static_GameInfoTab.spr") return GameInfoTab(name);
    if (name == "HpSpExp_ReS3.spr") return HudGauges(name);
    if (name == "btn_chatSize_ReS3.spr") return ChatHandle(name);
    if (name == "dialog_minimap2.spr") return MinimapPanel(name);
    if (std::vector<uint8_t> own = SampleWorldSpriteBytes(name); !own.empty()) return own;
    if (std::vector<uint8_t> own = SampleSlotArtBytes(name); !own.empty()) return own;
    if (std::vector<uint8_t> own = SampleWarSpriteBytes(name); !own.empty()) return own;
    if (std::vector<uint8_t> own = SampleFateWarSpriteBytes(name); !own.empty()) return own;
    if (std::vector<uint8_t> own = CashShopSpriteBytes(name); !own.empty()) return own;
    if (std::vector<uint8_t> own = YangYakSpriteBytes(name); !own.empty()) return own;
    if (std::vector<uint8_t> own = WhisperSpriteBytes(name); !own.empty()) return own;
    if (std::vector<uint8_t> own = MissionBannerSpriteBytes(name); !own.empty()) return own;
    if (std::vector<uint8_t> own = NoticeBoxSpriteBytes(name); !own.empty()) return own;
    if (std::vector<uint8_t> own = OxQuizSpriteBytes(name); !own.empty()) return own;
    if (std::vector<uint8_t> own = StoreTabSpriteBytes(name); !own.empty()) return own;
    const InterfaceLook look = InterfaceSpriteLook(name);
    std::vector<FrameRecord> frames;
    for (int f = 0; f < look.frames; ++f)
        frames.push_back(SolidInterfaceFrame(look.w, look.h, look.rgb + 0x101010u * static_cast<uint32_t>(f)));
    // Every other small picture is a plain control: a slate square with a light edge, marked in
    // its third look (pressed, or checked for a check or radio box).
    if (look.w == kSmallButton && look.h == kSmallButton && look.rgb == kSmallButtonRgb)
        for (int f = 0; f < look.frames; ++f) frames[static_cast<size_t>(f)] = SmallControlFrame(f);
    return WriteSprite(name, "sample", frames);
}

bool WriteInterfaceSprites(const std::filesystem::path& localeRoot) {
    try {
        const auto main = localeRoot / "Ui" / "Main";
        for (const std::string& n : InterfaceSpriteNames()) WriteAll(main / n, InterfaceSpriteBytes(n));
        if (!WriteWhisperMotions(main)) return false;
        if (!WriteWarMotions(main)) return false;
        if (!WriteDungeonHudMotions(main)) return false;
        if (!WriteCashShopMotions(main)) return false;
        if (!WriteYangYakMotions(main)) return false;
    } catch (...) {
        return false;
    }
    return true;
}

bool WriteSkillIconSprite(const std::filesystem::path& root) {
    // One icon for every entry of the client's skill list, so that every sample skill has one on
    // the quick slots; the colours run through eight shades.
    std::vector<FrameRecord> frames;
    for (int f = 0; f < kSkillIconFrames; ++f) {
        FrameRecord r;
        r.body = {{0, 0, kSkillIconSide, kSkillIconSide}};
        r.hasImage = true;
        std::vector<uint16_t> px(static_cast<size_t>(kSkillIconSide) * kSkillIconSide,
                                 Opaque1555(0x204080u + 0x101008u * static_cast<uint32_t>(f % 8)));
        for (int i = 0; i < kSkillIconSide; ++i) {
            px[static_cast<size_t>(i)] = px[static_cast<size_t>(kSkillIconSide * (kSkillIconSide - 1) + i)] =
                Opaque1555(0xC0C0E0u);
            px[static_cast<size_t>(i * kSkillIconSide)] = px[static_cast<size_t>(i * kSkillIconSide + kSkillIconSide - 1)] =
                Opaque1555(0xC0C0E0u);
        }
        r.image = Image16(1, kSkillIconSide, kSkillIconSide, std::move(px));
        frames.push_back(std::move(r));
    }
    // The sample's own skills show what they do.
    for (const SampleSkillIcon& icon : SampleSkillIcons()) {
        std::vector<uint16_t> px;
        for (uint32_t argb : SampleSkillIconPixels(icon)) px.push_back(Opaque1555(argb));
        frames[static_cast<size_t>(icon.frame)].image = Image16(1, kSkillIconSide, kSkillIconSide, std::move(px));
    }
    try {
        WriteAll(root / "Image" / "Icon" / "Icon_Skill.spr", WriteSprite("Icon_Skill", "sample", frames));
    } catch (...) {
        return false;
    }
    return true;
}

std::vector<std::pair<std::string, std::string>> InterfaceSpriteResourceRows() {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const std::string& n : InterfaceSpriteNames()) rows.emplace_back(n, "Main");
    return rows;
}

}  // namespace fixture
