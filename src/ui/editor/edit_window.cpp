#include "ui/editor/edit_window.h"

#include <algorithm>
#include <memory>

#include "text/utf8.h"
#include "ui/controls/scroll_bar.h"
#include "ui/core/draw_buffer.h"
#include "ui/editor/indicator.h"

namespace vx::ui {
namespace {

constexpr TPoint kMinEditWindowSize{24, 6};

// Views the editor shows only while its window is active start hidden.
template <class V>
V* InsertHidden(TWindow& window, std::unique_ptr<V> view) {
  view->Hide();
  return window.Insert(std::move(view));
}

// The end of lenient UTF-8 `text` that fits in `cells` screen cells.
std::string KeptEnd(std::string_view text, int cells) {
  std::size_t from = 0;
  while (from < text.size() && Utf8Width(text.substr(from)) > cells) DecodeUtf8Lenient(text, from);
  return std::string(text.substr(from));
}

}  // namespace

TEditWindow::TEditWindow(const TRect& bounds, std::string_view file_name, int window_number, MissingFile missing,
                         std::optional<TextEncoding> encoding)
    : TWindow(bounds, std::string(), window_number) {
  options |= ofTileable;
  auto* h_bar = InsertHidden(*this, std::make_unique<TScrollBar>(TRect(18, size.y - 1, size.x - 2, size.y)));
  auto* v_bar = InsertHidden(*this, std::make_unique<TScrollBar>(StandardScrollBarBounds(sbVertical)));
  auto* indicator = InsertHidden(*this, std::make_unique<TIndicator>(TRect(2, size.y - 1, 16, size.y)));
  TRect inside = GetExtent();
  inside.Grow(-1, -1);
  editor = Insert(std::make_unique<TFileEditor>(inside, h_bar, v_bar, indicator, file_name, missing, encoding));
}

std::string TEditWindow::GetTitle(int max_size) const {
  if (editor != nullptr && editor->IsClipboard()) return KeptEnd("Буфер обмена", max_size);
  if (editor == nullptr || editor->FileName().empty()) return KeptEnd("Новый файл", max_size);
  // A path too long for the frame keeps its end, where the file's own name is.
  return KeptEnd(editor->FileName(), max_size);
}

void TEditWindow::Close() {
  if (editor != nullptr && editor->IsClipboard())
    Hide();
  else
    TWindow::Close();
}

void TEditWindow::SizeLimits(TPoint& min, TPoint& max) const {
  TWindow::SizeLimits(min, max);
  min = kMinEditWindowSize;
}

}  // namespace vx::ui
