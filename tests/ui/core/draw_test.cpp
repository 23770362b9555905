// Composition: clipping to the view and its owners, Z-order, shadows and
// colours mapped through the owners' palettes.

#include "test_app.h"

namespace vx::ui::testing {
namespace {

// Writes a long text starting left of its own area, and a mark far below it.
class Scribble : public TView {
 public:
  explicit Scribble(const TRect& r) : TView(r) {}
  void Draw() override {
    WriteStr(-3, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1);
    WriteStr(0, 1, "0123456789", 1);
    WriteChar(0, 40, 'Z', 1, 1);
  }
};

// A plain group on top of the program, to hold views under test.
TGroup* AddPanel(TProgram& app, const TRect& r) { return app.Insert(std::make_unique<TGroup>(r)); }

using DrawTest = AppTest;

TEST_F(DrawTest, AViewPaintsOnlyInsideItselfAndEveryOwner) {
  TGroup* panel = AddPanel(*app, TRect(5, 5, 15, 8));
  panel->Insert(std::make_unique<Scribble>(TRect(2, 0, 8, 2)));   // inside the panel
  panel->Insert(std::make_unique<Scribble>(TRect(6, 2, 14, 5)));  // past its right and bottom edges
  Run();
  const std::string bg = "░";
  // A group paints only its children; the rest of it shows what lies below.
  EXPECT_EQ(Row(5, 4, 16), bg + bg + bg + "DEFGHI" + bg + bg + bg);
  EXPECT_EQ(Row(6, 4, 16), bg + bg + bg + "012345" + bg + bg + bg);
  EXPECT_EQ(Row(7, 4, 16), bg + bg + bg + bg + bg + bg + bg + "DEFG" + bg);
  EXPECT_EQ(Row(8, 4, 16), bg + bg + bg + bg + bg + bg + bg + bg + bg + bg + bg + bg);
  for (int y = 9; y < 24; ++y) EXPECT_EQ(Row(y).find('Z'), std::string::npos) << y;
}

// Writes wide characters from one cell left of its area, so that its left
// edge, its right edge and anything in front of it may cut one in half.
class WideText : public TView {
 public:
  explicit WideText(const TRect& r) : TView(r) {}
  void Draw() override {
    TDrawBuffer b;
    b.MoveChar(0, ' ', MapColor(1), size.x + 1);
    b.MoveUtf8(0, "中文字 ё€", MapColor(1));
    WriteLine(-1, 0, size.x + 1, 1, b);
  }
};

TEST_F(DrawTest, AWideCharacterCutInHalfShowsAsABlank) {
  TGroup* panel = AddPanel(*app, TRect(0, 5, 20, 6));
  panel->Insert(std::make_unique<WideText>(TRect(2, 0, 7, 1)));  // 文 and 字 fit, 中 is cut
  Run();
  EXPECT_EQ(Row(5, 0, 10), "░░ 文字░░░");
  // In front, from column 0: its 中 is cut at the left, its 字 at the right
  // by its own edge, on top of the right half of the first view's 文.
  panel->Insert(std::make_unique<WideText>(TRect(0, 0, 4, 1)));
  Run();
  EXPECT_EQ(Row(5, 0, 10), " 文  字░░░");
  EXPECT_EQ(Row(5, 1, 5), "文  ");  // cells: the halves of a character count as one
}

TEST_F(DrawTest, WindowsCoverWhatLiesBehindThemAndSelectingBringsToFront) {
  TWindow* back = AddWindow(TRect(0, 0, 20, 8), "Back");
  TWindow* front = AddWindow(TRect(10, 3, 30, 11), "Front");
  EXPECT_EQ(Row(1, 0, 20), "┌────── Back ──────┐");
  EXPECT_EQ(Row(4, 10, 30), "╔═[■]═ Front ══[↑]═╗");
  EXPECT_EQ(Row(5, 0, 12), "│         ║ ");
  back->Select();
  Run();
  EXPECT_EQ(app->DeskTop()->Current(), back);
  EXPECT_EQ(Row(5, 0, 21), "║                  ║ ");
  EXPECT_EQ(Row(4, 19, 30), "║nt ──────┐");
  (void)front;
}

TEST_F(DrawTest, FramesShowTitleIconsNumberAndResizeCornerByStateAndFlags) {
  TWindow* w = AddWindow(TRect(0, 0, 24, 4), "Note", 3);
  const std::vector<std::string> active = {Row(1, 0, 24), Row(2, 0, 24), Row(4, 0, 24)};
  EXPECT_EQ(active, (std::vector<std::string>{"╔═[■]════ Note ══3═[↑]═╗", "║                      ║",
                                              "╚═════════════════════─┘"}));
  AddWindow(TRect(40, 0, 64, 4), "Other");
  EXPECT_EQ(Row(1, 0, 24), "┌──────── Note ──3─────┐");
  EXPECT_EQ(Row(4, 0, 24), "└──────────────────────┘");
  w->Select();
  w->flags = wfMove | wfClose;  // as a dialog: no zoom icon, no resize corner
  w->DrawView();
  Run();
  EXPECT_EQ(Row(1, 0, 24), "╔═[■]════ Note ══════3═╗");
  EXPECT_EQ(Row(4, 0, 24), "╚══════════════════════╝");
}

// A title is UTF-8 (a file name): centred by cells, cut to whole characters.
TEST_F(DrawTest, AUtf8TitleIsCentredAndCutByCells) {
  app->InsertWindow(std::make_unique<TWindow>(TRect(0, 0, 24, 4), "中文 «ёлка»", wnNoNumber, TextForm::kUtf8));
  app->InsertWindow(std::make_unique<TWindow>(TRect(30, 0, 45, 4), "中文字", wnNoNumber, TextForm::kUtf8));
  Run();
  EXPECT_EQ(Row(1, 0, 24), "┌──── 中文 «ёлка» ─────┐");
  EXPECT_EQ(Row(1, 30, 45), "╔═[■] 中 ═[↑]═╗") << "three cells of room: 中 only";
}

TEST_F(DrawTest, AShadowDarkensTwoColumnsRightAndOneRowBelow) {
  AddWindow(TRect(10, 5, 20, 10));
  const std::uint8_t shadow = app->ShadowAttr();
  const std::uint8_t desktop = AttrAt(0, 3);
  // Screen rows are desktop rows + 1.
  for (int y = 6; y <= 11; ++y) {
    SCOPED_TRACE(y);
    EXPECT_EQ(AttrAt(30, y), desktop);
    EXPECT_EQ(AttrAt(20, y), y == 6 ? desktop : shadow) << "right strip starts one row down";
    EXPECT_EQ(AttrAt(21, y), y == 6 ? desktop : shadow);
    EXPECT_EQ(AttrAt(22, y), desktop);
  }
  EXPECT_EQ(AttrAt(11, 11), desktop) << "bottom strip starts two columns in";
  EXPECT_EQ(AttrAt(12, 11), shadow);
  EXPECT_EQ(Row(11, 10, 22), "░░░░░░░░░░░░") << "the shadow keeps the characters below";
}

// A view that draws with palette index 1 of its own two-entry palette.
class Tinted : public TView {
 public:
  Tinted(const TRect& r, TPalette p) : TView(r), palette(std::move(p)) {}
  const TPalette* GetPalette() const override { return &palette; }
  TPalette palette;
};

TEST_F(DrawTest, ColoursAreMappedThroughEveryOwnerUpToTheApplicationPalette) {
  UseIndexPalette();
  struct Case {
    int window_palette;
    std::uint8_t own_index;  // index into the window's palette
    std::uint8_t expected;   // application entry
  };
  for (const Case& c : {Case{wpBlueWindow, 6, 13}, Case{wpCyanWindow, 6, 21}, Case{wpGrayWindow, 7, 30},
                        Case{wpBlueWindow, 9, kErrorAttr}, Case{wpGrayWindow, 0, kErrorAttr}}) {
    SCOPED_TRACE(c.own_index);
    auto w = std::make_unique<TWindow>(TRect(0, 0, 20, 6), "W", wnNoNumber);
    w->palette = c.window_palette;
    Tinted* t = w->Insert(std::make_unique<Tinted>(TRect(1, 1, 5, 2), TPalette{c.own_index}));
    TWindow* inserted = app->InsertWindow(std::move(w));
    Run();
    EXPECT_EQ(t->MapColor(1), c.expected);
    EXPECT_EQ(AttrAt(2, 2), c.expected) << "as drawn";
    TView::Destroy(inserted);
  }
}

TEST_F(DrawTest, FramesTakeTheirWindowsColoursAndAPaletteEditRecoloursEverything) {
  UseIndexPalette();
  AddWindow(TRect(0, 0, 20, 6), "Passive");
  AddWindow(TRect(30, 0, 50, 6), "Active");
  EXPECT_EQ(Colors(1, 0, 20), "8x20");
  EXPECT_EQ(Colors(1, 30, 50), "9x2 10x3 9x10 10x3 9x2") << "frame, close icon, title, zoom icon";
  EXPECT_EQ(Colors(0, 0, 1), "2x1") << "menu bar";
  EXPECT_EQ(Colors(2, 25, 26), "1x1") << "desktop";

  app->AppPalette()[9] = 0x4E;
  app->Invalidate();
  Run();
  EXPECT_EQ(AttrAt(30, 1), 0x4E);
  EXPECT_EQ(AttrAt(0, 1), 8);
}

TEST_F(DrawTest, OnlyChangedCellsAreSentOncePerTurn) {
  AddWindow(TRect(0, 0, 20, 6));
  const int presents = term->PresentCount();
  app->RunOneTurn();
  EXPECT_EQ(term->PresentCount(), presents) << "nothing changed, nothing presented";
  app->DeskTop()->Current()->MoveTo(1, 0);
  app->RunOneTurn();
  EXPECT_EQ(term->PresentCount(), presents + 1);
  // The frame's edges, title and icons and the shadow move; the blank
  // interior and the desktop's pattern around them do not change.
  EXPECT_EQ(term->LastChangedCells(), 44);
}

TEST_F(DrawTest, TerminalsWithoutColoursGetTheMonochromePalette) {
  Make(80, 25, /*colors=*/false);
  EXPECT_EQ(app->AppPaletteKind(), PaletteKind::kMonochrome);
  EXPECT_TRUE(app->ShowMarkers());
  EXPECT_EQ(app->AppPalette(), DefaultAppPalette(PaletteKind::kMonochrome));
  EXPECT_EQ(AttrAt(0, 5), DefaultAppPalette(PaletteKind::kMonochrome)[1]);
  app->SetAppPaletteKind(PaletteKind::kBlackWhite);
  Run();
  EXPECT_FALSE(app->ShowMarkers());
  EXPECT_EQ(AttrAt(0, 5), DefaultAppPalette(PaletteKind::kBlackWhite)[1]);
  for (PaletteKind kind : {PaletteKind::kColor, PaletteKind::kBlackWhite, PaletteKind::kMonochrome})
    EXPECT_EQ(DefaultAppPalette(kind).Size(), static_cast<std::size_t>(kAppPaletteSize));
}

}  // namespace
}  // namespace vx::ui::testing
