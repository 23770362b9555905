// Start, output and shutdown of the ncurses backend; input is in ncurses_input.cpp.

#include "ui/terminal/ncurses_backend.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <linux/kd.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstring>
#include <ctime>
#include <thread>
#include <tuple>

#include "ui/terminal/ncurses_keys.h"
#include "ui/terminal/terminal_guard.h"

namespace vx::ui {
namespace {

// Wide-character output needs a UTF-8 character type; the terminals this
// program targets all speak UTF-8, so fall back to C.UTF-8 under a plain C
// locale. Only LC_CTYPE changes: number formatting stays in the C locale.
void UseUtf8Locale() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// Looks the terminal type up before curses takes the terminal: a type
// without a description, or one that cannot place the cursor (a full screen
// there is garbage that no key can leave), is refused.
bool UsableType(const char* term, int out_fd, NcursesBackend::Refusal& refusal) {
  int error = 0;
  if (setupterm(term, out_fd, &error) != OK) {
    refusal = NcursesBackend::Refusal::kUnknownType;
    return false;
  }
  const char* cup = tigetstr("cup");
  const bool addressable = cup != nullptr && cup != reinterpret_cast<const char*>(-1);
  del_curterm(cur_term);
  if (!addressable) refusal = NcursesBackend::Refusal::kNoCursorAddressing;
  return addressable;
}

}  // namespace

std::unique_ptr<NcursesBackend> NcursesBackend::Open(const Options& options, Refusal* refusal) {
  std::unique_ptr<NcursesBackend> backend(new NcursesBackend(options.esc_delay_ms));
  Refusal why = Refusal::kNotATerminal;
  if (!backend->Start(options, why)) {
    if (refusal != nullptr) *refusal = why;
    return nullptr;
  }
  return backend;
}

bool NcursesBackend::Start(const Options& options, Refusal& refusal) {
  std::FILE* in = options.input ? options.input : stdin;
  std::FILE* out = options.output ? options.output : stdout;
  refusal = Refusal::kNotATerminal;
  if (!isatty(fileno(in)) && options.input == nullptr) return false;
  if (!UsableType(options.term, fileno(out), refusal)) return false;
  UseUtf8Locale();
  screen_ = newterm(options.term, out, in);
  if (screen_ == nullptr) {
    refusal = Refusal::kUnknownType;
    return false;
  }
  set_term(screen_);
  tty_fd_ = fileno(in);
  out_fd_ = fileno(out);
  set_escdelay(options.esc_delay_ms);
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  // Let curses move rows by inserting and deleting lines and characters
  // when that is shorter than rewriting them (an editor scrolling by a line).
  idlok(stdscr, TRUE);
  idcok(stdscr, TRUE);
  // Curses would look for typed-ahead input between the rows of a refresh
  // and stop the refresh when some has come, leaving the screen half drawn
  // until the program's next turn. The program reads all waiting input
  // before it draws, so a refresh goes out whole.
  typeahead(-1);
  // Asks terminals that can send Alt+key either way (xterm's eightBitInput)
  // for the Esc prefix, which the decoder reads; UTF-8 input is unaffected.
  meta(stdscr, FALSE);
  SetUpColors();
  DefineMissingModifiedKeys(key_names_);
  extras_.SetUp(out, options.term);
  if (options.mouse) {
    // Presses and releases as they come: without the click bits in the mask
    // curses merges no reports into clicks, even when several arrive at once.
    mousemask(BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON2_PRESSED | BUTTON2_RELEASED | BUTTON3_PRESSED |
                  BUTTON3_RELEASED | BUTTON4_PRESSED | BUTTON5_PRESSED | BUTTON_SHIFT | BUTTON_CTRL | BUTTON_ALT |
                  REPORT_MOUSE_POSITION,
              nullptr);
    mouseinterval(0);
  }
  curs_set(0);
  cursor_visibility_ = 0;
  // Until the first return from endwin(), curses flushes its output after
  // every cursor move, so a typed key left in two writes and a first screen
  // in about forty: over a network, as many packets. One round trip through
  // endwin() now, before anything is drawn, makes each refresh one write.
  endwin();
  refresh();
  // Pastes arrive marked, so that they can be inserted as they are.
  extras_.SetPasteMode(true);
  guard_signals_ = options.guard_signals;
  if (guard_signals_) terminal_guard::Install(out_fd_, extras_.PasteOffString());
  return true;
}

NcursesBackend::~NcursesBackend() {
  if (screen_ == nullptr) return;
  set_term(screen_);
  curs_set(1);
  if (!isendwin()) {
    endwin();
    extras_.SetPasteMode(false);
  }
  if (guard_signals_) terminal_guard::Remove();
  delscreen(screen_);
}

void NcursesBackend::SetUpColors() {
  if (has_colors()) start_color();
  color_mode_ = ChooseColorMode(has_colors(), COLORS, COLOR_PAIRS);
  for (int pair = 1; pair < PairCount(color_mode_); ++pair) {
    short fg = 0, bg = 0;
    PairColors(pair, color_mode_, fg, bg);
    init_pair(static_cast<short>(pair), fg, bg);
  }
  // Curses puts the terminal back into pair 0 after every refresh unless the
  // last cell it wrote was in pair 0. The last cell of most frames is the
  // edit window's position indicator, in the active frame's colours: with
  // pair 0 in those colours the reset after the frame goes. Switching into
  // pair 0 costs a reset of its own, so a typed key sends about 50 bytes
  // instead of 60, and a cursor move in the editor 25 fewer.
  if (color_mode_ == ColorMode::kColors16) {
    home_pair_ = StyleOf(kHomeAttr, color_mode_).pair;
    short fg = 0, bg = 0;
    PairColors(home_pair_, color_mode_, fg, bg);
    assume_default_colors(fg, bg);
  }
}

int NcursesBackend::Width() const { return COLS; }
int NcursesBackend::Height() const { return LINES; }

void NcursesBackend::PutCell(int x, int y, const Cell& cell) {
  // The character and its combining marks; the cell was made showable by
  // ShownCell, so no control character reaches the terminal.
  wchar_t text[2 + std::tuple_size_v<decltype(cell.marks)>] = {static_cast<wchar_t>(cell.ch)};
  std::size_t n = 1;
  for (const char32_t mark : cell.marks)
    if (mark != 0) text[n++] = static_cast<wchar_t>(mark);
  text[n] = L'\0';
  const CellStyle style = StyleOf(cell.attr, color_mode_);
  attr_t attrs = A_NORMAL;
  if (style.bold) attrs |= A_BOLD;
  if (style.reverse) attrs |= A_REVERSE;
  if (style.underline) attrs |= A_UNDERLINE;
  if (style.blink) attrs |= A_BLINK;
  cchar_t shown;
  setcchar(&shown, text, attrs, style.pair == home_pair_ ? 0 : style.pair, nullptr);
  // The bottom-right cell reports an error (the cursor cannot advance past
  // it) but is written all the same. A wide character fills its right
  // half's column as well.
  mvwadd_wch(stdscr, y, x, &shown);
}

void NcursesBackend::Present(const ScreenBuffer& frame, const CursorState& cursor) {
  if (suspended_) return;
  if (full_redraw_ || shown_.Width() != frame.Width() || shown_.Height() != frame.Height()) {
    shown_ = ScreenBuffer(frame.Width(), frame.Height());
    full_redraw_ = true;
  }
  const int width = std::min(frame.Width(), COLS);
  const int height = std::min(frame.Height(), LINES);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Cell cell = ShownCell(frame, x, y, width);
      // A right half goes out with its left half, which compares both.
      if (cell.part == CellPart::kWideRight) continue;
      const bool wide = cell.part == CellPart::kWideLeft;
      if (!full_redraw_ && cell == shown_.At(x, y) && (!wide || frame.At(x + 1, y) == shown_.At(x + 1, y))) continue;
      PutCell(x, y, cell);
      shown_.At(x, y) = cell;
      if (wide) shown_.At(x + 1, y) = frame.At(x + 1, y);
    }
  }
  full_redraw_ = false;
  ShowCursor(cursor);
  wrefresh(stdscr);
}

void NcursesBackend::ShowCursor(const CursorState& cursor) {
  const bool inside = cursor.x >= 0 && cursor.y >= 0 && cursor.x < COLS && cursor.y < LINES;
  const int visibility = cursor.visible && inside ? (cursor.block ? 2 : 1) : 0;
  if (visibility != cursor_visibility_) {
    curs_set(visibility);
    cursor_visibility_ = visibility;
  }
  leaveok(stdscr, visibility == 0 ? TRUE : FALSE);
  if (visibility != 0) wmove(stdscr, cursor.y, cursor.x);
}

std::int64_t NcursesBackend::NowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void NcursesBackend::LocalTime(int& hour, int& minute, int& second) const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  hour = local.tm_hour;
  minute = local.tm_min;
  second = local.tm_sec;
}

void NcursesBackend::LocalDate(int& year, int& month, int& day) const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  year = local.tm_year + 1900;
  month = local.tm_mon + 1;
  day = local.tm_mday;
}

void NcursesBackend::Suspend() {
  if (suspended_) return;
  def_prog_mode();
  curs_set(1);
  endwin();
  extras_.SetPasteMode(false);
  if (guard_signals_) terminal_guard::IgnoreInterrupts();
  suspended_ = true;
}

void NcursesBackend::Resume() {
  if (!suspended_) return;
  suspended_ = false;
  if (guard_signals_) terminal_guard::Install(out_fd_, extras_.PasteOffString());
  reset_prog_mode();
  extras_.SetPasteMode(true);
  cursor_visibility_ = -1;
  // Whatever the shell left on the screen is wiped by the next refresh, and
  // the next Present sends every cell again.
  clearok(curscr, TRUE);
  full_redraw_ = true;
}

void NcursesBackend::Tone(int frequency_hz, int duration_ms) {
  if (duration_ms <= 0) return;
  if (frequency_hz > 0 && !suspended_) {
    // The console speaker takes the tone's period in ticks of the PC timer
    // (1193180 Hz) in the low word and its duration in ms in the high word,
    // and plays it without blocking; elsewhere the terminal's bell stands in.
    const unsigned period = 1193180u / static_cast<unsigned>(frequency_hz);
    const unsigned ms = duration_ms > 0xFFFF ? 0xFFFFu : static_cast<unsigned>(duration_ms);
    bool played = false;
    if (console_tone_ && period > 0 && period <= 0xFFFF) {
      played = ioctl(tty_fd_, KDMKTONE, static_cast<unsigned long>((ms << 16) | period)) == 0;
      console_tone_ = played;  // a terminal that refuses once refuses always
    }
    if (!played) beep();
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(duration_ms));
}

void NcursesBackend::SetClipboard(std::string_view utf8) {
  if (suspended_ || utf8.size() > kMaxClipboardBytes) return;
  extras_.SetClipboard(utf8);
}

}  // namespace vx::ui
