/*
 * Turns the help parts into one list of code page 866 lines, with a blank line between parts, and
 * records where each context's part begins. The window shows that list in a scrolling viewer. The
 * viewer keeps no position of its own: the scroll bar's value is the top line. Keys, wheel and
 * ScrollTo all go through UpdateBar, which clamps and stores that value, and Draw reads it back.
 * The window inserts the bar before the viewer that needs it, then scrolls to the requested
 * context's part.
 */
#include "app/help_window.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "app/help_text.h"
#include "text/cp866.h"
#include "ui/core/commands.h"
#include "ui/core/draw_buffer.h"
#include "ui/terminal/keys.h"

namespace vx {
namespace {

// The lines of one part, in code page 866, without the final line end.
void AppendLines(std::string_view utf8, std::vector<std::string>& lines) {
  const std::string text = Utf8ToCp866(utf8).text;
  std::size_t start = 0;
  while (start < text.size()) {
    // find returns npos once no line end remains, so the last line runs to the end of the text; a
    // trailing '\n' ends the loop without adding an empty line, so "a\nb\n" gives "a" and "b".
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

constexpr int kWheelLines = 3;

}  // namespace

int HelpDocument::PartStart(std::uint16_t context) const {
  for (const auto& [part_context, line] : part_starts)
    if (part_context == context) return line;
  return 0;
}

HelpDocument BuildHelpDocument() {
  HelpDocument doc;
  for (const HelpPart& part : HelpParts()) {
    if (!doc.lines.empty()) doc.lines.emplace_back();
    doc.part_starts.emplace_back(part.context, static_cast<int>(doc.lines.size()));
    AppendLines(part.text, doc.lines);
  }
  return doc;
}

THelpViewer::THelpViewer(const ui::TRect& bounds, ui::TScrollBar* v_scroll_bar, std::vector<std::string> lines)
    : TView(bounds), bar_(v_scroll_bar), lines_(std::move(lines)) {
  options |= ui::ofSelectable;
  event_mask |= ui::evBroadcast | ui::evMouseWheel;
  grow_mode = ui::gfGrowHiX | ui::gfGrowHiY;
  UpdateBar(0);
}

const ui::TPalette* THelpViewer::GetPalette() const {
  // the window's normal text
  static const ui::TPalette kPalette{6};
  return &kPalette;
}

void THelpViewer::Draw() {
  const auto color = static_cast<std::uint8_t>(GetColor(1));
  const int top = TopLine();
  for (int y = 0; y < size.y; ++y) {
    ui::TDrawBuffer b;
    b.MoveChar(0, ' ', color, size.x);
    const auto line = static_cast<std::size_t>(top + y);
    if (line < lines_.size()) b.MoveStr(1, lines_[line], color);
    WriteLine(0, y, size.x, 1, b);
  }
}

void THelpViewer::UpdateBar(int top) {
  // With 100 lines and 20 rows the top may range over 0 to 80, which puts the last line on the
  // bottom row; text shorter than the view allows only 0.
  const int last_top = std::max(0, static_cast<int>(lines_.size()) - size.y);
  bar_->SetParams(std::clamp(top, 0, last_top), 0, last_top, std::max(1, size.y - 1), 1);
}

void THelpViewer::ScrollTo(int line) {
  UpdateBar(line);
  DrawView();
}

void THelpViewer::ChangeBounds(const ui::TRect& bounds) {
  TView::ChangeBounds(bounds);
  UpdateBar(TopLine());
}

bool THelpViewer::HandleKey(std::uint16_t key_code) {
  // A page is one row less than the view, so one line from the previous screen stays in sight.
  const int page = std::max(1, size.y - 1);
  const int top = TopLine();
  switch (key_code) {
    case ui::kbUp:
      ScrollTo(top - 1);
      return true;
    case ui::kbDown:
      ScrollTo(top + 1);
      return true;
    case ui::kbPgUp:
      ScrollTo(top - page);
      return true;
    case ui::kbPgDn:
      ScrollTo(top + page);
      return true;
    case ui::kbHome:
    case ui::kbCtrlPgUp:
      ScrollTo(0);
      return true;
    case ui::kbEnd:
    case ui::kbCtrlPgDn:
      // Asking for the line count lets UpdateBar's clamp settle on the last possible top.
      ScrollTo(static_cast<int>(lines_.size()));
      return true;
    default:
      return false;
  }
}

void THelpViewer::HandleEvent(ui::TEvent& event) {
  TView::HandleEvent(event);
  switch (event.what) {
    case ui::evKeyDown:
      if (HandleKey(event.key_down.key_code)) ClearEvent(event);
      break;
    case ui::evMouseWheel:
      ScrollTo(TopLine() + kWheelLines * event.mouse.wheel);
      ClearEvent(event);
      break;
    case ui::evBroadcast:
      if (event.message.command == ui::cmScrollBarChanged && event.message.info_ptr == bar_) DrawView();
      break;
    default:
      break;
  }
}

THelpWindow::THelpWindow(const ui::TRect& bounds, std::uint16_t context)
    : TWindow(bounds, Cp866Text("Помощь").str(), ui::wnNoNumber) {
  palette = ui::wpCyanWindow;
  HelpDocument doc = BuildHelpDocument();
  auto* bar = Insert(std::make_unique<ui::TScrollBar>(StandardScrollBarBounds(ui::sbVertical)));
  ui::TRect inside = GetExtent();
  inside.Grow(-1, -1);
  const int start = doc.PartStart(context);
  viewer = Insert(std::make_unique<THelpViewer>(inside, bar, std::move(doc.lines)));
  viewer->ScrollTo(start);
}

void THelpWindow::HandleEvent(ui::TEvent& event) {
  TWindow::HandleEvent(event);
  const bool esc = event.what == ui::evKeyDown && event.key_down.key_code == ui::kbEsc;
  const bool cancel = event.what == ui::evCommand && event.message.command == ui::cmCancel;
  if ((esc || cancel) && GetState(ui::sfModal)) {
    EndModal(ui::cmCancel);
    ClearEvent(event);
  }
}

// cmCancel is always accepted, so the modal end requested in HandleEvent is not refused.
bool THelpWindow::Valid(std::uint16_t command) { return command == ui::cmCancel || TWindow::Valid(command); }

}  // namespace vx
