/*
 * Shows a delayed progress box while a file is read or written. The constructor notes the start
 * time. Each Report call from the document's Load or Save does nothing until kDelayMs has passed.
 * After that it builds the box once, redraws the percentage when it changes and drains waiting
 * input. The destructor removes the box and posts back each drained event except an Esc typed
 * during a read. Without an Application the object does nothing, and Report never asks to stop.
 */
#include "ui/editor/file_progress_box.h"

#include <memory>

#include "text/cp866.h"
#include "ui/controls/dialog.h"
#include "ui/controls/static_text.h"
#include "ui/core/program.h"
#include "ui/dialogs/path_names.h"
#include "ui/terminal/keys.h"

namespace vx::ui {
namespace {

constexpr int kBoxWidth = 44;
// Three cells of margin on each side of the 44-wide box leave 38 for text.
constexpr int kTextWidth = kBoxWidth - 6;

// The name as it fits a line of the box: a long path loses its beginning.
std::string FittedName(std::string_view system_name) {
  const std::string name = ShownName(system_name);
  if (name.size() <= static_cast<std::size_t>(kTextWidth)) return name;
  // Keeps the tail after "...". A 50-character name shows its last 35 characters, filling exactly
  // 38.
  return "..." + std::string(name.substr(name.size() - (kTextWidth - 3)));
}

std::string PercentText(TFileProgress::Work work, int percent) {
  static const ShortString kRead = Cp866Text("Прочитано: ");
  static const ShortString kWritten = Cp866Text("Записано: ");
  const ShortString& label = work == TFileProgress::Work::kRead ? kRead : kWritten;
  return std::string(label.view()) + std::to_string(percent) + " %";
}

}  // namespace

TFileProgress::TFileProgress(std::string_view file_name, Work work) : file_name_(file_name), work_(work) {
  if (Application != nullptr) start_ms_ = Application->GetBackend().NowMs();
}

TFileProgress::~TFileProgress() {
  if (Application == nullptr) return;
  if (box_ != nullptr) {
    // The box goes before the screen update, so the area it covered is redrawn.
    Application->Remove(box_);
    Application->UpdateScreen();
  }
  // Drained events are posted back in the order they were read.
  for (const TEvent& event : kept_) Application->PutEvent(event);
}

FileProgress TFileProgress::Callback() {
  // The lambda holds `this`, so the callback must not be used after this object is destroyed.
  return [this](std::uint64_t done, std::uint64_t total) { return Report(done, total); };
}

bool TFileProgress::Report(std::uint64_t done, std::uint64_t total) {
  if (Application == nullptr) return true;
  if (box_ == nullptr) {
    // Until the delay has passed, no box appears and no input is read. Esc only takes effect once
    // the box is showing.
    if (Application->GetBackend().NowMs() - start_ms_ < kDelayMs) return true;
    ShowBox();
  }
  // An empty file (total 0) counts as 100. Otherwise integer division applies, for example 3 done
  // of 8 gives 37.
  const int percent = total == 0 ? 100 : static_cast<int>(done * 100 / total);
  // Redraws only when the whole percentage changes, so there are at most 101 screen updates.
  if (percent != shown_percent_) {
    shown_percent_ = percent;
    percent_->SetText(PercentText(work_, percent));
    Application->UpdateScreen();
  }
  return !EscapeTyped();
}

void TFileProgress::ShowBox() {
  static const ShortString kReading = Cp866Text("Чтение файла");
  static const ShortString kWriting = Cp866Text("Запись файла");
  static const ShortString kStop = Cp866Text("Esc - прервать чтение");
  const bool reading = work_ == Work::kRead;
  // A read needs one extra row for the Esc hint on row 5.
  const int height = reading ? 8 : 7;
  auto box =
      std::make_unique<TDialog>(TRect(0, 0, kBoxWidth, height), std::string((reading ? kReading : kWriting).view()));
  box->flags = 0;                                             // neither moved nor closed: it goes when the work is done
  box->options &= static_cast<std::uint16_t>(~ofSelectable);  // the focus stays where it is
  box->options |= ofCentered;
  box->Insert(std::make_unique<TStaticText>(TRect(3, 2, 3 + kTextWidth, 3), FittedName(file_name_)));
  percent_ = box->Insert(std::make_unique<TStaticText>(TRect(3, 3, 3 + kTextWidth, 4), ""));
  if (reading) box->Insert(std::make_unique<TStaticText>(TRect(3, 5, 3 + kTextWidth, 6), kStop.view()));
  // The program owns the box from here on. box_ keeps a plain pointer so the destructor can remove
  // it.
  box_ = Application->Insert(std::move(box));
}

// Reads the input that has come: Esc while reading asks to stop, and
// everything else is kept for afterwards, in order.
bool TFileProgress::EscapeTyped() {
  bool stop = false;
  while (Application->InputWaiting()) {
    TEvent event;
    Application->GetEvent(event);
    // Empty events are dropped, not kept.
    if (event.what == evNothing) continue;
    if (work_ == Work::kRead && event.what == evKeyDown && event.key_down.key_code == kbEsc) {
      stop = true;
      // The Esc is consumed, not kept. During a write, Esc falls through and is kept like any
      // other key.
      continue;
    }
    kept_.push_back(event);
  }
  return stop;
}

}  // namespace vx::ui
