#pragma once
// TMemo: an editor inside a dialog. Its data record is a 16-bit length and
// then the text (UTF-8, lines ending in CR LF), at most the buffer
// size in bytes; the editor never lets the text grow beyond that. Tab is left
// to the dialog, so it moves the focus on.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/editor/editor.h"

namespace vx::ui {

// A memo's data record for a buffer of N bytes.
template <std::size_t N>
struct TMemoData {
  std::uint16_t length = 0;
  char buffer[N] = {};
  std::string_view Text() const { return std::string_view(buffer, length < N ? length : N); }
};

class TMemo : public TEditor {
 public:
  // `buf_size` is at most 65535.
  TMemo(const TRect& bounds, TScrollBar* h_scroll_bar, TScrollBar* v_scroll_bar, TIndicator* indicator,
        std::size_t buf_size);

  const TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;

  std::size_t DataSize() const override { return sizeof(std::uint16_t) + BufSize(); }
  void GetData(void* record) const override;
  // Takes the text (cut to the buffer size); the cursor goes to its start.
  void SetData(const void* record) override;
  // The editor's data and the text as the data record holds it.
  void Store(TStream& stream) const override;
  void Load(TStream& stream) override;
};

// The bytes of `record` that fit in `limit`, cut between characters.
std::size_t MemoRecordLength(std::string_view record, std::size_t limit);
// The record form of a text (LF -> CR LF) and back (CR LF -> LF).
std::string MemoRecordText(std::string_view text);
std::string MemoDocumentText(std::string_view record);

}  // namespace vx::ui
