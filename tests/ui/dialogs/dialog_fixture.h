#pragma once
// The fixture of the dialog tests: the controls' headless application, a
// temporary directory of known files made the current directory (and the
// home directory), and UTC as the local time zone.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "temp_tree.h"
#include "ui/controls/harness.h"

namespace vx::ui::dialogs_test {

using controls_test::C;
using Lines = std::vector<std::string>;

// The files: <tree>/work (the current directory) holds docs/ (plan.txt and
// old/, and is the home directory), src/, a.txt, b.txt, notes.md, README and
// .hidden, all last changed on 5 March 2024 at 21:07 but b.txt, 40 days earlier.
class DialogTest : public controls_test::ControlsTest {
 public:
  void SetUp() override;
  void TearDown() override;

  // Screen text of the rows and columns a centred dialog of the given size covers.
  Lines DialogRows(int width, int height) const;

  UtcZone utc;
  TempTree tree;
  std::string work;  // the current directory

 private:
  std::optional<test::ChangeDirectory> inside_;
  std::optional<test::ScopedEnv> home_;
};

}  // namespace vx::ui::dialogs_test
