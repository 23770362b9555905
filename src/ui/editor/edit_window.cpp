#include "ui/editor/edit_window.h"

#include <algorithm>
#include <memory>

#include "text/cp866.h"
#include "ui/controls/scroll_bar.h"
#include "ui/dialogs/path_names.h"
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
  const auto room = static_cast<std::size_t>(std::max(max_size, 0));
  if (editor != nullptr && editor->IsClipboard()) return std::string(Cp866Text("Буфер обмена").view()).substr(0, room);
  if (editor == nullptr || editor->FileName().empty())
    return std::string(Cp866Text("Новый файл").view()).substr(0, room);
  // A path too long for the frame keeps its end, where the file's own name is.
  const std::string name = ShownName(editor->FileName());
  return name.size() <= room ? name : name.substr(name.size() - room);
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
