// TMemo in a dialog: its data record, the buffer limit, Tab and Enter.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "harness.h"
#include "ui/controls/button.h"
#include "ui/controls/dialog.h"
#include "ui/controls/input_line.h"
#include "ui/controls/scroll_bar.h"
#include "ui/editor/editor_dialog.h"
#include "ui/editor/memo.h"

namespace vx::ui::editor_test {
namespace {

// Like the dictionary dialog's record: a word, then the memo's text.
struct Record {
  ShortString word;
  TMemoData<255> memo;
};

class MemoTest : public EditorTest {
 protected:
  // A dialog with an input line, a memo of `buf_size` bytes with a vertical
  // scroll bar, and an OK button.
  std::unique_ptr<TDialog> MakeDialog(std::size_t buf_size = 255) {
    auto d = std::make_unique<TDialog>(TRect(0, 0, 50, 14), "Memo");
    d->options |= ofCentered;
    line_ = d->Insert(std::make_unique<TInputLine>(TRect(3, 2, 40, 3), 60));
    auto* bar = d->Insert(std::make_unique<TScrollBar>(TRect(45, 4, 46, 9)));
    memo_ = d->Insert(std::make_unique<TMemo>(TRect(3, 4, 45, 9), nullptr, bar, nullptr, buf_size));
    d->Insert(std::make_unique<TButton>(TRect(3, 10, 13, 12), "O~K~", cmOK, bfDefault));
    return d;
  }
  TInputLine* line_ = nullptr;
  TMemo* memo_ = nullptr;
  TDialog* desk_dialog_ = nullptr;
};

TEST_F(MemoTest, DataRecordRoundTrip) {
  auto d = MakeDialog();
  EXPECT_EQ(memo_->DataSize(), 257u);
  EXPECT_EQ(d->DataSize(), sizeof(ShortString) + 257u);
  Record in;
  in.word = "cat";
  const std::string text = "кот\r\nкошка";
  in.memo.length = static_cast<std::uint16_t>(text.size());
  std::memcpy(in.memo.buffer, text.data(), text.size());
  d->SetData(&in);
  EXPECT_EQ(memo_->Text(), "кот\nкошка");
  EXPECT_EQ(memo_->CursorOffset(), 0u);
  Record out;
  d->GetData(&out);
  EXPECT_EQ(out.memo.Text(), text);
  EXPECT_EQ(out.word.view(), "cat");
}

// A text longer than the record (UTF-8 takes two bytes a Cyrillic letter)
// is cut between characters, never inside one.
TEST_F(MemoTest, TheRecordIsCutBetweenCharacters) {
  auto d = MakeDialog();
  std::string letters;
  for (int i = 0; i < 200; ++i) letters += "ж";
  memo_->SetText(letters);
  Record out;
  d->GetData(&out);
  EXPECT_EQ(out.memo.length, 254u);
  EXPECT_EQ(out.memo.Text(), letters.substr(0, 254));
}

TEST_F(MemoTest, RunsInADialogWithTabAndEnter) {
  Record rec;
  rec.word = "w";
  OnDialog([&] {
    Key(kbTab);  // from the line to the memo
    Type("ab");
    Key(kbEnter);  // a new line, not the default button
    Type("c");
    Key(kbTab);  // on to the button
    Key(kbEnter);
  });
  const std::uint16_t result = app->ExecuteDialog(MakeDialog(), &rec);
  EXPECT_EQ(result, cmOK);
  EXPECT_EQ(rec.memo.Text(), "ab\r\nc");
}

TEST_F(MemoTest, TextNeverOutgrowsTheBuffer) {
  EditorDialog = DefEditorDialog;
  auto d = MakeDialog(6);
  desk_dialog_ = app->DeskTop()->Insert(std::move(d));
  memo_->Select();
  Run();
  Type("abcd");
  Key(kbEnter);  // CR LF in the record: 6 bytes
  Type("xyz");   // refused
  Run();
  EXPECT_EQ(memo_->Text(), "abcd\n");
  Key(kbBack);
  Key(kbBack);
  Type("ef");
  Run();
  EXPECT_EQ(memo_->Text(), "abcef");
  TMemoData<6> out;
  memo_->GetData(&out);
  EXPECT_EQ(out.Text(), "abcef");
  // A record longer than the buffer is cut to it.
  TMemoData<10> big;
  big.length = 10;
  std::memcpy(big.buffer, "0123456789", 10);
  memo_->SetData(&big);
  EXPECT_EQ(memo_->Text(), "012345");
}

// A full memo refuses a key with the bell alone: no message box.
TEST_F(MemoTest, FullMemoRefusesAKeyWithTheBell) {
  auto d = MakeDialog(3);
  desk_dialog_ = app->DeskTop()->Insert(std::move(d));
  memo_->Select();
  Run();
  Type("abcd");
  Run();
  EXPECT_EQ(memo_->Text(), "abc");
  EXPECT_EQ(DialogsSeen(), 0);
  EXPECT_EQ(term->Tones().size(), 1u);
  Key(kbBack);
  Type("x");
  Run();
  EXPECT_EQ(memo_->Text(), "abx");
  EXPECT_EQ(term->Tones().size(), 1u);
}

}  // namespace
}  // namespace vx::ui::editor_test
