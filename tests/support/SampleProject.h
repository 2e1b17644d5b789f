#pragma once
// The map projects of the sample data: the character select's scenery ("Data/Project/login.prj")
// and a small stage ("Data/Project/t1_s1.prj"), with their tile sets, grids, background
// pictures, sprites and motions.
#include <filesystem>

#include "support/ProjectFileWriter.h"

namespace fixture {

ProjectSpec SampleLoginProject();
ProjectSpec SampleStageProject();

// Writes both projects and every file they name under root.
bool WriteSampleProjects(const std::filesystem::path& root);

}  // namespace fixture
