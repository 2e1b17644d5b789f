#pragma once
// The sample data folder of WriteSampleData, written once per build of a test executable and
// shared by its processes: writing it is most of a client-level test's time, copying it a
// small part. It is kept beside the executable (fixture-cache/<executable>/), remade when the
// executable changes; where that folder cannot be written, once per process in the temp folder.
#include <filesystem>

namespace fixture {

// The shared folder, for tests that only read it; never to be written, removed or made a
// working folder. Empty when the sample data could not be written.
const std::filesystem::path& SharedSampleData();

// A fresh copy of the shared folder's files into root (made if missing): the test owns it.
bool CopySampleData(const std::filesystem::path& root);

}  // namespace fixture
