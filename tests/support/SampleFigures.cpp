#include "support/SampleFigures.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

#include "scenes/CharSelectScreenRules.h"
#include <string>

#include "support/SampleDressedGuard.h"
#include "support/SampleGrowth.h"
#include "support/SampleItemIcons.h"
#include "support/SampleSelectLooks.h"
#include "support/SampleTutorialMap.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {

constexpr uint32_t kSkin = 0xF0C8A0;

uint32_t Darker(uint32_t rgb) { return (rgb >> 1) & 0x7F7F7F; }

// A frame w x h centred on the figure's position, each cell of the design two pixels square.
FrameRecord FigureFrame(int w, int h, const std::function<uint32_t(int x, int y)>& cell) {
    std::vector<uint32_t> argb(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (const uint32_t c = cell(x / 2, y / 2)) argb[static_cast<size_t>(y) * w + x] = 0xFF000000u | c;
    FrameRecord f;
    f.hasImage = true;
    f.body = {{-w / 2, -h / 2, w / 2, h / 2}};
    f.image = Image32(w, h, argb);
    return f;
}

// Frame 0 stands: paint draws a 12 x 24 design; what it leaves 0 is clear. Frame 1 is the same
// design lying on its back, head to the left, for the actions of a fallen player.
std::vector<FrameRecord> FigureFrames(const std::function<uint32_t(int x, int y)>& paint) {
    return {FigureFrame(kFigureW, kFigureH, paint),
            FigureFrame(kFigureH, kFigureW, [&paint](int x, int y) { return paint(11 - y, x); })};
}

std::vector<uint8_t> Figure(const std::function<uint32_t(int x, int y)>& paint, const std::string& name = "figure") {
    return WriteSprite(name, name, FigureFrames(paint));
}

// The rows of the design the head takes.
constexpr int kHeadRows = 6;

// A dress in the job's colour, legs a shade darker; with the head, the whole figure.
uint32_t DressCell(uint32_t rgb, bool head, int x, int y) {
    if (y < kHeadRows) return head && x >= 3 && x <= 8 ? kSkin : 0;
    if (y < 16) return x >= 2 && x <= 9 ? rgb : 0;
    return (x >= 3 && x <= 4) || (x >= 7 && x <= 8) ? Darker(rgb) : 0;
}

// Frames 0 and 1: the whole figure, which a dress shows where it stands as the body (the
// characters' default body is a dress). Frames 2 and 3: the dress alone, which it shows worn
// over a body: the face stays clear for the eyes, which are drawn before the dress.
std::vector<uint8_t> Dress(uint32_t rgb) {
    std::vector<FrameRecord> frames = FigureFrames([rgb](int x, int y) { return DressCell(rgb, true, x, y); });
    for (FrameRecord& f : FigureFrames([rgb](int x, int y) { return DressCell(rgb, false, x, y); }))
        frames.push_back(std::move(f));
    return WriteSprite("figure", "figure", frames);
}

// A skin: the bare figure in its colour, head, arms and legs, which the dress covers but for the
// head and the arms.
uint32_t SkinCell(uint32_t rgb, int x, int y) {
    if (y < kHeadRows) return x >= 3 && x <= 8 ? rgb : 0;
    if (y < 14 && (x == 1 || x == 10)) return rgb;
    if (y < 16) return x >= 3 && x <= 8 ? rgb : 0;
    return (x >= 3 && x <= 4) || (x >= 7 && x <= 8) ? rgb : 0;
}

std::vector<uint8_t> Skin(uint32_t rgb) {
    return Figure([rgb](int x, int y) { return SkinCell(rgb, x, y); });
}

std::vector<uint8_t> Hair(uint32_t rgb) {
    return Figure([rgb](int x, int y) -> uint32_t {
        return (y < 2 && x >= 3 && x <= 8) || (y < 5 && (x == 2 || x == 9)) ? rgb : 0;
    });
}

// A helmet over the hair's place: the crown and the cheek guards.
std::vector<uint8_t> Helmet(uint32_t rgb) {
    return Figure([rgb](int x, int y) -> uint32_t {
        return (y < 2 && x >= 2 && x <= 9) || (y < 5 && (x == 2 || x == 9)) ? rgb : 0;
    });
}

std::vector<uint8_t> Eyes(uint32_t rgb) {
    return Figure([rgb](int x, int y) -> uint32_t { return y == 3 && (x == 4 || x == 7) ? rgb : 0; });
}

std::vector<uint8_t> Weapon(uint32_t rgb) {
    return Figure([rgb](int x, int y) -> uint32_t { return x == 11 && y >= 4 && y < 20 ? rgb : 0; });
}

// The action of a skill's first attack step, and the frame of it on which the weapon's swing
// lands: the weapon layer's event code there makes the skill's strike.
constexpr int kStrikeAction = 11, kStrikeFrame = 1;
constexpr int16_t kStrikeEvent = 1;

// The actions of a player lying on the ground after a death (16 in the motion-set form, 20
// otherwise).
constexpr int kLyingActions[] = {16, 20};

// The pass nothing worn is drawn in: the part of a dress that only a body shows.
constexpr int16_t kBodyOnlyPass = 0;
constexpr int16_t kDressPass = 6;
// The eyes are drawn first of the worn pieces in front of the body, under the dress and the hair.
constexpr int16_t kEyePass = 2;

// The motion of a piece: every action of a player (four frames each), drawn at the piece's
// pass and half the figure up, so that it stands on its position rather than around it; the
// lying actions draw the lying frame, half its height up. The weapon's carries the strike's
// event code. A dress's first frame layer is its whole figure, which a body draws whatever the
// pass, in a pass no worn piece is drawn in; its second is the dress alone, in the dress's pass.
std::vector<uint8_t> Motion(int16_t pass, bool weapon, const std::string& name = "figure") {
    MotionRecord rec;
    rec.name = name;
    const bool dress = pass == kDressPass;
    for (int a = 0; a < 32; ++a) {
        MotionActionRecord act;
        act.name = "a" + std::to_string(a);
        const bool lying = std::find(std::begin(kLyingActions), std::end(kLyingActions), a) != std::end(kLyingActions);
        for (int i = 0; i < 4; ++i) {
            jMotionFrame f = lying ? Frame(2, 1, 0, -kFigureW / 2, pass) : Frame(2, 0, 0, -kFigureH / 2, pass);
            if (dress) {
                f.sSprite1 = static_cast<int16_t>(f.sSprite0 + 2);
                f.sX1 = f.sX0;
                f.sY1 = f.sY0;
                f.sPass1 = pass;
                f.sPass0 = kBodyOnlyPass;
            }
            act.frames.push_back(f);
        }
        if (weapon && a == kStrikeAction) act.frames[kStrikeFrame].sEffect = kStrikeEvent;
        rec.actions.push_back(act);
    }
    return WriteMotion(rec);
}

// The weapon and dress the local field server's equipment list gives the sample character in
// the world (from the sample item table's ranges).
constexpr int32_t kWorldWeapon = 8010001, kWorldDress = 8110001;

template <typename Make>
std::vector<PackEntryRecord> Entries(int pack, Make make) {
    std::vector<PackEntryRecord> out;
    switch (pack) {
    case 49:
        for (int job = 0; job < kJobCount; ++job) {
            const JobRow& row = GetJobRow(job);
            out.push_back({0, 0, {row.dress[0], row.dress[1]}, make(Dress(JobColour(job)), kDressPass)});
        }
        out.push_back({0, 0, {kWorldDress}, make(Dress(0x4A6A9A), kDressPass)});
        out.push_back({0, 0, {kSampleGuardCoat}, make(Dress(kSampleGuardCoatRgb), kDressPass)});
        out.push_back({0, 0, {kSampleTraineeTunics[0], kSampleTraineeTunics[1]}, make(Dress(kSampleTraineeTunicRgb), kDressPass)});
        break;
    case 48:
        for (int job = 0; job < kJobCount; ++job) {
            const JobRow& row = GetJobRow(job);
            std::vector<int32_t> ids;
            for (int w : row.weapon)
                if (w != 0) ids.push_back(w);
            out.push_back({0, 0, ids, make(Weapon(Darker(JobColour(job)) | 0x404040), 14)});
        }
        out.push_back({0, 0, {kWorldWeapon}, make(Weapon(0xC0C8D0), 14)});
        out.push_back({0, 0, {kSampleGuardSpear}, make(Weapon(kSampleGuardSpearRgb), 14)});
        out.push_back({0, 0, {kSampleTraineeSwords[0], kSampleTraineeSwords[1]}, make(Weapon(kSampleTraineeSwordRgb), 14)});
        break;
    case 56: out.push_back({0, 0, {kSampleGuardHelmet}, make(Helmet(kSampleGuardHelmetRgb), 10)}); break;
    case 55:
        for (int i = 0; i < kHairPerBody; ++i)
            out.push_back({0, 0, {HairItem(1, i), HairItem(2, i)}, make(Hair(SampleHairColour(i).rgb), 10)});
        // The hair the elder's appearance window offers, in the colour of its picture.
        for (const SampleOfferedLook& look : SampleOfferedLooks())
            if (look.kind == 2)
                if (const SampleItemIcon* icon = FindSampleItemIcon(look.id))
                    out.push_back({0, 0, {look.id}, make(Hair(icon->rgb), 10)});
        break;
    case 59:
        // Each choice in the colour its creation button shows.
        for (int i = 0; i < kEyesPerBody; ++i)
            out.push_back({0, 0, {EyeItem(1, i), EyeItem(2, i)}, make(Eyes(SampleEyeColour(i).rgb), kEyePass)});
        // The eyes the elder's appearance window offers, in the colours of their pictures.
        for (const SampleOfferedLook& look : SampleOfferedLooks())
            if (look.kind == 1)
                if (const SampleItemIcon* icon = FindSampleItemIcon(look.id))
                    out.push_back({0, 0, {look.id}, make(Eyes(icon->rgb), kEyePass)});
        out.push_back({0, 0, {kSampleGuardEyes}, make(Eyes(kSampleGuardEyesRgb), kEyePass)});
        break;
    case 65:
        // The skins the elder's appearance window offers, in the colours of their pictures, with
        // every action a body plays (a body draws its frames whatever their pass).
        for (const SampleOfferedLook& look : SampleOfferedLooks())
            if (look.kind == 3)
                if (const SampleItemIcon* icon = FindSampleItemIcon(look.id))
                    out.push_back({0, 0, {look.id}, make(Skin(icon->rgb), kBodyOnlyPass)});
        break;
    default: break;
    }
    return out;
}

}  // namespace

uint32_t JobColour(int job) {
    static constexpr uint32_t kColours[kJobCount] = {0x3050D0, 0xC03030, 0x30A040, 0xD08020, 0x208080, 0x8040C0,
                                                     0x40A0E0, 0xE050A0, 0xA0A030, 0x607080, 0xE0E0E0};
    return job >= 0 && job < kJobCount ? kColours[job] : 0xFFFFFF;
}

std::vector<uint8_t> BareFigureSprite(const std::string& name) {
    return Figure([](int x, int y) { return SkinCell(kSkin, x, y); }, name);
}

std::vector<uint8_t> BareFigureMotion(const std::string& name) { return Motion(kBodyOnlyPass, false, name); }

std::vector<uint8_t> ClearFigureSprite(const std::string& name) {
    return Figure([](int, int) -> uint32_t { return 0; }, name);
}

std::vector<PackEntryRecord> FigureSpriteEntries(int pack) {
    return Entries(pack, [](std::vector<uint8_t> sprite, int16_t) { return sprite; });
}

std::vector<PackEntryRecord> FigureMotionEntries(int pack) {
    return Entries(pack, [pack](const std::vector<uint8_t>&, int16_t pass) { return Motion(pass, pack == 48); });
}

}  // namespace fixture
