#include "ui/controls/line_editor.h"

#include <algorithm>

namespace vx::ui {

void LineEditor::SetText(std::string_view text) {
  text_.assign(text.substr(0, std::min(text.size(), static_cast<std::size_t>(max_length_))));
  cur_pos_ = Length();
  first_pos_ = std::min(first_pos_, cur_pos_);
  sel_start_ = sel_end_ = anchor_ = cur_pos_;
}

void LineEditor::MoveTo(int pos, bool extend) {
  pos = std::clamp(pos, 0, Length());
  if (!extend) {
    anchor_ = pos;
  } else if (!HasSelection()) {
    anchor_ = cur_pos_;
  }
  cur_pos_ = pos;
  sel_start_ = std::min(anchor_, cur_pos_);
  sel_end_ = std::max(anchor_, cur_pos_);
}

void LineEditor::SelectAll(bool enable) {
  cur_pos_ = Length();
  anchor_ = enable ? 0 : cur_pos_;
  sel_start_ = anchor_;
  sel_end_ = cur_pos_;
}

void LineEditor::Select(int from, int to) {
  from = std::clamp(from, 0, Length());
  to = std::clamp(to, 0, Length());
  anchor_ = from;
  cur_pos_ = to;
  sel_start_ = std::min(from, to);
  sel_end_ = std::max(from, to);
}

void LineEditor::DeleteSelection() {
  if (!HasSelection()) return;
  text_.erase(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_end_ - sel_start_));
  cur_pos_ = anchor_ = sel_start_;
  sel_end_ = sel_start_;
}

bool LineEditor::TypeChar(char ch) {
  const bool had_selection = HasSelection();
  DeleteSelection();
  const bool overwrite = !insert_mode_ && cur_pos_ < Length();
  if (!overwrite && Length() >= max_length_) return had_selection;
  const auto at = static_cast<std::size_t>(cur_pos_);
  if (overwrite) {
    text_[at] = ch;
  } else {
    text_.insert(at, 1, ch);
  }
  MoveTo(cur_pos_ + 1, false);
  return true;
}

bool LineEditor::InsertText(std::string_view text) {
  const bool had_selection = HasSelection();
  DeleteSelection();
  text = text.substr(0, static_cast<std::size_t>(std::max(0, max_length_ - Length())));
  if (text.empty()) return had_selection;
  text_.insert(static_cast<std::size_t>(cur_pos_), text);
  MoveTo(cur_pos_ + static_cast<int>(text.size()), false);
  return true;
}

bool LineEditor::Backspace() {
  if (HasSelection()) {
    DeleteSelection();
    return true;
  }
  if (cur_pos_ == 0) return false;
  text_.erase(static_cast<std::size_t>(cur_pos_ - 1), 1);
  MoveTo(cur_pos_ - 1, false);
  return true;
}

bool LineEditor::DeleteForward() {
  if (HasSelection()) {
    DeleteSelection();
    return true;
  }
  if (cur_pos_ >= Length()) return false;
  text_.erase(static_cast<std::size_t>(cur_pos_), 1);
  MoveTo(cur_pos_, false);
  return true;
}

bool LineEditor::DeleteAll() {
  if (text_.empty()) return false;
  text_.clear();
  MoveTo(0, false);
  return true;
}

void LineEditor::ScrollToCursor(int visible) {
  visible = std::max(visible, 1);
  first_pos_ = std::min(first_pos_, cur_pos_);
  first_pos_ = std::max(first_pos_, cur_pos_ - visible);
  // No blank room at the right while text is hidden at the left.
  first_pos_ = std::clamp(first_pos_, 0, std::max(0, Length() - visible));
}

bool LineEditor::CanScroll(int delta, int visible) const {
  if (delta < 0) return first_pos_ > 0;
  if (delta > 0) return Length() - first_pos_ > visible;
  return false;
}

void LineEditor::ScrollBy(int delta, int visible) {
  first_pos_ = std::clamp(first_pos_ + delta, 0, std::max(0, Length() - visible));
}

}  // namespace vx::ui
