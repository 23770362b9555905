#pragma once
// TFileProgress: what the user sees while an editor reads or writes a long
// file. For the first half second nothing; then a small box in the middle of
// the screen names the file and shows the percentage done, redrawn as it
// changes. While a file is read, Esc stops the reading; any other input that
// comes meanwhile is kept and handled after the work is done. A save cannot
// be stopped: the box only shows how far it has got.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/file_progress.h"
#include "ui/core/event.h"

namespace vx::ui {

class TDialog;
class TStaticText;

class TFileProgress {
 public:
  enum class Work { kRead, kWrite };
  // How long work goes on before the box appears.
  static constexpr std::int64_t kDelayMs = 500;

  // `file_name` is code page 866. The clock starts now.
  TFileProgress(std::string_view file_name, Work work);
  ~TFileProgress();  // takes the box away and puts the kept input back
  TFileProgress(const TFileProgress&) = delete;
  TFileProgress& operator=(const TFileProgress&) = delete;

  // The callback for Document::Load and Document::Save.
  FileProgress Callback();
  // One report: false when the user asked to stop (Esc while reading).
  bool Report(std::uint64_t done, std::uint64_t total);

 private:
  void ShowBox();
  bool EscapeTyped();

  std::string file_name_;
  Work work_;
  std::int64_t start_ms_ = 0;
  TDialog* box_ = nullptr;  // owned by the program while shown
  TStaticText* percent_ = nullptr;
  int shown_percent_ = -1;
  std::vector<TEvent> kept_;
};

}  // namespace vx::ui
