// TScrollBar in object streams.

#include <memory>

#include "ui/controls/controls_stream.h"
#include "ui/controls/scroll_bar.h"
#include "ui/streams/stream_ids.h"

namespace vx::ui {

void TScrollBar::Store(TStream& s) const {
  TView::Store(s);
  for (const int v : {value_, min_, max_, page_step_, arrow_step_}) s.WriteI32(v);
}

void TScrollBar::Load(TStream& s) {
  TView::Load(s);
  // Far beyond any real text, yet small enough that a value plus a step
  // cannot overflow.
  constexpr int kLimit = 1 << 29;
  int v[5];
  for (int& x : v) {
    x = s.ReadI32();
    if (x < -kLimit || x > kLimit) s.Error(StreamStatus::kFormatError);
  }
  if (!s.Ok()) return;
  // SetParams keeps the value within the range, whatever the stream held.
  value_ = min_ = max_ = 0;
  SetParams(v[0], v[1], v[2], v[3], v[4]);
}

void RegisterControlTypes() {
  RegisterType<TScrollBar>(kIdScrollBar, [] { return std::make_unique<TScrollBar>(TRect()); });
}

}  // namespace vx::ui
