// The ncurses backend on a pseudo-terminal: bytes a terminal would send go in
// at the master side and must come out as the framework's events; frames go
// out and must carry no raw control characters. No timing is asserted.

#include "ui/terminal/ncurses_backend.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <string>
#include <vector>

#include "text/utf8.h"
#include "ui/terminal/keys.h"

namespace vx::ui {
namespace {

class PtyBackend : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    winsize size{};
    size.ws_row = 10;
    size.ws_col = 40;
    int slave = -1;
    ASSERT_EQ(openpty(&master_, &slave, nullptr, nullptr, &size), 0);
    fcntl(master_, F_SETFL, O_NONBLOCK);
    slave_file_ = fdopen(slave, "r+");
    NcursesBackend::Options options;
    options.input = slave_file_;
    options.output = slave_file_;
    options.term = GetParam();
    options.guard_signals = guard_signals_;
    backend_ = NcursesBackend::Open(options);
    ASSERT_NE(backend_, nullptr);
    Drain();
  }
  void TearDown() override {
    backend_.reset();
    if (slave_file_) std::fclose(slave_file_);
    if (master_ >= 0) close(master_);
  }
  // What the backend has written to the terminal since the last call.
  std::string Drain() {
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(master_, buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    return out;
  }
  void Type(const std::string& bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  std::vector<std::uint16_t> ReadKeys(std::size_t count) {
    std::vector<std::uint16_t> codes;
    while (codes.size() < count) {
      const auto ev = backend_->ReadEvent(2000);
      if (!ev) break;
      codes.push_back(ev->key_code);
    }
    return codes;
  }

  bool guard_signals_ = false;
  int master_ = -1;
  std::FILE* slave_file_ = nullptr;
  std::unique_ptr<NcursesBackend> backend_;
};

TEST_P(PtyBackend, TakesTheTerminalSize) {
  EXPECT_EQ(backend_->Width(), 40);
  EXPECT_EQ(backend_->Height(), 10);
}

// xterm's sequences for the keys of the menus and the status line; for a
// terminal description without them (screen) the backend teaches them itself.
TEST_P(PtyBackend, ModifiedKeysArriveAsOneKey) {
  const struct {
    const char* bytes;
    std::uint16_t code;
  } cases[] = {
      {"\033OP", kbF1},
      {"\033[21~", kbF10},
      {"\033[1;2R", kbShiftF3},
      {"\033[17;2~", kbShiftF6},
      {"\033[20;2~", kbShiftF9},
      {"\033[15;5~", kbCtrlF5},
      {"\033[1;3R", kbAltF3},
      {"\033[3;2~", kbShiftDel},
      {"\033[2;5~", kbCtrlIns},
      {"\033[2;2~", kbShiftIns},
      {"\033[3;5~", kbCtrlDel},
      {"\033[1;5D", kbCtrlLeft},
      {"\033[1;5C", kbCtrlRight},
      {"\033[5;5~", kbCtrlPgUp},
      {"\033[Z", kbShiftTab},
      {"\t", kbTab},
      {"\r", kbEnter},
      {"\x7f", kbBack},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes + 1);
    Type(c.bytes);
    EXPECT_EQ(ReadKeys(1), std::vector<std::uint16_t>{c.code});
  }
}

TEST_P(PtyBackend, AltAndCyrillicAndLoneEsc) {
  Type("\033\x7f");  // Alt+Backspace
  Type("\033k");     // Alt+K
  Type("\033л");     // Alt+л: the same key
  Type("\0331");     // Alt+1
  Type("фЯ");
  const std::vector<std::uint16_t> expected = {kbAltBack, kbAltK, kbAltK, kbAlt1, 0x1EE4, 0x2C9F};
  EXPECT_EQ(ReadKeys(expected.size()), expected);
  Type("\033");
  EXPECT_EQ(ReadKeys(1), std::vector<std::uint16_t>{kbEsc});
}

// Sequences the terminal's description does not name (an unknown key, focus
// reports) reach the program as nothing, not as the text "99~" or "I".
TEST_P(PtyBackend, UnknownSequencesAreNotTyped) {
  Type("\x1b[99~\x1b[I\x1b[Oz");
  EXPECT_EQ(ReadKeys(1), std::vector<std::uint16_t>{0x2C7A});
  EXPECT_FALSE(backend_->ReadEvent(100).has_value());
}

TEST_P(PtyBackend, ReadTimesOutWithoutInput) { EXPECT_FALSE(backend_->ReadEvent(30).has_value()); }

TEST_P(PtyBackend, NoRawControlByteReachesTheTerminal) {
  ScreenBuffer frame(40, 10);
  // Cells hold Unicode: U+0000..U+00FF (C0 and C1 controls, DEL among them),
  // then an invalid byte's escape code and a lone surrogate.
  for (int code = 0; code < 256; ++code) frame.At(code % 32, code / 32) = Cell{static_cast<char32_t>(code), 0x1F};
  frame.At(0, 8) = Cell{vx::EscapedByte(0xE9), 0x1F};
  frame.At(1, 8) = Cell{0xD800, 0x1F};
  frame.At(2, 8) = Cell{0x202E, 0x1F};  // right-to-left override: not shown
  backend_->Present(frame, CursorState{});
  const std::string out = Drain();
  // Besides the terminal's own control sequences (Esc, cursor movement, and
  // the character-set shifts SO/SI of screen's attribute reset) nothing below
  // 0x20 may appear: cells 0x01..0x1F must have become their pictures.
  for (const char c : out) {
    const auto b = static_cast<unsigned char>(c);
    const bool allowed =
        b >= 0x20 || b == 0x1B || b == '\r' || b == '\n' || b == '\b' || b == '\t' || b == 0x0E || b == 0x0F;
    EXPECT_TRUE(allowed && b != 0x7F) << "control byte " << static_cast<int>(b);
  }
  for (int c1 = 0x80; c1 <= 0x9F; ++c1) {  // a C1 control in UTF-8 is C2 80..C2 9F
    EXPECT_EQ(out.find(std::string{'\xC2', static_cast<char>(c1)}), std::string::npos) << c1;
  }
  EXPECT_EQ(out.find("\xE2\x80\xAE"), std::string::npos);
  for (const char* glyph : {"☺", "♪", "◘", "♫", "☼", "⌂", "é", "ÿ", "�"}) {
    EXPECT_NE(out.find(glyph), std::string::npos) << glyph;
  }
  // The same frame again sends no cell; one changed cell sends that cell.
  backend_->Present(frame, CursorState{});
  const std::string again = Drain();
  EXPECT_EQ(again.find("é"), std::string::npos);
  frame.At(39, 9) = Cell{U'█', 0x4E};
  backend_->Present(frame, CursorState{});
  const std::string one = Drain();
  EXPECT_NE(one.find("█"), std::string::npos);
  EXPECT_LT(one.size(), 100u);
}

// A wide character goes out once for its two cells, with its combining
// marks; a half whose other half is cut off goes out as a blank, never half.
TEST_P(PtyBackend, WideCharactersAndCombiningMarksGoOutWhole) {
  ScreenBuffer frame(40, 10);
  frame.At(2, 1) = Cell{U'中', 0x1F, CellPart::kWideLeft};
  frame.At(3, 1) = Cell{U'中', 0x1F, CellPart::kWideRight};
  frame.At(5, 1) = Cell{U'e', 0x1F, CellPart::kWhole, {0x301, 0}};
  frame.At(39, 2) = Cell{U'字', 0x1F, CellPart::kWideLeft};  // its right half is off the screen
  frame.At(0, 3) = Cell{U'語', 0x1F, CellPart::kWideRight};  // its left half is gone
  backend_->Present(frame, CursorState{});
  const std::string out = Drain();
  EXPECT_NE(out.find("中"), std::string::npos) << out;
  EXPECT_EQ(out.find("中"), out.rfind("中"));
  EXPECT_NE(out.find("e\u0301"), std::string::npos);
  EXPECT_EQ(out.find("字"), std::string::npos);
  EXPECT_EQ(out.find("語"), std::string::npos);
  // Only the right half changes (a covering view cut it): the character is
  // replaced by a blank in the left cell as well.
  frame.At(3, 1) = Cell{U'x', 0x1F};
  backend_->Present(frame, CursorState{});
  const std::string cut = Drain();
  EXPECT_EQ(cut.find("中"), std::string::npos);
  EXPECT_NE(cut.find("x"), std::string::npos);
}

// Typing into an edit window changes a text cell and then the position
// indicator on the window's frame, the last cell curses writes. With the
// frame's colours in pair 0, curses need not reset the attributes after it.
TEST_P(PtyBackend, AFrameEndingInTheActiveFrameColoursSendsNoReset) {
  if (std::string(GetParam()) == "screen") GTEST_SKIP() << "8 colours: pair 0 stays white on black";
  ScreenBuffer frame(40, 10);
  frame.Fill(Cell{' ', 0x1E});
  for (int x = 0; x < 40; ++x) frame.At(x, 9) = Cell{U'═', 0x1F};
  backend_->Present(frame, CursorState{1, 1, true, false});
  Drain();
  const char* const indicator[] = {"А", "Б", "В", "Г", "Д"};  // cells 0x80..0x84
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    frame.At(1 + k, 1) = Cell{static_cast<char32_t>('a' + k), 0x1E};
    frame.At(10, 9) = Cell{static_cast<char32_t>(U'А' + k), 0x1F};
    backend_->Present(frame, CursorState{2 + k, 1, true, false});
    const std::string out = Drain();
    const std::size_t last = out.rfind(indicator[k]);
    ASSERT_NE(last, std::string::npos) << out;
    // After the indicator's cell only the cursor's way back to the text.
    const std::string tail = out.substr(last);
    EXPECT_EQ(tail.find("\x1b[m"), std::string::npos) << tail;
    EXPECT_EQ(tail.find("\x1b[39;49m"), std::string::npos) << tail;
  }
}

TEST_P(PtyBackend, ResizeOfTheTerminalIsAnEvent) {
  winsize size{};
  size.ws_row = 12;
  size.ws_col = 50;
  ASSERT_EQ(ioctl(master_, TIOCSWINSZ, &size), 0);
  std::raise(SIGWINCH);  // what the kernel sends the foreground program
  const auto ev = backend_->ReadEvent(2000);
  ASSERT_TRUE(ev.has_value());
  EXPECT_EQ(ev->kind, TerminalEvent::Kind::kResize);
  EXPECT_EQ(ev->x, 50);
  EXPECT_EQ(ev->y, 12);
  EXPECT_EQ(backend_->Width(), 50);
  EXPECT_EQ(backend_->Height(), 12);
}

// A pseudo-terminal has no speaker: the tone falls back to the bell.
TEST_P(PtyBackend, ToneWithoutSpeakerRingsTheBell) {
  backend_->Tone(440, 5);
  EXPECT_NE(Drain().find('\a'), std::string::npos);
}

// The terminal closing (its master side gone) without any signal: the wait
// for input ends with a request to end, as a hang-up would make, instead of
// polling a dead terminal for ever.
TEST_P(PtyBackend, AVanishedTerminalAsksTheProgramToEnd) {
  ::close(master_);
  master_ = -1;
  const auto ev = backend_->ReadEvent(3000);
  ASSERT_TRUE(ev.has_value());
  EXPECT_EQ(ev->kind, TerminalEvent::Kind::kTerminate);
  EXPECT_EQ(ev->x, SIGHUP);
}

// A paste comes between the markers as one event holding its text exactly:
// blanks, tabs, CR line ends and bytes that would spell keys (DEL, an
// escape sequence) included. Keys before and after it stay keys.
TEST_P(PtyBackend, ABracketedPasteIsOneEventWithItsTextExactly) {
  const std::string text = "  if (a)\r\tb = 1;\r\r  \x7f\x1b[Aд€\r";
  Type("z\x1b[200~" + text + "\x1b[201~y");
  EXPECT_EQ(ReadKeys(1), std::vector<std::uint16_t>{0x2C7A});
  const auto paste = backend_->ReadEvent(2000);
  ASSERT_TRUE(paste.has_value());
  EXPECT_EQ(paste->kind, TerminalEvent::Kind::kPaste);
  EXPECT_EQ(paste->paste, text);
  EXPECT_EQ(ReadKeys(1), std::vector<std::uint16_t>{0x1579});
}

// The mode is on while the program has the terminal: off around a shell and
// when the terminal is given back.
TEST_P(PtyBackend, PasteModeIsOffInTheShellAndAfterTheEnd) {
  backend_->Suspend();
  EXPECT_NE(Drain().find("\x1b[?2004l"), std::string::npos);
  backend_->Resume();
  backend_->Present(ScreenBuffer(40, 10), CursorState{});
  EXPECT_NE(Drain().find("\x1b[?2004h"), std::string::npos);
  backend_.reset();
  EXPECT_NE(Drain().find("\x1b[?2004l"), std::string::npos);
}

// OSC 52 to terminals that take it (from the description's Ms, or known as
// tmux and xterm are); screen passes it to no clipboard and gets none. A text
// over the limit is not sent.
TEST_P(PtyBackend, TheClipboardGoesToTheTerminalAsOsc52) {
  backend_->SetClipboard("Ёлка");
  const bool takes_it = std::string(GetParam()) != "screen";
  EXPECT_EQ(Drain().find("\x1b]52;c;0IHQu9C60LA=\a") != std::string::npos, takes_it);
  backend_->SetClipboard(std::string(Backend::kMaxClipboardBytes + 1, 'a'));
  EXPECT_EQ(Drain().find("52;"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Terminals, PtyBackend, ::testing::Values("xterm-256color", "tmux-256color", "screen"));

// Mouse reports in xterm's SGR form, which tmux and xterm send.
class PtyMouse : public PtyBackend {};

// Reports that arrive in one read (a quick double-click, a busy program) are
// each an event, in their order: curses neither merges them into clicks nor
// keeps only the newest.
TEST_P(PtyMouse, ReportsArrivingTogetherAreEachAnEvent) {
  using Kind = TerminalEvent::Kind;
  Type("\x1b[<0;5;3M\x1b[<0;5;3m\x1b[<0;5;3M\x1b[<0;5;3m\x1b[<0;7;4M\x1b[<32;9;4M\x1b[<0;9;4m\x1b[<65;9;4M");
  const struct {
    Kind kind;
    int x, y;
  } expected[] = {
      {Kind::kMouseDown, 4, 2}, {Kind::kMouseUp, 4, 2},   {Kind::kMouseDown, 4, 2}, {Kind::kMouseUp, 4, 2},
      {Kind::kMouseDown, 6, 3}, {Kind::kMouseMove, 8, 3}, {Kind::kMouseUp, 8, 3},   {Kind::kMouseWheel, 8, 3},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(static_cast<int>(&e - expected));
    const auto ev = backend_->ReadEvent(2000);
    ASSERT_TRUE(ev.has_value());
    EXPECT_EQ(ev->kind, e.kind);
    EXPECT_EQ(ev->x, e.x);
    EXPECT_EQ(ev->y, e.y);
  }
}

INSTANTIATE_TEST_SUITE_P(Xterm, PtyMouse, ::testing::Values("xterm-256color"));

// A terminal type without a description, or one that cannot place the
// cursor, is refused before anything is sent, with the reason.
TEST(NcursesRefusal, UnknownTypesAndTypesWithoutCursorAddressingAreRefused) {
  struct Case {
    const char* term;
    NcursesBackend::Refusal refusal;
  };
  for (const Case& c : {Case{"dumb", NcursesBackend::Refusal::kNoCursorAddressing},
                        Case{"no-such-terminal-type", NcursesBackend::Refusal::kUnknownType}}) {
    SCOPED_TRACE(c.term);
    int master = -1;
    int slave = -1;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    std::FILE* file = fdopen(slave, "r+");
    NcursesBackend::Options options;
    options.input = file;
    options.output = file;
    options.term = c.term;
    options.guard_signals = false;
    NcursesBackend::Refusal refusal = NcursesBackend::Refusal::kNotATerminal;
    EXPECT_EQ(NcursesBackend::Open(options, &refusal), nullptr);
    EXPECT_EQ(refusal, c.refusal);
    fcntl(master, F_SETFL, O_NONBLOCK);
    char buf[64];
    EXPECT_LE(read(master, buf, sizeof buf), 0);  // nothing was sent
    std::fclose(file);
    close(master);
  }
}

// The backend with its signal guard on.
class PtyGuarded : public PtyBackend {
 protected:
  PtyGuarded() { guard_signals_ = true; }
};

// A termination signal does nothing in its handler but note itself: the
// process lives on, the terminal keeps its mode, and the next read hands the
// request to the program's loop, which can then do the unsafe work (writing
// files, giving the terminal back) safely.
TEST_P(PtyGuarded, ATerminationSignalIsOnlyNotedForTheLoop) {
  for (const int signal_number : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal_number);
    ASSERT_EQ(std::raise(signal_number), 0);
    const auto ev = backend_->ReadEvent(2000);
    ASSERT_TRUE(ev.has_value());
    EXPECT_EQ(ev->kind, TerminalEvent::Kind::kTerminate);
    EXPECT_EQ(ev->x, SIGTERM);     // the first request is the one kept
    EXPECT_TRUE(Drain().empty());  // the handler wrote nothing to the terminal
  }
}

INSTANTIATE_TEST_SUITE_P(Xterm, PtyGuarded, ::testing::Values("xterm-256color"));

}  // namespace
}  // namespace vx::ui
