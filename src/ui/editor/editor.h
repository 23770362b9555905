#pragma once
// TEditor: a view that shows and edits a Document. It draws the lines that
// fit (tabs every 8 columns, long lines scrolled sideways, the selection in
// its own colour), keeps the cursor in sight, and tells its scroll bars and
// position indicator where it is. Keys (see key_map.h), pastes from the
// terminal (InsertPaste), the mouse and the commands cmCut, cmCopy, cmPaste,
// cmUndo, cmClear, cmFind, cmReplace and cmSearchAgain edit the text; while
// it has the focus it enables those commands when they have something to act
// on. Cut and Copy also hand the text to the terminal's clipboard.
//
// Questions and failures go through EditorDialog (editor_dialog.h).

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "document/document.h"
#include "text/short_string.h"
#include "ui/core/view.h"
#include "ui/editor/key_map.h"

namespace vx::ui {

class TScrollBar;
class TIndicator;

// Option bits shared by all editors. The low four are the search and replace
// dialogs' check boxes.
enum EditorFlag : std::uint16_t {
  efCaseSensitive = 0x0001,
  efWholeWordsOnly = 0x0002,
  efPromptOnReplace = 0x0004,
  efReplaceAll = 0x0008,
  efDoReplace = 0x0010,  // the last search was a replace: search again replaces
  efBackupFiles = 0x0100,
};

class TEditor : public TView {
 public:
  static constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();
  // Columns the horizontal scroll bar covers at least.
  static constexpr int kMinScrollColumns = 256;
  static constexpr int kWheelLines = 3;

  // The scroll bars and the indicator may be null. `buf_size` caps the text.
  TEditor(const TRect& bounds, TScrollBar* h_scroll_bar, TScrollBar* v_scroll_bar, TIndicator* indicator,
          std::size_t buf_size = kUnlimited);
  ~TEditor() override;

  // The search state all editors share: the text to find, the new text (both
  // UTF-8, as the text is), and the EditorFlag bits (initially backup files
  // and prompt on replace).
  static std::string findStr;
  static std::string replaceStr;
  static std::uint16_t editorFlags;

  void Draw() override;
  const TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t flag, bool enable) override;
  void ChangeBounds(const TRect& bounds) override;
  bool Valid(std::uint16_t command) override;
  // Links to the scroll bars and the indicator, the buffer size and the
  // modes; no text (editor_stream.cpp).
  void Store(TStream& stream) const override;
  void Load(TStream& stream) override;

  // --- the text ---
  const Document& Doc() const { return doc_; }
  std::string Text() const { return doc_.Buffer().Text(); }
  // Replaces the whole text: cursor at the start, no undo, unmodified.
  void SetText(std::string_view text);
  bool Modified() const { return doc_.Modified(); }
  std::size_t BufSize() const { return buf_size_; }

  // --- cursor and selection (byte offsets) ---
  std::size_t CursorOffset() const { return doc_.CurrentSelection().cursor; }
  bool HasSelection() const { return !doc_.CurrentSelection().empty(); }
  std::string SelectedText() const { return doc_.SelectedText(); }
  // Selects from `from` to `to`, the cursor at `to`, and shows the cursor.
  void SetSelect(std::size_t from, std::size_t to, bool center = false);
  // The cursor's line and screen column, both from 0.
  TPoint CursorLocation() const;
  // The first column and line shown.
  TPoint Delta() const { return delta_; }
  bool InsertMode() const { return !overwrite_; }

  // --- editing ---
  // Replaces the selection by `bytes` (UTF-8); selects them when `select_text`.
  // False (after reporting edOutOfMemory) when they do not fit.
  bool InsertText(std::string_view bytes, bool select_text);
  // Inserts the selection of `editor` as InsertText(…, true) does.
  bool InsertFrom(const TEditor& editor);
  // Inserts a paste from the terminal (UTF-8) in place of the selection,
  // exactly as it came: no auto-indent, no key commands, tabs kept, CR LF, CR
  // and LF as the text's line ends; one step of undo, the cursor after it.
  bool InsertPaste(std::string_view utf8);
  void DeleteSelect();
  bool ClipCut();
  bool ClipCopy();
  void ClipPaste();
  void Undo();
  void Redo();
  // Undo is off for the clipboard.
  bool CanUndo() const { return can_undo_; }
  void SetCanUndo(bool enable);
  bool IsClipboard() const;

  // --- search ---
  void Find();
  void Replace();
  // Searches (and replaces) with findStr, replaceStr and editorFlags.
  void DoSearchReplace();
  // Finds `text` from the cursor on and selects it; false when not found.
  bool Search(std::string_view text, std::uint16_t flags);

  // --- view ---
  void ScrollTo(int x, int y);
  // Scrolls so that the cursor is in view, or in the middle when `center`.
  void TrackCursor(bool center);

 protected:
  // Enables the commands this editor can act on now (it has the focus).
  virtual void UpdateCommands();
  // Disables them (it lost the focus).
  virtual void DisableEditorCommands();
  // Runs one key's action; returns false when the key is not the editor's.
  bool Perform(const EditKey& key);
  // Every LF counts `weight` bytes more against the buffer size (TMemo keeps
  // its text with CR LF line ends in its data).
  void SetLineEndWeight(std::size_t weight) { line_end_weight_ = weight; }
  // The size the text has with `removed` bytes taken out and `inserted` put in.
  std::size_t SizeAfter(std::size_t from, std::size_t to, std::string_view inserted) const;
  // Brings the view, the scroll bars, the indicator and the commands up to
  // date after a change; the cursor is kept in view (in the middle: `center`).
  void Changed(bool center = false);

  Document doc_;
  bool is_valid_ = true;

 private:
  // editor_actions.cpp
  void Move(std::size_t pos, bool extend, bool keep_column = false);
  void MoveVertical(long lines, bool extend);
  void PageMove(long direction, bool extend);
  void WindowEdge(bool bottom, bool extend);
  bool EditRange(std::size_t from, std::size_t to, std::string_view bytes, EditKind kind);
  void NewLine();
  void TypeChar(char32_t ch);
  void BackSpace();
  void DelChar();
  void MarkBlockEnd();
  // editor_mouse.cpp
  void HandleMouse(TEvent& event);
  std::size_t OffsetAt(TPoint local) const;
  void SelectWordAt(std::size_t pos);
  // editor_search.cpp
  void ReplaceAllQuietly();
  // editor.cpp
  bool HandleCommand(std::uint16_t command);
  void UpdateLimits();
  void UpdateViewState();
  void ShowFrameParts(bool show);

  TScrollBar* h_scroll_bar_;
  TScrollBar* v_scroll_bar_;
  TIndicator* indicator_;
  std::size_t buf_size_;
  std::size_t line_end_weight_ = 0;
  TPoint delta_;  // x: first column shown, y: first line shown
  TPoint limit_;  // x: columns the scroll bar covers, y: lines
  std::size_t desired_column_ = 0;
  std::optional<std::size_t> block_mark_;
  EditorKeyMap keys_;
  bool overwrite_ = false;
  bool auto_indent_ = true;
  bool can_undo_ = true;
};

// The editor that Cut and Copy fill and Paste reads; nullptr when none.
extern TEditor* Clipboard;

// Puts the editors' process state back as a run starts: no clipboard, the
// default EditorDialog, empty find and replace texts, the default flags.
void ResetEditorState();

}  // namespace vx::ui
