#pragma once
// The registration numbers of the framework's types in object streams. They
// are part of the stored format: a number, once given, never changes.

#include <cstdint>

namespace vx::ui {

enum StreamId : std::uint16_t {
  idView = 1,
  idFrame = 2,
  idScrollBar = 3,
  idScroller = 4,
  idListViewer = 5,
  idGroup = 6,
  idWindow = 7,
  idBackground = 30,
  idDeskTop = 31,
  idCollection = 50,
  idStringCollection = 51,
  idStrCollection = 69,
  idEditor = 70,
  idMemo = 71,
  idFileEditor = 72,
  idIndicator = 73,
  idEditWindow = 74,
};

}  // namespace vx::ui
