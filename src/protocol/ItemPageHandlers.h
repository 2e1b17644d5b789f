#pragma once
// The field messages of the player's item pages and the guild war's enemy names.
struct PKT_SC_100;
struct PKT_SC_102;
struct PKT_SC_103;
struct PKT_SC_104;
struct PKT_SC_105;
struct PKT_SC_106;
struct PKT_304;

void OnAllItemPages(const PKT_SC_100& r);
void OnItemPage1(const PKT_SC_102& r);
void OnItemPage2(const PKT_SC_103& r);
void OnItemPage3(const PKT_SC_104& r);
void OnItemPage4(const PKT_SC_105& r);
void OnItemPage5(const PKT_SC_106& r);
void OnGuildWarNames(const PKT_304& r);
