#include "ui/terminal/screen_writer.h"

#include <algorithm>
#include <optional>

#include "text/cp866.h"

namespace vx::ui {
namespace {

// The look of an attribute on the terminal.
struct Look {
  std::string fg, bg;  // SGR parameters; empty without colours
  bool bold = false, underline = false, blink = false, reverse = false;
  // Blanks of this look can be made by erasing (they show nothing but the background).
  bool Plain() const { return !underline && !blink && !reverse; }
};

Look LookOf(std::uint8_t attr, const TerminalControls& c) {
  const CellStyle style = StyleOf(attr, c.mode);
  Look look;
  look.bold = style.bold;
  look.underline = style.underline;
  look.blink = style.blink;
  look.reverse = style.reverse;
  if (c.mode != ColorMode::kMono) {
    short fg = 7, bg = 0;
    PairColors(style.pair, c.mode, fg, bg);
    look.fg = c.fg[static_cast<std::size_t>(fg & 15)];
    look.bg = c.bg[static_cast<std::size_t>(bg & 15)];
  }
  return look;
}

void AddParam(std::string& params, const std::string& p) {
  if (p.empty()) return;
  if (!params.empty()) params += ';';
  params += p;
}

// "ESC [ n f", the 1 left out.
std::string Csi(int n, char f) {
  std::string s = "\x1b[";
  if (n != 1) s += std::to_string(n);
  s += f;
  return s;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x20) c = ' ';
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

struct Segment {
  int y, x1, x2;  // cells [x1, x2] of row y
};

// Cells that look alike on the terminal: the same, or two blanks that show
// the same background.
bool LookAlike(Cell a, Cell b, const std::array<Look, 256>& looks) {
  if (a == b) return true;
  if (a.ch != ' ' || b.ch != ' ') return false;
  const Look& la = looks[a.attr];
  const Look& lb = looks[b.attr];
  return la.Plain() && lb.Plain() && la.bg == lb.bg;
}

}  // namespace

TerminalControls TerminalControls::Xterm16() {
  TerminalControls c;
  c.mode = ColorMode::kColors16;
  for (int i = 0; i < 16; ++i) {
    c.fg[static_cast<std::size_t>(i)] = std::to_string(i < 8 ? 30 + i : 90 + i - 8);
    c.bg[static_cast<std::size_t>(i)] = std::to_string(i < 8 ? 40 + i : 100 + i - 8);
  }
  c.erase_keeps_background = true;
  c.can_erase_chars = true;
  c.can_insert_lines = true;
  c.can_save_cursor = true;
  c.can_address_column = true;
  return c;
}

namespace {

// The changed cells of each row, joined across short unchanged gaps that
// cost less to write again than to jump over.
template <class Same>
std::vector<Segment> ChangedRuns(const ScreenBuffer& frame, Same same) {
  std::vector<Segment> runs;
  for (int y = 0; y < frame.Height(); ++y) {
    int x = 0;
    while (x < frame.Width()) {
      if (same(x, y)) {
        ++x;
        continue;
      }
      Segment s{y, x, x};
      int next = x + 1;
      while (next < frame.Width()) {
        if (!same(next, y)) {
          s.x2 = next++;
          continue;
        }
        int gap = 0;
        while (next + gap < frame.Width() && same(next + gap, y) && gap <= 3) ++gap;
        const bool bridge = gap <= 3 && next + gap < frame.Width() &&
                            frame.At(next, y).attr == frame.At(s.x2, y).attr &&
                            frame.At(next + gap - 1, y).attr == frame.At(s.x2, y).attr;
        if (!bridge) break;
        next += gap;
      }
      runs.push_back(s);
      x = s.x2 + 1;
    }
  }
  return runs;
}

// Runs cut where the attribute changes, ordered by attribute (first seen
// first), then row by row: fewer colour changes for more cursor moves.
std::vector<Segment> ByColour(const ScreenBuffer& frame, const std::vector<Segment>& runs) {
  std::vector<Segment> pieces;
  for (const Segment& r : runs) {
    int start = r.x1;
    for (int x = r.x1 + 1; x <= r.x2 + 1; ++x) {
      if (x > r.x2 || frame.At(x, r.y).attr != frame.At(start, r.y).attr) {
        pieces.push_back(Segment{r.y, start, x - 1});
        start = x;
      }
    }
  }
  std::vector<int> order;  // attributes by first appearance
  for (const Segment& s : pieces) {
    const int a = frame.At(s.x1, s.y).attr;
    if (std::find(order.begin(), order.end(), a) == order.end()) order.push_back(a);
  }
  std::stable_sort(pieces.begin(), pieces.end(), [&](const Segment& l, const Segment& r) {
    const auto rank = [&](const Segment& s) {
      return std::find(order.begin(), order.end(), frame.At(s.x1, s.y).attr) - order.begin();
    };
    return rank(l) < rank(r);
  });
  return pieces;
}

}  // namespace

// One way of sending a frame: a copy of the model that the bytes change.
struct ScreenWriter::Plan {
  const ScreenWriter& w;
  const std::array<Look, 256>& looks;
  ScreenBuffer shown;
  std::vector<bool> known;
  State st;
  std::vector<Anchor> addressed;
  std::string out;
  bool restored = false;  // the saved cursor served this frame
  bool saved = false;     // the cursor was saved in this frame

  int Width() const { return shown.Width(); }
  int Height() const { return shown.Height(); }
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * Width() + x; }
  bool Same(const ScreenBuffer& frame, int x, int y) const {
    return known[Index(x, y)] && LookAlike(shown.At(x, y), frame.At(x, y), looks);
  }
  bool Erasable(int attr) const {
    return attr >= 0 && w.controls_.erase_keeps_background && looks[static_cast<std::size_t>(attr)].Plain();
  }

  // The SGR that changes the current attribute `from` to `to`.
  std::string SgrChange(int from, int to) const {
    if (from == to) return {};
    const Look& b = looks[static_cast<std::size_t>(to)];
    if (from < 0) return "\x1b[" + w.sgr_full_[static_cast<std::size_t>(to)] + "m";
    const Look& a = looks[static_cast<std::size_t>(from)];
    if ((a.bold && !b.bold) || (a.underline && !b.underline) || (a.blink && !b.blink) ||
        (a.reverse && !b.reverse))
      return "\x1b[" + w.sgr_full_[static_cast<std::size_t>(to)] + "m";
    std::string params;
    if (a.fg != b.fg) AddParam(params, b.fg);
    if (a.bg != b.bg) AddParam(params, b.bg);
    if (b.bold && !a.bold) AddParam(params, "1");
    if (b.underline && !a.underline) AddParam(params, "4");
    if (b.blink && !a.blink) AddParam(params, "5");
    if (b.reverse && !a.reverse) AddParam(params, "7");
    return params.empty() ? std::string() : "\x1b[" + params + "m";
  }
  void SetAttr(int attr) {
    out += SgrChange(st.attr, attr);
    st.attr = attr;
  }

  // Puts the cursor at (x, y) in attribute `attr` by the shortest means.
  void MoveTo(int x, int y, int attr) {
    const bool here = st.x == x && st.y == y && !st.pending_wrap;
    std::string best;
    int best_attr = st.attr;
    bool absolute = false;
    if (!here) {
      std::string cup = "\x1b[";
      if (y > 0 || x > 0) cup += std::to_string(y + 1);
      if (x > 0) cup += ";" + std::to_string(x + 1);
      cup += 'H';
      best = cup;
      absolute = true;
      auto consider = [&](std::string s) {
        if (s.size() < best.size()) {
          best = std::move(s);
          absolute = false;
        }
      };
      const bool column_known = st.x >= 0 && !st.pending_wrap;
      if (st.y == y && st.x >= 0) {
        if (x == 0) consider("\r");
        if (w.controls_.can_address_column) consider(Csi(x + 1, 'G'));
        if (column_known && x > st.x) consider(Csi(x - st.x, 'C'));
        if (column_known && x < st.x) consider(Csi(st.x - x, 'D'));
      }
      if (column_known && st.y >= 0 && st.x == x && y > st.y) consider(Csi(y - st.y, 'B'));
      if (st.y >= 0 && x == 0 && y > st.y) consider("\r" + Csi(y - st.y, 'B'));
      if (st.y >= 0 && x == 0 && y < st.y) consider("\r" + Csi(st.y - y, 'A'));
      if (column_known && st.y >= 0 && st.x == x && y < st.y) consider(Csi(st.y - y, 'A'));
    }
    // The saved cursor also brings its attribute back.
    const std::size_t plain_cost = best.size() + SgrChange(st.attr, attr).size();
    if (!here && w.controls_.can_save_cursor && st.saved.x == x && st.saved.y == y &&
        2 + SgrChange(st.saved.attr, attr).size() <= plain_cost) {
      best = "\x1b" "8";
      best_attr = st.saved.attr;
      absolute = false;
    }

    if (!here && w.controls_.can_save_cursor && st.saved.y == y && st.saved.x >= 0 && st.saved.x != x) {
      const std::string s = "\x1b" "8" + Csi(std::abs(x - st.saved.x), x > st.saved.x ? 'C' : 'D');
      if (s.size() + SgrChange(st.saved.attr, attr).size() < best.size() + SgrChange(best_attr, attr).size() &&
          best.compare(0, 2, "\x1b" "8") != 0) {
        best = s;
        best_attr = st.saved.attr;
        absolute = false;
      }
    }
    restored = restored || best.compare(0, 2, "\x1b" "8") == 0;
    out += best;
    st.x = x;
    st.y = y;
    st.pending_wrap = false;
    st.attr = best_attr;
    SetAttr(attr);
    if (!absolute) return;
    // A place reached by address in two frames running is likely to be
    // written again: save the cursor there, unless the saved place is in use.
    const Anchor here_now{x, y, attr};
    addressed.push_back(here_now);
    if (w.controls_.can_save_cursor && !saved && !restored && !w.saved_used_ && st.saved != here_now &&
        std::find(w.last_addressed_.begin(), w.last_addressed_.end(), here_now) != w.last_addressed_.end()) {
      out += "\x1b" "7";
      st.saved = here_now;
      saved = true;
    }
  }

  void Put(Cell c) {
    SetAttr(c.attr);
    AppendUtf8(out, Cp866Glyph(c.ch));
    shown.At(st.x, st.y) = c;
    known[Index(st.x, st.y)] = true;
    if (st.x == Width() - 1) st.pending_wrap = true;
    else ++st.x;
  }

  // Erases n cells from the cursor in `attr`; the cursor stays.
  void Erase(int n, int attr) {
    SetAttr(attr);
    out += Csi(n, 'X');
    for (int k = 0; k < n; ++k) {
      shown.At(st.x + k, st.y) = Cell{' ', static_cast<std::uint8_t>(attr)};
      known[Index(st.x + k, st.y)] = true;
    }
  }

  // Cells [x1, x2] of row y as the frame has them.
  void Write(const ScreenBuffer& frame, const Segment& s) {
    for (int x = s.x1; x <= s.x2;) {
      const Cell c = frame.At(x, s.y);
      int run = 1;
      while (x + run <= s.x2 && frame.At(x + run, s.y) == c) ++run;
      const bool more = x + run <= s.x2;
      const std::size_t erase_cost = Csi(run, 'X').size() + (more ? Csi(run, 'C').size() : 0);
      if (c.ch == ' ' && w.controls_.can_erase_chars && Erasable(c.attr) && erase_cost < static_cast<std::size_t>(run)) {
        if (x != st.x || s.y != st.y || st.pending_wrap) MoveTo(x, s.y, c.attr);
        Erase(run, c.attr);
        x += run;
        if (more) MoveTo(x, s.y, frame.At(x, s.y).attr);
        continue;
      }
      if (x != st.x || s.y != st.y || st.pending_wrap) MoveTo(x, s.y, c.attr);
      for (int k = 0; k < run; ++k) Put(c);
      x += run;
    }
  }

  // Sends the changed cells, row by row or colour by colour.
  void Send(const ScreenBuffer& frame, bool by_colour) {
    const auto same = [&](int x, int y) { return Same(frame, x, y); };
    const std::vector<Segment> runs = ChangedRuns(frame, same);
    for (const Segment& s : by_colour ? ByColour(frame, runs) : runs) Write(frame, s);
  }

  // Moves rows [top, bottom] by d (d > 0: up) with line deletes and inserts.
  void Scroll(int top, int bottom, int d) {
    const int n = std::abs(d);
    const int remove_at = d > 0 ? top : bottom - n + 1;
    const int insert_at = d > 0 ? bottom - n + 1 : top;
    MoveTo(0, remove_at, st.attr < 0 ? 0x07 : st.attr);
    out += Csi(n, 'M');
    ShiftRows(remove_at, Height() - 1, n);
    MoveTo(0, insert_at, st.attr);
    out += Csi(n, 'L');
    ShiftRows(insert_at, Height() - 1, -n);
    st.x = -1;  // terminals differ in where these leave the column
  }
  // Rows [from, to] move up by d (down for d < 0); the rows left open are blank.
  void ShiftRows(int from, int to, int d) {
    const int n = std::abs(d);
    auto copy_row = [&](int dst, int src) {
      for (int x = 0; x < Width(); ++x) {
        shown.At(x, dst) = shown.At(x, src);
        known[Index(x, dst)] = known[Index(x, src)];
      }
    };
    auto blank_row = [&](int y) {
      for (int x = 0; x < Width(); ++x) {
        shown.At(x, y) = Cell{' ', static_cast<std::uint8_t>(st.attr < 0 ? 0 : st.attr)};
        known[Index(x, y)] = Erasable(st.attr);
      }
    };
    if (d > 0) {
      for (int y = from; y <= to - n; ++y) copy_row(y, y + n);
      for (int y = std::max(from, to - n + 1); y <= to; ++y) blank_row(y);
    } else {
      for (int y = to; y >= from + n; --y) copy_row(y, y - n);
      for (int y = from; y < std::min(to + 1, from + n); ++y) blank_row(y);
    }
  }
};

ScreenWriter::ScreenWriter(TerminalControls controls) : controls_(std::move(controls)) {
  for (int a = 0; a < 256; ++a) {
    const Look look = LookOf(static_cast<std::uint8_t>(a), controls_);
    std::string params = "0";
    AddParam(params, look.fg);
    AddParam(params, look.bg);
    if (look.bold) AddParam(params, "1");
    if (look.underline) AddParam(params, "4");
    if (look.blink) AddParam(params, "5");
    if (look.reverse) AddParam(params, "7");
    sgr_full_[static_cast<std::size_t>(a)] = params;
  }
}

namespace {

struct ScrollGuess {
  int top = 0, bottom = 0, d = 0;
};

// The block of rows that moved up or down the most rows' worth, if any.
std::optional<ScrollGuess> GuessScroll(const ScreenBuffer& frame, const ScreenBuffer& shown,
                                       const std::vector<bool>& known, const std::array<Look, 256>& looks) {
  const int w = frame.Width(), h = frame.Height();
  // Rows count as moved when all but a few cells (a scroll bar's, a frame's)
  // came along.
  auto equal_cells = [&](int y_new, int y_old) {
    int n = 0;
    for (int x = 0; x < w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y_old) * w + x;
      if (known[i] && LookAlike(shown.At(x, y_old), frame.At(x, y_new), looks)) ++n;
    }
    return n;
  };
  const int enough = std::max(1, w - 4);
  auto moved_from = [&](int y_new, int y_old) { return equal_cells(y_new, y_old) >= enough; };
  auto unchanged = [&](int y) { return equal_cells(y, y) == w; };
  std::optional<ScrollGuess> best;
  int best_count = 1;
  for (int d = -h / 2; d <= h / 2; ++d) {
    if (d == 0) continue;
    int count = 0, first = -1, last = -1;
    for (int y = std::max(0, -d); y < h && y + d < h; ++y) {
      if (moved_from(y, y + d) && !unchanged(y)) {
        ++count;
        if (first < 0) first = y;
        last = y;
      }
    }
    if (count > best_count) {
      best_count = count;
      best = d > 0 ? ScrollGuess{first, last + d, d} : ScrollGuess{first + d, last, d};
    }
  }
  return best;
}

}  // namespace

std::string ScreenWriter::Update(const ScreenBuffer& frame, int cursor_x, int cursor_y, bool place_cursor) {
  std::string prefix;
  if (!valid_ || shown_.Width() != frame.Width() || shown_.Height() != frame.Height()) {
    shown_ = ScreenBuffer(frame.Width(), frame.Height());
    known_.assign(static_cast<std::size_t>(frame.Width()) * frame.Height(), false);
    state_ = State{};
    state_.x = 0;
    state_.y = 0;
    last_addressed_.clear();
    prefix = "\x1b[0m\x1b[H\x1b[2J";
    valid_ = true;
  }
  std::array<Look, 256> looks;
  for (int a = 0; a < 256; ++a) looks[static_cast<std::size_t>(a)] = LookOf(static_cast<std::uint8_t>(a), controls_);
  std::optional<Plan> best;
  const std::optional<ScrollGuess> moved =
      controls_.can_insert_lines ? GuessScroll(frame, shown_, known_, looks) : std::nullopt;
  for (int with_scroll = 0; with_scroll <= (moved ? 1 : 0); ++with_scroll) {
    for (int by_colour = 0; by_colour <= 1; ++by_colour) {
      Plan plan{*this, looks, shown_, known_, state_, {}, prefix};
      if (with_scroll) plan.Scroll(moved->top, moved->bottom, moved->d);
      plan.Send(frame, by_colour != 0);
      if (place_cursor && frame.Contains(cursor_x, cursor_y))
        plan.MoveTo(cursor_x, cursor_y, plan.st.attr < 0 ? 0x07 : plan.st.attr);
      if (!best || plan.out.size() < best->out.size()) best.emplace(std::move(plan));
    }
  }
  shown_ = std::move(best->shown);
  known_ = std::move(best->known);
  state_ = best->st;
  last_addressed_ = std::move(best->addressed);
  saved_used_ = best->restored;
  return std::move(best->out);
}

std::string ScreenWriter::Release() {
  valid_ = false;
  saved_used_ = false;
  state_ = State{};
  return "\x1b[0m";
}

}  // namespace vx::ui
