// The editor views in object streams. A file editor keeps only its file's
// name and where the user was in it; loading reads the text from the file.

#include "ui/editor/editor_stream.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "text/cp866.h"
#include "text/utf8.h"

#include "ui/controls/scroll_bar.h"
#include "ui/core/view_stream.h"
#include "ui/editor/edit_window.h"
#include "ui/editor/file_editor.h"
#include "ui/editor/indicator.h"
#include "ui/editor/memo.h"
#include "ui/streams/stream_ids.h"

namespace vx::ui {
namespace {

enum EditorModeBit : std::uint8_t { kOverwrite = 0x01, kAutoIndent = 0x02, kCanUndo = 0x04 };
constexpr std::uint32_t kStoredUnlimited = 0xFFFFFFFF;
// The longest file name a stored file editor may carry (the system's path limit).
constexpr std::size_t kMaxStoredFileName = 4096;

// A file editor stores its file's name as the file system's bytes. Desktop
// files written before held the name in code page 866: such a name, not
// being UTF-8, is read as code page 866 when only that reading names an
// existing file (a name that is not UTF-8 on purpose names its file as it is).
std::string StoredFileName(std::string name) {
  std::error_code error;
  if (IsValidUtf8(name) || std::filesystem::exists(name, error)) return name;
  std::string converted = Cp866ToUtf8(name);
  return std::filesystem::exists(converted, error) ? converted : name;
}

}  // namespace

// --- TEditor ---

void TEditor::Store(TStream& s) const {
  TView::Store(s);
  StorePeerLink(s, *this, h_scroll_bar_);
  StorePeerLink(s, *this, v_scroll_bar_);
  StorePeerLink(s, *this, indicator_);
  s.WriteU32(buf_size_ >= kStoredUnlimited ? kStoredUnlimited : static_cast<std::uint32_t>(buf_size_));
  s.WriteU8(static_cast<std::uint8_t>((overwrite_ ? kOverwrite : 0) | (auto_indent_ ? kAutoIndent : 0) |
                                      (can_undo_ ? kCanUndo : 0)));
}

void TEditor::Load(TStream& s) {
  TView::Load(s);
  const std::uint16_t h = s.ReadU16();
  const std::uint16_t v = s.ReadU16();
  const std::uint16_t ind = s.ReadU16();
  const std::uint32_t buf = s.ReadU32();
  buf_size_ = buf == kStoredUnlimited ? kUnlimited : buf;
  const std::uint8_t modes = s.ReadU8();
  overwrite_ = (modes & kOverwrite) != 0;
  auto_indent_ = (modes & kAutoIndent) != 0;
  SetCanUndo((modes & kCanUndo) != 0);
  h_scroll_bar_ = v_scroll_bar_ = nullptr;
  indicator_ = nullptr;
  // The scroll bars and the indicator are loaded beside the editor, often
  // after it: they are linked once the owner has read all its views.
  s.DeferLink([this, h, v, ind](std::span<TStreamable* const> peers) {
    h_scroll_bar_ = PeerAt<TScrollBar>(peers, h);
    v_scroll_bar_ = PeerAt<TScrollBar>(peers, v);
    indicator_ = PeerAt<TIndicator>(peers, ind);
    ShowFrameParts(GetState(sfActive));
    TrackCursor(false);
  });
}

// --- TMemo ---

void TMemo::Store(TStream& s) const {
  TEditor::Store(s);
  const std::string record = MemoRecordText(Text());
  s.WriteLongStr(record.substr(0, MemoRecordLength(record, BufSize())));
}

void TMemo::Load(TStream& s) {
  TEditor::Load(s);
  if (BufSize() > 0xFFFF) s.Error(StreamStatus::kFormatError);
  const std::string record = s.ReadLongStr(std::min<std::size_t>(BufSize(), 0xFFFF));
  if (s.Ok()) SetText(MemoDocumentText(record));
}

// --- TFileEditor ---

void TFileEditor::Store(TStream& s) const {
  TEditor::Store(s);
  s.WriteLongStr(file_name_);
  const Selection& sel = doc_.CurrentSelection();
  s.WriteU32(static_cast<std::uint32_t>(std::min<std::size_t>(sel.anchor, 0xFFFFFFFF)));
  s.WriteU32(static_cast<std::uint32_t>(std::min<std::size_t>(sel.cursor, 0xFFFFFFFF)));
  s.WriteI32(Delta().x);
  s.WriteI32(Delta().y);
}

void TFileEditor::Load(TStream& s) {
  TEditor::Load(s);
  std::string name = s.ReadLongStr(kMaxStoredFileName);
  const std::size_t anchor = s.ReadU32();
  const std::size_t cursor_pos = s.ReadU32();
  const int delta_x = s.ReadI32();
  const int delta_y = s.ReadI32();
  // A damaged stream opens no file and asks nothing.
  if (!s.Ok()) return;
  file_name_ = StoredFileName(std::move(name));
  if (file_name_.empty()) return;                            // an untitled text comes back empty
  is_valid_ = LoadFile(MissingFile::kReport, std::nullopt);  // the encoding is detected again
  if (!is_valid_) return;
  // The text may have changed since: offsets beyond its end go to its end.
  SetSelect(anchor, cursor_pos);
  ScrollTo(delta_x, delta_y);
  TrackCursor(false);
}

// --- TEditWindow ---

void TEditWindow::Store(TStream& s) const {
  TWindow::Store(s);
  StoreChildLink(s, *this, editor);
}

void TEditWindow::Load(TStream& s) {
  editor = nullptr;  // the blank window's editor goes with its other views
  TWindow::Load(s);
  editor = ChildAt<TFileEditor>(*this, s.ReadU16());
}

void RegisterEditorTypes() {
  RegisterType<TEditor>(kIdEditor, [] { return std::make_unique<TEditor>(TRect(), nullptr, nullptr, nullptr); });
  RegisterType<TMemo>(kIdMemo, [] { return std::make_unique<TMemo>(TRect(), nullptr, nullptr, nullptr, 0); });
  RegisterType<TFileEditor>(kIdFileEditor, [] {
    return std::make_unique<TFileEditor>(TRect(), nullptr, nullptr, nullptr, std::string_view());
  });
  RegisterType<TIndicator>(kIdIndicator, [] { return std::make_unique<TIndicator>(TRect()); });
  RegisterType<TEditWindow>(kIdEditWindow,
                            [] { return std::make_unique<TEditWindow>(TRect(), std::string_view(), wnNoNumber); });
}

}  // namespace vx::ui
