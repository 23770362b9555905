// The application's standard dialogs: the framework's file, change-directory
// and colour dialogs with the system's titles, options and history lists.

#include "app/standard_dialogs.h"

#include "text/cp866.h"
#include "text/short_string.h"
#include "ui/core/commands.h"
#include "ui/dialogs/color_indexes.h"
#include "ui/dialogs/standard_dialogs.h"

namespace vx {
namespace {

constexpr std::uint8_t kOpenFileHistory = 100;
constexpr std::uint8_t kChangeDirHistory = 0;

}  // namespace

std::uint16_t ExecuteOpenFileDialog(std::string& file_name) {
  static constexpr ShortString kTitle = Cp866Text("Открыть файл");
  static constexpr ShortString kLabel = Cp866Text("~И~мя");
  ShortString data(file_name);
  const std::uint16_t result =
      ui::RunFileDialog("*.*", kTitle.view(), kLabel.view(), ui::fdOpenButton, kOpenFileHistory, data);
  if (result != ui::cmCancel) file_name = std::string(data.view());
  return result;
}

std::uint16_t ExecuteChangeDirDialog() { return ui::RunChDirDialog(ui::cdNormal, kChangeDirHistory); }

std::uint16_t ExecuteColorDialog(ui::TPalette& palette, std::optional<ColorSelection>& selection) {
  // The dialog offers the choice the settings file or its last use recorded.
  if (selection) ui::ColorIndexes() = ui::TColorIndexes{selection->Group, selection->Items};
  else ui::ColorIndexes().reset();
  const std::uint16_t result = ui::RunColorDialog(palette);
  if (result != ui::cmCancel && ui::ColorIndexes())
    selection = ColorSelection{ui::ColorIndexes()->group_index, ui::ColorIndexes()->color_index};
  return result;
}

}  // namespace vx
