/*
 * Encodes a word list as a byte trie and wraps it in a dictionary file. Words are first merged
 * into a tree of nodes, which the emitter writes depth first as entry lists pointing at character
 * records. With chains on, stretches without branches are packed into one record.
 */
#include "support/ThaiDictWriter.h"

#include <map>
#include <memory>

namespace fixture {
namespace {

// Children are kept sorted by unsigned byte value, so the output does not depend on the order of
// the words.
struct Node {
    bool word = false;
    std::map<uint8_t, std::unique_ptr<Node>> next;
};

class Emitter {
public:
    explicit Emitter(bool chains) : m_chains(chains) {}
    std::vector<uint8_t> out;

    // An entry list for the children of node; its first entry carries the word-end bit of
    // the characters walked to it.
    void List(const Node& node, bool markWord = true) {
        const size_t start = out.size();
        const size_t entries = node.next.size() + 1;
        // Room for all entries is taken first, because the records written below land behind it.
        // The list is addressed by index, as growing the vector can move its bytes.
        out.resize(start + 3 * entries, 0);
        size_t i = 0;
        for (const auto& [ch, child] : node.next) {
            const size_t record = out.size();
            Record(ch, *child);
            PutEntry(start + 3 * i, static_cast<uint32_t>(record), false);
            ++i;
        }
        PutEntry(start + 3 * i, 0, true);
        // Set last, since PutEntry overwrites the whole byte. A leaf that ends a word is C0 00 00.
        if (markWord && node.word) out[start] |= 0x80;
    }

private:
    void PutEntry(size_t at, uint32_t record, bool end) {
        // The top byte holds two flag bits and the high 6 bits of a 22-bit offset, so a trie must
        // stay below 4 MB.
        out[at] = static_cast<uint8_t>((end ? 0x40 : 0) | ((record >> 16) & 0x3F));
        out[at + 1] = static_cast<uint8_t>(record >> 8);
        out[at + 2] = static_cast<uint8_t>(record);
    }

    void Record(uint8_t ch, const Node& child) {
        if (!m_chains || child.next.size() != 1) {
            out.push_back(ch);
            List(child);
            return;
        }
        // A chain: this character and the ones after it while each node has one way on.
        std::vector<std::pair<uint8_t, const Node*>> run{{ch, &child}};
        // Stops at a fork, a leaf or 31 characters; a longer stretch continues through the list
        // after the record. Word ends do not stop it, as they are flagged per character.
        while (run.size() < 0x1F && run.back().second->next.size() == 1) {
            const auto& [c, n] = *run.back().second->next.begin();
            run.push_back({c, n.get()});
        }
        out.push_back(static_cast<uint8_t>(run.size()));
        for (size_t i = 0; i < run.size(); ++i) {
            out.push_back(run[i].first);
            const Node& n = *run[i].second;
            const bool last = i + 1 == run.size();
            // The word "ab" alone gives the record 02 61 62 02: two characters, then the word-end
            // flag after the second.
            uint8_t flag = n.word ? 0x02 : 0;
            if (last && !n.next.empty()) flag |= 0x04;
            if (flag) out.push_back(flag);
            // The list after a chain says nothing of word ends: the flag did.
            if (last && !n.next.empty()) List(n, false);
        }
    }

    bool m_chains;
};

void PutU32ThaiDictWriter(std::vector<uint8_t>& v, size_t at, uint32_t x) {
    for (int i = 0; i < 4; ++i) v[at + i] = static_cast<uint8_t>(x >> (8 * i));
}

}  // namespace

std::vector<uint8_t> ThaiDictTrie(const std::vector<std::string>& words, bool chains) {
    Node root;
    for (const std::string& w : words) {
        if (w.empty()) continue;
        Node* n = &root;
        for (char c : w) {
            // Repeated words walk the same nodes and add nothing.
            auto& slot = n->next[static_cast<uint8_t>(c)];
            if (!slot) slot = std::make_unique<Node>();
            n = slot.get();
        }
        n->word = true;
    }
    Emitter e(chains);
    e.List(root);
    return e.out;
}

std::vector<uint8_t> ThaiDictFile(const std::vector<std::string>& words, bool chains) {
    const std::vector<uint8_t> trie = ThaiDictTrie(words, chains);
    std::vector<uint8_t> file(280, 0);
    // Counts the words as given, including empty and repeated ones. The ten sample words store 10,
    // 1024 and 1044.
    const uint32_t a = static_cast<uint32_t>(words.size()), b = 1024;
    PutU32ThaiDictWriter(file, 260, a);
    PutU32ThaiDictWriter(file, 264, b);
    PutU32ThaiDictWriter(file, 268, b + 2 * a);
    PutU32ThaiDictWriter(file, 272, static_cast<uint32_t>(trie.size()));
    // Offsets in the trie count from its own start, so they need no change behind the 280-byte
    // header.
    file.insert(file.end(), trie.begin(), trie.end());
    return file;
}

std::vector<std::string> SampleThaiWords() {
    // Made-up words of Thai consonants and vowels: enough for the breaker to find words.
    return {"\xA1\xD2\xC3", "\xA1\xD2\xC3\xE0\xC5\xE8\xB9", "\xE0\xC5\xE8\xB9", "\xA4\xB9", "\xB4\xD5",
            "\xA2\xCD\xA7", "\xC1\xD5", "\xB7\xD5\xE8", "\xB9\xD5\xE9", "\xCA\xC7\xD1\xCA\xB4\xD5"};
}

}  // namespace fixture
