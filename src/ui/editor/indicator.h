#pragma once
// TIndicator: the position indicator on the bottom edge of an edit window's
// frame. It shows " line:column " (both from 1) with the colon at a fixed
// place, and a mark in its first cell while the text is modified. It is drawn
// with the frame's line so that it looks part of the frame.

#include <string>

#include "ui/core/view.h"

namespace vx::ui {

class TIndicator : public TView {
 public:
  // The mark shown while the text differs from its file (☼).
  static constexpr std::uint8_t kModifiedMark = 0x0F;
  // The column the colon between line and column stands in.
  static constexpr int kColonColumn = 8;

  explicit TIndicator(const TRect& bounds);

  void Draw() override;
  const TPalette* GetPalette() const override;
  void SetState(std::uint16_t flag, bool enable) override;

  // `location`: x the column, y the line, both from 0.
  void SetValue(TPoint location, bool modified);
  TPoint Location() const { return location_; }
  bool Modified() const { return modified_; }

 private:
  TPoint location_;
  bool modified_ = false;
};

// " line:column " for a location counted from 0, e.g. " 1:1 ".
std::string IndicatorText(TPoint location);

}  // namespace vx::ui
