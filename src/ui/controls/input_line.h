#pragma once
// TInputLine: a one-line text field. Typing inserts (or overwrites after Ins);
// Left, Right, Home, End and Ctrl+Left/Right move, with Shift they select;
// Backspace and Del delete, Ctrl+Y clears. The whole text is selected when
// the field gets the focus, so typing replaces it. The mouse places the
// cursor, drags a selection and scrolls at the ends; a double-click selects
// all. Arrows at the edges show that text lies beyond them.
//
// Data record: one ShortString (the text, code page 866).

#include <string>
#include <string_view>

#include "text/short_string.h"
#include "ui/controls/line_editor.h"
#include "ui/core/view.h"

namespace vx::ui {

class TInputLine : public TView {
 public:
  TInputLine(const TRect& bounds, int max_length);

  void Draw() override;
  const TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t flag, bool enable) override;

  std::size_t DataSize() const override { return sizeof(ShortString); }
  void GetData(void* record) const override;
  // Takes the text (cut to the maximum length) and selects all of it.
  void SetData(const void* record) override;

  const std::string& Text() const { return editor_.Text(); }
  // Replaces the text, cursor at its end, nothing selected.
  void SetText(std::string_view text);
  int MaxLength() const { return editor_.MaxLength(); }
  int CurPos() const { return editor_.CurPos(); }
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

  LineEditor editor_;
};

}  // namespace vx::ui
