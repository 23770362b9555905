#pragma once
// The fixture of the utilities' end-to-end tests: the real program in an
// 80 x 25 tmux pane of its own, started in an empty directory, with helpers
// that find a dialog's views where its layout puts them. A dialog is centred
// on the 80 x 23 desktop below the menu bar.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tmux_test.h"

namespace vx::e2e {

using Point = std::pair<int, int>;

// Where a dialog of the given size stands on the screen: centred on the
// desktop, which fills rows 1 to 23.
struct Dialog {
  int width, height;
  int Left() const { return (80 - width) / 2; }
  int Top() const { return 1 + (23 - height) / 2; }
  // The screen point of a point in the dialog's coordinates.
  Point At(int x, int y) const { return {Left() + x, Top() + y}; }
};

inline constexpr Dialog kCalculator{51, 13};
inline constexpr Dialog kCalcSettings{49, 17};
inline constexpr Dialog kCalendar{50, 18};
inline constexpr Dialog kDictionary{59, 16};
inline constexpr Dialog kMouse{34, 12};

// The text at a screen point, as wide as `text`.
inline std::string TextAt(const Rows& rows, Point at, const std::string& text) {
  if (at.second < 0 || at.second >= static_cast<int>(rows.size())) return {};
  const int width = static_cast<int>(Columns(text).size());
  return ColumnSlice(rows[static_cast<std::size_t>(at.second)], at.first, at.first + width);
}

// A text the dialog shows at a point in its own coordinates.
struct TextInDialog {
  int x, y;
  std::string text;
};

// The column of the first `glyph` in a row between two columns, or -1.
inline int ColumnOf(const std::string& row, char32_t glyph, int from, int to) {
  const std::u32string cols = Columns(row);
  for (int x = from; x < to && x < static_cast<int>(cols.size()); ++x)
    if (cols[static_cast<std::size_t>(x)] == glyph) return x;
  return -1;
}

class UtilitiesE2E : public TmuxTest {
 protected:
  // Starts the program (its output recorded in `log` when one is named),
  // closes the greeting and waits for the empty desktop.
  void Start(const std::string& log = {}) {
    const std::string program = VX_BINARY;
    Launch(log.empty() ? program : "script -qfec " + program + " " + log);
    if (HasFatalFailure()) return;
    CloseGreeting();
  }
  // Ends the program with F10 and expects a clean exit (under the sanitizers
  // this also means no leak and no fault on the way out).
  void Quit() {
    tmux_->Keys({"F10"});
    EXPECT_TRUE(tmux_->WaitForText("exit=0")) << tmux_->Dump();
  }
  // Sends keys that open a dialog and waits until its title shows.
  void Open(const std::string& keys, const std::string& title) {
    tmux_->Type(keys);
    ASSERT_TRUE(tmux_->WaitForText(" " + title + " ")) << tmux_->Dump();
  }
  // Closes the dialog with Esc and waits until its title is gone.
  void Close(const std::string& title) {
    tmux_->Keys({"Escape"});
    ASSERT_TRUE(tmux_->WaitForText(" " + title + " ", false)) << tmux_->Dump();
  }
  // Opens a dialog of the Settings menu by its hot letter.
  void OpenSetting(const std::string& letter, const std::string& title) {
    tmux_->Type(
        "\x1b"
        "y");  // Alt+Н: the Settings menu
    ASSERT_TRUE(tmux_->WaitForText("Мышь...")) << tmux_->Dump();
    Open(letter, title);
  }
  bool WaitForTextAt(Point at, const std::string& text) const {
    return tmux_->WaitFor([&](const Rows& rows) { return TextAt(rows, at, text) == text; });
  }
  bool WaitForCursor(Point at) const {
    return tmux_->WaitFor([&](const Rows&) { return tmux_->Cursor() == at; });
  }
  // Each text where the dialog's layout puts it.
  void ExpectTexts(const Rows& rows, const Dialog& d, const std::vector<TextInDialog>& texts) const {
    for (const TextInDialog& t : texts) {
      SCOPED_TRACE(t.text);
      EXPECT_EQ(TextAt(rows, d.At(t.x, t.y), t.text), t.text);
    }
  }
  // The frame's corners and the centred title.
  void ExpectFrame(const Rows& rows, const Dialog& d, const std::string& title) const {
    const int right = d.width - 1, bottom = d.height - 1;
    EXPECT_EQ(TextAt(rows, d.At(0, 0), "╔═[■]"), "╔═[■]");
    EXPECT_EQ(TextAt(rows, d.At(right, 0), "╗"), "╗");
    EXPECT_EQ(TextAt(rows, d.At(0, bottom), "╚"), "╚");
    EXPECT_EQ(TextAt(rows, d.At(right, bottom), "╝"), "╝");
    const int title_width = static_cast<int>(Columns(title).size());
    EXPECT_EQ(TextAt(rows, d.At((d.width - title_width) / 2 - 1, 0), " " + title + " "), " " + title + " ")
        << tmux_->Dump();
  }
};

}  // namespace vx::e2e
