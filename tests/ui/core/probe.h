#pragma once
// A view that writes every event it receives into a shared log, for routing tests.

#include <string>
#include <vector>

#include "ui/core/view.h"

namespace vx::ui::testing {

class Probe : public TView {
 public:
  Probe(const TRect& bounds, std::string name, std::vector<std::string>* log, bool consume = false)
      : TView(bounds), name_(std::move(name)), log_(log), consume_(consume) {
    event_mask |= evBroadcast | evMouseWheel;
  }
  void HandleEvent(TEvent& event) override {
    TView::HandleEvent(event);
    if (event.what == evNothing) return;
    log_->push_back(name_);
    if (consume_) ClearEvent(event);
  }

 private:
  std::string name_;
  std::vector<std::string>* log_;
  bool consume_;
};

}  // namespace vx::ui::testing
