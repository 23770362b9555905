#pragma once
// The backend of a real terminal, through ncursesw. Its users see only the
// Backend interface; the curses header stays inside this module's sources.

#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>

#include "ui/terminal/backend.h"
#include "ui/terminal/curses_style.h"
#include "ui/terminal/key_decoder.h"
#include "ui/terminal/ncurses_extras.h"

struct screen;  // the curses SCREEN

namespace vx::ui {

class NcursesBackend final : public Backend {
 public:
  struct Options {
    std::FILE* input = nullptr;   // the terminal's input; stdin when null
    std::FILE* output = nullptr;  // the terminal's output; stdout when null
    const char* term = nullptr;   // terminal type; $TERM when null
    int esc_delay_ms = 25;        // how long an Esc waits for the key it prefixes
    bool mouse = true;
    // Note SIGINT, SIGTERM, SIGHUP and SIGQUIT as a kTerminate event, and
    // restore the terminal on a crash (see terminal_guard.h).
    bool guard_signals = true;
  };

  // Why a terminal cannot be used.
  enum class Refusal {
    kNotATerminal,        // the input is no terminal
    kUnknownType,         // no description of the terminal type (TERM) is installed
    kNoCursorAddressing,  // the type cannot place the cursor (TERM=dumb, a printing terminal)
  };

  // Takes over the terminal in full-screen mode. nullptr when there is no
  // usable terminal, with the reason in `refusal` when given; nothing is
  // changed then.
  static std::unique_ptr<NcursesBackend> Open(const Options& options, Refusal* refusal = nullptr);
  static std::unique_ptr<NcursesBackend> Open() { return Open(Options{}); }
  // Gives the terminal back as it was found.
  ~NcursesBackend() override;
  NcursesBackend(const NcursesBackend&) = delete;
  NcursesBackend& operator=(const NcursesBackend&) = delete;

  int Width() const override;
  int Height() const override;
  bool HasColors() const override { return color_mode_ != ColorMode::kMono; }
  void Present(const ScreenBuffer& frame, const CursorState& cursor) override;
  // A negative timeout waits until input arrives. A request to end noted by
  // the signal guard, or a terminal that is gone, comes as kTerminate.
  std::optional<TerminalEvent> ReadEvent(int timeout_ms) override;
  std::int64_t NowMs() const override;
  void LocalTime(int& hour, int& minute, int& second) const override;
  void LocalDate(int& year, int& month, int& day) const override;
  // Suspend also makes the program ignore SIGINT and SIGQUIT until Resume, so
  // Ctrl+C in the shell stops only the shell's own programs.
  void Suspend() override;
  void Resume() override;
  void Tone(int frequency_hz, int duration_ms) override;
  // OSC 52 where the terminal takes it (see ncurses_extras.h).
  void SetClipboard(std::string_view utf8) override;

 private:
  explicit NcursesBackend(int esc_delay_ms) : decoder_(esc_delay_ms) {}
  bool Start(const Options& options, Refusal& refusal);
  void SetUpColors();
  void PutCell(int x, int y, const Cell& cell);
  void ShowCursor(const CursorState& cursor);
  std::optional<TerminalEvent> NextReady();
  bool TerminalGone();
  static std::optional<TerminalEvent> Terminate(int signal_number);
  void HandleKeyCode(int code, std::int64_t now_ms);
  // Reads a bracketed paste up to its end marker into one kPaste event.
  void ReadPaste();
  // Bytes that wait at the terminal, not yet read by curses.
  std::size_t BytesWaiting() const;
  void HandleMouse();
  void HandleMouseReport(int x, int y, std::uint64_t state);
  void PushMouse(TerminalEvent::Kind kind, int x, int y, std::uint8_t buttons, std::uint8_t shift, int wheel = 0);
  std::optional<KeyInput> KeyOfCode(int code);

  ::screen* screen_ = nullptr;
  int tty_fd_ = -1;
  int out_fd_ = -1;
  bool guard_signals_ = false;
  bool suspended_ = false;
  ColorMode color_mode_ = ColorMode::kMono;
  // The attribute shown in pair 0 (see SetUpColors): bright white on blue,
  // the standard palette's active window frame.
  static constexpr std::uint8_t kHomeAttr = 0x1F;
  short home_pair_ = -1;
  ScreenBuffer shown_;
  bool full_redraw_ = true;
  int cursor_visibility_ = -1;
  KeyDecoder decoder_;
  TerminalExtras extras_;
  std::deque<TerminalEvent> other_events_;  // mouse and resize, after decoded keys
  std::unordered_map<int, std::optional<KeyInput>> key_names_;
  std::uint8_t mouse_held_ = 0;
  bool console_tone_ = true;   // until the console refuses the tone ioctl
  int readable_failures_ = 0;  // reads in a row that failed early on a readable terminal
};

}  // namespace vx::ui
