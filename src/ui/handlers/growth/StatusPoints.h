#pragma once
// The character status window's point buttons (dialog 10000): one point on a statistic per
// plus click, up to ten on the plus-ten buttons, and the question before the automatic
// distribution. The points change when the field server answers.

class CGUIControl;

// Buttons 10001-10004 (statistics 1-4).
void OnStatusPointPlus(int controlId);
// Button 10116 (statistic 6; this window has none for statistic 5).
void OnStatusPointPlus6(int controlId);
// Button 10106: the confirmation of kind 10115, by the character's job.
void OnStatusAutoAsk();
// Buttons 10052-10055: ten points, or the rest when fewer are free.
void AddTenStatusPoints(int controlId);

// The dispatcher's handler of these buttons.
void OnStatusPointEvent(int event, int controlId, CGUIControl*& control);
