#pragma once
// The registration numbers of the framework's types in object streams. They
// are part of the stored format: a number, once given, never changes.

#include <cstdint>

namespace vx::ui {

enum StreamId : std::uint16_t {
  kIdView = 1,
  kIdFrame = 2,
  kIdScrollBar = 3,
  kIdScroller = 4,
  kIdListViewer = 5,
  kIdGroup = 6,
  kIdWindow = 7,
  kIdBackground = 30,
  kIdDeskTop = 31,
  kIdCollection = 50,
  kIdStringCollection = 51,
  kIdStrCollection = 69,
  kIdEditor = 70,
  kIdMemo = 71,
  kIdFileEditor = 72,
  kIdIndicator = 73,
  kIdEditWindow = 74,
};

}  // namespace vx::ui
