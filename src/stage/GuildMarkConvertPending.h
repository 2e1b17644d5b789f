#pragma once
// TODO(stage): the conversion of the chosen picture into the guild mark (ConvertGuildMark),
// counted with the path it was given until it is built.
#include <string>

class MyStage;

void ConvertGuildMarkPending(MyStage& stage);
extern int g_nGuildMarkConvertsPending;
extern std::u16string g_strGuildMarkConvertPathPending;
