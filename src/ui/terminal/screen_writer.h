#pragma once
// ScreenWriter: turns frames into the bytes an ANSI terminal needs to show
// them, and keeps a model of what the terminal shows so that each frame sends
// only what changed. It chooses, per frame, the shortest of a few ways of
// sending the changes: row by row or colour by colour, with or without moving
// a block of rows by inserting and deleting lines (scrolling); moves the
// cursor by the shortest control sequence; merges colour changes into one
// SGR; erases runs of blanks; and keeps a saved cursor (ESC 7) at a place
// that is written again and again (the editor's position indicator), so that
// returning there costs two bytes. Pure: no terminal, tested with an emulator.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/terminal/curses_style.h"
#include "ui/terminal/screen_buffer.h"

namespace vx::ui {

// What the terminal understands, from its description.
struct TerminalControls {
  ColorMode mode = ColorMode::kColors16;
  // SGR parameters (the text between "ESC [" and "m") of each terminal colour
  // (curses numbering) as foreground and as background.
  std::array<std::string, 16> fg;
  std::array<std::string, 16> bg;
  bool erase_keeps_background = false;  // erased and inserted cells take the current background
  bool can_erase_chars = false;       // ESC [ n X
  bool can_insert_lines = false;  // ESC [ n L, ESC [ n M
  bool can_save_cursor = false;       // ESC 7, ESC 8 (position and attributes)
  bool can_address_column = false;    // ESC [ n G

  // xterm and its kin with 16 colours (TERM=xterm-256color).
  static TerminalControls Xterm16();
};

class ScreenWriter {
 public:
  explicit ScreenWriter(TerminalControls controls);

  // The next Update clears the screen and sends every cell.
  void Invalidate() { valid_ = false; }
  // The bytes that make the terminal show `frame`, the cursor left at
  // (cursor_x, cursor_y) when `place_cursor`. Cursor visibility is the
  // caller's business.
  std::string Update(const ScreenBuffer& frame, int cursor_x, int cursor_y, bool place_cursor);
  // The bytes that give the terminal back in its normal attributes; the next
  // Update repaints everything.
  std::string Release();

  // What the terminal shows, as far as the writer knows.
  const ScreenBuffer& Shown() const { return shown_; }

  // The position and attribute of a segment start reached by absolute
  // addressing: where a saved cursor may pay off.
  struct Anchor {
    int x = -1, y = -1;
    int attr = -1;
    friend bool operator==(const Anchor&, const Anchor&) = default;
  };
  // The terminal's state as the writer models it while it composes bytes.
  struct State {
    int x = -1, y = -1;        // cursor; -1: unknown
    bool pending_wrap = false;  // the last column was just written
    int attr = -1;             // current attribute; -1: unknown
    Anchor saved;              // the saved cursor (ESC 7), x -1 when none
  };

 private:
  struct Plan;

  TerminalControls controls_;
  std::array<std::string, 256> sgr_full_;  // "0;fg;bg;..." for each attribute
  ScreenBuffer shown_;
  std::vector<bool> known_;  // per cell: shown_ holds what the terminal shows
  State state_;
  std::vector<Anchor> last_addressed_;  // segment starts the last frame reached by address
  bool saved_used_ = false;             // the last frame went back to the saved cursor
  bool valid_ = false;
};

}  // namespace vx::ui
