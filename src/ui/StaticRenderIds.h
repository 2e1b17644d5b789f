#pragma once
// The drawings of statics by id, grouped by the windows that own them; StaticRender.cpp maps
// the ids to them.
class CGUIStatic;

// Storage, option-choice, name board, stat-point and trade windows (24006-25004).
void DrawStorageMoneyStatic(CGUIStatic& s);
void DrawStorageExpiryStatic(CGUIStatic& s);
void DrawChoiceCaptionStatic(CGUIStatic& s);
void DrawChoiceNoticeStatic(CGUIStatic& s);
void DrawChoiceOwnTextStatic(CGUIStatic& s);
void DrawNameBoardStatic(CGUIStatic& s);
void DrawNameBoardValuesStatic(CGUIStatic& s);
void DrawFreeStatPointsStatic(CGUIStatic& s);
void DrawTradeNameStatic(CGUIStatic& s);
void DrawTradeMoneyStatic(CGUIStatic& s);

// Captions of dialogs 29297, 29521 and the notices 30058, 30067, 35201-35203.
void DrawListCaptionStatic(CGUIStatic& s);
void DrawOwnWrappedTextStatic(CGUIStatic& s);
// The wedding money list (29539-29577).
void DrawWeddingNameStatic(CGUIStatic& s);
void DrawWeddingTotalStatic(CGUIStatic& s);
void DrawWeddingRowNameStatic(CGUIStatic& s);
void DrawWeddingRowAmountStatic(CGUIStatic& s);
// The message texts (31001, 37001, 37776) and the count window's caption (33001).
void DrawMessageTextStatic(CGUIStatic& s);
void DrawCountCaptionStatic(CGUIStatic& s);
