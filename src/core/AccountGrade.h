#pragma once
// The grade of the logged-in account (1 and 2: game masters); 0 until the channel server
// reports it and again after a logout.
extern int g_nAccountGrade;
