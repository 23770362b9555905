#pragma once
// TEditWindow: a window with a file editor, its two scroll bars and the
// position indicator on the frame. The title is "Буфер обмена" for the
// clipboard's window, "Новый файл" for an untitled text, else the file name.
// Closing the clipboard's window only hides it.
//
// Opening a file: InsertWindow(std::make_unique<TEditWindow>(bounds, name,
// wnNoNumber)) — a file that cannot be read makes the window invalid, so it
// is reported and not inserted.

#include <optional>
#include <string>
#include <string_view>

#include "ui/core/window.h"
#include "ui/editor/file_editor.h"

namespace vx::ui {

class TEditWindow : public TWindow {
 public:
  // An empty `file_name` gives a new untitled text; `encoding`, when given,
  // is the one the file is read in (see TFileEditor).
  TEditWindow(const TRect& bounds, std::string_view file_name, int window_number,
              MissingFile missing = MissingFile::kReport, std::optional<TextEncoding> encoding = std::nullopt);

  // The file's full name as the file system holds it (UTF-8), cut at its
  // start to `max_size` cells; "Новый файл" or "Буфер обмена" without one.
  std::string GetTitle(int max_size) const override;
  bool TitleIsUtf8() const override { return true; }
  void Close() override;
  void SizeLimits(TPoint& min, TPoint& max) const override;
  // The window and which of its views is the editor (editor_stream.cpp).
  void Store(TStream& stream) const override;
  void Load(TStream& stream) override;

  TFileEditor* editor = nullptr;
};

}  // namespace vx::ui
