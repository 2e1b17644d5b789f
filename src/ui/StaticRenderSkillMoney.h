#pragma once
// The skill window's points (12013), the guild window's pages (14423, 14465, 14484, 14485,
// 14920) and the two money texts of dialog 15000 (15008, 15009).
#include <cstdint>
#include <string>

class CGUIStatic;

void DrawSkillPointsStatic(CGUIStatic& s);
void DrawStallTextStatic(CGUIStatic& s);
void DrawStallMoneyStatic(CGUIStatic& s);
void DrawGuildStatic(CGUIStatic& s);
// The guild name's colour by faction (green, orange, else white) and the name widened.
uint32_t GuildNameColour(int faction);
std::u16string GuildNameText();
