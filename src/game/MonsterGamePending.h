#pragma once
// TODO(game): the special buff in force (92001-92006, 6920003), set by skill execution.
extern int g_nActiveBuffSkill;
