#pragma once
// The sample world that scripts/run enters: the first stage (theme 1, stage 1) with the sample
// NPC near the entry point and a portal at its east end to the second stage (1, 2), whose portal
// at its west end leads back. Both stand over the map fixtures' layouts; the map tests keep
// SampleStageProject and SampleSceneryStageProject as they are.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ProjectFileWriter.h"

namespace fixture {

// The sample NPC: a kind with a name plate, its name, and the line its talk script says.
constexpr int32_t kSampleNpcKind = 4200002;
constexpr int32_t kSampleNpcX = 460;
inline constexpr char kSampleNpcName[] = "Maren";
inline constexpr char kSampleNpcLine[] =
    "Welcome to the Sample Fields, PLAYERNAME. The portal at the east end leads to the second field.";

// The sample mall, the cash shop's map: its portal stands a few steps east of the entry point.
// Its ground lies higher (row kSampleMallGroundRow) and the player enters near its east end, so
// that it stands where the shop's frame leaves the try-on window open (screen x 800, y 416).
constexpr int16_t kSampleMallTheme = 77, kSampleMallStage = 1;
constexpr int32_t kSampleMallPortalLeft = 700;
constexpr int kSampleMallGroundRow = 13;
constexpr int16_t kSampleMallGroundY = 32 * kSampleMallGroundRow, kSampleMallEntryX = 1824;
inline constexpr char kSampleMallMap[] = "/Data/Map/t77_s1.map";
// The mall's second stage, where the menu bar's shop button leads: the same ground, without a
// portal (the shop's exit brings the player back to where the button was pressed), one screen
// wide, so that a player at the button's entry point (x 780) stands in the try-on window.
constexpr int16_t kSampleMallSecondStage = 2;
constexpr int kSampleMallSecondMapW = 1024;
inline constexpr char kSampleMallSecondMap[] = "/Data/Map/t77_s2.map";
// The quiz hall, where the local field server runs one OX question: its portal stands on the
// first field between the chest and the east end.
constexpr int16_t kSampleQuizHallTheme = 100, kSampleQuizHallStage = 40;
constexpr int32_t kSampleQuizHallPortalLeft = 1400;
// The sample war map of the faction war (theme 10, stage 22): its portal stands in the middle
// of the second field.
constexpr int16_t kSampleWarTheme = 10, kSampleWarStage = 22;
constexpr int32_t kSampleWarPortalLeft = 1000;
// The ground a player of a sample stage stands on.
int SampleGroundY(int theme, int stage);

// Where ground at map y `ground` shows on the 768-pixel screen, on a map `rows` cells high: the
// camera keeps the player 90 pixels below the screen's middle, but shows no row past the map's
// bottom.
constexpr int GroundScreenYOf(int ground, int rows) { return ground - std::clamp(ground - 768 / 2 - 90, 0, rows * 32 - 768); }
// The fields' map (the two fields, the dungeon floor, the quiz hall and the war field), its
// ground on row 20 (y 640), and where that ground shows. One row more than the screen's 24 lets
// the camera lift the view by 32 pixels, so that the name plate under a player's feet lies over
// the ground above the quick slots (from y 672), not under them.
constexpr int kSampleFieldRows = 25, kSampleFieldGroundRow = 20;
constexpr int kSampleFieldGroundScreenY = GroundScreenYOf(32 * kSampleFieldGroundRow, kSampleFieldRows);
// The mall's two maps are as high as the screen; their ground lies well above its foot.
constexpr int kSampleMallRows = 24;
// Where the ground of a sample stage shows on the screen.
int SampleGroundScreenY(int theme, int stage);

// A portal of a sample stage: the stage it stands on, its box and where it leads.
struct SamplePortal {
    int16_t theme, stage;
    int32_t left, top, right, bottom;
    int16_t toTheme, toStage, toX, toY;
};
const std::vector<SamplePortal>& SampleRunPortals();
// True for the maps of the sample world (the field server warps to no other).
bool IsSampleRunMap(int theme, int stage);

ProjectSpec SampleRunFirstStage();
ProjectSpec SampleRunSecondStage();
// The sample dungeon floor (theme 2001, stage 1): the second stage's ground with a portal back.
ProjectSpec SampleRunDungeonFloor();
// The sample mall (theme 77, stage 1): the second stage's sky over a ground of its own, nobody on
// it, a portal back.
ProjectSpec SampleRunMall();
ProjectSpec SampleRunMallSecondStage();
ProjectSpec SampleRunQuizHall();
// The sample war map: the second stage's ground with a portal back to the second field.
ProjectSpec SampleRunWarMap();
// The tutorial map (theme 1, stage 91) with its way back to the second field.
ProjectSpec SampleRunTutorialMap();
// npc_<kind - 4000000>.luc of the sample NPC: its "npcsay" says kSampleNpcLine and adds the
// service buttons.
std::string SampleNpcScriptName();
std::string SampleNpcScript();
// The sample NPC's buttons: a quest, a warp offer, an item service, an exchange, the
// dungeon ranking, the auction house and the hell exchange shop.
std::string SampleNpcServiceButtons();
// The sample NPC's "getExchange": her two goods (SampleElderExchangeGoods) and her own kind.
std::string SampleNpcExchangeGoods();
// The quest list the local field server sends: the kill quest in progress and the sample
// NPC's quest, not taken yet on entry, in progress once the player has taken it.
std::vector<uint8_t> SampleQuestListPacket(bool firstTaken = false);

// Writes both stages and the sample NPC's talk script (into zKorea/Script) under root; the
// pictures they name come from WriteSampleScenery.
bool WriteSampleWorld(const std::filesystem::path& root);

}  // namespace fixture
