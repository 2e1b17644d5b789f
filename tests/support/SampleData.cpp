#include "support/SampleData.h"

#include "support/AvatarSet.h"
#include "support/CashShopTables.h"

#include "support/SampleClientData.h"
#include "support/MotionWriter.h"
#include "support/SampleProject.h"
#include "support/SampleTables.h"
#include "support/ScriptWriter.h"

#include <system_error>

#include "support/IniWriter.h"
#include "support/SampleFonts.h"
#include "support/SampleItemIcons.h"
#include "support/SampleMonsterSounds.h"
#include "support/SampleCaptions.h"
#include "support/SampleOpeningPicture.h"
#include "support/SampleIntroLogo.h"
#include "support/SamplePanels.h"
#include "support/SampleWindowArt.h"
#include "support/SampleNpcWindowArt.h"
#include "support/SampleAlbumArt.h"
#include "support/SampleMenuWindowArt.h"
#include "support/SampleGuildWindowArt.h"
#include "support/SampleGuildDirectoryArt.h"
#include "support/SampleWorldMapArt.h"
#include "support/SampleKeyConfigArt.h"
#include "support/SampleGameMenuArt.h"
#include "support/SamplePartyMenuArt.h"
#include "support/SampleHotKeyWindowArt.h"
#include "support/SampleMessengerPageArt.h"
#include "support/SampleFriendProfileArt.h"
#include "support/SampleChatRoomArt.h"
#include "support/SampleMasterFeeArt.h"
#include "support/SamplePartyFrameArt.h"
#include "support/SampleHudWindowArt.h"
#include "support/SampleWorld.h"
#include "support/SampleVLKeeperArt.h"
#include "support/FixtureDir.h"
#include "support/ThaiDictWriter.h"

namespace fixture {

bool WriteSampleData(const std::filesystem::path& root) {
    std::error_code ec;
    std::filesystem::create_directories(root / "Data", ec);
    if (ec) return false;
    if (!WriteSampleConfig(root)) return false;
    if (!WriteSampleCharts(root)) return false;
    if (!WriteSampleFonts(root)) return false;
    if (!WriteSampleClientData(root)) return false;
    // The pictures with text of their own, for the Korean folder that scripts/run shows.
    if (!WriteSampleCaptions(root / "zKorea") || !WriteSamplePanels(root / "zKorea")) return false;
    if (!WriteSampleOpeningPicture(root / "zKorea")) return false;
    // The intro's logo on its white screen, over the scene sprites' plain block.
    if (!WriteSampleIntroLogo(root / "zKorea")) return false;
    if (!WriteSamplePacks(root) || !WriteSampleItemIcons(root)) return false;
    if (!WriteAvatarSet(root)) return false;
    if (!WriteSampleProjects(root)) return false;
    if (!WriteSampleRunLogin(root)) return false;
    // The stages the player walks: the sample NPC and the portals between the two.
    if (!WriteSampleWorld(root)) return false;
    // The cash shop's last tab, which the mall opens with.
    if (!WriteSampleLastTab(root)) return false;
    if (!WriteSampleScripts(root)) return false;
    // The in-game windows' titled grounds and captioned buttons, over the plain interface sprites.
    if (!WriteSampleWindowArt(root / "zKorea")) return false;
    if (!WriteSampleNpcWindowArt(root / "zKorea")) return false;
    if (!WriteSampleMenuWindowArt(root / "zKorea")) return false;
    if (!WriteSampleAlbumArt(root, root / "zKorea")) return false;
    if (!WriteSampleWorldMapArt(root / "zKorea")) return false;
    if (!WriteSampleKeyConfigArt(root / "zKorea")) return false;
    if (!WriteSampleGameMenuArt(root / "zKorea")) return false;
    if (!WriteSamplePartyMenuArt(root / "zKorea")) return false;
    // The messenger's and the minimap's tabs and buttons the default keys' windows show.
    if (!WriteSampleHotKeyWindowArt(root / "zKorea")) return false;
    // The buttons and tabs of the messenger's pages.
    if (!WriteSampleMessengerPageArt(root / "zKorea")) return false;
    // The friend menu and the friend's information window it opens.
    if (!WriteSampleFriendProfileArt(root / "zKorea")) return false;
    // The box a chat room is made in and the room's own window.
    if (!WriteSampleChatRoomArt(root / "zKorea")) return false;
    // The master page's fee window.
    if (!WriteSampleMasterFeeArt(root / "zKorea")) return false;
    // The party's member rows and the party bar's sharing buttons.
    if (!WriteSamplePartyFrameArt(root / "zKorea")) return false;
    // The guild window's page tabs and the buttons of its pages.
    if (!WriteSampleGuildWindowArt(root / "zKorea")) return false;
    // Another guild's card, the alliance list and an alliance's guilds.
    if (!WriteSampleGuildDirectoryArt(root / "zKorea")) return false;
    // The world's own panels, the chat line's controls and the shared check and radio boxes.
    if (!WriteSampleHudWindowArt(root / "zKorea")) return false;
    if (!WriteSampleMonsterSounds(root)) return false;
    // The board game's practice table plays its own music while its window is open.
    if (!WriteSampleVLKeeperMusic(root)) return false;
    // The Thai word list sits in the working folder.
    WriteAll(root / "dict.lex", ThaiDictFile(SampleThaiWords()));
    return true;
}

}  // namespace fixture
