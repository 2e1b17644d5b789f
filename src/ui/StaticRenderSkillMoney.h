#pragma once
// The skill window's points (12013) and the two money texts of dialog 15000 (15008, 15009).
class CGUIStatic;

void DrawSkillPointsStatic(CGUIStatic& s);
void DrawStallTextStatic(CGUIStatic& s);
void DrawStallMoneyStatic(CGUIStatic& s);
