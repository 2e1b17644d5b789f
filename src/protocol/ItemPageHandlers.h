#pragma once
// The field messages of the player's item pages and the guild war's enemy names.
struct PKT_304;

void OnGuildWarNames(const PKT_304& r);
