#include "support/SampleCharSelectSprites.h"
#include "support/SampleOverlaySprites.h"

#include "scenes/CharSelectScreenRules.h"
#include "support/FixtureDir.h"
#include "support/MotionWriter.h"
#include "support/SampleFigures.h"
#include "support/SamplePainter.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {

uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// Colours that survive the 16-bit back buffer apart: 5-6-5 bits of the hash, never black.
uint32_t ColourOf(uint32_t h) {
    const uint32_t r = ((h >> 0) & 0x1F) << 3, g = ((h >> 5) & 0x3F) << 2, b = ((h >> 11) & 0x1F) << 3;
    const uint32_t rgb = (r << 16) | (g << 8) | b;
    return rgb ? rgb : 0x080808;
}

std::vector<uint8_t> Solid(const std::string& name, int frames, int w, int h, uint32_t (*rgb)(const std::string&, int)) {
    std::vector<FrameRecord> fr(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        FrameRecord& f = fr[static_cast<size_t>(i)];
        f.body = {{-w / 2, -h / 2, w / 2, h / 2}};
        f.hasImage = true;
        f.image = Image32(w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, 0xFF000000u | rgb(name, i)));
    }
    return WriteSprite(name, "sample", fr);
}

// Three actions of one frame each: action n shows frame n.
std::vector<uint8_t> LooksMotion(const std::string& name) {
    MotionRecord m;
    m.name = name;
    for (int16_t a = 0; a < 3; ++a) m.actions.push_back({a, "look", {Frame(4, a)}, -1});
    return WriteMotion(m);
}

// An animation of two frames in action 0.
std::vector<uint8_t> RunMotion(const std::string& name) {
    MotionRecord m;
    m.name = name;
    m.actions.push_back({0, "run", {Frame(4, 0), Frame(4, 1)}, -1});
    return WriteMotion(m);
}

// The job's preview, shown beside the job's description: a figure of the job's colour, 48 x 96,
// its weapon held low in frame 0 and raised in frame 1.
std::vector<uint8_t> JobPreviewSprite(const std::string& name, int job) {
    constexpr int w = 48, h = 96, cell = 4;
    const uint32_t dress = JobColour(job), legs = (dress >> 1) & 0x7F7F7F;
    return Looks(name, 2, w, h, true, [&](int n) {
        std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int cx = x / cell, cy = y / cell;  // a 12 x 24 design
                uint32_t c = 0;
                if (cy < 2 && cx >= 3 && cx <= 8) c = 0x3A2A1A;                        // hair
                else if (cy < 6 && cx >= 3 && cx <= 8) c = cy == 3 && (cx == 4 || cx == 7) ? 0x202040 : 0xF0C8A0;
                else if (cy >= 6 && cy < 16 && cx >= 2 && cx <= 9) c = dress;
                else if (cy >= 16 && ((cx >= 3 && cx <= 4) || (cx >= 7 && cx <= 8))) c = legs;
                // The weapon at the right hand: from the hip down, or raised over the head.
                if (cx == 11 && (n == 0 ? cy >= 8 && cy < 22 : cy >= 0 && cy < 14)) c = 0xC0C8D0;
                if (c) px[static_cast<size_t>(y) * w + x] = 0xFF000000u | c;
            }
        return px;
    });
}

// A mark on the ground around a character's feet: an oval ring of light, brighter in frame 1
// (its pulse), w x h around the place it is drawn at.
std::vector<uint8_t> GroundMarkSprite(const std::string& name, int w, int h, uint32_t rgb) {
    return Looks(name, 2, w, h, true, [&](int n) {
        std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
                const double d = dx * dx + dy * dy;
                if (d > 1.0 || d < 0.45) continue;
                const uint32_t c = d > 0.8 ? rgb : ((rgb >> 1) & 0x7F7F7F) + (n ? 0x303030u : 0x181818u);
                px[static_cast<size_t>(y) * w + x] = 0xFF000000u | c;
            }
        return px;
    });
}

// The preview's animation: the two frames in turn, lifted so that the figure's feet stand on the
// login map's grass, 11 pixels below the point the scene draws it at.
std::vector<uint8_t> JobPreviewMotion(const std::string& name) {
    MotionRecord m;
    m.name = name;
    m.actions.push_back({0, "run", {Frame(12, 0, 0, 11 - 48), Frame(12, 1, 0, 11 - 48)}, -1});
    return WriteMotion(m);
}

}  // namespace

uint32_t ButtonRgb(const std::string& spriteName, int look) { return ColourOf(Hash(spriteName) + 7919u * look); }
uint32_t PanelRgb(const std::string& spriteName, int frame) { return ColourOf(Hash(spriteName) * 31u + 104729u * frame); }

std::vector<SampleFile> CharSelectScreenFiles() {
    std::vector<SampleFile> files;
    auto button = [&](const std::string& n) { files.push_back({n, Solid(n, 3, kSceneButtonW, kSceneButtonH, ButtonRgb)}); };
    auto panel = [&](const std::string& n, int frames) {
        files.push_back({n, Solid(n, frames, kPanelW, kPanelH, PanelRgb)});
    };
    auto animation = [&](const std::string& base) {
        files.push_back({base + ".spr", Solid(base + ".spr", 2, kSceneButtonW, kSceneButtonH, ButtonRgb)});
        files.push_back({base + ".mot", RunMotion(base + ".mot")});
    };
    files.push_back({"Image/Ui/Motion/2btn.mot", LooksMotion("2btn.mot")});
    files.push_back({"Image/Ui/Motion/3btn.mot", LooksMotion("3btn.mot")});
    files.push_back({"Image/Ui/Motion/divine_pen.mot", DivinePenMotion()});
    // Server and channel choice.
    panel("ImgList_Caption.spr", 7);
    for (const char* n : {"Img_SelMark_OldServ.spr", "Img_Bg_ServBttn.spr", "Img_Dlg_Channel.spr",
                          "Img_Bg_Chann_ExpBoard.spr", "Img_Bg_SetGroup.spr", "Img_Bg_SelJob.spr",
                          "Img_SelChar_EmptySlot.spr", "Img_Dlg_ShowCharInfo.spr", "Img_CharacterSeal.spr",
                          "Img_Dlg_DelCharInfo.spr", "Img_Bg_SetChar.spr", "Img_Dlg_SetProper.spr",
                          "Review_Image.spr", "static_arrowback.spr", "static_charslotback.spr"})
        panel(n, 1);
    panel("ImgList_SelectedServ.spr", 12);
    panel("ImgList_ChannelState.spr", 3);
    panel("ImgList_Emblem.spr", 2);
    panel("ImgList_Job_Descript.spr", 1 + kJobCount);
    panel("ImgList_SelectJob_Boy.spr", kJobCount);
    panel("ImgList_SelectJob_Girl.spr", kJobCount);
    for (const char* n : {"Bttn_Serv_SaMookSeong.spr", "Bttn_Serv_Yangyak.spr", "Btn_SecondSetup.spr",
                          "btn_SecondClear.spr", "Bttn_Connect.spr", "Bttn_Finish.spr", "Bttn_GoBack.spr",
                          "Bttn_Select.spr", "Bttn_RArrow_SelJob.spr", "Bttn_Char_Create.spr", "Bttn_Char_Delete.spr",
                          "Bttn_Game_Start.spr", "Bttn_RArrow_SelChar.spr", "btn_char_move_L.spr",
                          "btn_char_move_R.spr", "Bttn_Char_Delete_Cancel.spr", "Bttn_Gender_Boy.spr",
                          "Bttn_Gender_Girl.spr", "CCharOtnL.spr", "CCharOtnR.spr", "Bttn_Char_Create_2.spr",
                          "Bttn_NameCheck.spr"})
        button(n);
    for (int i = 1; i <= 8; ++i) button("Bttn_Channel_" + std::to_string(i) + ".spr");
    for (int job = 0; job < kJobCount; ++job) {
        const WeaponButtons& w = GetWeaponButtons(job);
        for (int i = 0; i < w.count; ++i) button(w.sprite[i]);
    }
    for (int k = kFirstHairKind; k < kFirstHairKind + 2 * kHairPerBody; ++k) button(HairButtonSprite(k));
    for (int k = kFirstEyeKind; k < kFirstEyeKind + 2 * kEyesPerBody; ++k) button(EyeButtonSprite(k));
    for (const char* base : {"Bttn_SelGroup_Joongwon", "Bttn_SelGroup_Margyo"}) animation(base);
    // The marks on the ground: under each character slot, under the chosen character (gold) and
    // under the new character of the creation screen.
    const struct {
        const char* base;
        int w, h;
        uint32_t rgb;
    } marks[] = {{"PosMark_Char", 44, 12, 0xA0B0C0}, {"charwings2", 56, 16, 0xF0C040}, {"PosMark_Char_x2", 56, 16, 0xA0B0C0}};
    for (const auto& m : marks) {
        files.push_back({std::string(m.base) + ".spr", GroundMarkSprite(std::string(m.base) + ".spr", m.w, m.h, m.rgb)});
        files.push_back({std::string(m.base) + ".mot", RunMotion(std::string(m.base) + ".mot")});
    }
    for (int job = 0; job < kJobCount; ++job) {
        const std::string base = std::string("Image/Ui/Preview Job/") + GetJobRow(job).preview;
        files.push_back({base + ".spr", JobPreviewSprite(base + ".spr", job)});
        files.push_back({base + ".mot", JobPreviewMotion(base + ".mot")});
    }
    return files;
}

bool WriteCharSelectScreenFiles(const std::filesystem::path& root, const std::filesystem::path& byNameFolder) {
    try {
        for (const SampleFile& f : CharSelectScreenFiles()) {
            const bool named = f.name.find('/') == std::string::npos;
            const auto target = named ? byNameFolder / f.name : root / f.name;
            // Pictures the scene's own writer made are kept.
            if (!std::filesystem::exists(target)) WriteAll(target, f.bytes);
        }
    } catch (...) {
        return false;
    }
    return true;
}

std::vector<std::pair<std::string, std::string>> CharSelectScreenResourceRows(const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const SampleFile& f : CharSelectScreenFiles())
        if (f.name.find('/') == std::string::npos) rows.emplace_back(f.name, folder);
    return rows;
}

}  // namespace fixture
