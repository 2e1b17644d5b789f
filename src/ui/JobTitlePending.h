#pragma once
// TODO(ui): the transformed job titles are not built yet; until they are, the lookup finds no
// title for any job combination.
#include <string>

inline void GetJobTitleEx(std::u16string& out, int, int, int, int, int) { out.clear(); }
