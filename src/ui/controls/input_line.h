#pragma once
// TInputLine: a one-line text field. Typing inserts (or overwrites after Ins);
// Left, Right, Home, End and Ctrl+Left/Right move, with Shift they select;
// Backspace and Del delete, Ctrl+Y clears. The whole text is selected when
// the field gets the focus, so typing replaces it. The mouse places the
// cursor, drags a selection and scrolls at the ends; a double-click selects
// all. Arrows at the edges show that text lies beyond them.
//
// The text is Unicode (UTF-8). What the data record holds is the line's
// LineData, chosen when it is made:
//   kCp866 — a ShortString in code page 866, the maximum length counted in
//     characters; a typed character that code page 866 lacks is refused with
//     the short bell. The framework's own dialogs and the calculator use it.
//   kUtf8 — a std::string of UTF-8, the maximum length counted in bytes;
//     every printable character is taken. For user data: search texts,
//     file names.
// Its history list (THistory) holds texts of the same kind.

#include <string>
#include <string_view>

#include "text/short_string.h"
#include "ui/controls/line_editor.h"
#include "ui/core/view.h"

namespace vx::ui {

enum class LineData : std::uint8_t { kCp866, kUtf8 };

class TInputLine : public TView {
 public:
  TInputLine(const TRect& bounds, int max_length, LineData data = LineData::kCp866);

  void Draw() override;
  const TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t flag, bool enable) override;

  // sizeof(ShortString) or sizeof(std::string), by the line's LineData.
  std::size_t DataSize() const override;
  void GetData(void* record) const override;
  // Takes the text (cut to the maximum length) and selects all of it.
  void SetData(const void* record) override;

  LineData Data() const { return data_; }
  // The text in the form of the data record: code page 866 bytes for a
  // kCp866 line, UTF-8 for a kUtf8 line.
  std::string Text() const;
  // Replaces the text given in that form, cursor at its end, nothing selected.
  void SetText(std::string_view text);
  // The text as UTF-8, whatever the line's LineData.
  const std::string& Utf8Text() const { return editor_.Text(); }
  void SetUtf8Text(std::string_view utf8);
  int MaxLength() const { return editor_.MaxLength(); }
  // The cursor's place in characters from the start.
  int CurPos() const { return editor_.CharIndex(editor_.CurPos()); }
  // Puts the cursor before character `pos` (0-based) and drops the selection.
  void SetCurPos(int pos);
  void SelectAll(bool enable);
  const LineEditor& Editor() const { return editor_; }

 private:
  int Visible() const { return size.x - 2; }
  bool HandleKey(const TEvent& event);
  void TrackMouse(TEvent& event);
  int MousePosition(const TEvent& event) const;
  void Changed();
  // True when the line can hold a typed character (a kCp866 line only one
  // that code page 866 has).
  bool Accepts(char32_t ch) const;

  LineData data_;
  LineEditor editor_;
};

}  // namespace vx::ui
