#pragma once
// TProgram: the root group. It owns the terminal backend and the off-screen
// frame, runs the event loop, calls Idle when no input waits (at least once a
// second, waiting without using the processor in between), composes the
// screen once per turn and sends only changed cells to the terminal. It holds
// the desktop, the status line and the menu bar.
//
// Construction is in two steps so that the Init* hooks of a derived program
// run: its constructor calls InitViews() (Run and RunOneTurn call it too, if
// nobody did).

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ui/core/app_palette.h"
#include "ui/core/group.h"
#include "ui/core/mouse_input.h"
#include "ui/terminal/backend.h"

namespace vx::ui {

class TDeskTop;
class TMenuBar;
class TStatusLine;

class TProgram : public TGroup {
 public:
  explicit TProgram(std::unique_ptr<Backend> backend);
  ~TProgram() override;

  // Creates the desktop, the status line and the menu bar (once).
  void InitViews();
  // Hooks for the standard views; each may return nullptr for none.
  virtual std::unique_ptr<TDeskTop> InitDeskTop();        // rows 1 .. height-2
  virtual std::unique_ptr<TStatusLine> InitStatusLine();  // the last row
  virtual std::unique_ptr<TMenuBar> InitMenuBar();        // row 0

  TDeskTop* DeskTop() const { return desktop_; }
  // The group modal dialogs run in: the desktop, or the program itself when
  // it has none.
  TGroup* ModalHost();
  // Puts `desktop` in place of the current one (which is destroyed with its
  // windows), behind every other view, between the menu bar and the status line.
  TDeskTop* SetDeskTop(std::unique_ptr<TDeskTop> desktop);
  TStatusLine* StatusLine() const { return status_line_; }
  TMenuBar* MenuBar() const { return menu_bar_; }
  Backend& GetBackend() const { return *backend_; }

  // The event loop; returns when the program's modal state ends (cmQuit).
  virtual void Run();
  // One turn: the next event (or an idle pass when none waits within
  // `timeout_ms`), its handling, and a frame. False once the program has ended.
  bool RunOneTurn(int timeout_ms = 0);
  // Runs turns until no input waits; returns false once the program has ended.
  bool RunPending();
  // True when an event waits (put back, or ready at the terminal).
  bool InputWaiting();

  void GetEvent(TEvent& event) override;
  void PutEvent(const TEvent& event) override;
  void HandleEvent(TEvent& event) override;
  // Called whenever no event waits, also inside modal loops. The framework's
  // part updates the status line and announces command set changes.
  virtual void Idle();

  // The program must end now: a termination signal came (SIGINT, SIGTERM,
  // SIGHUP, SIGQUIT), or the terminal is gone (given as SIGHUP). Whatever
  // modal loop is running, WriteEmergencyCopies runs, the terminal is given
  // back, its notes go to the standard error, and the process ends as the
  // signal ends a program. Never returns.
  [[noreturn]] void EndBySignal(int signal_number);
  // Writes what must not be lost when the program ends at once; returns the
  // lines (UTF-8) to print once the terminal is given back. Nothing here.
  virtual std::vector<std::string> WriteEmergencyCopies();

  // The application palette: one attribute per entry. The colour dialog and
  // the settings file edit it in place; a redraw shows the change everywhere.
  const TPalette* GetPalette() const override { return &palette_; }
  TPalette& AppPalette() { return palette_; }
  PaletteKind AppPaletteKind() const { return palette_kind_; }
  // Switches to the built-in palette of `kind` (chosen from the terminal at
  // start: colour, or monochrome without colours) and redraws.
  void SetAppPaletteKind(PaletteKind kind);
  // Markers instead of colours for the selection (monochrome screens).
  bool ShowMarkers() const { return palette_kind_ == PaletteKind::kMonochrome; }
  std::uint8_t ShadowAttr() const { return palette_kind_ == PaletteKind::kColor ? 0x08 : 0x07; }

  // The view when it is valid for use (Valid(cmValid)); otherwise it is
  // destroyed and nullptr returned.
  std::unique_ptr<TView> ValidView(std::unique_ptr<TView> view);
  // Validates the window and inserts it into the desktop; nullptr when refused.
  template <class W>
  W* InsertWindow(std::unique_ptr<W> window) {
    return static_cast<W*>(InsertWindowView(std::move(window)));
  }
  TView* InsertWindowView(std::unique_ptr<TView> window);
  // Validates the dialog, loads `data` into it (SetData) when not null, runs
  // it modally on the desktop, reads the data back (GetData) unless the result
  // is cmCancel, destroys it and returns the result (cmCancel when invalid).
  std::uint16_t ExecuteDialog(std::unique_ptr<TView> dialog, void* data);

  // --- screen ---
  // The composed frame (what the terminal shows after the next present).
  const ScreenBuffer& Frame() const { return frame_; }
  // Composes the frame if anything asked for a redraw and presents it.
  void UpdateScreen();
  // Everything will be drawn again in the next frame.
  void Invalidate() { dirty_ = true; }
  // Takes a new screen size: the frame and the program's bounds follow, and
  // with them (by their grow modes) the desktop, menu bar, status line and windows.
  void SetScreenSize(int width, int height);
  // The cursor the last composed frame shows.
  const CursorState& Cursor() const { return cursor_; }

  // --- modal state and commands ---
  TView* ModalTop() const { return modal_top_; }
  void SetModalTop(TView* view) { modal_top_ = view; }
  const TCommandSet& Commands() const { return commands_; }
  void SetCommandSet(const TCommandSet& commands);
  // Views removed by TView::Destroy are deleted when the current event is done.
  void DisposeLater(std::unique_ptr<TView> view);

 protected:
  // Gives the status line its look at keys and clicks, even in modal loops.
  void PreviewWithStatusLine(TEvent& event);

 private:
  // The next event: put back, or read; when none waits, an idle pass and a
  // frame, then up to `wait_ms` of waiting (evNothing when nothing came).
  void NextEvent(TEvent& event, int wait_ms);
  void RunIdle();
  bool ReadInput(TEvent& event, int timeout_ms);
  int IdleWaitMs() const;
  void ConvertTerminalEvent(const TerminalEvent& in, TEvent& out);
  void AnnounceCommandChanges();
  void Compose();
  void PlaceCursor();
  void FlushDisposed();

  std::unique_ptr<Backend> backend_;
  ScreenBuffer frame_;
  CursorState cursor_;
  bool dirty_ = true;
  bool views_created_ = false;
  TPalette palette_;
  PaletteKind palette_kind_ = PaletteKind::kColor;
  TDeskTop* desktop_ = nullptr;
  TStatusLine* status_line_ = nullptr;
  TMenuBar* menu_bar_ = nullptr;
  TView* modal_top_ = nullptr;
  TCommandSet commands_ = TCommandSet::All();
  bool commands_changed_ = false;
  std::deque<TEvent> pending_;
  std::vector<std::unique_ptr<TView>> disposed_;
  MouseInput mouse_;
  std::int64_t last_idle_ms_ = 0;
  int dispatch_depth_ = 0;  // > 0 while an event is being handled
};

// The one running program (nullptr when none exists).
extern TProgram* Application;

// Puts the core's process state back as a run starts, for a moment when no
// program exists: no Application, the default mouse settings.
void ResetCoreState();

}  // namespace vx::ui
