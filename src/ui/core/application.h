#pragma once
// TApplication: the program with the standard window commands — Tile and
// Cascade of the desktop's windows — and the suspension of the screen
// around an outside program (a shell).

#include "ui/core/program.h"

namespace vx::ui {

class TApplication : public TProgram {
 public:
  explicit TApplication(std::unique_ptr<Backend> backend);

  void HandleEvent(TEvent& event) override;
  // The desktop area the windows are arranged in (the whole desktop).
  virtual TRect GetTileRect() const;
  void Tile();
  void Cascade();
  // Gives the terminal back to the line-mode world and takes it again; the
  // whole screen is drawn anew after Resume.
  void Suspend();
  void Resume();
};

}  // namespace vx::ui
