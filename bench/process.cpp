/*
 * Starts a child process, waits for it and reads its peak memory from the usage that wait4 fills
 * in.
 */
#include "process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace zfx::bench {

double RunZfx(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), ZFX_PROGRAM);
  std::vector<char*> pointers;
  // The pointers are taken only after the program's name is inserted, since the insertion moves
  // the strings.
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int error = posix_spawn(&child, ZFX_PROGRAM, &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);

  int status = 0;
  rusage usage{};
  // A status of 0 means a normal exit with code 0, so a child ended by a signal fails here too.
  if (error != 0 || wait4(child, &status, 0, &usage) != child || status != 0) {
    throw std::runtime_error("zfx failed");
  }
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace zfx::bench
