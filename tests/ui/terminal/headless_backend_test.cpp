/*
 * Tests the headless terminal backend. Frames passed to Present come back as UTF-8 text and as hex
 * attribute rows, along with a count of the cells that differ from the previous frame. Input
 * pushed into its queue comes out of ReadEvent in the order it was pushed. A fake clock, moved
 * forward by idle reads, tones and AdvanceClock, drives NowMs and LocalTime. After Suspend and
 * Resume, the next frame is counted as changed everywhere.
 */
#include "ui/terminal/headless_backend.h"

#include <gtest/gtest.h>

#include "support/cp866_literal.h"
#include "ui/terminal/keys.h"

namespace vx::ui {
namespace {

using test::CpByte;

// Fills every cell with a space and attribute 0x17, so a test only has to set the cells it checks.
ScreenBuffer Frame(int w, int h) {
  ScreenBuffer frame(w, h);
  frame.Fill(Cell{' ', 0x17});
  return frame;
}

TEST(HeadlessBackend, ShowsTheFrameAsTextGlyphsAndAttributes) {
  HeadlessBackend backend(6, 2);
  ScreenBuffer frame = Frame(6, 2);
  // The last cell holds character 0x01, and the row text shows it as ☺, so a control code still
  // comes out as a visible glyph.
  const char32_t row0[] = {U'╔', U'═', 'O', 'K', U'░', 0x01};
  for (int x = 0; x < 6; ++x) frame.At(x, 0) = Cell{row0[x], static_cast<std::uint8_t>(0x70 + x)};
  frame.At(0, 1).ch = U'Ф';
  backend.Present(frame, CursorState{2, 1, true, false});

  EXPECT_EQ(backend.RowUtf8(0), "╔═OK░☺");
  EXPECT_EQ(backend.LinesUtf8(), (std::vector<std::string>{"╔═OK░☺", "Ф     "}));
  EXPECT_EQ(backend.TextUtf8(), "╔═OK░☺\nФ     ");
  EXPECT_EQ(backend.RowUtf8(1, 0, 2), "Ф ");
  // AttrRow writes each cell's attribute as two hex digits, so six cells give twelve characters.
  EXPECT_EQ(backend.AttrRow(0), "707172737475");
  EXPECT_EQ(backend.AttrRow(1), "171717171717");
  EXPECT_EQ(backend.Cursor().x, 2);
  EXPECT_TRUE(backend.Cursor().visible);
  // A row past the backend's height reads as an empty string.
  EXPECT_EQ(backend.RowUtf8(5), "");
}

TEST(HeadlessBackend, CountsOnlyTheCellsThatChanged) {
  HeadlessBackend backend(10, 3);
  ScreenBuffer frame = Frame(10, 3);
  backend.Present(frame, {});
  EXPECT_EQ(backend.LastChangedCells(), 30);  // the first frame is new everywhere
  backend.Present(frame, {});
  EXPECT_EQ(backend.LastChangedCells(), 0);
  frame.At(3, 1).ch = 'x';
  frame.At(4, 2).attr = 0x4F;
  backend.Present(frame, {});
  EXPECT_EQ(backend.LastChangedCells(), 2);
  // The total adds up every Present: 30 + 0 + 2 = 32.
  EXPECT_EQ(backend.TotalChangedCells(), 32);
  EXPECT_EQ(backend.PresentCount(), 3);
}

TEST(HeadlessBackend, IdleReadsAdvanceTheFakeClock) {
  HeadlessBackend backend;
  EXPECT_EQ(backend.NowMs(), 0);
  // With nothing queued, ReadEvent returns no event and moves the clock on by its timeout: 100 +
  // 50 = 150.
  EXPECT_FALSE(backend.ReadEvent(100).has_value());
  EXPECT_FALSE(backend.ReadEvent(50).has_value());
  EXPECT_EQ(backend.NowMs(), 150);
  backend.AdvanceClock(1000);
  EXPECT_EQ(backend.NowMs(), 1150);
}

TEST(HeadlessBackend, DeliversInjectedInputInOrder) {
  HeadlessBackend backend(80, 25);
  backend.PushKey(kbAltK, kAltShift);
  backend.PushText("Да!");
  backend.PushClick(5, 7);
  backend.PushMouse(TerminalEvent::Kind::kMouseWheel, 1, 2, 0, -1);
  backend.PushResize(100, 30);
  // Eight events are queued: one key, three for the letters of "Да!", a down and an up for the
  // click, one wheel event and one resize (1 + 3 + 2 + 1 + 1).
  EXPECT_EQ(backend.PendingInput(), 8u);

  auto ev = backend.ReadEvent(0);
  EXPECT_EQ(ev->key_code, kbAltK);
  EXPECT_EQ(ev->shift, kAltShift);
  // A Cyrillic letter arrives as the key code of its code page 866 byte.
  EXPECT_EQ(backend.ReadEvent(0)->key_code, CharKeyCode(CpByte("Д")));
  EXPECT_EQ(backend.ReadEvent(0)->char_code, CpByte("а"));
  EXPECT_EQ(backend.ReadEvent(0)->key_code, CharKeyCode('!'));
  ev = backend.ReadEvent(0);
  EXPECT_EQ(ev->kind, TerminalEvent::Kind::kMouseDown);
  EXPECT_EQ(ev->buttons, kMouseLeft);
  EXPECT_EQ(ev->x, 5);
  EXPECT_EQ(ev->y, 7);
  EXPECT_EQ(backend.ReadEvent(0)->kind, TerminalEvent::Kind::kMouseUp);
  EXPECT_EQ(backend.ReadEvent(0)->wheel, -1);
  EXPECT_EQ(backend.Width(), 80);  // a resize takes effect when it is read
  EXPECT_EQ(backend.ReadEvent(0)->kind, TerminalEvent::Kind::kResize);
  EXPECT_EQ(backend.Width(), 100);
  EXPECT_EQ(backend.Height(), 30);
  EXPECT_EQ(backend.NowMs(), 0);  // reading queued input takes no fake time
}

// Typed text carries Unicode: with its code page 866 key when it has one.
TEST(HeadlessBackend, TypedTextCarriesUnicode) {
  HeadlessBackend backend;
  backend.PushText("ё€中\r");
  const auto yo = backend.ReadEvent(0);
  EXPECT_EQ(yo->text, U'ё');
  EXPECT_EQ(yo->char_code, CpByte("ё"));
  for (const char32_t other : {U'€', U'中'}) {
    const auto ev = backend.ReadEvent(0);
    // A character with no code page 866 byte arrives as kbOtherChar with char code 0, and only its
    // text field carries it.
    EXPECT_EQ(ev->key_code, kbOtherChar);
    EXPECT_EQ(ev->char_code, 0);
    EXPECT_EQ(ev->text, other);
  }
  EXPECT_EQ(backend.ReadEvent(0)->text, 0u);  // a control character types no text
}

TEST(HeadlessBackend, LocalTimeRunsWithTheFakeClockAndWrapsAtMidnight) {
  HeadlessBackend backend;
  backend.AdvanceClock(5000);
  // The local time counts from the moment it is set, so the 5000 ms that passed before have no
  // effect. Another 1999 ms still reads second 59, and 1 ms more makes 2000, which wraps to
  // 00:00:00.
  backend.SetLocalTime(23, 59, 58);
  int h = -1, m = -1, s = -1;
  backend.LocalTime(h, m, s);
  EXPECT_EQ((std::vector<int>{h, m, s}), (std::vector<int>{23, 59, 58}));
  backend.AdvanceClock(1999);
  backend.LocalTime(h, m, s);
  EXPECT_EQ(s, 59);
  backend.AdvanceClock(1);
  backend.LocalTime(h, m, s);
  EXPECT_EQ((std::vector<int>{h, m, s}), (std::vector<int>{0, 0, 0}));
}

TEST(HeadlessBackend, RecordsTonesAndTheirDuration) {
  HeadlessBackend backend;
  backend.Tone(440, 200);
  backend.Tone(0, 50);
  EXPECT_EQ(backend.Tones(), (std::vector<HeadlessBackend::ToneRecord>{{440, 200}, {0, 50}}));
  // Each tone moves the fake clock on by its duration: 200 + 50 = 250.
  EXPECT_EQ(backend.NowMs(), 250);
}

TEST(HeadlessBackend, ResumeAfterTheShellRedrawsEverything) {
  HeadlessBackend backend(4, 2);
  const ScreenBuffer frame = Frame(4, 2);
  backend.Present(frame, {});
  backend.Suspend();
  EXPECT_TRUE(backend.Suspended());
  backend.Resume();
  EXPECT_FALSE(backend.Suspended());
  EXPECT_EQ(backend.SuspendCount(), 1);
  backend.Present(frame, {});
  // The frame is unchanged, yet all 4 × 2 = 8 cells count as changed after Resume.
  EXPECT_EQ(backend.LastChangedCells(), 8);
}

}  // namespace
}  // namespace vx::ui
