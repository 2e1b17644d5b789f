#include "support/SampleWindowArt.h"

#include <functional>
#include <utility>

#include "support/FixtureDir.h"
#include "support/SamplePainter.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {

constexpr uint32_t kWindowFill = 0xFF1C2838, kWindowEdge = 0xFF98A8C8, kWindowInner = 0xFF0C1018;
constexpr uint32_t kWindowBand = 0xFF000000u | kWindowBandRgb, kCellEdge = 0xFF5A6C88;
constexpr int kWindowBandH = 24;

}  // namespace

// A window's ground: a double edge and the title band the caption drag area covers.
WindowArtPixels WindowArtGround(int w, int h, const std::string& title, int titleX) {
    WindowArtPixels px(static_cast<size_t>(w) * h, kWindowFill);
    Frame(px, w, 0, 0, w, h, kWindowEdge);
    Frame(px, w, 1, 1, w - 1, h - 1, kWindowInner);
    Fill(px, w, 2, 2, w - 2, kWindowBandH, kWindowBand);
    Fill(px, w, 2, kWindowBandH, w - 2, kWindowBandH + 1, kWindowEdge);
    DrawText(px, w, h, titleX >= 0 ? titleX : (w - TextWidth(title)) / 2, (kWindowBandH - TextHeight()) / 2 + 1, title,
             kWindowTitleRgb);
    return px;
}

void WindowArtLabel(WindowArtPixels& px, int w, int h, int x, int y, const std::string& text) { DrawText(px, w, h, x, y, text, kWindowLabelRgb); }

// A sunken cell an item or an icon sits in.
void WindowArtCell(WindowArtPixels& px, int w, int x, int y, int cw, int ch) {
    Fill(px, w, x, y, x + cw, y + ch, kWindowInner);
    Frame(px, w, x, y, x + cw, y + ch, kCellEdge);
}

FrameRecord WindowArtPicture(int w, int h, const WindowArtPixels& px) {
    FrameRecord f;
    f.hasImage = true;
    f.body = {std::array<int32_t, 4>{0, 0, w, h}};
    f.image = Image32(w, h, px);
    return f;
}

namespace {

// The character window: name, job, life, mana, experience, fame and PvP points, the four stats
// with their plus and minus buttons, attack, defence, rating and the points left, each label
// left of the place its value is drawn.
WindowArtPixels WindowArtCharacter() {
    const int w = kCharWindowW, h = kCharWindowH;
    WindowArtPixels px = WindowArtGround(w, h, "Character");
    const std::pair<int, const char*> labels[] = {
        {43, "Name"},  {103, "Level"}, {123, "Title"},      {143, "Life"},   {163, "Mana"},
        {183, "Exp"},  {kCharFameY, "Fame"},  {318, "Attack"}, {338, "Defence"}, {358, "Rating"}, {381, "Points"}};
    for (const auto& [y, text] : labels) WindowArtLabel(px, w, h, kCharLabelX, y, text);
    WindowArtLabel(px, w, h, kCharPvpLabelRight - TextWidth("PvP"), kCharFameY, "PvP");
    WindowArtLabel(px, w, h, kCharPvpSlashX, kCharFameY, "/");
    const char* stats[] = {"Power", "Agility", "Spirit", "Health"};
    for (int i = 0; i < 4; ++i) WindowArtLabel(px, w, h, kCharLabelX, 235 + 20 * i, stats[i]);
    WindowArtLabel(px, w, h, 147, 143, "/");
    WindowArtLabel(px, w, h, 147, 163, "/");
    return px;
}

// Where the inventory's equipment cells sit (the window's own layout).
constexpr std::pair<int, int> kWindowArtEquipCells[] = {
    {185, 70},  {107, 110}, {185, 110}, {107, 29},  {107, 149}, {146, 149}, {185, 29},  {224, 29},
    {185, 149}, {185, 191}, {107, 70},  {146, 70},  {224, 71},  {146, 110}, {224, 191}, {146, 191},
    {146, 29},  {224, 110}, {224, 149}};

WindowArtPixels WindowArtInventory() {
    const int w = kInvenWindowW, h = kInvenWindowH;
    // The band's right part holds the two equipment-view tabs and the close button.
    WindowArtPixels px = WindowArtGround(w, h, "Inventory", 10);
    for (const auto& [x, y] : kWindowArtEquipCells) WindowArtCell(px, w, x, y, 37, 37);
    WindowArtLabel(px, w, h, 14, 40, "Worn");
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c) WindowArtCell(px, w, 15 + 37 * c, 257 + 37 * r, 37, 37);
    WindowArtLabel(px, w, h, 14, 412, "Gold");
    WindowArtCell(px, w, 42, 410, 100, 17);
    return px;
}

// The skill window: seven rows of a skill each (icon, name, level), the points left below.
WindowArtPixels WindowArtSkills() {
    const int w = kSkillWindowW, h = kSkillWindowH;
    WindowArtPixels px = WindowArtGround(w, h, "Skills");
    // The tabs stand in the column left of the rows.
    for (int i = 0; i < 7; ++i) WindowArtCell(px, w, 64, 48 + 42 * i, 170, 40);
    // The skill points left: the window writes them small, centred in the box at (172, 358), so
    // the box is sunken and its label stands right before it.
    WindowArtCell(px, w, kSkillPointsX, kSkillPointsY - 2, kSkillPointsW, kSkillPointsH + 2);
    WindowArtLabel(px, w, h, kSkillPointsX - 6 - TextWidth("Points"), kSkillPointsY, "Points");
    return px;
}

// The quest book: the quest tree on the left, the chosen quest's text, rewards and buttons on
// the right.
WindowArtPixels WindowArtQuestBook() {
    const int w = kQuestBookW, h = kQuestBookH;
    WindowArtPixels px = WindowArtGround(w, h, "Quest book");
    // The tree (319 x 330 from 17, 69) and the quest's text right of it, above the rewards' row;
    // each cell is given by its size, so that both end inside the ground's edge.
    WindowArtCell(px, w, 15, 67, 338 - 15, 402 - 67);
    WindowArtCell(px, w, 342, 67, w - 14 - 342, 340 - 67);
    WindowArtLabel(px, w, h, 350, 350, "Rewards");
    return px;
}

// The quest window: four tabs, the quest tree, the chosen quest's text below it, one button.
WindowArtPixels WindowArtQuests() {
    const int w = kQuestWindowW, h = kQuestWindowH;
    WindowArtPixels px = WindowArtGround(w, h, "Quests");
    // The tree (216 x 132 from 14, 70), then the chosen quest's text (215 x 100 from 18, 210).
    WindowArtCell(px, w, 12, 68, w - 24, 204 - 68);
    WindowArtCell(px, w, 12, 208, w - 24, 340 - 208);
    return px;
}

// The options window: its three tabs at the top right, the sound rows' labels, OK and Cancel.
WindowArtPixels WindowArtOptions() {
    const int w = kOptionsArtW, h = kOptionsArtH;
    WindowArtPixels px = WindowArtGround(w, h, "Options");
    // The rows of the sound page: the slider that moves both volumes, the effects', the
    // music's, and the check box that mutes the game while its window is in the background.
    const std::pair<int, const char*> sliders[] = {
        {249, "All sounds"}, {276, "Effects"}, {303, "Music"}, {328, "Mute in background"}};
    for (const auto& [y, text] : sliders) WindowArtLabel(px, w, h, 60, y, text);
    // The game page's check boxes (the requests a player accepts and the name boards), each
    // label right of its box; what each option means is the server's, these are the sample's.
    const struct {
        int x, y;
        const char* text;
    } boxes[] = {{149, 100, "Trade requests"}, {304, 100, "Party invitations"}, {459, 100, "Name boards"},
                 {149, 135, "Whispers"},       {304, 135, "Duel requests"},     {459, 135, "Friend requests"},
                 {149, 170, "Guild invitations"}};
    for (const auto& b : boxes) WindowArtLabel(px, w, h, b.x + 22, b.y + 2, b.text);
    return px;
}

// The revival menu: three columns, each a button above the lines that say what it costs, and
// the locks of the item and cash ways below.
WindowArtPixels WindowArtRevival() {
    const int w = kRevivalW, h = kRevivalH;
    WindowArtPixels px = WindowArtGround(w, h, "You have fallen");
    for (int i = 0; i < 3; ++i) WindowArtCell(px, w, 30 + 123 * i, 55, 112, 176 - 55);
    WindowArtLabel(px, w, h, 200, 192, "Lock");
    WindowArtLabel(px, w, h, 323, 192, "Lock");
    return px;
}

// A button's looks: normal, under the mouse, pressed, disabled.
// The pedlar's store: its title band, the article list's frame (7 rows of 42) under the
// store's own name.
WindowArtPixels WindowArtStore() {
    const int w = kStoreWindowW, h = kStoreWindowH;
    WindowArtPixels px = WindowArtGround(w, h, "Store");
    WindowArtCell(px, w, 4, 91, 324 - 4, 385 - 91);
    return px;
}

// The messenger window of the Social menu's Friends: its title band and the list's frame.
WindowArtPixels WindowArtMessenger() {
    const int w = kMessengerW, h = kMessengerH;
    WindowArtPixels px = WindowArtGround(w, h, "Messenger");
    WindowArtCell(px, w, 20, 80, 411, 246);  // as wide as the widest of its lists
    return px;
}

}  // namespace

WindowArtPixels WindowArtButtonLook(int w, int h, uint32_t rgb, const std::string& caption, int look) {
    const int shade = look == 0 ? 100 : look == 1 ? 135 : look == 2 ? 75 : 55;
    const uint32_t fill = Shade(rgb, shade);
    WindowArtPixels px(static_cast<size_t>(w) * h, 0xFF000000u | fill);
    Frame(px, w, 0, 0, w, h, look == 3 ? 0xFF606060 : 0xFFD0D8E8);
    DrawText(px, w, h, (w - TextWidth(caption)) / 2, (h - TextHeight()) / 2, caption,
             look == 3 ? 0x909090 : 0xFFFFFF);
    return px;
}

namespace {

// The plus-ten button: a five-pixel plus one pixel left of "10", the pair centred on the button.
WindowArtPixels WindowArtPlusTenLook(uint32_t rgb, int look) {
    const int w = kPlusTenW, h = kStatButtonH;
    WindowArtPixels px = WindowArtButtonLook(w, h, rgb, "", look);
    const uint32_t ink = 0xFF000000u | (look == 3 ? 0x909090u : 0xFFFFFFu);
    // "10" has one clear column on each side of its ink.
    const int digits = TextWidth("10") - 2, left = (w - (5 + 1 + digits)) / 2, middle = h / 2;
    Fill(px, w, left, middle, left + 5, middle + 1, ink);
    Fill(px, w, left + 2, middle - 2, left + 3, middle + 3, ink);
    DrawText(px, w, h, left + 5, (h - TextHeight()) / 2, "10", ink & 0xFFFFFF);
    return px;
}

struct WindowArtButton {
    const char* sprite;
    int w, h;
    uint32_t rgb;
    const char* caption;
};

// The windows' small buttons; the menu bar's keep their size and ground, with a caption.
const std::vector<WindowArtButton>& WindowArtButtons() {
    static const std::vector<WindowArtButton> buttons = {
        {"btn_CloseDialog.spr", kCloseButtonSide, kCloseButtonSide, 0x803030, "x"},
        {"btn_plus.spr", 16, 16, 0x306040, "+"},
        {"btn_minus.spr", 16, 16, 0x603030, "-"},
        {"btn_auto.spr", 40, 16, 0x405070, "Auto"},
        {"btn_invenlineup.spr", 24, 16, 0x405070, "Sort"},
        {"Btn_GiftBox.spr", 20, 20, 0x705030, "G"},
        {"GarBage.spr", 16, 16, 0x505050, "T"},
        {"btn_QuestCancel.spr", 64, 20, 0x603030, "Give up"},
        {"btn_quest_accept.spr", 64, 20, 0x306040, "Accept"},
        {"btn_quest_cancel.spr", 64, 20, 0x603030, "Cancel"},
        {"btn_quest_complete.spr", 64, 20, 0x306040, "Complete"},
        {"btn_NewQuestDlg_QuestCancel.spr", 60, 20, 0x603030, "Give up"},
        {"btn_LQuest_Accept.spr", 60, 20, 0x306040, "Accept"},
        {"btn_LQuest_Cancel.spr", 60, 20, 0x603030, "Cancel"},
        {"btn_LQuest_Complete.spr", 60, 20, 0x306040, "Complete"},
        {"btn_Setup_ok.spr", 64, 22, 0x306040, "OK"},
        {"btn_Setup_cancle.spr", 64, 22, 0x603030, "Cancel"},
        {"btn_inven_expert_left.spr", 16, 16, 0x405070, "<"},
        {"btn_inven_expert_right.spr", 16, 16, 0x405070, ">"},
        {"btn_buy.spr", 56, 22, 0x306040, "Buy"},
        {"btn_out.spr", 56, 22, 0x603030, "Leave"},
        {"btn_Repurchase_Change.spr", 80, 22, 0x405070, "Buy back"},
        {"btn_panic1.spr", 100, 45, 0x306040, "Town"},
        {"btn_panic3.spr", 100, 45, 0x405070, "Revival item"},
        {"btn_panic4.spr", 100, 45, 0x705040, "Cash"},
        {"btn_minimap_plus.spr", 14, 14, 0x405070, "+"},
        {"btn_minimap_minus.spr", 14, 14, 0x405070, "-"},
        {"btn_Menu_Main_Char_ReS3.spr", 44, 43, 0x405070, "Me"},
        {"btn_Menu_Main_Community_ReS3.spr", 44, 43, 0x405070, "Social"},
        {"btn_Menu_Main_Dictionary_ReS3.spr", 44, 43, 0x405070, "Book"},
        {"btn_Menu_Main_Setting_ReS3.spr", 44, 43, 0x405070, "Menu"},
        {"btn_soulshop_ReS3.spr", 44, 43, 0x705040, "Shop"},
        {"btn_SubMenu_Char_Status_ReS3.spr", 90, 40, 0x34486A, "Status"},
        {"btn_SubMenu_Char_Bag_ReS3.spr", 90, 40, 0x34486A, "Bag"},
        {"btn_SubMenu_Char_Skill_ReS3.spr", 90, 40, 0x34486A, "Skills"},
        {"btn_SubMenu_Char_Quest_ReS3.spr", 90, 40, 0x34486A, "Quests"},
        {"btn_SubMenu_Char_Title_ReS3.spr", 90, 40, 0x34486A, "Titles"},
        {"btn_SubMenu_Community_Friends_ReS3.spr", 90, 40, 0x34486A, "Friends"},
        {"btn_SubMenu_Community_Guilds_ReS3.spr", 90, 40, 0x34486A, "Guilds"},
        {"btn_SubMenu_Community_PersonalShop_ReS3.spr", 90, 40, 0x34486A, "Own shop"},
        {"btn_SubMenu_Community_Emoticon_ReS3.spr", 90, 40, 0x34486A, "Emotes"},
        {"btn_SubMenu_Community_MiniGame_ReS3.spr", 90, 40, 0x34486A, "Mini-games"},
        {"btn_SubMenu_Dictionary_MonDic_ReS3.spr", 90, 40, 0x34486A, "Monsters"},
        {"btn_SubMenu_Dictionary_MinionAlbum_ReS3.spr", 90, 40, 0x34486A, "Album"},
        {"btn_SubMenu_Dictionary_Help_ReS3.spr", 90, 40, 0x34486A, "Help"},
        {"btn_SubMenu_Dictionary_WorldMap_ReS3.spr", 90, 40, 0x34486A, "World map"},
        {"btn_SubMenu_Setting_GameSetting_ReS3.spr", 90, 40, 0x34486A, "Options"},
        {"btn_SubMenu_Setting_KeySetting_ReS3.spr", 90, 40, 0x34486A, "Keys"},
        {"btn_SubMenu_Setting_LogOut_ReS3.spr", 90, 40, 0x34486A, "Log out"},
        {"btn_SubMenu_Setting_GameExit_ReS3.spr", 90, 40, 0x34486A, "Quit"},
    };
    return buttons;
}

}  // namespace

// A tab's looks: normal, under the mouse, chosen, disabled.
WindowArtPixels WindowArtTabLook(const std::string& caption, int look, int w) {
    constexpr int h = 22;
    const uint32_t fill = look == 2 ? 0x4A6A98 : look == 1 ? 0x3A5070 : look == 3 ? 0x282C34 : 0x2C3C54;
    WindowArtPixels px(static_cast<size_t>(w) * h, 0xFF000000u | fill);
    Frame(px, w, 0, 0, w, h + 1, look == 2 ? 0xFFFFE0A0 : kWindowEdge);
    DrawText(px, w, h, (w - TextWidth(caption)) / 2, (h - TextHeight()) / 2, caption,
             look == 2 ? kWindowTitleRgb : kWindowLabelRgb);
    return px;
}

std::vector<uint8_t> WindowArtRadioLooks(const std::string& file, const std::string& caption, int w, int h) {
    // A check box or radio button draws frame 1 while checked and frame 0 otherwise, so the
    // chosen look belongs in frame 1; the hover look is never drawn.
    return Looks(file, 2, w, h, false, [&](int n) { return WindowArtTabLook(caption, n == 1 ? 2 : 0, w); });
}

WindowGround SampleWindowGround(const std::string& sprite) {
    const struct {
        const char* sprite;
        int w, h;
        WindowArtPixels (*pixels)();
    } grounds[] = {{"Dialog_char.spr", kCharWindowW, kCharWindowH, WindowArtCharacter},
                   {"Dialog_inven.spr", kInvenWindowW, kInvenWindowH, WindowArtInventory},
                   {"Dialog_skill.spr", kSkillWindowW, kSkillWindowH, WindowArtSkills},
                   {"Dlg_Quest_Neo.spr", kQuestBookW, kQuestBookH, WindowArtQuestBook},
                   {"Dialog_quest_new.spr", kQuestWindowW, kQuestWindowH, WindowArtQuests},
                   {"Dialog_SetUp.spr", kOptionsArtW, kOptionsArtH, WindowArtOptions},
                   {"dialog_panic.spr", kRevivalW, kRevivalH, WindowArtRevival},
                   {"Dialog_Shop.spr", kStoreWindowW, kStoreWindowH, WindowArtStore},
                   {"Dialog_Messenger.spr", kMessengerW, kMessengerH, WindowArtMessenger}};
    for (const auto& g : grounds)
        if (sprite == g.sprite) return {g.w, g.h, g.pixels()};
    return {};
}

namespace {
FrameRecord SampleWindowGroundPicture(const std::string& sprite) {
    const WindowGround g = SampleWindowGround(sprite);
    return WindowArtPicture(g.w, g.h, g.px);
}
}  // namespace

const std::vector<WindowTitle>& SampleWindowTitles() {
    static const std::vector<WindowTitle> titles = {
        {"Dialog_char.spr", "Character"}, {"Dialog_inven.spr", "Inventory"}, {"Dialog_skill.spr", "Skills"},
        {"Dlg_Quest_Neo.spr", "Quest book"}, {"Dialog_quest_new.spr", "Quests"}, {"Dialog_SetUp.spr", "Options"},
        {"dialog_panic.spr", "You have fallen"}, {"Dialog_Shop.spr", "Store"},
        {"Dialog_Messenger.spr", "Messenger"}};
    return titles;
}

const std::vector<WindowTitle>& SkillTabLooks() {
    static const std::vector<WindowTitle> tabs = {
        {"radio_3a.spr", "Base"},  {"radio_3b.spr", "Job"},   {"radio_3c.spr", "Class"}, {"radio_3d.spr", "Line"},
        {"radio_3e.spr", "Extra"}, {"radio_3h.spr", "Sixth"}, {"radio_3g.spr", "Last"},  {"radio_3i.spr", "Soul"},
        {"radio_3j.spr", "Soul 2"}};
    return tabs;
}

const std::vector<WindowTitle>& EquipViewTabLooks() {
    static const std::vector<WindowTitle> tabs = {{"Btn_Equipslot_Basic.spr", "Basic"}, {"Btn_Equipslot_Expend.spr", "Extra"}};
    return tabs;
}

namespace {

// A tab of a title band: a low tab whose chosen look is lit and edged in the title's colour.
WindowArtPixels WindowArtBandTab(const std::string& caption, bool chosen) {
    constexpr int w = kEquipViewTabW, h = kEquipViewTabH;
    WindowArtPixels px(static_cast<size_t>(w) * h, 0xFF000000u | (chosen ? 0x4A6A98 : 0x22324A));
    Frame(px, w, 0, 0, w, h + 1, chosen ? 0xFFFFE0A0 : kWindowEdge);
    DrawText(px, w, h, (w - TextWidth(caption)) / 2, (h - TextHeight()) / 2, caption, chosen ? kWindowTitleRgb : kWindowLabelRgb);
    return px;
}

// The side list's button: a tall tab standing out of the ground's right edge, its arrow pointing
// to where the list opens.
WindowArtPixels WindowArtSideListButton(int look) {
    constexpr int w = kSideListButtonW, h = kSideListButtonH;
    const uint32_t fill = look == 1 ? 0x3A5070 : look == 2 ? 0x4A6A98 : look == 3 ? 0x282C34 : 0x2C4060;
    WindowArtPixels px(static_cast<size_t>(w) * h, 0xFF000000u | fill);
    Frame(px, w, -1, 0, w, h, kWindowEdge);
    const uint32_t arrow = look == 3 ? 0xFF909090 : 0xFFFFE0A0;
    for (int i = 0; i < 5; ++i) Fill(px, w, 6 + i, h / 2 - 5 + i, 7 + i, h / 2 + 6 - i, arrow);
    return px;
}

// The soft shadow an item stands on: an ellipse darker at its middle.
WindowArtPixels WindowArtItemShadow() {
    constexpr int w = kItemShadowW, h = kItemShadowH;
    WindowArtPixels px(static_cast<size_t>(w) * h, 0);
    const double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = (x - cx) / (w / 2.0), dy = (y - cy) / (h / 2.0), r = dx * dx + dy * dy;
            if (r < 1.0) px[static_cast<size_t>(y * w + x)] = static_cast<uint32_t>(160 * (1.0 - r)) << 24;
        }
    return px;
}

}  // namespace

const std::vector<std::string>& InventoryTabCaptions() {
    static const std::vector<std::string> captions = {"Wear", "Use", "Misc", "Quest", "Cash"};
    return captions;
}

bool WriteWindowArtSet(const std::filesystem::path& main, const std::vector<WindowArtGroundLook>& grounds,
                       const std::function<WindowArtPixels(const WindowArtGroundLook&)>& pixels,
                       const std::vector<WindowArtButtonRow>& buttons) {
    try {
        for (const WindowArtGroundLook& g : grounds)
            WriteAll(main / g.sprite, WriteSprite(g.sprite, "sample", {WindowArtPicture(g.w, g.h, pixels(g))}));
        for (const WindowArtButtonRow& b : buttons)
            WriteAll(main / b.sprite, b.tab ? WindowArtRadioLooks(b.sprite, b.caption, b.w, b.h)
                                            : Looks(b.sprite, 4, b.w, b.h, false, [&b](int n) {
                                                  return WindowArtButtonLook(b.w, b.h, b.rgb, b.caption, n);
                                              }));
    } catch (...) {
        return false;
    }
    return true;
}

namespace {
std::vector<uint8_t> WindowArtButtonFile(const WindowArtButton& b) {
    return Looks(b.sprite, 4, b.w, b.h, false, [&b](int n) { return WindowArtButtonLook(b.w, b.h, b.rgb, b.caption, n); });
}
}  // namespace

std::vector<uint8_t> WindowArtShopButtonBytes() {
    for (const WindowArtButton& b : WindowArtButtons())
        if (std::string(b.sprite) == kWindowArtShopButton) return WindowArtButtonFile(b);
    return {};
}

bool WriteSampleWindowArt(const std::filesystem::path& localeRoot) {
    try {
        const auto main = localeRoot / "Ui" / "Main";
        WriteAll(main / "Dialog_char.spr",
                 WriteSprite("Dialog_char.spr", "sample", {SampleWindowGroundPicture("Dialog_char.spr")}));
        // The inventory's frame 9 is the convenient-function side list's ground; frames 1 to 8
        // are drawn nowhere and stay clear.
        std::vector<FrameRecord> inven = {SampleWindowGroundPicture("Dialog_inven.spr")};
        for (int f = 1; f < 9; ++f) inven.push_back(WindowArtPicture(4, 4, WindowArtPixels(16, 0)));
        WindowArtPixels side(static_cast<size_t>(60) * 200, kWindowFill);
        Frame(side, 60, 0, 0, 60, 200, kWindowEdge);
        inven.push_back(WindowArtPicture(60, 200, side));
        WriteAll(main / "Dialog_inven.spr", WriteSprite("Dialog_inven.spr", "sample", inven));
        WriteAll(main / "Dialog_skill.spr",
                 WriteSprite("Dialog_skill.spr", "sample", {SampleWindowGroundPicture("Dialog_skill.spr")}));
        // The quest helper under the minimap, folded and open; its title is drawn over the band.
        const auto helper = [](int h) {
            WindowArtPixels px(static_cast<size_t>(kQuestHelperW) * h, 0xC01C2838);
            Frame(px, kQuestHelperW, 0, 0, kQuestHelperW, h, kWindowEdge);
            Fill(px, kQuestHelperW, 1, 1, kQuestHelperW - 1, 22, kWindowBand);
            return WindowArtPicture(kQuestHelperW, h, px);
        };
        WriteAll(main / "Dialog_quest_call_close.spr", WriteSprite("Dialog_quest_call_close.spr", "sample", {helper(24)}));
        WriteAll(main / "Dialog_quest_call_open.spr", WriteSprite("Dialog_quest_call_open.spr", "sample", {helper(150)}));
        for (const WindowArtButton& b : WindowArtButtons()) {
            if (std::string(b.sprite) == kWindowArtShopButton) continue;  // the loading's folder holds it
            WriteAll(main / b.sprite, WindowArtButtonFile(b));
        }
        WriteAll(main / "btn_plus10.spr", Looks("btn_plus10.spr", 4, kPlusTenW, kStatButtonH, false,
                                               [](int n) { return WindowArtPlusTenLook(0x306040, n); }));
        WriteAll(main / "Dialog_quest_new.spr",
                 WriteSprite("Dialog_quest_new.spr", "sample", {SampleWindowGroundPicture("Dialog_quest_new.spr")}));
        const std::pair<const char*, const char*> questTabs[] = {
            {"radio_4c.spr", "All"}, {"radio_4a.spr", "Doing"}, {"radio_4b.spr", "Done"}, {"radio_4d.spr", "Level"}};
        for (const auto& [file, caption] : questTabs)
            WriteAll(main / file, WindowArtRadioLooks(file, caption, 52, 22));
        WriteAll(main / "Dlg_Quest_Neo.spr",
                 WriteSprite("Dlg_Quest_Neo.spr", "sample", {SampleWindowGroundPicture("Dlg_Quest_Neo.spr")}));
        const std::pair<const char*, const char*> bookTabs[] = {{"btn_NewQuestDlg_QuestList.spr", "All"},
                                                                {"btn_NewQuestDlg_ProcessingQuest.spr", "Doing"},
                                                                {"Btn_NewQuestDlg_CompleteQuest.spr", "Done"},
                                                                {"btn_NewQuestDlg_LetterQuest.spr", "Letters"}};
        for (const auto& [file, caption] : bookTabs)
            WriteAll(main / file, WindowArtRadioLooks(file, caption, 74, 22));
        WriteAll(main / "dialog_panic.spr",
                 WriteSprite("dialog_panic.spr", "sample", {SampleWindowGroundPicture("dialog_panic.spr")}));
        WriteAll(main / "Dialog_Shop.spr",
                 WriteSprite("Dialog_Shop.spr", "sample", {SampleWindowGroundPicture("Dialog_Shop.spr")}));
        WriteAll(main / "Dialog_Messenger.spr",
                 WriteSprite("Dialog_Messenger.spr", "sample", {SampleWindowGroundPicture("Dialog_Messenger.spr")}));
        WriteAll(main / "Dialog_SetUp.spr",
                 WriteSprite("Dialog_SetUp.spr", "sample", {SampleWindowGroundPicture("Dialog_SetUp.spr")}));
        const std::pair<const char*, const char*> optionTabs[] = {
            {"radio_Setup.spr", "Game"}, {"radio_Graphic.spr", "Screen"}, {"radio_Avi.spr", "Video"}};
        for (const auto& [file, caption] : optionTabs)
            WriteAll(main / file, WindowArtRadioLooks(file, caption, 66, 22));
        // A radio button draws frame 0 unchosen and frame 1 chosen.
        for (const WindowTitle& t : SkillTabLooks())
            WriteAll(main / t.sprite, Looks(t.sprite, 2, kSkillTabW, kSkillTabH, false,
                                            [&t](int n) { return WindowArtTabLook(t.title, n == 1 ? 2 : 0, kSkillTabW); }));
        for (const WindowTitle& t : EquipViewTabLooks())
            WriteAll(main / t.sprite, Looks(t.sprite, 2, kEquipViewTabW, kEquipViewTabH, false,
                                            [&t](int n) { return WindowArtBandTab(t.title, n == 1); }));
        WriteAll(main / "btn_inven_expert_show.spr",
                 Looks("btn_inven_expert_show.spr", 4, kSideListButtonW, kSideListButtonH, false, WindowArtSideListButton));
        WriteAll(main / "item_shadow.spr",
                 Looks("item_shadow.spr", 1, kItemShadowW, kItemShadowH, false, [](int) { return WindowArtItemShadow(); }));
        const char* tabs[] = {"radio_5a.spr", "radio_5b.spr", "radio_5c.spr", "radio_5d.spr", "radio_5e.spr"};
        for (int i = 0; i < 5; ++i)
            WriteAll(main / tabs[i], WindowArtRadioLooks(tabs[i], InventoryTabCaptions()[static_cast<size_t>(i)], 36, 22));
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
