#include "support/SampleYangYak.h"

#include "support/FixtureDir.h"
#include "support/GameFraming.h"
#include "support/MotionWriter.h"

namespace fixture {

namespace {
struct YangYakLook {
    const char* name;
    InterfaceLook look;
};
// Panels across much of the screen, a page that fills the upper panel's speech, a portrait
// taller than the plate, and the icon of two frames (each with its hit box).
const YangYakLook kYangYakLooks[] = {
    {"Yangyak_Direction.spr", {420, 110, 9, 0x284858}},
    {"Yangyak_Message.spr", {300, 70, 12, 0x886040}},
    {"InDun_ILLUST.spr", {220, 260, 8, 0x6A5888}},
    {"InDun_NAME.spr", {140, 26, 8, 0xC0A050}},
    {"InDun_NAMEBG.spr", {320, 40, 6, 0x303040}},
    {"yangyak_title.spr", {360, 90, 4, 0xD08030}},
    {"yangyak_icon.spr", {40, 40, 2, 0x40A060}},
};
}  // namespace

const std::vector<std::string>& YangYakSpriteNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const YangYakLook& l : kYangYakLooks) out.emplace_back(l.name);
        return out;
    }();
    return names;
}

bool YangYakSpriteLook(const std::string& name, InterfaceLook* out) {
    for (const YangYakLook& l : kYangYakLooks)
        if (name == l.name) {
            *out = l.look;
            return true;
        }
    return false;
}

std::vector<uint8_t> YangYakTitleMotion(int frames, int16_t duration) {
    MotionRecord rec;
    rec.name = "yangyak_title";
    for (int a = 0; a < 2; ++a) {
        MotionActionRecord act;
        act.key = a;
        act.name = a == 0 ? "in" : "out";
        for (int f = 0; f < frames; ++f) act.frames.push_back(Frame(duration, static_cast<int16_t>(f % 4)));
        rec.actions.push_back(act);
    }
    return WriteMotion(rec);
}

bool WriteYangYakMotions(const std::filesystem::path& interfaceFolder) {
    try {
        WriteAll(interfaceFolder / "yangyak_title.mot", YangYakTitleMotion(4, 12));
    } catch (...) {
        return false;
    }
    return true;
}

std::vector<uint8_t> YangYakStory::Step(int* level) {
    ++m_nSteps;
    uint8_t first = 0;
    if (m_nSteps == kTitleAt) first = 1;
    else if (m_nSteps == kNoticeAt) first = 3;
    else return {};
    if (level) *level = first;
    return GamePacket(687, {first, 0, 0, 0});
}

}  // namespace fixture
