#pragma once
// The guild window's information tab (14410), rebuilt with the guild notice, its page radios,
// the mark and mail buttons; and the two editors it opens: the notice editor (14468, button
// 14411) and the guild mail editor (14435, button 14434).

// 14410: the guild data asked for (3116, in a guild only) and the tab rebuilt.
void OnGuildInfoTab();
// 14411: the notice editor toggled for ranks 9 and 10 (box 1051033 for others).
void OnGuildNoticeEditor();
// 14434: the mail editor toggled for ranks 8 to 10 (box 1051167 for others).
void OnGuildMailEditor();
