#pragma once
// THistory: the ↓ button beside an input line. A click on it, or Down in the
// focused line, records the line's text and opens a small window listing the
// entries of the line's history list, newest first (the one before the
// current text focused). Enter or a double-click puts the chosen entry into
// the line; Esc leaves the line as it was. The line's text is also recorded
// when the line loses the focus and when a button is pressed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls/input_line.h"
#include "ui/controls/list_viewer.h"
#include "ui/core/window.h"

namespace vx::ui {

class HistoryStore;

// The list of a history window: the entries of one list of the store, as
// UTF-8, taken when the list is made. `data` says which kind of line the
// list belongs to: code page 866 texts, or UTF-8 ones (HistoryStore::AddUtf8).
class THistoryViewer : public TListViewer {
 public:
  THistoryViewer(const TRect& bounds, TScrollBar* h_scroll_bar, TScrollBar* v_scroll_bar, const HistoryStore& store,
                 std::uint8_t history_id, LineData data = LineData::kCp866);
  const TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  std::string GetText(int item) const override;

 private:
  std::vector<std::string> entries_;
};

// The framed window that THistory runs modally; ends with cmOK or cmCancel.
class THistoryWindow : public TWindow {
 public:
  THistoryWindow(const TRect& bounds, const HistoryStore& store, std::uint8_t history_id,
                 LineData data = LineData::kCp866);
  const TPalette* GetPalette() const override;
  // The text of the focused entry as UTF-8 (empty when the list is empty).
  std::string GetSelection() const;
  THistoryViewer* Viewer() const { return viewer_; }

 private:
  THistoryViewer* viewer_ = nullptr;
};

class THistory : public TView {
 public:
  // `store` defaults to the program's history lists.
  THistory(const TRect& bounds, TInputLine* link, std::uint8_t history_id, HistoryStore* store = nullptr);

  void Draw() override;
  const TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;

  // Adds the line's text to the list (the store ignores empty text).
  void RecordHistory();
  // The window shown over the line, in the owner's coordinates.
  virtual std::unique_ptr<THistoryWindow> InitHistoryWindow(const TRect& bounds);

  TInputLine* Link() const { return link_; }
  std::uint8_t HistoryId() const { return history_id_; }

 private:
  void OpenList();

  TInputLine* link_;
  std::uint8_t history_id_;
  HistoryStore* store_;
};

}  // namespace vx::ui
