#pragma once
// The sample string table loaded into g_pStringTbl for the life of the object; the table
// that was there before comes back afterwards.
#include "support/FixtureDir.h"

class StringTbl;

namespace fixture {

class SampleStringTable {
public:
    SampleStringTable();
    ~SampleStringTable();
    SampleStringTable(const SampleStringTable&) = delete;
    SampleStringTable& operator=(const SampleStringTable&) = delete;
    bool Loaded() const { return m_pTable != nullptr; }

private:
    FixtureDir m_dir{"strings"};
    StringTbl* m_pTable = nullptr;
    StringTbl* m_pPrevious = nullptr;
};

}  // namespace fixture
