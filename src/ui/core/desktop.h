#pragma once
// The desktop: the area between the menu bar and the status line, with a
// background pattern behind the windows. It arranges windows (Tile,
// Cascade) and cycles through them (cmNext, cmPrev).

#include <memory>

#include "ui/core/group.h"

namespace vx::ui {

class TBackground : public TView {
 public:
  TBackground(const TRect& bounds, std::uint8_t pattern);
  void Draw() override;
  const TPalette* GetPalette() const override;
  void Store(TStream& stream) const override;
  void Load(TStream& stream) override;
  std::uint8_t pattern;
};

class TDeskTop : public TGroup {
 public:
  static constexpr std::uint8_t kDefaultPattern = 0xB0;  // ░

  explicit TDeskTop(const TRect& bounds);
  TBackground* Background() const { return background_; }

  void HandleEvent(TEvent& event) override;
  // Arranges the visible ofTileable windows side by side in `area` (desktop
  // coordinates), or one cell apart from its corner. False when there is no
  // room for windows of their minimum size (nothing moves then).
  bool Tile(const TRect& area);
  bool Cascade(const TRect& area);
  // The visible tileable windows, front-most first.
  std::vector<TView*> TileableWindows() const;
  void Store(TStream& stream) const override;
  void Load(TStream& stream) override;

 private:
  TBackground* background_ = nullptr;
};

}  // namespace vx::ui
