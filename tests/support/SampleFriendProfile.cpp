#include "support/SampleFriendProfile.h"

#include <cstring>
#include <mutex>

#include "scenes/CharSelectScreenRules.h"
#include "support/SampleMessenger.h"

namespace fixture {

namespace {

constexpr uint16_t kProfileAsked = 3010, kProfile = 3011;
constexpr size_t kProfileNameRecordBytes = 22, kProfileNameBytes = 20;
// The body the sample characters stand in when their entry names none.
constexpr int32_t kFriendDefaultBody = 8110011;
// The appearance bytes of a profile: the four job steps (the job the record's job byte gives,
// no advance taken), two bytes of 255 (as the field server's player records leave them), a zero
// byte.
constexpr uint8_t kFriendAppearance[7] = {0, 0, 0, 0, 255, 255, 0};

void PutProfileInt(PeerBytes& b, size_t at, int32_t v) { std::memcpy(b.data() + at, &v, sizeof v); }

// A look of the character-creation choices: the job row's dress and first weapon, the hair and
// the eyes of that place of the body's lists.
FriendProfileLook JobLook(const std::string& name, int jobRow, int body, int place) {
    const JobRow& row = GetJobRow(jobRow);
    FriendProfileLook look;
    look.name = name;
    look.job = static_cast<uint8_t>(row.code);
    look.body = kFriendDefaultBody;
    look.weapon = row.weapon[0];
    look.dress = row.dress[body == 2 ? 1 : 0];
    look.hair = HairItem(body, place);
    look.eye = EyeItem(body, place);
    return look;
}

}  // namespace

std::vector<FriendProfileLook> SampleFriendLooks(const std::vector<PeerCharacter>& characters) {
    std::vector<FriendProfileLook> looks;
    for (const PeerCharacter& c : characters) {
        if (c.name != "Brisk") continue;
        FriendProfileLook look;
        look.name = c.name;
        look.job = c.job;
        look.body = c.bodyItem > 0 ? c.bodyItem : kFriendDefaultBody;
        look.weapon = c.weapon;
        look.dress = c.items[0];
        look.hair = c.items[1];
        look.eye = c.items[2];
        looks.push_back(look);
    }
    looks.push_back(JobLook("Corvin", 3, 1, 2));
    looks.push_back(JobLook("Dalia", 7, 2, 1));
    return looks;
}

PeerBytes FriendProfileRecord(const FriendProfileLook& look) {
    PeerBytes b = MessengerRecord(kProfile, kFriendProfileBytes);
    std::memcpy(b.data() + 3, kFriendAppearance, sizeof kFriendAppearance);
    b[kFriendProfileJobAt] = look.job;
    PutProfileInt(b, kFriendProfileGuildAt, -1);  // the friend list gives them no guild
    PutProfileInt(b, kFriendProfileBodyAt, look.body);
    const std::pair<int, int32_t> worn[] = {{kFriendProfileWeaponSlot, look.weapon},
                                            {kFriendProfileDressSlot, look.dress},
                                            {kFriendProfileHairSlot, look.hair},
                                            {kFriendProfileEyeSlot, look.eye}};
    for (const auto& [slot, item] : worn) PutProfileInt(b, kFriendProfileSlotsAt + 4 * static_cast<size_t>(slot), item);
    return b;
}

struct SampleFriendProfileServer::Kept {
    std::mutex lock;
    std::vector<FriendProfileLook> looks;
    std::vector<std::string> lines;
};

SampleFriendProfileServer::SampleFriendProfileServer(LoopbackMessengerPeer& peer,
                                                     const std::vector<PeerCharacter>& characters)
    : m_kept(std::make_shared<Kept>()) {
    m_kept->looks = SampleFriendLooks(characters);
    peer.SetAnswer(kProfileAsked, [kept = m_kept](const PeerBytes& asked) -> std::vector<PeerBytes> {
        const std::lock_guard<std::mutex> hold(kept->lock);
        if (asked.size() != kProfileNameRecordBytes) {
            kept->lines.push_back("profile request refused: " + std::to_string(asked.size()) + " bytes");
            return {};
        }
        const char* at = reinterpret_cast<const char*>(asked.data() + 2);
        const std::string name(at, strnlen(at, kProfileNameBytes));
        for (const FriendProfileLook& look : kept->looks)
            if (look.name == name) {
                kept->lines.push_back("profile of " + name + " sent");
                return {FriendProfileRecord(look)};
            }
        kept->lines.push_back("profile request refused: no friend named \"" + name + "\"");
        return {};
    });
}

std::vector<std::string> SampleFriendProfileServer::Serve() {
    const std::lock_guard<std::mutex> hold(m_kept->lock);
    std::vector<std::string> lines;
    lines.swap(m_kept->lines);
    return lines;
}

}  // namespace fixture
