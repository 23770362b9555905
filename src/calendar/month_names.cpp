#include <array>
#include <cstddef>
#include <string_view>

#include "calendar/calendar.h"

namespace vx {
namespace {

// The Russian texts are written in UTF-8 here and turned into code page 866
// at compile time. Only the Cyrillic letters these texts use are mapped.
constexpr std::size_t kMaxName = 8;  // "Сентябрь"

struct Cp866Text {
  std::array<char, kMaxName> Bytes{};
  std::size_t Size = 0;
  constexpr std::string_view View() const { return {Bytes.data(), Size}; }
};

constexpr Cp866Text ToCp866(std::string_view utf8) {
  Cp866Text out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out.Bytes[out.Size++] = static_cast<char>(lead);
      ++i;
      continue;
    }
    const auto trail = static_cast<unsigned char>(utf8[i + 1]);
    const unsigned code = ((lead & 0x1Fu) << 6) | (trail & 0x3Fu);
    unsigned byte = 0;
    if (code >= 0x410 && code <= 0x43F) byte = 0x80 + (code - 0x410);       // А..п
    else if (code >= 0x440 && code <= 0x44F) byte = 0xE0 + (code - 0x440);  // р..я
    else throw "letter outside the mapped range";  // fails constant evaluation
    out.Bytes[out.Size++] = static_cast<char>(byte);
    i += 2;
  }
  return out;
}

constexpr std::array<Cp866Text, 12> kMonthNames{
    ToCp866("Январь"), ToCp866("Февраль"), ToCp866("Март"), ToCp866("Апрель"),
    ToCp866("Май"), ToCp866("Июнь"), ToCp866("Июль"), ToCp866("Август"),
    ToCp866("Сентябрь"), ToCp866("Октябрь"), ToCp866("Ноябрь"), ToCp866("Декабрь")};

constexpr std::array<Cp866Text, 7> kWeekdayHeads{
    ToCp866("пн"), ToCp866("вт"), ToCp866("ср"), ToCp866("чт"),
    ToCp866("пт"), ToCp866("сб"), ToCp866("вс")};

}  // namespace

std::string_view MonthName(int month) {
  if (month < 1 || month > 12) return {};
  return kMonthNames[static_cast<std::size_t>(month - 1)].View();
}

std::string_view WeekdayHead(int column) {
  if (column < 0 || column > 6) return {};
  return kWeekdayHeads[static_cast<std::size_t>(column)].View();
}

}  // namespace vx
