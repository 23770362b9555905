/*
 * Drives one small form (an input line with its label, check boxes, a default and a normal button)
 * through drawing, palettes, focus order, Enter handling and data exchange. MakeForm keeps raw
 * pointers to the children in a Form while the returned unique_ptr owns the dialog. DialogTest
 * hands that ownership to the desktop without a modal loop. The last two tests run a fresh form
 * modally through ExecView or ExecuteDialog. Screen colours are read as dialog palette entry
 * numbers.
 */
#include "ui/controls/dialog.h"

#include <gtest/gtest.h>

#include <cstring>

#include "harness.h"
#include "text/short_string.h"
#include "ui/controls/button.h"
#include "ui/controls/cluster.h"
#include "ui/controls/input_line.h"
#include "ui/controls/label.h"
#include "ui/core/commands.h"

namespace vx::ui::controls_test {
namespace {

using Lines = std::vector<std::string>;

// A small form at (0, 0) of the desktop (screen row 1): a labelled input
// line, check boxes, and a default and a normal button.
struct Form {
  // None of these pointers own anything; they stay valid only while the dialog that holds the
  // children lives.
  TDialog* dialog;
  TInputLine* line;
  TCheckBoxes* boxes;
  TButton* ok;
  TButton* cancel;
};

// Insertion order is significant: the tests read it back as the Tab order and as the field order
// of the data record.
std::unique_ptr<TDialog> MakeForm(Form& f) {
  auto d = std::make_unique<TDialog>(TRect(0, 0, 30, 9), C("Проба"));
  f.line = d->Insert(std::make_unique<TInputLine>(TRect(3, 2, 15, 3), 20));
  d->Insert(std::make_unique<TLabel>(TRect(2, 1, 10, 2), C("~И~мя"), f.line));
  f.boxes = d->Insert(std::make_unique<TCheckBoxes>(TRect(3, 3, 20, 4), std::vector<std::string>{C("~Ф~лаг")}));
  f.ok = d->Insert(std::make_unique<TButton>(TRect(3, 5, 13, 7), "O~K~", cmOK, bfDefault));
  f.cancel = d->Insert(std::make_unique<TButton>(TRect(15, 5, 25, 7), C("Отмена"), cmCancel, bfNormal));
  f.dialog = d.get();
  return d;
}

class DialogTest : public ControlsTest {
 public:
  void SetUp() override {
    ControlsTest::SetUp();
    // After Show the desktop owns the dialog, so f's pointers last until TearDown resets the
    // application.
    Show(MakeForm(f));
  }
  Form f{};
};

TEST_F(DialogTest, DrawsAGreyFramedFormWithItsControls) {
  const Lines expected = {
      "╔═[■]══════ Проба ═══════════╗", "║  Имя                       ║", "║                            ║",
      "║   [ ] Флаг                 ║", "║                            ║", "║      OK   ▄    Отмена ▄    ║",
      "║    ▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀    ║", "║                            ║", "╚════════════════════════════╝",
  };
  // The dialog's row 0 is screen row 1, so rows 1..9 hold all nine rows of the form.
  EXPECT_EQ(Rows(0, 1, 30, 10), expected);
  // Lit label (8, hot letter 9), focused input line (19), cluster (16, hot
  // 18), default button (11, hot 14) and normal button (10) with shadows (15).
  EXPECT_EQ(Entries(2, 0, 30), "2x2 8x1 9x1 8x6 2x20");
  // Screen row 3 is dialog row 2: frame and background for columns 0..2, then the input line's 12
  // columns (3..15) in its focused entry.
  EXPECT_EQ(Entries(3, 0, 30), "2x3 19x12 2x15");
  EXPECT_EQ(Entries(4, 0, 30), "2x3 16x5 18x1 16x11 2x10");
  EXPECT_EQ(Entries(6, 0, 30), "2x3 15x1 11x4 14x1 11x3 15x1 2x2 15x1 10x8 15x1 2x5");
  // The cursor is one column right of the line's left edge (3), on the first text cell.
  EXPECT_EQ(Cursor().x, 4);
  EXPECT_EQ(Cursor().y, 3);
  EXPECT_TRUE(Cursor().visible);
}

TEST_F(DialogTest, BlueAndCyanPalettesMapToTheirOwnEntries) {
  for (const int kind : {dpBlueDialog, dpCyanDialog, dpGrayDialog}) {
    SCOPED_TRACE(kind);
    f.dialog->palette = kind;
    f.dialog->Redraw();
    Run();
    // Entry 2 (frame and background) and entry 19 (input line) of the dialog palette.
    EXPECT_EQ(term->Screen().At(1, 1).attr, DialogPaletteBase(kind) + 1);
    EXPECT_EQ(term->Screen().At(4, 3).attr, DialogPaletteBase(kind) + 18);
  }
}

// The label is never visited, and after the last button the focus wraps round to the line.
TEST_F(DialogTest, TabVisitsTheSelectableViewsInInsertionOrder) {
  EXPECT_EQ(f.dialog->Current(), f.line);
  const TView* order[] = {f.boxes, f.ok, f.cancel, f.line};
  for (const TView* expected : order) {
    Key(kbTab);
    Run();
    EXPECT_EQ(f.dialog->Current(), expected);
  }
  Key(kbShiftTab);
  Run();
  EXPECT_EQ(f.dialog->Current(), f.cancel);
}

// While the form is not modal, Enter on the default button sends cmOK on to the application, where
// app->commands records it.
TEST_F(DialogTest, EnterPressesTheDefaultButtonUnlessANormalButtonHasTheFocus) {
  Key(kbEnter);
  Run();
  EXPECT_EQ(app->commands, std::vector<std::uint16_t>{cmOK});  // not modal: the command travels on
  f.cancel->Focus();
  Run();
  // Focusing a normal button makes it the default for Enter and takes the flag from the OK button;
  // focusing a non-button gives it back.
  EXPECT_FALSE(f.ok->IsDefault());
  EXPECT_TRUE(f.cancel->IsDefault());
  // The colours swap to match: OK now draws in the normal entry (10), Отмена in the focused entry
  // (12).
  EXPECT_EQ(Entries(6, 0, 30), "2x3 15x1 10x4 14x1 10x3 15x1 2x2 15x1 12x8 15x1 2x5");
  Key(kbEnter);
  Run();
  EXPECT_EQ(app->commands, (std::vector<std::uint16_t>{cmOK, cmCancel}));
  f.line->Focus();
  Run();
  EXPECT_TRUE(f.ok->IsDefault());
}

TEST_F(DialogTest, DataRecordHoldsTheControlsInInsertionOrder) {
#pragma pack(push, 1)
  // Packed so the struct has no padding and matches the dialog's byte layout: the input line's
  // ShortString, then the check boxes' 16-bit flags.
  struct Record {
    ShortString name;
    std::uint16_t flags;
  };
#pragma pack(pop)
  ASSERT_EQ(f.dialog->DataSize(), sizeof(Record));
  Record in{ShortString(C("Вася")), 1};
  f.dialog->SetData(&in);
  Run();
  EXPECT_EQ(Row(3, 3, 15), " Вася       ");
  EXPECT_EQ(Row(4, 3, 10), " [X] Фл");
  // SetData left the whole text selected, so typing replaces "Вася" instead of appending.
  Type("Петя");
  Key(kbTab);
  // Tab moves to the check boxes and Space clears the flag set to 1 above.
  Key(kbSpace);
  Run();
  Record out{};
  f.dialog->GetData(&out);
  EXPECT_EQ(out.name.view(), C("Петя"));  // the selected text was replaced
  EXPECT_EQ(out.flags, 0);
}

// Modal runs end with the command of the button, Esc or the close icon.
TEST_F(ControlsTest, ExecutedDialogReturnsTheEndingCommand) {
  struct Case {
    const char* name;
    std::function<void(ControlsTest&)> input;
    std::uint16_t result;
  };
  // The form is centred: its top-left corner is screen (25, 8).
  const Case cases[] = {
      {"Enter", [](ControlsTest& t) { t.Key(kbEnter); }, cmOK},
      {"Esc", [](ControlsTest& t) { t.Key(kbEsc); }, cmCancel},
      {"Alt+K", [](ControlsTest& t) { t.Key(kbAltK); }, cmOK},
      {"click on Отмена", [](ControlsTest& t) { t.Click(43, 13); }, cmCancel},
      {"close icon", [](ControlsTest& t) { t.Click(28, 8); }, cmCancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form f{};
    auto d = MakeForm(f);
    // Centred on the 80 x 23 desktop the 30 x 9 form lands at (25, 7), screen row 8. The Отмена
    // button (15..25, 5..7) therefore covers screen columns 40..49 of rows 13..14, and the close
    // icon is at column 28.
    d->options |= ofCentered;
    EXPECT_EQ(RunModal([&] { return Desk()->ExecView(d.get()); }, [&] { c.input(*this); }), c.result);
  }
}

TEST_F(ControlsTest, ExecuteDialogCopiesTheDataBackUnlessCancelled) {
  for (const bool confirm : {true, false}) {
    SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
    Form f{};
    auto d = MakeForm(f);
#pragma pack(push, 1)
    struct {
      ShortString name;
      std::uint16_t flags;
    } record{ShortString("old"), 0};
#pragma pack(pop)
    // ExecuteDialog takes ownership of the dialog and copies the record into the controls. The
    // name comes back as "new" only on Enter; Esc leaves "old".
    RunModal([&] { return app->ExecuteDialog(std::move(d), &record); },
             [&] {
               Type("new");
               Key(confirm ? kbEnter : kbEsc);
             });
    EXPECT_EQ(record.name.view(), confirm ? "new" : "old");
  }
}

}  // namespace
}  // namespace vx::ui::controls_test
