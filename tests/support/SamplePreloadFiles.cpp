#include "support/SamplePreloadFiles.h"

#include <set>

#include "scenes/MyResource.h"
#include "support/FixtureDir.h"
#include "support/SampleDamageNumbers.h"
#include "support/SamplePainter.h"
#include "support/SampleSlotArt.h"
#include "support/SampleVLKeeperArt.h"
#include "support/SampleWindowArt.h"
#include "support/SampleWorldSprites.h"
#include "support/MotionWriter.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {

std::string FileName(const std::string& path) {
    const size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::vector<uint8_t> Sprite(const std::string& name, int w, int h, uint32_t rgb) {
    FrameRecord f;
    f.body = {{0, 0, w, h}};
    f.hasImage = true;
    f.image = Image32(w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, 0xFF000000u | rgb));
    return WriteSprite(name, "sample", {f});
}

std::vector<uint8_t> SamplePreloadFilesMotion(const std::string& name) {
    MotionRecord m;
    m.name = name;
    m.actions.push_back({0, "stand", {Frame(4, 0)}, -1});
    return WriteMotion(m);
}

}  // namespace

namespace {
const char* const kEventSpritesByName[] = {"GuildWarUI.spr",        "img_TraGr_Number1.spr", "img_TraGr_Statusboard.spr",
                                           "img_TraGr_GoldStore.spr", "TraGr_join_icon.spr",  "img_TraGr_Result.spr"};
// The wedding's dialogs and banner and the protect charm's animation, loaded by name.
const char* const kWeddingSpritesByName[] = {
    "Wedding_LoverEndMsg.spr",       "Dialog_WeddingCard.spr",  "Dialog_WeddingMoneyList.spr",
    "btn_WeddingCard_ok.spr",        "btn_WeddingCard_Cancle.spr", "Dialog_GetWeddingCard.spr",
    "btn_GetWeddingCard_ok.spr",     "btn_GetWeddingCard_cancle.spr", "btn_GetWeddingMoney.spr",
    "number.spr",                    "btn_number_1.spr",        "btn_number_2.spr",
    "btn_number_3.spr",              "btn_number_4.spr",        "btn_number_5.spr",
    "btn_number_6.spr",              "ProtectCharm_1stImg.spr", "ProtectCharm_MainImg.spr"};
// The wedding's costumes, loaded by path.
const char* const kWeddingCostumes[] = {"data/Avatar/Wedding_Man", "data/Avatar/Wedding_Girl",
                                        "data/Avatar/Wedding_GirlAcc"};
// The board game's windows and its game sprites, loaded by name.
const char* const kVLKeeperSpritesByName[] = {
    "VLKeeper_1P_UI.spr",          "VLKeeper_2P_UI.spr",          "VLKeeper_1P_UI_startbtn.spr",
    "VLKeeper_2P_UI_startbtn.spr", "VLKeeper_1P_UI_exitbtn.spr",  "VLKeeper_2P_UI_exitbtn.spr",
    "VLKeeper_2P_UI_readybtn.spr", "VLKeeper_2P_UI_getoutbtn.spr", "VLKeeper_Ranking.spr",
    "VLKeeper_UI_Ranking.spr",     "VLKeeper_Rank_Todaybtn.spr",  "VLKeeper_Rank_Totalbtn.spr",
    "VLKeeper_1P_Cursor.spr",      "VLKeeper_2P_Cursor.spr",      "VLKeeper_1P_UI_etc.spr",
    "VLKeeper_2P_UI_etc.spr",      "VLKeeper_1P_UI_Number.spr",   "VLKeeper_2P_UI_Number.spr",
    "VLKeeper_1P_Unit.spr",        "VLKeeper_2P_Unit.spr",        "VLKeeper_1P_Unit_Die.spr",
    "VLKeeper_2P_Unit_Die.spr",    "VLKeeper_2P_ui_readyOK.spr",  "VLKeeper_AddSoul.spr",
    "VLKeeper_ComboNumber.spr",    "VLKeeper_Loser.spr",          "VLKeeper_NotUnit.spr",
    "VLKeeper_Pencil.spr",         "VLKeeper_ReadyStart.spr",     "VLKeeper_StartNumber.spr",
    "VLKeeper_TimeOver.spr",       "VLKeeper_Title.spr",          "VLKeeper_UnitDelete.spr",
    "VLKeeper_UnitScore.spr",      "VLKeeper_Wall.spr",           "VLKeeper_Winner.spr",
    "VLKeeper_TrickImage.spr",     "VLKeeper_Challenge.spr",      "Back800_600.spr",
    "Back1024_768.spr"};
}  // namespace

bool WritePreloadFiles(const std::filesystem::path& root, const std::filesystem::path& byNameFolder) {
    try {
        std::set<std::string> written;
        int id = 1;
        // The floating numbers' pack and its motions, over a one-entry stand-in an older folder
        // kept; the loop below keeps them as files another writer made.
        if (!WriteSampleDamageNumbers(root)) return false;
        for (const MyResource::File& f : MyResource::Files()) {
            const std::string path = AsciiText(f.name);
            const std::string name = FileName(path);
            const auto target = name == path ? byNameFolder / name : root / path;
            // Files another writer made (the avatar packs of the sample data) are kept.
            if (!written.insert(target.string()).second || std::filesystem::exists(target)) continue;
            switch (f.kind) {
            case MyResource::File::Sprite: {
                // The sheets the world draws around players keep their frames; the rest one frame.
                std::vector<uint8_t> own = SampleWorldSpriteBytes(name);
                // The shop animation's sprite is the menu bar's shop button too: its four looks.
                if (name == kWindowArtShopButton) own = WindowArtShopButtonBytes();
                // The cooldown clock the overlays draw is the slot art's, all 60 frames of it.
                if (own.empty()) own = SampleSlotArtBytes(name);
                WriteAll(target, own.empty() ? Sprite(name, 4, 4, 0x00F800) : own);
                break;
            }
            case MyResource::File::Motion:
                WriteAll(target, SamplePreloadFilesMotion(name));
                break;
            case MyResource::File::SpritePack:
                WriteAll(target, WriteSpritePack({{0, 0, {id++}, Sprite(name, 4, 4, 0x00F800)}}));
                break;
            case MyResource::File::MotionPack:
                WriteAll(target, WriteMotionPack({{0, 0, {id++}, SamplePreloadFilesMotion(name)}}));
                break;
            }
        }
        WriteAll(byNameFolder / "ResourceLoading.spr",
                 Sprite("ResourceLoading.spr", kLoadingPictureW, kLoadingPictureH, kLoadingPictureRgb));
        // The guild war board's sprite and the TraGr event's, which the preload loads by name.
        for (const char* name : kEventSpritesByName) WriteAll(byNameFolder / name, Sprite(name, 4, 4, 0x606060));
        for (const char* name : kWeddingSpritesByName)
            if (!std::filesystem::exists(byNameFolder / name)) WriteAll(byNameFolder / name, Sprite(name, 4, 4, 0x808080));
        // The practice table's own pictures where it has them, a small square for the rest.
        for (const char* name : kVLKeeperSpritesByName) {
            if (std::filesystem::exists(byNameFolder / name)) continue;
            const std::vector<uint8_t> own = SampleVLKeeperSpriteBytes(name);
            WriteAll(byNameFolder / name, own.empty() ? Sprite(name, 4, 4, 0x305070) : own);
        }
        for (const char* base : kWeddingCostumes) {
            const std::string b = base;
            WriteAll(root / (b + ".spr"), Sprite(FileName(b) + ".spr", 4, 4, 0xF0F0F0));
            WriteAll(root / (b + ".mot"), SamplePreloadFilesMotion(FileName(b) + ".mot"));
        }
    } catch (...) {
        return false;
    }
    return true;
}

std::vector<std::pair<std::string, std::string>> PreloadResourceRows(const std::string& folder) {
    std::set<std::string> names{"ResourceLoading.spr"};
    names.insert(std::begin(kEventSpritesByName), std::end(kEventSpritesByName));
    names.insert(std::begin(kWeddingSpritesByName), std::end(kWeddingSpritesByName));
    names.insert(std::begin(kVLKeeperSpritesByName), std::end(kVLKeeperSpritesByName));
    for (const MyResource::File& f : MyResource::Files()) {
        const std::string path = AsciiText(f.name);
        if (FileName(path) == path) names.insert(path);
    }
    std::vector<std::pair<std::string, std::string>> rows;
    for (const std::string& n : names) rows.emplace_back(n, folder);
    return rows;
}

}  // namespace fixture
