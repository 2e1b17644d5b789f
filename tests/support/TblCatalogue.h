#pragma once
// Every table class with the layout its file must have, for tests and benchmarks that
// generate a file per class and load it through the class.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "support/TblWriter.h"

namespace fixture {

struct TblSpec {
    std::string className;
    std::string file;
    size_t recordSize;
    int keyWidth;               // 1, 2 or 4 bytes; ignored when a text sits at offset 0
    std::vector<size_t> texts;  // record offsets of the text columns
    bool multi;                 // several records per key allowed
};

struct TblLoadOutcome {
    bool ok = false;
    int count = 0;
    std::vector<int> keysInOrder;     // index order
    std::vector<std::u16string> texts;  // texts at the described text offsets, record by record in index order
};

struct TblClassCase {
    TblSpec spec;
    // Constructs the class over the chart folder in use, loads it and reads it back.
    std::function<TblLoadOutcome()> load;
    // Only constructs, loads and destroys the class; gives the record count.
    std::function<int()> loadOnly;
};

const std::vector<TblClassCase>& TblClassCases();

// A file of the described layout with count records, keys 1..count (or all equal for a
// multimap when sameKey), texts "<prefix><column>".
std::vector<uint8_t> TblSpecFile(const TblSpec& spec, int count, const std::string& prefix, bool sameKey = false);

}  // namespace fixture
