#pragma once
// TODO(data): the client data's named-id list (an id and three wide names per record); until
// its file is read, tests and the sample data list the records here.
#include <cstdint>
#include <string>
#include <vector>

struct NamedIdPending {
    int32_t nId = 0;
    std::u16string aszName[3];
};
extern std::vector<NamedIdPending> g_NamedIdsPending;

// The first and the second name of an id; empty for an unknown id or an id of 0 or less.
const char16_t* GetIdName1(int32_t id);
const char16_t* GetIdName2(int32_t id);
