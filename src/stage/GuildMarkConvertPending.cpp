// Stand-in of the guild-mark conversion; see the header.
#include "stage/GuildMarkConvertPending.h"

#include "stage/MyStage.h"

int g_nGuildMarkConvertsPending = 0;
std::u16string g_strGuildMarkConvertPathPending;

void ConvertGuildMarkPending(MyStage& stage) {
    ++g_nGuildMarkConvertsPending;
    g_strGuildMarkConvertPathPending = stage.m_szGuildMarkPath;
}
