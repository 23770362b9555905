/*
 * Drives a private tmux server, named by `socket_`, by running the tmux program through
 * `RunProgram` with no shell in between. `TmuxSession` turns keys, text and pastes into tmux
 * commands aimed at the session "vx", and reads the pane back through capture-pane and
 * display-message. `WaitFor` and `WaitForText` poll `Screen` for the result. The constructor must
 * run first, since it creates the server and session every later call targets; the destructor
 * kills the server and removes its socket file.
 */
#include "tmux_session.h"

#include "text/utf8.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

// Passed to `posix_spawnp`, so the child inherits the test process's environment unchanged.
extern char** environ;

namespace vx::e2e {
namespace {

// Each embedded quote closes the quoting, adds an escaped quote and reopens it: it's becomes
// 'it'\''s'.
std::string ShellQuote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

std::string RunProgram(const std::vector<std::string>& argv, int* status, bool capture) {
  int pipe_fds[2];
  // Without a pipe no program is run and the output is empty.
  if (pipe(pipe_fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (capture) {
    // Without capture, stdout goes to /dev/null instead, so a daemon the child leaves behind
    // cannot hold the pipe open and block the read loop below.
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  // File actions run in order: the dup2 happens before these closes, so stdout still reaches the
  // pipe once the child's original descriptors are gone.
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent drops its write end before reading; otherwise `read` would never see end of file.
  close(pipe_fds[1]);
  std::string out;
  char buf[4096];
  ssize_t n = 0;
  while (failed == 0 && (n = read(pipe_fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
  close(pipe_fds[0]);
  int wstatus = 0;
  if (failed == 0) waitpid(pid, &wstatus, 0);
  // 127 when the spawn failed, the exit code when the child exited, otherwise 128.
  if (status != nullptr) *status = failed != 0 ? 127 : WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128;
  return out;
}

bool HaveTmux() {
  int status = 0;
  RunProgram({"tmux", "-V"}, &status, false);
  return status == 0;
}

// Each character takes one column: the program shows no wide characters yet.
std::u32string Columns(const std::string& utf8) { return DecodeUtf8Lenient(utf8); }

std::string ColumnSlice(const std::string& utf8, int from, int to) {
  std::u32string cols = Columns(utf8);
  // Pads with spaces up to `to` and never shrinks: "аб" sliced [0, 4) gives "аб" plus two spaces.
  cols.resize(std::max<std::size_t>(cols.size(), static_cast<std::size_t>(to)), U' ');
  std::string out;
  for (int x = from; x < to; ++x) AppendUtf8Lenient(out, cols[static_cast<std::size_t>(x)]);
  return out;
}

TmuxSession::TmuxSession(const std::string& directory, int width, int height) : directory_(directory) {
  static std::atomic<int> counter{0};
  // The process id keeps parallel test processes apart, and the counter keeps successive sessions
  // in one process apart.
  socket_ = "vx-e2e-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
  // `env -i` empties the environment, so only these variables reach the shell; HOME points into
  // the test directory.
  std::string env = "env -i PATH=" + ShellQuote(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin") +
                    " HOME=" + ShellQuote(directory) + " TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 PS1='e2e$ '";
  // Sanitizer settings of the test run reach the program under test.
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
    if (const char* value = std::getenv(name)) env += std::string(" ") + name + "=" + ShellQuote(value);
  // With no config file (/dev/null), the pane starts from tmux's defaults; every `-t vx` below
  // targets this session.
  Tmux({"-f", "/dev/null", "new-session", "-d", "-x", std::to_string(width), "-y", std::to_string(height), "-s", "vx",
        "-c", directory, env + " /bin/sh"});
  // Kept so the destructor can remove the socket file.
  const std::vector<std::string> path = Tmux({"display-message", "-p", "#{socket_path}"}, true);
  if (!path.empty()) socket_path_ = path[0];
  // Waiting for the prompt keeps the first keys from racing the shell's start.
  WaitForText("e2e$");
}

TmuxSession::~TmuxSession() {
  Tmux({"kill-server"});
  if (!socket_path_.empty()) unlink(socket_path_.c_str());  // tmux may leave it behind
}

std::vector<std::string> TmuxSession::Tmux(std::vector<std::string> args, bool capture) const {
  args.insert(args.begin(), {"tmux", "-L", socket_});
  const std::string out = RunProgram(args, nullptr, capture);
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void TmuxSession::Keys(const std::vector<std::string>& keys) {
  std::vector<std::string> args = {"send-keys", "-t", "vx"};
  args.insert(args.end(), keys.begin(), keys.end());
  Tmux(args);
}

// With `-l` the text is sent literally, so a word such as "Enter" inside it is not read as a key
// name.
void TmuxSession::Type(const std::string& text) { Tmux({"send-keys", "-t", "vx", "-l", text}); }

void TmuxSession::Resize(int width, int height) {
  Tmux({"resize-window", "-t", "vx", "-x", std::to_string(width), "-y", std::to_string(height)});
}

void TmuxSession::Paste(const std::string& text) {
  const std::string file = directory_ + "/.e2e-paste";
  {
    std::ofstream out(file, std::ios::binary);
    out << text;
  }
  // The file is removed once tmux has loaded it; `-d` then deletes the buffer after pasting, and
  // `-p` adds bracketed-paste markers only when the program asked for them.
  Tmux({"load-buffer", "-b", "e2e", file});
  unlink(file.c_str());
  Tmux({"paste-buffer", "-p", "-d", "-b", "e2e", "-t", "vx"});
}

void TmuxSession::SetServerOption(const std::string& name, const std::string& value) {
  Tmux({"set-option", "-s", name, value});
}

std::string TmuxSession::NewestBuffer() const {
  int status = 0;
  // Not split into lines, so the buffer's newlines survive; a failing show-buffer, as when no
  // buffer exists, yields "".
  const std::string out = RunProgram({"tmux", "-L", socket_, "show-buffer"}, &status, true);
  return status == 0 ? out : std::string();
}

std::vector<std::string> TmuxSession::Screen() const { return Tmux({"capture-pane", "-p", "-t", "vx"}, true); }

std::string TmuxSession::Row(int y) const {
  const std::vector<std::string> rows = Screen();
  return y < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(y)] : std::string();
}

std::string TmuxSession::StyledRow(int y) const {
  const std::string row = std::to_string(y);
  // `-e` keeps the colour escapes; the same start and end row yields exactly that one line.
  const std::vector<std::string> out = Tmux({"capture-pane", "-p", "-e", "-t", "vx", "-S", row, "-E", row}, true);
  return out.empty() ? std::string() : out[0];
}

std::pair<int, int> TmuxSession::Cursor() const {
  const std::vector<std::string> out = Tmux({"display-message", "-p", "-t", "vx", "#{cursor_x} #{cursor_y}"}, true);
  // (-1, -1) when tmux printed nothing.
  std::pair<int, int> at{-1, -1};
  if (!out.empty()) std::istringstream(out[0]) >> at.first >> at.second;
  return at;
}

bool TmuxSession::WaitFor(const std::function<bool(const std::vector<std::string>&)>& done,
                          std::chrono::milliseconds limit) const {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (true) {
    // The screen is checked before the deadline, so even a zero limit gets one look.
    if (done(Screen())) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

bool TmuxSession::WaitForText(const std::string& text, bool present, std::chrono::milliseconds limit) const {
  return WaitFor(
      [&](const std::vector<std::string>& rows) {
        bool found = false;
        for (const std::string& r : rows) found = found || r.find(text) != std::string::npos;
        // Comparing with `present` lets one loop wait for text to appear or to vanish.
        return found == present;
      },
      limit);
}

std::string TmuxSession::Dump() const {
  std::string out;
  for (const std::string& r : Screen()) out += r + "\n";
  return out;
}

}  // namespace vx::e2e
