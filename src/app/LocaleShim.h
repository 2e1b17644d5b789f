#pragma once
// Temporary: the edition globals and the data-path builder until the core text utilities land.
extern int g_nNation;
extern int g_nCodePage;
char16_t* BuildDataPath(char16_t* buffer, int subFolder, const char16_t* file);
