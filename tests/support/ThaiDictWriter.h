#pragma once
// Writer of "dict.lex" word lists: the 280-byte header and the trie of entry lists with
// single-character records and chain records.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

// The trie of the words (narrow code-page-874 texts). With chains, runs of characters that
// have one way on are written as chain records; otherwise every character is a
// single-character record.
std::vector<uint8_t> ThaiDictTrie(const std::vector<std::string>& words, bool chains = true);
// The whole file: header (count A = the number of words, offsets B and C = B + 2A, the
// block size) and the trie.
std::vector<uint8_t> ThaiDictFile(const std::vector<std::string>& words, bool chains = true);
// A small word list for the sample folder.
std::vector<std::string> SampleThaiWords();

}  // namespace fixture
