/*
 * Builds the calculator settings dialog and moves values between CalcOptions and the dialog's data
 * record. RunCalculatorSettings copies CalcOptions into a CalcSettingsData, ExecuteDialog loads it
 * into the views and reads it back, and any ending other than cmCancel stores it through
 * ApplyCalcSettingsData. The record's fields must follow the insertion order of the views that
 * carry data: number-system buttons, radix line, angle buttons, check boxes, digits line.
 */
#include "utilities/calc_settings_dialog.h"

#include <cstddef>
#include <string>
#include <vector>

#include "numeric/number_text.h"
#include "text/cp866.h"
#include "ui/controls/button.h"
#include "ui/controls/cluster.h"
#include "ui/controls/input_line.h"
#include "ui/controls/label.h"
#include "ui/core/program.h"
#include "utilities/help_contexts.h"
#include "utilities/utilities.h"

namespace vx {
namespace {

// The record is the packed sequence of the views' data records.
static_assert(offsetof(CalcSettingsData, Radix) == 2);
// Each radio or check-box word takes 2 bytes and each line a ShortString, so AngleUnit sits at 2 +
// sizeof(ShortString) and SignificantDigits at 6 + sizeof(ShortString).
static_assert(offsetof(CalcSettingsData, AngleUnit) == 2 + sizeof(ShortString));
static_assert(offsetof(CalcSettingsData, SignificantDigits) == 6 + sizeof(ShortString));
static_assert(sizeof(CalcSettingsData) == 6 + 2 * sizeof(ShortString));

std::string T(std::string_view utf8) { return Cp866Text(utf8).str(); }

template <class V, class... Args>
V* Add(ui::TGroup& dialog, Args&&... args) {
  return dialog.Insert(std::make_unique<V>(std::forward<Args>(args)...));
}

// The buttons are inserted before the radix line, so NumberSystem precedes Radix in the record;
// the label carries no data.
ui::TView* AddNumberSystem(ui::TDialog& d) {
  // The first item's four leading blanks lie under the radix line (view 3),
  // so that the radix and "-чная" read as one word.
  auto* system = Add<ui::TRadioButtons>(
      d, ui::TRect(3, 3, 22, 6), std::vector<std::string>{T("    -чная"), T("~Р~имские цифры"), T("Определить")});
  Add<ui::TLabel>(d, ui::TRect(2, 2, 21, 3), T("~С~истема счисления"), system);
  Add<ui::TInputLine>(d, ui::TRect(8, 3, 12, 4), 4);
  // Returned so that the dialog can put the first focus on it.
  return system;
}

void AddAngles(ui::TDialog& d) {
  auto* angles = Add<ui::TRadioButtons>(d, ui::TRect(25, 3, 41, 6),
                                        std::vector<std::string>{T("~Г~радусы"), T("Ра~д~ианы"), T("Определить")});
  Add<ui::TLabel>(d, ui::TRect(24, 2, 30, 3), T("~У~глы"), angles);
}

void AddSwitchesAndDigits(ui::TDialog& d) {
  Add<ui::TCheckBoxes>(d, ui::TRect(3, 7, 32, 10),
                       std::vector<std::string>{T("~И~нформация об ошибках"), T("Использовать сокра~щ~ения"),
                                                T("~К~оррекция выражения")});
  auto* digits = Add<ui::TInputLine>(d, ui::TRect(29, 11, 34, 12), 3);
  Add<ui::TLabel>(d, ui::TRect(2, 11, 29, 12), T("Количество ~з~начащих цифр:"), digits);
}

// The low 8 bits of the whole text read as a decimal integer (0 when it is none).
std::uint8_t LowByteOf(const ShortString& text) {
  // A typed "300" becomes 300 & 0xFF = 44.
  return static_cast<std::uint8_t>(static_cast<std::uint32_t>(TextToLong(text.view())) & 0xFF);
}

}  // namespace

std::unique_ptr<ui::TDialog> MakeCalcSettingsDialog() {
  auto d = std::make_unique<ui::TDialog>(ui::TRect(0, 0, 49, 17), T("Настройки калькулятора"));
  d->options |= ui::ofCentered;
  d->help_ctx = hcCalculatorSettings;
  ui::TView* first = AddNumberSystem(*d);
  AddAngles(*d);
  AddSwitchesAndDigits(*d);
  // The buttons come after every data view and carry no data, so the record ends with
  // SignificantDigits.
  Add<ui::TButton>(*d, ui::TRect(10, 14, 24, 16), T("~У~становить"), ui::cmOK, ui::bfDefault);
  Add<ui::TButton>(*d, ui::TRect(24, 14, 38, 16), T("Отмена"), ui::cmCancel, ui::bfNormal);
  // The focus starts on the first view, the number-system buttons.
  d->SetCurrent(first, ui::SelectMode::kNormal);
  return d;
}

CalcSettingsData CalcSettingsDataFrom(const CalcOptionsRecord& options) {
  CalcSettingsData data;
  data.NumberSystem = options.NumberSystem;
  // A radix of 16 opens as "16".
  data.Radix = LongToText(options.Radix).view().substr(0, 2);
  data.AngleUnit = options.AngleUnit;
  data.CalcFlags = options.CalcFlags;
  data.SignificantDigits = LongToText(options.SignificantDigits);
  return data;
}

void ApplyCalcSettingsData(const CalcSettingsData& data) {
  // Radio indices 0..2 and three flag bits all fit in the low byte kept by these casts.
  CalcOptions.NumberSystem = static_cast<std::uint8_t>(data.NumberSystem);
  CalcOptions.AngleUnit = static_cast<std::uint8_t>(data.AngleUnit);
  CalcOptions.CalcFlags = static_cast<std::uint8_t>(data.CalcFlags);
  CalcOptions.Radix = LowByteOf(data.Radix);
  CalcOptions.SignificantDigits = LowByteOf(data.SignificantDigits);
  // Called after every store, so that it works from the new number system and radix.
  DeriveWorkRadix();
}

void RunCalculatorSettings() {
  // Without a running program CalcOptions stays as it is.
  if (ui::Application == nullptr) return;
  CalcSettingsData data = CalcSettingsDataFrom(CalcOptions);
  // Any ending other than cmCancel counts as confirmation.
  if (ui::Application->ExecuteDialog(MakeCalcSettingsDialog(), &data) != ui::cmCancel) {
    ApplyCalcSettingsData(data);
  }
}

}  // namespace vx
