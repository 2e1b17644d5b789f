#pragma once
// The sprites of the in-game dialogs, loaded once by the dialog builder before it builds them.

// The minimap, chat and messenger windows' twenty slots.
void RegisterMessengerSprites();
// Every in-game slot of g_GUISprites, the skill icons and the quest windows' sprites, with the
// feature panels' own loaders at their places. A file that fails leaves its slot as it was.
void LoadDialogSprites();

// The skill icons' file.
constexpr const char16_t* kSkillIconPath = u"./Image/Icon/Icon_Skill.spr";
