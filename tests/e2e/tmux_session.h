#pragma once
// A shell in a detached tmux pane of a given size, on a tmux server of its
// own (a socket unique to the test), for driving the real program the way a
// user's terminal does: keys in, screen text out. All waiting is polling with
// a generous time limit; nothing depends on fixed delays.

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vx::e2e {

// True when a tmux program can be run.
bool HaveTmux();

// Runs a program (no shell involved) and waits for it. With `capture` its
// standard output is returned, otherwise it goes to /dev/null (a program that
// leaves a daemon behind, as tmux does, must not hold the pipe open).
// `status` receives the exit status.
std::string RunProgram(const std::vector<std::string>& argv, int* status, bool capture);

// The characters of a UTF-8 line, one per screen column.
std::u32string Columns(const std::string& utf8);
// Columns [from, to) of a UTF-8 line, as UTF-8 (blank-padded past its end).
std::string ColumnSlice(const std::string& utf8, int from, int to);

class TmuxSession {
 public:
  // Starts /bin/sh with the prompt "e2e$ " in `directory`, with a clean
  // environment: TERM=xterm-256color, LANG and LC_ALL C.UTF-8.
  TmuxSession(const std::string& directory, int width, int height);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Named keys as tmux knows them ("F8", "Escape", "Enter").
  void Keys(const std::vector<std::string>& keys);
  // Text typed as it is, UTF-8; "\x1b" + letter is Alt+letter.
  void Type(const std::string& text);
  // A command line typed into the shell, then Enter.
  void Command(const std::string& line) {
    Type(line);
    Keys({"Enter"});
  }
  void Resize(int width, int height);
  // Pastes `text` as a terminal does: through a tmux buffer, LF sent as CR,
  // between bracketed-paste markers when the program asked for them.
  void Paste(const std::string& text);
  // Sets a server option of the session's tmux ("set-clipboard", "on").
  void SetServerOption(const std::string& name, const std::string& value);
  // The text of tmux's newest paste buffer ("" when there is none).
  std::string NewestBuffer() const;

  // The pane's rows as UTF-8 text (trailing blanks dropped by tmux).
  std::vector<std::string> Screen() const;
  std::string Row(int y) const;
  // One row with its colours, as the terminal escapes that tmux writes for them.
  std::string StyledRow(int y) const;
  // The cursor's column and row in the pane.
  std::pair<int, int> Cursor() const;
  // Polls the screen until `done` is true; false when the time runs out.
  bool WaitFor(const std::function<bool(const std::vector<std::string>&)>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(20)) const;
  // Until some row contains `text` (or, with `present` false, none does).
  bool WaitForText(const std::string& text, bool present = true,
                   std::chrono::milliseconds limit = std::chrono::seconds(20)) const;
  std::string Dump() const;  // the screen, for failure messages

 private:
  std::vector<std::string> Tmux(std::vector<std::string> args, bool capture = false) const;
  std::string directory_;
  std::string socket_;
  std::string socket_path_;
};

}  // namespace vx::e2e
