#pragma once
// TFileEditor: an editor for a text file. It reads the file when it is made
// and is not valid (cmValid) when that fails, after reporting the failure.
// An empty name starts a new, untitled text. Saving writes a new file and
// renames it over the old one, keeping the previous version as ".BAK" (with
// efBackupFiles), so a failed save never harms the file already there.
// Before the window closes or the program ends it asks whether to save a
// modified text. The clipboard editor never asks; saving it (cmSave or
// cmSaveAs) writes its text into a file named each time, and it stays the
// clipboard, bound to no file.
//
// Someone else's change is never overwritten silently: the file's stamp
// (identity, modification time, size) is kept from each load and save. A
// save onto a file whose stamp has changed asks first (edChangedOnDisk), and
// so does Save As onto another file that exists (edFileExists). When the
// editor gains the focus and its file has changed, it offers to read the file
// again (edReloadChanged), once for each outside change.
//
// A file is read in the encoding given, or in the one its bytes show (see
// DetectEncoding), and saved in it again. cmEncoding shows the encoding and
// lets the user choose another (edEncoding): an unmodified text is read again
// in it, a modified one is saved in it next time. A text with a character
// the encoding cannot hold is not saved in it: the user is asked to save in
// UTF-8 instead or not at all (edSaveInUtf8).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "document/encoding.h"
#include "document/file_stamp.h"
#include "ui/editor/editor.h"

namespace vx::ui {

// What a file editor does when its file does not exist: report it and be
// invalid (a name chosen from the open dialog), or start a new, empty text
// that will be saved under that name (a name given on the command line).
enum class MissingFile { kReport, kStartNew };

// The "Кодировка..." command of the File menu; below 256, so that it can be
// disabled with the other commands of the file editor.
inline constexpr std::uint16_t cmEncoding = 38;

class TFileEditor : public TEditor {
 public:
  // `file_name` is the file system's bytes (any length and bytes the system
  // takes); a relative name is made absolute. The file is read in `encoding`
  // when one is given; a new text started for a missing file is saved in it.
  TFileEditor(const TRect& bounds, TScrollBar* h_scroll_bar, TScrollBar* v_scroll_bar, TIndicator* indicator,
              std::string_view file_name, MissingFile missing = MissingFile::kReport,
              std::optional<TextEncoding> encoding = std::nullopt);

  void HandleEvent(TEvent& event) override;
  // cmValid: the file was read. Any other command (cmClose, cmQuit): a
  // modified text asks "save?"; Yes saves (false if that fails), No drops
  // the changes, Cancel keeps the window.
  bool Valid(std::uint16_t command) override;

  // The full name (code page 866), empty while untitled.
  const std::string& FileName() const { return file_name_; }
  // Saves under the file name, or asks for one when untitled.
  bool Save();
  // Asks for a name, then saves under it; the old name stays if that fails.
  bool SaveAs();
  // Writes the text to the file, after asking when the file was changed by
  // another program; reports and returns false on failure or a No.
  bool SaveFile();
  // Offers to read the file again when it has changed on disk since it was
  // read or saved and this change was not offered yet. The program calls it
  // once the editor has gained the focus and no dialog runs.
  void CheckDiskChange();
  // Runs the encoding dialog and acts on the choice (see above).
  void ChooseEncoding();
  // True once the editor has gained the focus, until CheckDiskChange runs.
  bool DiskCheckDue() const { return disk_check_due_; }
  void SetState(std::uint16_t flag, bool enable) override;

  // The file name, the selection and the view's position; loading reads the
  // text from the file again and, when that fails, reports it and leaves the
  // editor invalid (editor_stream.cpp).
  void Store(TStream& stream) const override;
  void Load(TStream& stream) override;

 protected:
  void UpdateCommands() override;
  void DisableEditorCommands() override;

 private:
  bool LoadFile(MissingFile missing, std::optional<TextEncoding> encoding);
  // Reads the file again (in `encoding` when given); reports a failure.
  bool ReadAgain(std::optional<TextEncoding> encoding);
  bool WriteFile();
  bool ChangedOnDisk() const;
  std::string SystemPath() const;

  std::string file_name_;
  std::optional<FileStamp> disk_stamp_;     // as last read or written
  std::optional<FileStamp> offered_stamp_;  // the outside change last offered for reading
  bool disk_check_due_ = false;
};

// `name` (code page 866) as an absolute, normalised path; unchanged when it
// is empty or the current directory has no code page 866 form.
std::string ExpandFileName(std::string_view name);

}  // namespace vx::ui
