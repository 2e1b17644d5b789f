#pragma once
// TODO(platform): stand-in for the file service's path resolution; replaced when it lands.
// Maps a Windows-style relative path ('\' or '/', any letter case) onto the Linux file
// system: each component takes an exact match, else the first case-insensitive match.
#include <string>
#include <string_view>

namespace plat::fs {

std::string Resolve(std::string_view winPath);

}  // namespace plat::fs
