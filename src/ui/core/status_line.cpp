/*
 * Draws the bottom row and turns keys and clicks into commands. FindItems picks the items of the
 * first definition whose help-context range holds the shown context. Update refreshes that choice
 * and redraws only when the top view's context changes. ItemRect lays the shown items out left to
 * right, and both Draw and the click tracking use it. items_ points into defs_, which is set only
 * in the constructor.
 */
#include "ui/core/status_line.h"

namespace vx::ui {
namespace {

const std::vector<TStatusItem> kNoItems;

}  // namespace

TStatusLine::TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs) : TView(bounds), defs_(std::move(defs)) {
  // Pre-processing and the broadcast mask let it see keys ahead of the focused view and hear
  // cmCommandSetChanged.
  options |= ofPreProcess;
  event_mask |= evBroadcast;
  // Keeps it on the owner's last row when the height changes, and stretches it with the width.
  grow_mode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
  FindItems();
}

// Normal, disabled, hot letter, selected, selected disabled, selected hot.
const TPalette* TStatusLine::GetPalette() const {
  // Entries 1 to 6 point at entries 2 to 7 of the owner's palette.
  static const TPalette kPalette{2, 3, 4, 5, 6, 7};
  return &kPalette;
}

std::string TStatusLine::Hint(std::uint16_t context) const {
  (void)context;
  return {};
}

// Without a matching definition an empty list is returned.
const std::vector<TStatusItem>& TStatusLine::Items() const { return items_ != nullptr ? *items_ : kNoItems; }

void TStatusLine::FindItems() {
  items_ = nullptr;
  for (const TStatusDef& d : defs_)
    if (shown_ctx_ >= d.min && shown_ctx_ <= d.max) {
      items_ = &d.items;
      return;
    }
}

void TStatusLine::Update() {
  const TView* top = TopView();
  // With no top view the context is hcNoContext.
  const std::uint16_t ctx = top != nullptr ? top->GetHelpCtx() : std::uint16_t{hcNoContext};
  if (ctx == shown_ctx_) return;
  shown_ctx_ = ctx;
  FindItems();
  DrawView();
}

TRect TStatusLine::ItemRect(std::size_t index) const {
  int x = 0;
  const auto& items = Items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].text.empty()) continue;
    // Each item takes the CStrLen of its text plus one blank on either side. Text widths 6 and 4
    // give cells [0,8) and [8,14).
    const int w = CStrLen(items[i].text) + 2;
    if (i == index) return TRect(x, 0, x + w, 1);
    x += w;
  }
  // Hidden items and indices past the end get an empty rectangle at x=-1, which never contains a
  // point.
  return TRect(-1, 0, -1, 1);
}

int TStatusLine::ItemAt(TPoint local) const {
  for (std::size_t i = 0; i < Items().size(); ++i)
    if (ItemRect(i).Contains(local)) return static_cast<int>(i);
  return -1;
}

void TStatusLine::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, ' ', MapColor(1), size.x);
  const auto& items = Items();
  int end = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const TRect r = ItemRect(i);
    if (r.Empty()) continue;
    const bool enabled = CommandEnabled(items[i].command);
    const bool pressed = static_cast<int>(i) == pressed_;
    // Palette index 1 is normal, 2 disabled, 4 pressed and 5 pressed-disabled. The hot letter uses
    // 3 or 6, and a disabled item gets no separate hot colour.
    const std::uint16_t normal = pressed ? (enabled ? 4 : 5) : (enabled ? 1 : 2);
    const std::uint16_t hot = enabled ? (pressed ? 6 : 3) : normal;
    // Both bytes are mapped. The low byte fills the item's cells and the whole word goes to
    // MoveCStr for the text.
    const std::uint16_t colors = GetColor(static_cast<std::uint16_t>(normal | (hot << 8)));
    b.MoveChar(r.a.x, ' ', static_cast<std::uint8_t>(colors & 0xFF), r.Width());
    b.MoveCStr(r.a.x + 1, items[i].text, colors);
    end = r.b.x;
  }
  const std::string hint = Hint(shown_ctx_);
  // The hint is drawn only when there is room for the separator and a blank after the last item.
  if (!hint.empty() && end + 2 < size.x) {
    b.PutChar(end, 0xB3);  // │
    b.MoveStr(end + 2, hint, MapColor(1));
  }
  WriteLine(0, 0, size.x, 1, b);
}

void TStatusLine::TrackClick(TEvent& event) {
  // The item under the press is shown pressed. Dragging over other items moves the highlight,
  // redrawing only when it changes.
  int over = ItemAt(MakeLocal(event.mouse.where));
  pressed_ = over;
  DrawView();
  while (MouseEvent(event, evMouseMove | evMouseAuto)) {
    over = MouseInView(event.mouse.where) ? ItemAt(MakeLocal(event.mouse.where)) : -1;
    if (over != pressed_) {
      pressed_ = over;
      DrawView();
    }
  }
  // The command fires only when the button is released over an enabled item, and it is queued, not
  // handled in this call.
  over = MouseInView(event.mouse.where) ? ItemAt(MakeLocal(event.mouse.where)) : -1;
  pressed_ = -1;
  DrawView();
  if (over >= 0) {
    const std::uint16_t command = Items()[static_cast<std::size_t>(over)].command;
    if (CommandEnabled(command)) PutEvent(TEvent::Command(command));
  }
}

void TStatusLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.what) {
    case evMouseDown:
      TrackClick(event);
      ClearEvent(event);
      break;
    case evKeyDown:
      for (const TStatusItem& item : Items()) {
        // The key is replaced by its item's command in place, so handling continues as a command.
        // Hidden items match here too.
        if (item.key_code == event.key_down.key_code && CommandEnabled(item.command)) {
          event = TEvent::Command(item.command);
          return;
        }
      }
      break;
    case evBroadcast:
      // The greying follows the new command set.
      if (event.message.command == cmCommandSetChanged) DrawView();
      break;
    default:
      break;
  }
}

}  // namespace vx::ui
