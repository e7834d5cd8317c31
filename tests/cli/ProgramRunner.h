// Runs the real zentarile-cli as a child process, for what only a process
// shows: standard output on /dev/full or a closed pipe, files on a full disk.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace zentarile::test {

enum class Output {
  DevFull,     // standard output on /dev/full
  ClosedPipe,  // standard output on a pipe nobody reads any more
  Discard,     // /dev/null
  Captured,    // a pipe read into ProgramRun::out (outputs of a few pages at most)
};

struct ProgramRun {
  int status = -1;  // the exit status, or -1 when a signal ended the program
  int signal = 0;   // the signal that ended it, or 0
  std::string err;
  std::string out;  // with Output::Captured
};

inline std::string readAll(int fd) {
  std::string text;
  char block[4096];
  ssize_t n;
  while ((n = ::read(fd, block, sizeof block)) > 0) text.append(block, static_cast<std::size_t>(n));
  return text;
}

// `input` goes to standard input from a file, so the child never waits on us.
inline ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args,
                             Output output, const std::string& inputFile = "/dev/null") {
  int errPipe[2], outPipe[2];
  if (::pipe(errPipe) != 0 || ::pipe(outPipe) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    // SIGPIPE as a shell would leave it; the program must cope either way.
    ::signal(SIGPIPE, SIG_DFL);
    const int in = ::open(inputFile.c_str(), O_RDONLY);
    ::dup2(in, 0);
    if (output == Output::ClosedPipe || output == Output::Captured) {
      ::dup2(outPipe[1], 1);
    } else {
      ::dup2(::open(output == Output::DevFull ? "/dev/full" : "/dev/null", O_WRONLY), 1);
    }
    ::dup2(errPipe[1], 2);
    ::close(errPipe[0]);
    ::close(outPipe[0]);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  ProgramRun run;
  // Closed at once, the reader is gone before the first write. Captured, the
  // output is read first: it is the larger, and what is written to standard
  // error is far below a pipe's capacity.
  if (output == Output::Captured) run.out = readAll(outPipe[0]);
  ::close(outPipe[0]);
  run.err = readAll(errPipe[0]);
  ::close(errPipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

}  // namespace zentarile::test
