#pragma once
// The calculator's own Russian messages (CP866, converted at compile time).
// The kernel's messages live with the kernel.

#include "text/cp866.h"
#include "text/short_string.h"

namespace vx::calcmsg {

inline constexpr ShortString kExtraBracket = Cp866Text("Лишняя скобка.");
// Followed by the missing closing bracket between double quotation marks.
inline constexpr ShortString kExpected = Cp866Text("Ожидается ");
inline constexpr ShortString kSyntax = Cp866Text("Синтаксическая ошибка.");
inline constexpr ShortString kUnknownOperator = Cp866Text("Неизвестный оператор");
inline constexpr ShortString kAmbiguous = Cp866Text("Не пойму, какой именно оператор вы имеете в виду.");
inline constexpr ShortString kNoLeftOperand = Cp866Text("Отсутствует левый операнд.");
inline constexpr ShortString kNoRightOperand = Cp866Text("Отсутствует правый операнд.");
inline constexpr ShortString kNoLastOperand = Cp866Text("Отсутствует последний операнд.");
// An expression whose values, operators and implicit operations would not fit
// the 255-entry working tables.
inline constexpr ShortString kTooLong = Cp866Text("Слишком длинное выражение.");

}  // namespace vx::calcmsg
