#pragma once
// TView: a rectangle of the screen that draws itself and handles events.
// Every view belongs to a group (its owner); the program is the root.
//
// Drawing: the framework composes the whole screen in memory, back to front,
// whenever some view asked for it with DrawView(). During composition it calls
// Draw() of each visible view, whose Write* calls are clipped to the view, to
// every owner and to the screen; they reach nothing outside. Draw() therefore
// draws the whole view, and Write* calls outside Draw() have no effect.

#include <cstdint>
#include <string_view>

#include "ui/core/command_set.h"
#include "ui/core/commands.h"
#include "ui/core/draw_buffer.h"
#include "ui/core/event.h"
#include "ui/core/geometry.h"
#include "ui/core/palette.h"
#include "ui/streams/streamable.h"
#include "ui/terminal/screen_buffer.h"

namespace vx::ui {

class TGroup;

// clang-format off
enum StateFlag : std::uint16_t {
  sfVisible = 0x001, sfCursorVis = 0x002, sfCursorIns = 0x004, sfShadow = 0x008,
  sfActive = 0x010, sfSelected = 0x020, sfFocused = 0x040, sfDragging = 0x080,
  sfDisabled = 0x100, sfModal = 0x200, sfDefault = 0x400, sfExposed = 0x800,
};

enum OptionFlag : std::uint16_t {
  ofSelectable = 0x001,   // can become its owner's current view
  ofTopSelect = 0x002,    // comes to the front when selected (windows)
  ofFirstClick = 0x004,   // the click that selects it is also handled by it
  ofFramed = 0x008,
  ofPreProcess = 0x010,   // sees focused events before the focused view
  ofPostProcess = 0x020,  // sees focused events the focused view left
  ofBuffered = 0x040,
  ofTileable = 0x080,     // takes part in Tile and Cascade
  ofCenterX = 0x100, ofCenterY = 0x200, ofCentered = 0x300,  // centred on insertion
  ofValidate = 0x400,
};

// How the view follows a change of its owner's size.
enum GrowFlag : std::uint8_t {
  gfGrowLoX = 0x01, gfGrowLoY = 0x02, gfGrowHiX = 0x04, gfGrowHiY = 0x08,
  gfGrowAll = 0x0F, gfGrowRel = 0x10,  // gfGrowRel: scale with the owner
};

// What DragView may do and which sides the limits hold.
enum DragFlag : std::uint8_t {
  dmDragMove = 0x01, dmDragGrow = 0x02,
  dmLimitLoX = 0x10, dmLimitLoY = 0x20, dmLimitHiX = 0x40, dmLimitHiY = 0x80,
  dmLimitAll = 0xF0,
};

enum class SelectMode : std::uint8_t { kNormal, kEnter, kLeave };

// The colour used for palette indices that lead nowhere.
inline constexpr std::uint8_t kErrorAttr = 0xCF;
// clang-format on

// Where a view may paint during composition: the target screen, the screen
// position of the view's (0, 0), and the clip rectangle in screen cells.
struct PaintContext {
  ScreenBuffer* screen = nullptr;
  TPoint origin;
  TRect clip;
};

class TView : public TStreamable {
 public:
  explicit TView(const TRect& bounds);
  virtual ~TView();
  TView(const TView&) = delete;
  TView& operator=(const TView&) = delete;

  // --- geometry (origin in owner coordinates) ---
  TPoint origin;
  TPoint size;
  TPoint cursor;  // in view coordinates
  std::uint8_t grow_mode = 0;
  std::uint8_t drag_mode = dmLimitLoY;
  std::uint16_t options = 0;
  std::uint16_t event_mask = evMouseDown | evKeyDown | evCommand;
  std::uint16_t help_ctx = hcNoContext;

  TRect GetBounds() const { return TRect(origin, origin + size); }
  TRect GetExtent() const { return TRect(TPoint{0, 0}, size); }
  // The bounds in screen coordinates.
  TRect GetGlobalBounds() const;
  // Moves and resizes the view to `bounds`, first kept within SizeLimits.
  void Locate(TRect bounds);
  void MoveTo(int x, int y);
  void GrowTo(int width, int height);
  // Takes new bounds and redraws; groups also move and resize their children.
  virtual void ChangeBounds(const TRect& bounds);
  // The bounds this view takes when its owner's size changes by `delta`.
  virtual TRect CalcBounds(TPoint delta) const;
  virtual void SizeLimits(TPoint& min, TPoint& max) const;
  // Lets the user move or resize the view: with the mouse when `event` is a
  // mouse press (until release), otherwise with the keyboard — arrows move,
  // Shift+arrows resize, Enter keeps, Esc restores. Limits in owner coordinates.
  void DragView(TEvent& event, std::uint8_t mode, const TRect& limits, TPoint min, TPoint max);

  TPoint MakeGlobal(TPoint local) const;
  TPoint MakeLocal(TPoint global) const;
  bool MouseInView(TPoint global) const;
  bool ContainsMouse(const TEvent& event) const;

  // --- state ---
  std::uint16_t State() const { return state_; }
  // True when all bits of `mask` are set. sfExposed is computed: the view and
  // every owner up to the running program are visible.
  bool GetState(std::uint16_t mask) const;
  virtual void SetState(std::uint16_t flag, bool enable);
  bool Exposed() const;
  void Show() {
    if (!(state_ & sfVisible)) SetState(sfVisible, true);
  }
  void Hide() {
    if (state_ & sfVisible) SetState(sfVisible, false);
  }
  TGroup* Owner() const { return owner_; }
  // The innermost modal view: the dialog or menu now running, else the program.
  TView* TopView() const;

  // --- focus ---
  // Makes the view its owner's current view, bringing it to the front first
  // when it has ofTopSelect. Views without ofSelectable stay as they are.
  void Select();
  // Selects the view if the current view lets the focus go (Valid(cmReleasedFocus)).
  bool Focus();
  void MakeFirst();                  // to the front of its owner's views
  void PutInFrontOf(TView* target);  // just above `target` (nullptr: to the back)

  // --- events ---
  virtual void HandleEvent(TEvent& event);
  void ClearEvent(TEvent& event) const;
  virtual void GetEvent(TEvent& event);
  virtual void PutEvent(const TEvent& event);
  // Reads events until one of `mask` or a mouse release; false on the release.
  bool MouseEvent(TEvent& event, std::uint16_t mask);
  void KeyEvent(TEvent& event);  // reads until a key press
  bool EventAvail();
  virtual std::uint16_t Execute();  // modal loop of a view run by ExecView; plain views return cmCancel
  virtual void EndModal(std::uint16_t command);
  virtual bool Valid(std::uint16_t command);
  virtual std::uint16_t GetHelpCtx() const;

  // --- commands (of the program; without one, everything is enabled) ---
  static bool CommandEnabled(std::uint16_t command);
  static void EnableCommands(const TCommandSet& commands);
  static void DisableCommands(const TCommandSet& commands);
  static void EnableCommand(std::uint16_t command);
  static void DisableCommand(std::uint16_t command);
  static TCommandSet GetCommands();
  static void SetCommands(const TCommandSet& commands);

  // --- data exchange (dialogs) ---
  virtual std::size_t DataSize() const { return 0; }
  virtual void GetData(void* record) const { (void)record; }
  virtual void SetData(const void* record) { (void)record; }

  // --- colours ---
  // nullptr: no palette of its own, indices pass to the owner unchanged.
  virtual const TPalette* GetPalette() const { return nullptr; }
  // The attribute for palette index `color`, mapped through every owner's palette.
  std::uint8_t MapColor(std::uint8_t color) const;
  // Two indices in one word (low: normal, high: hot letter) -> two attributes.
  std::uint16_t GetColor(std::uint16_t color) const;

  // --- drawing ---
  virtual void Draw();
  // Asks for this view to be drawn again in the next composed frame.
  void DrawView();
  // Writes w*h cells, row after row, from `cells` (which holds at least that many).
  void WriteBuf(int x, int y, int w, int h, const Cell* cells);
  // The same from a draw buffer; cells past its end are not written.
  void WriteBuf(int x, int y, int w, int h, const TDrawBuffer& b);
  void WriteLine(int x, int y, int w, int h, const TDrawBuffer& b);  // b's first w cells on h rows
  void WriteChar(int x, int y, std::uint8_t ch, std::uint8_t color, int count);
  void WriteStr(int x, int y, std::string_view text, std::uint8_t color);
  // Paints this view into `parent`'s area (the framework's composition step).
  void DrawIn(const PaintContext& parent);

  // --- cursor ---
  void SetCursor(int x, int y);
  void ShowCursor() { SetState(sfCursorVis, true); }
  void HideCursor() { SetState(sfCursorVis, false); }
  void NormalCursor() { SetState(sfCursorIns, false); }
  void BlockCursor() { SetState(sfCursorIns, true); }

  // Removes the view from its owner and deletes it once the event being
  // handled is finished (at once when no program runs).
  static void Destroy(TView* view);

  // --- object streams (view_stream.cpp) ---
  // Bounds, cursor, modes, options, event mask, help context and the state
  // without the focus flags, which the owner gives again when it is loaded.
  void Store(TStream& stream) const override;
  void Load(TStream& stream) override;

 protected:
  // The painting area while Draw() runs; nullptr otherwise.
  const PaintContext* Paint() const { return paint_; }

 private:
  friend class TGroup;
  void PutCell(int x, int y, const Cell& c);

  TGroup* owner_ = nullptr;
  std::uint16_t state_ = sfVisible;
  const PaintContext* paint_ = nullptr;
};

// Sends an event straight to `receiver` and returns the info_ptr the handler
// left (the view that cleared it), nullptr when nobody handled it.
void* Message(TView* receiver, std::uint16_t what, std::uint16_t command, void* info = nullptr);

}  // namespace vx::ui
