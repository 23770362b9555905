#pragma once
// Command numbers of the framework. Commands 0..255 can be disabled through
// the program's command set; higher numbers are always enabled.

#include <cstdint>

namespace vx::ui {

// clang-format off
enum StandardCommand : std::uint16_t {
  cmValid = 0,       // asked of a new view by ValidView: may it be used?
  cmQuit = 1, cmError = 2, cmMenu = 3, cmClose = 4, cmZoom = 5, cmResize = 6,
  cmNext = 7, cmPrev = 8, cmHelp = 9,
  cmOK = 10, cmCancel = 11, cmYes = 12, cmNo = 13, cmDefault = 14,
  cmCut = 20, cmCopy = 21, cmPaste = 22, cmUndo = 23, cmClear = 24,
  cmTile = 25, cmCascade = 26,
  cmNew = 30, cmOpen = 31, cmSave = 32, cmSaveAs = 33, cmSaveAll = 34,
  cmChangeDir = 35, cmDosShell = 36, cmCloseAll = 37,
  cmFind = 82, cmReplace = 83, cmSearchAgain = 84,
};

// Broadcasts the framework sends between views. They are never disabled.
enum BroadcastCommand : std::uint16_t {
  cmReceivedFocus = 50,      // info: the view that got the focus
  cmReleasedFocus = 51,      // info: the view that lost it
  cmCommandSetChanged = 52,  // the set of enabled commands changed
  cmScrollBarChanged = 53,   // info: the scroll bar whose value changed
  cmScrollBarClicked = 54,   // info: the scroll bar pressed
  cmSelectWindowNum = 55,    // info_int: the window number (Alt+1..Alt+9)
  cmListItemSelected = 56,   // info: the list viewer whose item was chosen
  cmRecordHistory = 60,      // input lines store their text in their history
  cmGrabDefault = 61,        // info: the button that becomes the default
  cmReleaseDefault = 62,     // info: the button that stops being the default
  cmScreenChanged = 63,      // the program's size changed
};

// Help contexts: views carry one; the status line chooses its keys by it.
enum HelpContext : std::uint16_t { hcNoContext = 0, hcDragging = 1 };
// clang-format on

}  // namespace vx::ui
