// ScreenWriter: what a terminal shows after the writer's bytes, checked with a
// small emulator of the sequences it sends, and how few bytes the common
// changes cost (typing, moving the cursor, scrolling a window's text).

#include "ui/terminal/screen_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "text/cp866.h"

namespace vx::ui {
namespace {

// A terminal that understands what the writer sends: UTF-8 text with
// automatic margins, CUP, CHA, CUF, CUB, CUU, CUD, CR, ECH, IL, DL, ED 2,
// SGR, and ESC 7 / ESC 8 (position and attributes).
class Emulator {
 public:
  // The attributes that SGR sets. fg and bg hold the SGR parameter as text, so Seen prints them
  // directly. "39" and "49" are the default colours that SGR 0 restores. The defaulted == compares
  // whole looks.
  struct Look {
    std::string fg = "39", bg = "49";
    bool bold = false, underline = false, blink = false, reverse = false;
    bool operator==(const Look&) const = default;
  };
  struct Cell {
    char32_t ch = U' ';
    Look look;
  };

  // cells_ holds w*h cells row by row, and At reads element y*w+x. With w=20, cell (3,2) is
  // element 43. Nothing checks the range, so callers keep x in 0..w-1 and y in 0..h-1.
  Emulator(int w, int h) : w_(w), h_(h), cells_(static_cast<std::size_t>(w * h)) {}

  // Walks the bytes once. ESC hands over to Escape, which returns the index just past the
  // sequence. CR goes to column 0 and drops a pending wrap. Any other byte starts a UTF-8
  // character that is decoded and printed.
  void Feed(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
      const auto c = static_cast<unsigned char>(bytes[i]);
      if (c == 0x1b) {
        i = Escape(bytes, i + 1);
      } else if (c == '\r') {
        x_ = 0;
        pending_ = false;
        ++i;
      } else {
        // The lead byte gives the length, and 0x7F>>len keeps its payload bits. Each trailing byte
        // adds six bits. Example: D0 96 has len 2 and mask 0x1F, so 0xD0&0x1F=0x10, then
        // (0x10<<6)|(0x96&0x3F)=0x416.
        const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t ch = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; k < len; ++k) ch = (ch << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        i += static_cast<std::size_t>(len);
        Print(ch);
      }
    }
  }

  // The cell as a person sees it: a blank shows only its background.
  std::string Seen(int x, int y) const {
    const Cell& c = At(x, y);
    const Look& l = c.look;
    // A space reads "blank". Any other character reads as its low seven bits as a char, then the
    // code point in decimal, so 'A' gives "A65".
    std::string s = c.ch == U' ' ? std::string("blank") : std::string(1, static_cast<char>(c.ch & 0x7F)) +
                                                             std::to_string(static_cast<unsigned>(c.ch));
    // Reverse video shows the foreground as the background, so a reversed cell reports "rev fg<n>"
    // in place of its bg. Only non-blank cells add fg and the b/u/k flags.
    s += l.reverse ? " rev fg" + l.fg : " bg" + l.bg;
    if (c.ch != U' ') s += " fg" + l.fg + (l.bold ? "b" : "") + (l.underline ? "u" : "") + (l.blink ? "k" : "");
    return s;
  }
  int CursorX() const { return x_; }
  int CursorY() const { return y_; }

 private:
  Cell& At(int x, int y) { return cells_[static_cast<std::size_t>(y * w_ + x)]; }
  const Cell& At(int x, int y) const { return cells_[static_cast<std::size_t>(y * w_ + x)]; }

  // Deferred autowrap. Printing in the last column leaves the cursor there with pending_ set. Only
  // the next printed character moves to the next row. From the bottom row that character first
  // scrolls everything up one row. So filling the screen's last cell, as the fresh frame does at
  // (19,7), does not scroll.
  void Print(char32_t ch) {
    if (pending_) {
      x_ = 0;
      pending_ = false;
      if (++y_ == h_) {
        DeleteLines(0, 1);
        y_ = h_ - 1;
      }
    }
    At(x_, y_) = Cell{ch, look_};
    if (x_ == w_ - 1) pending_ = true;
    else ++x_;
  }
  // An erased cell takes the current background, but the default foreground and no flags.
  Cell Blank() const {
    Cell c;
    c.look.bg = look_.bg;
    return c;
  }
  // Rows from y on move up by n, and the bottom n rows become blanks. With h=8, DeleteLines(5,1)
  // copies row 6 to 5 and row 7 to 6, then blanks row 7. Going top-down reads each source row
  // before it is overwritten.
  void DeleteLines(int y, int n) {
    for (int r = y; r < h_; ++r)
      for (int x = 0; x < w_; ++x) At(x, r) = r + n < h_ ? At(x, r + n) : Blank();
  }
  // Goes bottom-up so that row r-n is read before it is overwritten. Rows y..y+n-1 become blanks,
  // and rows pushed past the bottom are lost.
  void InsertLines(int y, int n) {
    for (int r = h_ - 1; r >= y; --r)
      for (int x = 0; x < w_; ++x) At(x, r) = r - n >= y ? At(x, r - n) : Blank();
  }
  // Only reset, bold, underline, blink, reverse and the 8 normal and 8 bright colours of each
  // ground are accepted. Any other parameter fails the test, which holds the writer to this set.
  void Sgr(const std::vector<int>& params) {
    for (int p : params) {
      if (p == 0) look_ = Look{};
      else if (p == 1) look_.bold = true;
      else if (p == 4) look_.underline = true;
      else if (p == 5) look_.blink = true;
      else if (p == 7) look_.reverse = true;
      else if ((p >= 30 && p <= 37) || (p >= 90 && p <= 97)) look_.fg = std::to_string(p);
      else if ((p >= 40 && p <= 47) || (p >= 100 && p <= 107)) look_.bg = std::to_string(p);
      else ADD_FAILURE() << "SGR " << p;
    }
  }
  // i is just past ESC. ESC 7 saves the position and look. ESC 8 restores them and drops a pending
  // wrap. Anything else must be CSI. Digits and semicolons fill params, which starts as one 0, so
  // "\x1b[5;12H" gives {5,12}. The final byte then picks the action.
  std::size_t Escape(const std::string& b, std::size_t i) {
    if (b[i] == '7') {
      saved_x_ = x_, saved_y_ = y_, saved_look_ = look_;
      return i + 1;
    }
    if (b[i] == '8') {
      x_ = saved_x_, y_ = saved_y_, look_ = saved_look_, pending_ = false;
      return i + 1;
    }
    EXPECT_EQ(b[i], '[');
    std::vector<int> params{0};
    bool given = false;
    for (++i; i < b.size() && ((b[i] >= '0' && b[i] <= '9') || b[i] == ';'); ++i) {
      if (b[i] == ';') params.push_back(0);
      else params.back() = params.back() * 10 + (b[i] - '0'), given = true;
    }
    // A missing or zero parameter counts as 1. So "\x1b[H" homes to (0,0) and "\x1b[C" moves one
    // column.
    const auto n = [&](std::size_t k) { return k < params.size() && params[k] > 0 ? params[k] : 1; };
    const char f = b[i];
    // Every CSI drops a pending wrap except ECH. ECH erases without moving the cursor, so it puts
    // the flag back.
    const bool was_pending = pending_;
    pending_ = false;
    switch (f) {
      case 'H': y_ = n(0) - 1, x_ = n(1) - 1; break;
      case 'G': x_ = n(0) - 1; break;
      // CUF, CUB, CUU and CUD stop at the screen edges. CUP and CHA set the position as given.
      case 'C': x_ = std::min(w_ - 1, x_ + n(0)); break;
      case 'D': x_ = std::max(0, x_ - n(0)); break;
      case 'A': y_ = std::max(0, y_ - n(0)); break;
      case 'B': y_ = std::min(h_ - 1, y_ + n(0)); break;
      case 'X':
        for (int k = 0; k < n(0) && x_ + k < w_; ++k) At(x_ + k, y_) = Blank();
        pending_ = was_pending;
        break;
      case 'L': InsertLines(y_, n(0)); break;
      case 'M': DeleteLines(y_, n(0)); break;
      case 'J':
        // Only ED 2 is expected. It blanks every cell with the current background and leaves the
        // cursor where it is.
        EXPECT_EQ(params[0], 2);
        for (Cell& c : cells_) c = Blank();
        break;
      // A CSI m with no digits is a reset.
      case 'm': Sgr(given ? params : std::vector<int>{0}); break;
      default: ADD_FAILURE() << "CSI " << f;
    }
    return i + 1;
  }

  int w_, h_;
  std::vector<Cell> cells_;
  int x_ = 0, y_ = 0;
  // Set after printing in the last column. Cleared by the next character, CR or any CSI other than
  // ECH.
  bool pending_ = false;
  Look look_;
  int saved_x_ = 0, saved_y_ = 0;
  Look saved_look_;
};

constexpr int kW = 20;
constexpr int kH = 8;

// What a new writer sends for the frame: everything, plainly.
Emulator Fresh(const ScreenBuffer& frame) {
  Emulator e(frame.Width(), frame.Height());
  ScreenWriter w(TerminalControls::Xterm16());
  e.Feed(w.Update(frame, 0, 0, false));
  return e;
}

// Compares only kW x kH cells, and stops at the first difference.
void ExpectSame(const Emulator& got, const Emulator& want, const std::string& what) {
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) ASSERT_EQ(got.Seen(x, y), want.Seen(x, y)) << what << " at " << x << "," << y;
}

TEST(ScreenWriterTest, FreshFrameShowsEveryCellInItsColours) {
  ScreenBuffer frame(kW, kH);
  frame.At(0, 0) = Cell{'A', 0x1E};           // yellow on blue
  frame.At(1, 0) = Cell{0xA6, 0x1F};          // Cyrillic on blue, bright white
  frame.At(kW - 1, kH - 1) = Cell{'Z', 0x70}; // the last cell: black on grey
  Emulator e = Fresh(frame);
  EXPECT_EQ(e.Seen(0, 0), "A65 bg44 fg93");
  // The expectation is built from Cp866ToUnicode(0xA6) the same way Seen builds its text.
  EXPECT_EQ(e.Seen(1, 0), std::string(1, static_cast<char>(Cp866ToUnicode(0xA6) & 0x7F)) +
                              std::to_string(static_cast<unsigned>(Cp866ToUnicode(0xA6))) + " bg44 fg97");
  EXPECT_EQ(e.Seen(kW - 1, kH - 1), "Z90 bg47 fg30");
  // A cell the test never set reads as a blank on bg40.
  EXPECT_EQ(e.Seen(5, 5), "blank bg40");
}

// Random edits of every kind the writer has a shortcut for: cells, blank
// runs, colours, whole blocks of rows moved up or down, the cursor placed.
TEST(ScreenWriterTest, IncrementalFramesShowWhatFreshOnesShow) {
  // The fixed seed makes a failure repeat, and the step number in each message finds it.
  std::mt19937 rng(7);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const std::uint8_t attrs[] = {0x07, 0x1E, 0x1F, 0x31, 0x70, 0x4F, 0x8E, 0x02};
  ScreenBuffer frame(kW, kH);
  ScreenWriter writer(TerminalControls::Xterm16());
  Emulator term(kW, kH);
  for (int step = 0; step < 400; ++step) {
    // There are five cases. Case 3 leaves the frame alone, so only the cursor may need moving. The
    // default case writes one digit.
    switch (pick(5)) {
      case 0:  // a few cells
        for (int k = pick(6); k >= 0; --k)
          frame.At(pick(kW), pick(kH)) = Cell{static_cast<std::uint8_t>(0x21 + pick(200)), attrs[pick(8)]};
        break;
      case 1: {  // a run of blanks
        // n = 1 + pick(kW - x) keeps the run inside the row. For x=15, n is 1..5 and the run ends
        // at column 19 at the latest.
        const int y = pick(kH), x = pick(kW), n = 1 + pick(kW - x);
        const std::uint8_t a = attrs[pick(8)];
        for (int k = 0; k < n; ++k) frame.At(x + k, y) = Cell{' ', a};
        break;
      }
      case 2: {  // rows moved like a scrolled window's text, one new row
        // top is 0..kH-3 and bottom is top+2..kH-1, so at least three rows move. For top=5,
        // pick(1) gives 0 and bottom is 7.
        const int top = pick(kH - 2), bottom = top + 2 + pick(kH - top - 2), up = pick(2);
        if (up) {
          // Moving up copies top-down and moving down copies bottom-up, so each source row is read
          // before it is overwritten.
          for (int y = top; y < bottom; ++y)
            for (int x = 0; x < kW; ++x) frame.At(x, y) = frame.At(x, y + 1);
        } else {
          for (int y = bottom; y > top; --y)
            for (int x = 0; x < kW; ++x) frame.At(x, y) = frame.At(x, y - 1);
        }
        const int fresh = up ? bottom : top;
        for (int x = 0; x < kW; ++x) frame.At(x, fresh) = Cell{static_cast<std::uint8_t>('a' + pick(26)), 0x1E};
        // This cell is set the same way after every move. The block is therefore never a pure
        // shift, and the writer must patch it after moving rows.
        frame.At(kW - 1, top) = Cell{0x1E, 0x31};  // a scroll bar's arrow stays put
        break;
      }
      case 3:  // nothing changes
        break;
      default:
        frame.At(pick(kW), pick(kH)) = Cell{static_cast<std::uint8_t>('0' + pick(10)), 0x1F};
        break;
    }
    // A random cursor for every update. The emulator must end exactly there.
    const int cx = pick(kW), cy = pick(kH);
    term.Feed(writer.Update(frame, cx, cy, true));
    ExpectSame(term, Fresh(frame), "step " + std::to_string(step));
    ASSERT_EQ(term.CursorX(), cx) << step;
    ASSERT_EQ(term.CursorY(), cy) << step;
    // At steps 0, 97, 194, 291 and 388 the writer gives up the screen and the terminal is reset
    // and cleared. Invalidate then makes the next step's Update repaint everything, and that
    // repaint is checked like any other.
    if (step % 97 == 0) {  // the screen given away and taken back
      term.Feed(writer.Release());
      term.Feed("\x1b[0m\x1b[2J");
      writer.Invalidate();
    }
  }
}

// An edit window in miniature: frame, text, scroll bar and a position
// indicator on the bottom edge.
struct Window {
  // Rows 2..22 hold text between a border in column 0 and the scroll bar in column 79. Row 23
  // holds the indicator.
  ScreenBuffer frame{80, 25};
  std::vector<std::string> lines;
  int top = 0;

  // Redraws the whole frame on each call, so the writer alone must find the few cells that differ.
  void Draw(int cursor_line, int cursor_col) {
    for (int y = 0; y < 25; ++y)
      for (int x = 0; x < 80; ++x) frame.At(x, y) = Cell{' ', 0x07};
    for (int y = 2; y < 23; ++y) {
      frame.At(0, y) = Cell{0xBA, 0x1F};
      // Line top+y-2 goes on row y. Lines past the end draw as empty.
      const std::size_t line = static_cast<std::size_t>(top + y - 2);
      for (int x = 1; x < 79; ++x) {
        const std::string& text = line < lines.size() ? lines[line] : std::string();
        const std::size_t i = static_cast<std::size_t>(x - 1);
        frame.At(x, y) = Cell{static_cast<std::uint8_t>(i < text.size() ? text[i] : ' '), 0x1E};
      }
      // Column 79 depends only on y: rows 2, 22 and 3 each get their own byte and the other rows
      // share one. Scrolling the text therefore leaves this column unchanged.
      frame.At(79, y) = Cell{static_cast<std::uint8_t>(y == 2 ? 0x1E : y == 22 ? 0x1F : y == 3 ? 0xFE : 0xB1), 0x31};
    }
    // Shown 1-based from column 8. Draw(0,3) writes " 1:4 " into columns 8..12.
    const std::string indicator = " " + std::to_string(cursor_line + 1) + ":" + std::to_string(cursor_col + 1) + " ";
    for (int x = 1; x < 79; ++x) frame.At(x, 23) = Cell{0xCD, 0x1F};
    for (std::size_t k = 0; k < indicator.size(); ++k)
      frame.At(8 + static_cast<int>(k), 23) = Cell{static_cast<std::uint8_t>(indicator[k]), 0x1F};
  }
};

TEST(ScreenWriterTest, TypingCostsTheCharacterAndTheIndicatorDigit) {
  Window w;
  w.lines = {""};
  ScreenWriter writer(TerminalControls::Xterm16());
  Emulator term(80, 25);
  w.Draw(0, 0);
  term.Feed(writer.Update(w.frame, 1, 2, true));
  std::size_t steady = 0;
  const std::string typed = "The quick brown";
  for (std::size_t k = 0; k < typed.size(); ++k) {
    w.lines[0] += typed[k];
    w.Draw(0, static_cast<int>(k + 1));
    // The cursor follows the text. Column k+2 is text column k+1, behind the border.
    const std::string bytes = writer.Update(w.frame, static_cast<int>(k + 2), 2, true);
    term.Feed(bytes);
    // For k=3..7 the indicator's column is 5..9, always one digit. So each of these five updates
    // is held to 16 bytes on average.
    if (k >= 3 && k < 8) steady += bytes.size();  // one-digit columns, saved place in use
  }
  EXPECT_LE(steady, 5u * 16u);
  Emulator fresh(80, 25);
  // A fresh writer's rendering of the final frame is the reference.
  fresh.Feed(ScreenWriter(TerminalControls::Xterm16()).Update(w.frame, 0, 0, false));
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 80; ++x) ASSERT_EQ(term.Seen(x, y), fresh.Seen(x, y)) << x << "," << y;
}

TEST(ScreenWriterTest, ScrollingByALineMovesTheRowsInsteadOfRepaintingThem) {
  Window w;
  for (int i = 0; i < 60; ++i) w.lines.push_back("line " + std::to_string(i) + " of a text that fills some columns");
  ScreenWriter writer(TerminalControls::Xterm16());
  Emulator term(80, 25);
  w.Draw(20, 0);
  // The cursor sits on row 22, the last text row.
  term.Feed(writer.Update(w.frame, 1, 22, true));
  // Every text row now shows the next line, so rows 2..22 shift up by one while the border and
  // scroll bar columns stay put.
  w.top = 1;
  w.Draw(21, 0);
  const std::string bytes = writer.Update(w.frame, 1, 22, true);
  term.Feed(bytes);
  // DL and IL without a count: one line deleted and one inserted.
  EXPECT_NE(bytes.find("\x1b[M"), std::string::npos);
  EXPECT_NE(bytes.find("\x1b[L"), std::string::npos);
  // The new line, the frame and scroll bar cells, the indicator: well under
  // a repaint of the 21 text rows.
  EXPECT_LT(bytes.size(), 200u) << bytes;
  Emulator fresh(80, 25);
  fresh.Feed(ScreenWriter(TerminalControls::Xterm16()).Update(w.frame, 0, 0, false));
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 80; ++x) ASSERT_EQ(term.Seen(x, y), fresh.Seen(x, y)) << x << "," << y;
}

}  // namespace
}  // namespace vx::ui
