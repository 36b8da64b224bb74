// Helpers shared by the file-operation tests.
#pragma once

#include <sys/stat.h>

#include <string>

#include "file/file-op.h"
#include "test_support.h"

namespace filetest {

inline mode_t PermissionBits(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return static_cast<mode_t>(-1);
  return st.st_mode & 07777;
}

}  // namespace filetest
