#pragma once
// The permission bits of a path itself (a link's own, never its target's).
#include <sys/stat.h>

#include <filesystem>

namespace filetest {

inline mode_t Mode(const std::filesystem::path& p) {
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st.st_mode & 0777;
}

}  // namespace filetest
