#include "support/SampleEmotes.h"

#include <cmath>

#include "data/CEmoticonWordTable.h"
#include "support/FixtureDir.h"
#include "support/MotionWriter.h"
#include "support/SamplePainter.h"
#include "support/ScrambledFileWriter.h"
#include "support/SpriteWriter.h"

namespace fixture {

namespace {

constexpr int kSideSampleEmotes = 32;
constexpr uint32_t kInkSampleEmotes = 0xFF202020u;

// Each page's pack, in the order of the word file's lists: the ids' range names the pack
// (ids 6110001-, 6120001-, 6130001- and 6140001-).
constexpr const char* kPacksSampleEmotes[] = {"Emoticon_emotion", "Emoticon_number", "Emoticon_play", "Emoticon_etc"};

// A round face in the emote's colour with a dark rim, its eyes and its mouth; the second frame a
// little larger, so that the emote pulses over the player. The mark tells the pages apart: a
// smile, a number of dots, a note, a heart.
std::vector<uint32_t> PictureSampleEmotes(const SampleEmote& e, int page, int frame) {
    std::vector<uint32_t> px(static_cast<size_t>(kSideSampleEmotes) * kSideSampleEmotes, 0);
    const double c = (kSideSampleEmotes - 1) / 2.0, rim = 12.0 + frame;
    const uint32_t body = 0xFF000000u | e.rgb;
    for (int y = 0; y < kSideSampleEmotes; ++y)
        for (int x = 0; x < kSideSampleEmotes; ++x) {
            const double d = std::hypot(x - c, y - c);
            if (d <= rim) px[static_cast<size_t>(y) * kSideSampleEmotes + x] = d > rim - 2 ? kInkSampleEmotes : body;
        }
    const int n = static_cast<int>(e.id % 10);  // 1, 2, 3 on each page
    Fill(px, kSideSampleEmotes, 11, 11, 14, 14, kInkSampleEmotes);
    Fill(px, kSideSampleEmotes, 18, 11, 21, 14, kInkSampleEmotes);
    switch (page) {
    case 0:  // the mouth: a smile for the first, turned down for the second, straight for the third
        for (int x = 10; x < 22; ++x) {
            const int bend = n == 1 ? -(x - 16) * (x - 16) / 12 : n == 2 ? (x - 16) * (x - 16) / 12 : 0;
            Fill(px, kSideSampleEmotes, x, 21 + bend, x + 1, 23 + bend, kInkSampleEmotes);
        }
        break;
    case 1:  // as many dots as its number
        for (int i = 0; i < n; ++i) Fill(px, kSideSampleEmotes, 9 + 6 * i, 19, 13 + 6 * i, 23, 0xFFFFFFFFu);
        break;
    case 2:  // a note
        Fill(px, kSideSampleEmotes, 17, 15, 19, 24, kInkSampleEmotes);
        Fill(px, kSideSampleEmotes, 13, 21, 18, 25, kInkSampleEmotes);
        Fill(px, kSideSampleEmotes, 17, 15, 22, 17, kInkSampleEmotes);
        break;
    default:  // a heart
        for (int y = 0; y < 7; ++y) Fill(px, kSideSampleEmotes, 12 + y / 2, 18 + y, 20 - y / 2, 19 + y, 0xFFE02040u);
        Fill(px, kSideSampleEmotes, 11, 17, 15, 19, 0xFFE02040u);
        Fill(px, kSideSampleEmotes, 17, 17, 21, 19, 0xFFE02040u);
        break;
    }
    return px;
}

std::vector<uint8_t> SpriteSampleEmotes(const SampleEmote& e, int page) {
    std::vector<FrameRecord> frames;
    for (int f = 0; f < 2; ++f) {
        FrameRecord r;
        r.body = {{0, 0, kSideSampleEmotes, kSideSampleEmotes}};
        r.hasImage = true;
        r.image = Image32(kSideSampleEmotes, kSideSampleEmotes, PictureSampleEmotes(e, page, f));
        frames.push_back(std::move(r));
    }
    return WriteSprite(e.keyword, "emote", frames);
}

// Centred on the place it is shown at, the two frames in turn.
std::vector<uint8_t> MotionSampleEmotes(const SampleEmote& e) {
    constexpr auto kHalf = static_cast<int16_t>(-kSideSampleEmotes / 2);
    return SimpleMotion({Frame(10, 0, kHalf, kHalf), Frame(10, 1, kHalf, kHalf)}, e.keyword);
}

}  // namespace

const std::vector<std::vector<SampleEmote>>& SampleEmotePages() {
    static const std::vector<std::vector<SampleEmote>> pages = {
        {{6110001, "smile", 0xF8D040}, {6110002, "sob", 0x60A0E8}, {6110003, "grr", 0xE04830}},
        {{6120001, "1st", 0xE0B040}, {6120002, "2nd", 0xB0B8C8}, {6120003, "3rd", 0xC07840}},
        {{6130001, "dance", 0x80D070}, {6130002, "wave", 0x70C8E0}, {6130003, "clap", 0xF0A060}},
        {{6140001, "heart", 0xF8C8D8}, {6140002, "twinkle", 0xF8F070}, {6140003, "huh?", 0xC8A0E8}},
    };
    return pages;
}

std::vector<uint8_t> SampleEmoteWordFile() {
    std::vector<EmoticonWord> lists[CEmoticonWordTable::kLists];
    const auto& pages = SampleEmotePages();
    for (size_t p = 0; p < pages.size() && p < std::size(lists); ++p)
        for (const SampleEmote& e : pages[p]) {
            EmoticonWord w;
            w.id = e.id;
            const std::string k = e.keyword;
            for (size_t i = 0; i < k.size() && i + 1 < std::size(w.keyword); ++i) w.keyword[i] = static_cast<char16_t>(k[i]);
            lists[p].push_back(w);
        }
    return EmoticonFile(lists);
}

std::vector<std::pair<std::string, std::string>> EmoteResourceRows() {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& p : kPacksSampleEmotes) rows.push_back({std::string(p) + ".csp", "Main"});
    return rows;
}

bool WriteSampleEmotePacks(const std::filesystem::path& localeRoot) {
    const auto& pages = SampleEmotePages();
    try {
        for (size_t p = 0; p < pages.size() && p < std::size(kPacksSampleEmotes); ++p) {
            std::vector<PackEntryRecord> sprites, motions;
            for (const SampleEmote& e : pages[p]) {
                sprites.push_back({0, 0, {e.id}, SpriteSampleEmotes(e, static_cast<int>(p))});
                motions.push_back({0, 0, {e.id}, MotionSampleEmotes(e)});
            }
            const std::filesystem::path base = localeRoot / "Ui" / "Main" / kPacksSampleEmotes[p];
            WriteAll(base.string() + ".csp", WriteSpritePack(sprites));
            WriteAll(base.string() + ".cmo", WriteMotionPack(motions));
        }
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
