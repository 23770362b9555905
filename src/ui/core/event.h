#pragma once
// The framework's event record: a keystroke, a mouse action, a command or a
// broadcast. Handlers that use an event clear it; unhandled events travel on.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ui/core/geometry.h"
#include "ui/terminal/keys.h"

namespace vx::ui {

class TView;

// clang-format off
enum EventKind : std::uint16_t {
  evNothing = 0x0000,
  evMouseDown = 0x0001, evMouseUp = 0x0002, evMouseMove = 0x0004, evMouseAuto = 0x0008,
  evKeyDown = 0x0010, evMouseWheel = 0x0020, evPaste = 0x0040,
  evCommand = 0x0100, evBroadcast = 0x0200,

  evMouse = evMouseDown | evMouseUp | evMouseMove | evMouseAuto | evMouseWheel,
  evKeyboard = evKeyDown,
  evMessage = 0xFF00,
};

// Which kinds go to the view under the mouse, and which along the focus chain.
inline constexpr std::uint16_t kPositionalEvents = evMouse;
inline constexpr std::uint16_t kFocusedEvents = evKeyboard | evPaste | evCommand;

// Mouse button bits in TEvent::mouse.buttons, after MouseReverse is applied.
enum MouseButton : std::uint8_t { mbLeftButton = 0x01, mbRightButton = 0x02, mbMiddleButton = 0x04 };
// clang-format on

struct KeyDownEvent {
  std::uint16_t key_code = 0;  // kbXXX (ui/terminal/keys.h)
  std::uint8_t char_code = 0;  // code page 866 character, 0 for none
  std::uint8_t scan_code = 0;  // high byte of key_code
  std::uint8_t shift = 0;      // ShiftState bits (ui/terminal/backend.h)
  char32_t text = 0;           // the Unicode character typed, 0 for none
};

struct MouseEvent {
  TPoint where;               // screen (global) cell
  std::uint8_t buttons = 0;   // buttons held after this event
  bool double_click = false;  // a press that completes a double-click
  int wheel = 0;              // evMouseWheel: -1 up, +1 down
};

// A paste from the terminal (evPaste): its whole text, UTF-8, line ends as
// the terminal sent them. It goes along the focus chain to the views that
// take evKeyDown; one that does not handle it leaves it. The text is shared,
// so that the event stays a cheap value however often it is copied or put
// back, and lives as long as any copy.
struct PasteEvent {
  std::shared_ptr<const std::string> text;
  std::string_view Text() const { return text ? std::string_view(*text) : std::string_view(); }
};

struct MessageEvent {
  std::uint16_t command = 0;
  void* info_ptr = nullptr;  // a view or a record, by command
  long info_int = 0;         // a number, by command
};

struct TEvent {
  std::uint16_t what = evNothing;
  KeyDownEvent key_down;
  MouseEvent mouse;
  MessageEvent message;
  PasteEvent paste;  // evPaste

  static TEvent Key(std::uint16_t key_code, std::uint8_t char_code = 0, std::uint8_t shift = 0) {
    TEvent e;
    e.what = evKeyDown;
    e.key_down = {key_code, char_code, static_cast<std::uint8_t>(key_code >> 8), shift, TypedChar(char_code)};
    return e;
  }
  static TEvent Paste(std::string utf8) {
    TEvent e;
    e.what = evPaste;
    e.paste.text = std::make_shared<const std::string>(std::move(utf8));
    return e;
  }
  static TEvent Command(std::uint16_t command, void* info = nullptr) {
    TEvent e;
    e.what = evCommand;
    e.message.command = command;
    e.message.info_ptr = info;
    return e;
  }
  static TEvent Broadcast(std::uint16_t command, void* info = nullptr) {
    TEvent e = Command(command, info);
    e.what = evBroadcast;
    return e;
  }
};

}  // namespace vx::ui
