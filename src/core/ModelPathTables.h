#pragma once
// Model base paths (no extension; users add ".spr" and ".mot") of Seance spirits, dolls, pets
// and shop stalls, built once at start-up. Every lookup scans from row 0, first match winning;
// the rows after the listed ones hold id 0 and an empty path.
#include <cstdint>
#include <string>
#include <vector>

struct ModelPathRow {
    int32_t id = 0;
    std::u16string path;
};

extern std::vector<ModelPathRow> g_SeanceModelPaths;   // 30 rows, 18 listed
extern std::vector<ModelPathRow> g_DollModelPaths;     // 250 rows, 206 listed
extern std::vector<ModelPathRow> g_PetModelPaths;      // 200 rows, 152 listed
extern std::vector<ModelPathRow> g_ShopNpcModelPaths;  // 30 rows, 29 listed

void BuildSeanceModelTable();
void BuildDollModelTable();
void BuildPetModelTable();
void BuildShopNpcModelTable();

const ModelPathRow* FindSeanceModel(int32_t id);
int GetSeanceModelIndex(int32_t id);
// A grade above 5 selects the row after the first match (the second model).
const ModelPathRow* FindDollModel(int32_t id, int grade);
int GetDollModelIndex(int32_t id, int grade);
// As for dolls, except that a pet of kind 2 always keeps its first row.
const ModelPathRow* FindPetModel(int32_t id, int grade, int petKind);
int GetPetModelIndex(int32_t id, int grade, int petKind);
const ModelPathRow* FindShopNpcModel(int32_t id);
