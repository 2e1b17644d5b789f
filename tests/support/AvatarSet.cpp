/*
 * Makes a sample avatar out of solid rectangles, one look per part, as sprite and motion files.
 * The same bytes serve two ways: read straight into sprite and motion objects for tests, or saved
 * under a data folder together with a guild mark. The table of looks drives both, so its order is
 * the order of the parts.
 */
#include "support/AvatarSet.h"

#include <fstream>

#include "platform/ByteReader.h"
#include "media/device/MediaFile.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "platform/ImageFile.h"
#include "support/MotionWriter.h"
#include "support/SpriteWriter.h"

namespace fixture {

// Defined here, where the sprite and motion classes are complete, because the owning pointers need
// the full types to delete them.
AvatarPiece::AvatarPiece() = default;
AvatarPiece::~AvatarPiece() = default;
AvatarPiece::AvatarPiece(AvatarPiece&&) noexcept = default;
AvatarPiece& AvatarPiece::operator=(AvatarPiece&&) noexcept = default;

// Body red, dress green, hair yellow, mantle blue (behind), weapon white in front, accessory
// cyan; the Musa parts at the passes their form draws them.
const AvatarLook kAvatarLooks[kAvatarParts] = {
    {8, 8, 0xFC00, 0},     {4, 4, 0x83E0, 6},     {6, 2, 0xFFE0, 10},    {12, 12, 0x801F, -10},
    {2, 10, 0xFFFF, 14},   {2, 2, 0x83FF, 15},    {10, 10, 0xFC1F, 6},   {6, 6, 0xC210, 2},
    {4, 4, 0xA108, 7},     {4, 4, 0x8421, 10},    {14, 14, 0x8010, -10}, {4, 4, 0x8200, 14},
    {2, 2, 0x8008, 12},
};

std::vector<uint8_t> AvatarSpriteFile(const AvatarLook& look) {
    FrameRecord f;
    f.hasImage = true;
    // Centres the rectangle on the origin: a width of 8 spans -4 to 4.
    f.body = {{-look.w / 2, -look.h / 2, look.w / 2, look.h / 2}};
    f.image = Image16(1, look.w, look.h, std::vector<uint16_t>(static_cast<size_t>(look.w) * look.h, look.pixel));
    return WriteSprite("avatar", "avatar2", {f});
}

std::vector<uint8_t> AvatarMotionFile(const AvatarLook& look) {
    MotionRecord rec;
    rec.name = "avatar";
    for (int a = 0; a < look.actions; ++a) {
        MotionActionRecord act;
        act.name = "a" + std::to_string(a);
        // The accessory is known by its colour, so a look with the same pixel value is treated as
        // one too. Its first action gets three frames of duration 20 in place of the look's own
        // count and duration.
        const bool accessory = look.pixel == kAvatarLooks[kAccessory].pixel && a == 0;
        const int frames = accessory ? 3 : look.frames;
        for (int i = 0; i < frames; ++i) act.frames.push_back(Frame(accessory ? 20 : look.duration, 0, 0, 0, look.pass));
        rec.actions.push_back(act);
    }
    return WriteMotion(rec);
}

AvatarPiece MakeAvatarPiece(const AvatarLook& look, bool load) {
    AvatarPiece p;
    MediaFile file(AvatarSpriteFile(look), u"avatar.spr");
    p.sprite = std::make_unique<jSprite>();
    p.sprite->Read(file, load);
    const std::vector<uint8_t> mot = AvatarMotionFile(look);
    vd::ByteReader r(mot);
    p.motion = std::make_unique<jMotion>();
    p.motion->Read(r);
    return p;
}

// Pieces come out in table order, so a part's index finds its piece.
std::vector<AvatarPiece> MakeAvatarSet(bool load) {
    std::vector<AvatarPiece> set;
    for (const AvatarLook& l : kAvatarLooks) set.push_back(MakeAvatarPiece(l, load));
    return set;
}

std::vector<uint8_t> GuildMarkBmp(int w, int h, uint32_t rgb, uint32_t corner) {
    plat::image::Bitmap bmp;
    bmp.w = w;
    bmp.h = h;
    // Each pixel gets full alpha here, since the colour comes in without it.
    bmp.argb.assign(static_cast<size_t>(w) * h, 0xFF000000u | rgb);
    // The first pixel takes the corner colour; a bitmap of no pixels has none to set.
    if (!bmp.argb.empty()) bmp.argb[0] = 0xFF000000u | corner;
    std::vector<uint8_t> out;
    plat::image::EncodeBmp24(bmp, out);
    return out;
}

namespace {
bool Save(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
    // A folder error is not looked at here: if the folder is missing, the file does not open and
    // the stream reports the failure.
    std::error_code ec;
    std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}
}  // namespace

bool WriteAvatarSet(const std::filesystem::path& root) {
    // The names run parallel to the table of looks; a part added or moved there must be added or
    // moved here too.
    static const char* kNames[kAvatarParts] = {"body",  "dress", "hair",  "mantle", "weapon", "accessory", "musa0",
                                               "musa1", "musa2", "musa3", "musa4",  "musa5",  "musa6"};
    const std::filesystem::path dir = root / "data" / "Avatar" / "SamplePlayer";
    for (int i = 0; i < kAvatarParts; ++i) {
        // Stops at the first file that fails and leaves the ones already written.
        if (!Save(dir / (std::string(kNames[i]) + ".spr"), AvatarSpriteFile(kAvatarLooks[i]))) return false;
        if (!Save(dir / (std::string(kNames[i]) + ".mot"), AvatarMotionFile(kAvatarLooks[i]))) return false;
    }
    return Save(root / "UserData" / "GuildMark" / "01_Sample_0.bmp", GuildMarkBmp(16, 16, 0x00FF00, 0xFF0000));
}

}  // namespace fixture
