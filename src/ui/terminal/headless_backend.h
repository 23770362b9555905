#pragma once
// A virtual terminal for tests: a screen of any size that keeps the last frame
// presented, a queue of injected input, and a fake clock that only moves when
// the test or an idle wait moves it, so every run is deterministic.

#include <deque>
#include <string>
#include <vector>

#include "ui/terminal/backend.h"

namespace vx::ui {

class HeadlessBackend final : public Backend {
 public:
  struct ToneRecord {
    int frequency_hz;
    int duration_ms;
    friend bool operator==(const ToneRecord&, const ToneRecord&) = default;
  };

  explicit HeadlessBackend(int width = 80, int height = 25, bool colors = true);

  // Backend.
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  bool HasColors() const override { return colors_; }
  void Present(const ScreenBuffer& frame, const CursorState& cursor) override;
  // Pops the next injected event (a resize takes effect as it is popped). With
  // nothing queued, the fake clock advances by the timeout and nullopt returns.
  std::optional<TerminalEvent> ReadEvent(int timeout_ms) override;
  std::int64_t NowMs() const override { return now_ms_; }
  // The time set by SetLocalTime plus the fake time passed since then.
  void LocalTime(int& hour, int& minute, int& second) const override;
  // The date set by SetLocalDate (15 May 2024 until then); it does not move.
  void LocalDate(int& year, int& month, int& day) const override;
  void Suspend() override;
  void Resume() override;
  // Records the tone and lets its duration pass on the fake clock.
  void Tone(int frequency_hz, int duration_ms) override;
  // Records the text as the terminal's clipboard (the same limit applies).
  void SetClipboard(std::string_view utf8) override;

  // Input injection, in the order the program is to read it.
  void PushEvent(const TerminalEvent& event) { input_.push_back(event); }
  void PushKey(std::uint16_t key_code, std::uint8_t shift = 0);
  // A typed character (code page 866) with its scan code, as the keyboard gives it.
  void PushChar(std::uint8_t cp866_char);
  // A typed Unicode character: with its code page 866 key when it has one,
  // otherwise as kbOtherChar carrying only the character.
  void PushCodePoint(char32_t code);
  // Each character of a UTF-8 string typed, as PushCodePoint.
  void PushText(const std::string& utf8);
  void PushMouse(TerminalEvent::Kind kind, int x, int y, std::uint8_t buttons, int wheel = 0);
  // A click: press and release of the left button at (x, y).
  void PushClick(int x, int y);
  // A bracketed paste of UTF-8 text, delivered as one event.
  void PushPaste(std::string utf8);
  void PushResize(int width, int height);
  std::size_t PendingInput() const { return input_.size(); }

  // Clocks.
  void AdvanceClock(std::int64_t ms) { now_ms_ += ms; }
  void SetLocalTime(int hour, int minute, int second);
  void SetLocalDate(int year, int month, int day) { date_ = {year, month, day}; }

  // What was shown.
  const ScreenBuffer& Screen() const { return shown_; }
  const CursorState& Cursor() const { return cursor_; }
  // Row y as the terminal shows it, in UTF-8: each wide character once,
  // combining marks after their character; cells x0..x1-1 only when given.
  std::string RowUtf8(int y) const;
  std::string RowUtf8(int y, int x0, int x1) const;
  std::vector<std::string> LinesUtf8() const;  // every row, as RowUtf8
  std::string TextUtf8() const;                // every row, joined with '\n'
  // Row y's attributes as two hex digits per cell, e.g. "1F1F70".
  std::string AttrRow(int y) const;
  // Cells that differed from the previous frame in the last Present, and the
  // total over all Presents; a size change counts every cell.
  int LastChangedCells() const { return last_changed_; }
  long TotalChangedCells() const { return total_changed_; }
  int PresentCount() const { return present_count_; }

  const std::vector<ToneRecord>& Tones() const { return tones_; }
  // The texts handed to the terminal's clipboard, oldest first.
  const std::vector<std::string>& ClipboardTexts() const { return clipboard_; }
  bool Suspended() const { return suspended_; }
  int SuspendCount() const { return suspend_count_; }

 private:
  int width_;
  int height_;
  bool colors_;
  bool suspended_ = false;
  int suspend_count_ = 0;
  std::int64_t now_ms_ = 0;
  std::int64_t local_base_s_ = 12 * 3600;  // time of day when set, in seconds
  struct Date {
    int year, month, day;
  } date_{2024, 5, 15};
  std::int64_t local_set_at_ms_ = 0;
  std::deque<TerminalEvent> input_;
  ScreenBuffer shown_;
  CursorState cursor_;
  int last_changed_ = 0;
  long total_changed_ = 0;
  int present_count_ = 0;
  std::vector<ToneRecord> tones_;
  std::vector<std::string> clipboard_;
};

}  // namespace vx::ui
