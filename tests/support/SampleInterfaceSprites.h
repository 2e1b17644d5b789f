#pragma once
// Our own small sprites for every interface slot the shared start-up and the in-game dialog
// start-up load (those SampleGuiSprites does not write already), the quest windows' sprites,
// the skill icons, and the resource path rows that find them under Ui/Main.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

// The look of a file: frames of one size, frame f in colour rgb + 0x101010 * f.
struct InterfaceLook {
    int w, h;
    int frames;
    uint32_t rgb;
};
InterfaceLook InterfaceSpriteLook(const std::string& name);
// Every file name written (each once).
const std::vector<std::string>& InterfaceSpriteNames();
std::vector<uint8_t> InterfaceSpriteBytes(const std::string& name);
// Writes the files under localeRoot/Ui/Main.
bool WriteInterfaceSprites(const std::filesystem::path& localeRoot);
// "Image/Icon/Icon_Skill.spr" under root: one 32 x 32 icon for each entry of the skill list.
constexpr int kSkillIconFrames = 900, kSkillIconSide = 32;
bool WriteSkillIconSprite(const std::filesystem::path& root);
std::vector<std::pair<std::string, std::string>> InterfaceSpriteResourceRows();

// Sizes the tests rely on.
constexpr int kGameMenuW = 400, kGameMenuH = 300;   // Dialog_Setting_new.spr, ..._new2.spr
constexpr uint32_t kGameMenuRgb = 0x3050A0;
constexpr int kOptionW = 600, kOptionH = 420;       // Dialog_SetUp.spr
constexpr int kSoundTrackW = 212, kSoundTrackH = 8;  // soundslider.spr, the options' volume tracks
constexpr uint32_t kSoundTrackRgb = 0x58A8E0;
constexpr int kChatStripW = 440, kChatStripH = 30;  // Dialog_Chat_ReS3.spr
constexpr int kChatHandleH = 22;                    // frame 1 of btn_chatSize_ReS3.spr
constexpr int kChatTargetW = 80, kChatTargetH = 110;  // Dialog_chattarget_Renewal.spr
constexpr int kServerMsgW = 300, kServerMsgH = 130;   // Dialog_MessageServer.spr
constexpr int kMoneyW = 200, kMoneyH = 120;           // Dialog_Money_InOut.spr
constexpr int kSmallButton = 16;                      // every other file: 16 x 16, 4 frames
constexpr uint32_t kSmallButtonRgb = 0x3A4A64;        // their slate ground

}  // namespace fixture
