// Stands in for a client started by the start script, in the tests of what
// the script inherits:
//
//   list_fds RECORD
//
// Writes one line "N TARGET" to RECORD for each descriptor it was started
// with (from /proc/self/fd, less the one it reads that folder through).
#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s RECORD\n", argv[0]);
    return 2;
  }
  std::string lines;
  DIR* dir = opendir("/proc/self/fd");
  if (dir == nullptr) return 1;
  while (const dirent* ent = readdir(dir)) {
    if (ent->d_name[0] == '.' || std::atoi(ent->d_name) == dirfd(dir)) continue;
    char target[4096];
    const std::string link = std::string("/proc/self/fd/") + ent->d_name;
    const ssize_t n = readlink(link.c_str(), target, sizeof(target) - 1);
    lines += std::string(ent->d_name) + " " + std::string(target, n > 0 ? n : 0) + "\n";
  }
  closedir(dir);
  FILE* record = std::fopen(argv[1], "we");
  if (record == nullptr) return 1;
  std::fputs(lines.c_str(), record);
  return std::fclose(record) == 0 ? 0 : 1;
}
