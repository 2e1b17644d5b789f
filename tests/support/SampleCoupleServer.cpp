#include "support/SampleCoupleServer.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "scenes/CharSelectScreenRules.h"
#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/SampleClientData.h"

namespace fixture {

namespace {

// Offsets in the whole record (header included), as the couple page reads them.
void PutCoupleInt(PeerBytes& body, size_t at, int32_t v) { std::memcpy(body.data() + at - 12, &v, 4); }

}  // namespace

PeerBytes SampleCoupleRecord() {
    PeerBytes body(152 - 12, 0);
    body[12 - 12] = kSampleCoupleStatus;
    std::memcpy(body.data() + 13 - 12, kSampleCouplePartner, std::strlen(kSampleCouplePartner));
    // The partner's value (its low byte the preview's first look) and her job's first step.
    body[34 - 12] = 2;
    const JobRow& job = GetJobRow(kSampleCouplePartnerJob);
    body[36 - 12] = static_cast<uint8_t>(job.code);
    // The kind byte with no kind (255) and the last look value.
    body[40 - 12] = 255;
    // What she wears, in the order the preview is dressed (weapon, dress, second dress, mantle,
    // hair, hat, eye, face, second face, hair accessory, weapon accessory), then her body: the
    // second body's default, her job's dress and weapon, a hair and eyes of the second body.
    constexpr int kSecondBody = 2;
    const int32_t worn[12] = {job.weapon[0], job.dress[1], 0, 0, HairItem(kSecondBody, 2), 0, EyeItem(kSecondBody, 2),
                              0, 0, 0, 0, DefaultBodyItems()[kSecondBody - 1]};
    for (size_t i = 0; i < 12; ++i) PutCoupleInt(body, 44 + 4 * i, worn[i]);
    // No second name, no channel (the times say when, the channel text says where: unknown).
    PutCoupleInt(body, 116, kSampleCoupleNumber);
    PutCoupleInt(body, 120, 40);
    // Times in seconds since 1970: the bind, the last meeting and the first day, in 2026.
    PutCoupleInt(body, 124, 1767268800);
    PutCoupleInt(body, 128, 1767355200);
    PutCoupleInt(body, 148, 1767225600);
    return GamePacket(531, body);
}

std::vector<std::string> SampleCoupleServer::Serve(LoopbackFieldPeer& field) {
    std::vector<std::string> lines;
    for (const PeerBytes& r : field.TakeNewPackets(m_nSeen)) {
        const int id = FieldPacketId(r);
        if (id == 530) {
            field.SendMessage(SampleCoupleRecord(), true);
            PeerBytes mark(20 - 12, 0);
            std::memcpy(mark.data(), &m_nPlayerId, 4);
            mark[16 - 12] = kSampleCoupleMark;
            field.SendMessage(GamePacket(535, mark), true);
            lines.push_back("couple page asked");
        } else if (id == 664) {
            lines.push_back("way to the partner asked");
        } else if (id == 526 && r.size() >= 14) {
            // The divorce is granted: the result names the asked kind with code 0.
            const int16_t kind = static_cast<int16_t>(r[12] | r[13] << 8);
            PeerBytes result(20 - 12, 0);
            const int32_t kind32 = kind;
            std::memcpy(result.data(), &kind32, 4);
            field.SendMessage(GamePacket(527, result), true);
            lines.push_back("divorce asked, kind " + std::to_string(kind));
        }
    }
    return lines;
}

}  // namespace fixture
