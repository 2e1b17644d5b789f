#pragma once
// TODO(world): map projects replace this.
#include <string>

class jProject {
public:
    std::u16string m_DataFolder;
};
extern jProject* g_pProject;
void LoadProjectEnv(const char16_t* path);
