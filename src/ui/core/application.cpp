/*
 * Adds window arrangement and terminal suspension to the program: cmTile and cmCascade, seen after
 * the program's own handling, arrange the desktop's windows inside GetTileRect, and Resume reads
 * the terminal's size again before redrawing everything.
 */
#include "ui/core/application.h"

#include "ui/core/desktop.h"

namespace vx::ui {

TApplication::TApplication(std::unique_ptr<Backend> backend) : TProgram(std::move(backend)) {}

// With no desktop the area is an empty rectangle.
TRect TApplication::GetTileRect() const { return DeskTop() != nullptr ? DeskTop()->GetExtent() : TRect(); }

void TApplication::Tile() {
  if (DeskTop() != nullptr) DeskTop()->Tile(GetTileRect());
}

void TApplication::Cascade() {
  if (DeskTop() != nullptr) DeskTop()->Cascade(GetTileRect());
}

void TApplication::HandleEvent(TEvent& event) {
  TProgram::HandleEvent(event);
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmTile:
      Tile();
      break;
    case cmCascade:
      Cascade();
      break;
    default:
      // Other commands return here without being cleared.
      return;
  }
  ClearEvent(event);
}

void TApplication::Suspend() { GetBackend().Suspend(); }

void TApplication::Resume() {
  GetBackend().Resume();
  // The terminal may have changed size while suspended, so the size is read before the full
  // redraw.
  SetScreenSize(GetBackend().Width(), GetBackend().Height());
  Invalidate();
  UpdateScreen();
}

}  // namespace vx::ui
