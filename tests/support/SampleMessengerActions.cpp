#include "support/SampleMessengerActions.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>

#include "support/SampleMentor.h"
#include "support/SampleMessenger.h"

namespace fixture {

namespace {

int32_t IntAt(const PeerBytes& r, size_t at) {
    int32_t v = 0;
    if (r.size() >= at + 4) std::memcpy(&v, r.data() + at, 4);
    return v;
}

// What each action request is logged as: its opcode, its words and where its name lies (0:
// none).
constexpr LoggedRequest kLogged[] = {
    {3010, "equipment information asked of", 2}, {3052, "name blocked:", 2},
    {3054, "name unblocked:", 2},                 {3114, "guild information asked of", 2},
    {3218, "chat room member removed:", 2},
    {3220, "chat room member action on", 2},
    {3906, "letter deleted", 0},                  {3908, "letter box emptied", 0},
    {3928, "fee collected from", 2},              {3933, "master information asked of", 2},
};

// The list kind of a master list request (6 bytes: the opcode, the kind); 0 for another size.
int32_t MasterListKind(const PeerBytes& asked) { return asked.size() == 6 ? IntAt(asked, 2) : 0; }

}  // namespace

std::string RequestNameAt(const PeerBytes& r, size_t at) {
    if (r.size() < at + 20) return {};
    return std::string(reinterpret_cast<const char*>(r.data() + at), strnlen(reinterpret_cast<const char*>(r.data() + at), 20));
}

void LogRequests(const LoopbackMessengerPeer& peer, const LoggedRequest* table, size_t n,
                 std::map<uint16_t, size_t>& seen, std::vector<std::string>& lines) {
    for (size_t i = 0; i < n; ++i) {
        const LoggedRequest& a = table[i];
        const std::vector<LoopbackMessengerPeer::Request> got = peer.RequestsOf(a.opcode);
        for (size_t& count = seen[a.opcode]; count < got.size(); ++count)
            lines.push_back(a.nameAt ? std::string(a.words) + " " + RequestNameAt(got[count].record, a.nameAt) : a.words);
    }
}

namespace {

using Letter = SampleMessengerActions::Letter;
using LetterBoxes = SampleMessengerActions::LetterBoxes;

// Reply 3901 of a letter box: each letter at its place with its other party, its text and its
// date, 1 January 2027 at noon; an empty place is an empty entry.
PeerBytes LetterBoxReply(uint8_t box, const std::vector<Letter>& letters) {
    PeerBytes b = MessengerRecord(3901, 21524);
    b[2] = box;
    for (size_t i = 0; i < letters.size() && i < 40; ++i) {
        if (letters[i].name.empty()) continue;
        const size_t at = 3 + 538 * i;
        // A name's 20 bytes need no terminator.
        std::memcpy(b.data() + at, letters[i].name.data(), std::min<size_t>(letters[i].name.size(), 20));
        PutTextAt(b, at + 20, 512, letters[i].text);
        b[at + 532] = 27, b[at + 533] = 1, b[at + 534] = 1, b[at + 535] = 12;
    }
    return b;
}

// The box a letter box request (3900: the opcode, the box, a zero byte) asks for; 255 for
// another size.
int AskedLetterBox(const PeerBytes& asked) { return asked.size() == 4 ? asked[2] : 255; }

// A deletion of one letter (3906, 12 bytes): the letter's place in box 0 or 1, or with box 255
// the row of the received box's list, counted over the letters it holds. Another size, box or
// place deletes nothing.
void DeleteLetterAt(LetterBoxes& boxes, const PeerBytes& asked) {
    if (asked.size() != 12) return;
    const int32_t at = IntAt(asked, 4);
    const uint8_t box = asked[8];
    if (at < 0) return;
    if (box == 0 || box == 1) {
        std::vector<Letter>& letters = boxes[box];
        if (static_cast<size_t>(at) < letters.size()) letters[static_cast<size_t>(at)] = Letter{};
        return;
    }
    if (box != 255) return;
    int row = 0;
    for (Letter& l : boxes[0])
        if (!l.name.empty() && row++ == at) {
            l = Letter{};
            return;
        }
}

// A deletion of every letter of a box (3908, 4 bytes): box 0 or 1, or 255 for the received box.
void EmptyLetterBox(LetterBoxes& boxes, const PeerBytes& asked) {
    if (asked.size() != 4) return;
    const uint8_t box = asked[2];
    if (box == 0 || box == 255) boxes[0].assign(boxes[0].size(), Letter{});
    if (box == 1) boxes[1].assign(boxes[1].size(), Letter{});
}

}  // namespace

PeerBytes SampleMasterList(const std::string& master) {
    return MasterListRecord(master, 3, {{kSampleDisciple, 7, 0, true}});
}

PeerBytes SampleGraduateList() {
    PeerBytes b = MessengerRecord(3927, 1006);
    PutTextAt(b, 2, 20, kSampleGraduate);
    b[1002] = 0;  // kind 0: the master page's graduates
    return b;
}

SampleMessengerActions::SampleMessengerActions(LoopbackMessengerPeer& peer, std::string ownName)
    : m_peer(peer), m_ownName(std::move(ownName)), m_mentor(peer, m_ownName) {
    // Each letter box is answered with the letters it holds; a request of another size or box
    // has none. A deletion is answered with nothing: the box just no longer holds the letter.
    auto boxes = std::make_shared<LetterBoxes>();
    (*boxes)[0] = {{"Brisk", "See you at the tavern"},
                   {"Corvin", "The room is open"},
                   {kSampleLongestSender, "The gate stays open till dusk"}};
    (*boxes)[1] = {{kSampleSentTo, "Meet me by the portal"}};
    m_peer.SetAnswer(3900, [boxes](const PeerBytes& asked) -> std::vector<PeerBytes> {
        const int box = AskedLetterBox(asked);
        if (box != 0 && box != 1) return {};
        return {LetterBoxReply(static_cast<uint8_t>(box), (*boxes)[box])};
    });
    m_peer.SetAnswer(3906, [boxes](const PeerBytes& asked) -> std::vector<PeerBytes> {
        DeleteLetterAt(*boxes, asked);
        return {};
    });
    m_peer.SetAnswer(3908, [boxes](const PeerBytes& asked) -> std::vector<PeerBytes> {
        EmptyLetterBox(*boxes, asked);
        return {};
    });
}

std::vector<std::string> SampleMessengerActions::Serve() {
    std::vector<std::string> lines = m_mentor.Serve();
    LogRequests(m_peer, kLogged, sizeof kLogged / sizeof kLogged[0], m_seen, lines);
    // The master page's lists asked for, and those not answered.
    const std::vector<LoopbackMessengerPeer::Request> lists = m_peer.RequestsOf(3923);
    for (size_t& seen = m_seen[3923]; seen < lists.size(); ++seen) {
        const int32_t kind = MasterListKind(lists[seen].record);
        lines.push_back(kind == 1   ? std::string("disciples asked for")
                        : kind == 2 ? std::string("graduates asked for")
                                    : "master list request refused: " + std::to_string(lists[seen].record.size()) +
                                          " bytes, kind " + std::to_string(kind));
    }
    // A region room made: registered (3801, result 0); finished: ended for everyone (3807, 1).
    const std::vector<LoopbackMessengerPeer::Request> made = m_peer.RequestsOf(3800);
    for (size_t& seen = m_seen[3800]; seen < made.size(); ++seen) {
        PeerBytes registered = MessengerRecord(3801, 76);
        m_peer.SendRecord(registered);
        lines.push_back("region room made in region " + std::to_string(IntAt(made[seen].record, 4)));
    }
    const std::vector<LoopbackMessengerPeer::Request> finished = m_peer.RequestsOf(3806);
    for (size_t& seen = m_seen[3806]; seen < finished.size(); ++seen) {
        PeerBytes ended = MessengerRecord(3807, 32);
        ended[2] = 1;
        m_peer.SendRecord(ended);
        lines.push_back("region room finished");
    }
    return lines;
}

}  // namespace fixture
