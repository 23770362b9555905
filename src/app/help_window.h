#pragma once
// The help window "Помощь": the help document (app/help_text.h) as a
// read-only text in a cyan window with a vertical scroll bar. Arrows, PgUp,
// PgDn, Home, End, Ctrl+PgUp, Ctrl+PgDn, the wheel and the bar scroll it;
// Esc or the close icon end it when it runs modally.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/controls/scroll_bar.h"
#include "ui/core/window.h"

namespace vx {

// The help document as lines of code page 866 text, and the first line of
// the part for each help context.
struct HelpDocument {
  std::vector<std::string> lines;
  // The line the part of `context` starts on; 0 (the start) for a context
  // without a part of its own.
  int PartStart(std::uint16_t context) const;

  std::vector<std::pair<std::uint16_t, int>> part_starts;
};

HelpDocument BuildHelpDocument();

// A read-only view of text lines whose first shown line follows a scroll bar.
class THelpViewer : public ui::TView {
 public:
  THelpViewer(const ui::TRect& bounds, ui::TScrollBar* v_scroll_bar, std::vector<std::string> lines);

  void Draw() override;
  const ui::TPalette* GetPalette() const override;
  void HandleEvent(ui::TEvent& event) override;
  void ChangeBounds(const ui::TRect& bounds) override;

  // Shows line `line` (0-based) at the top, as far as the text reaches.
  void ScrollTo(int line);
  int TopLine() const { return bar_->Value(); }

 private:
  void UpdateBar(int top);
  bool HandleKey(std::uint16_t key_code);

  ui::TScrollBar* bar_;
  std::vector<std::string> lines_;
};

class THelpWindow : public ui::TWindow {
 public:
  // The window on `bounds`, its text scrolled to the part of `context`.
  THelpWindow(const ui::TRect& bounds, std::uint16_t context);

  void HandleEvent(ui::TEvent& event) override;
  bool Valid(std::uint16_t command) override;

  THelpViewer* viewer = nullptr;
};

}  // namespace vx
