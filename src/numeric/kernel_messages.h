/*
 * Gathers the error messages of the kernel operations and of number reading as constexpr
 * ShortString values, so a failure costs one assignment into ErrorText and no conversion at run
 * time. The messages are grouped by the code that writes them: arithmetic, then elementary
 * functions, then number reading. One message may cover several failing tests of the same
 * operation, and an operation may overwrite the message of an operation it called. CP866 has one
 * byte per character, so each text's ShortString length equals its count of letters, spaces and
 * signs.
 */
#pragma once
// The Russian messages of the numeric kernel, converted to CP866 at compile
// time. Each is written whole into ErrorText by the operation that fails.

#include "text/cp866.h"
#include "text/short_string.h"

namespace vx::msg {

inline constexpr ShortString kAddOverflow = Cp866Text("Переполнение при сложении");  // no full stop
inline constexpr ShortString kSubOverflow = Cp866Text("Переполнение при вычитании.");
inline constexpr ShortString kMulOverflow = Cp866Text("Переполнение при умножении.");
inline constexpr ShortString kDivideOverflow = Cp866Text("Переполнение при делении.");
inline constexpr ShortString kDivisionByZero = Cp866Text("Деление на 0.");
inline constexpr ShortString kDivFractions = Cp866Text("Целочисленное деление не может выполняться над дробями.");
inline constexpr ShortString kModFractions = Cp866Text("Операция нахождения остатка не может выполняться над дробями.");
inline constexpr ShortString kSqrOverflow = Cp866Text("Переполнение при возведении в квадрат.");
inline constexpr ShortString kCubeOverflow = Cp866Text("Переполнение при возведении в куб.");
inline constexpr ShortString kPowerNegativeBase =
    Cp866Text("Степень не вычисляется: отрицательный показатель при дробном основании.");
// Also written by RadixTextToReal when a radix mantissa exceeds the range; RadixTextToNumber then
// replaces it with kNumberTooLarge.
inline constexpr ShortString kPowerOverflow = Cp866Text("Переполнение при вычислении степени.");
inline constexpr ShortString kSqrtNegative = Cp866Text("Под корнем отрицательное число.");
inline constexpr ShortString kFactorialOverflow = Cp866Text("Переполнение при вычислении факториала.");
inline constexpr ShortString kFactorialFraction = Cp866Text("Под знаком факториала дробное выражение.");
inline constexpr ShortString kFactorialNegative = Cp866Text("Под знаком факториала отрицательное выражение.");
inline constexpr ShortString kArOverflow = Cp866Text("Переполнение при нахождении среднего арифметического.");
inline constexpr ShortString kGeomSigns = Cp866Text("Ошибка при нахождении среднего геометрического.");
inline constexpr ShortString kGeomOverflow = Cp866Text("Переполнение при нахождении среднего геометрического.");

// The five logarithm texts follow OpLog's test order: negative, zero and unit base first, then
// negative and zero argument.
inline constexpr ShortString kLogNegativeBase = Cp866Text("Логарифм не вычисляется: отрицательное основание.");
inline constexpr ShortString kLogZeroBase = Cp866Text("Логарифм не вычисляется: основание равно 0.");
inline constexpr ShortString kLogUnitBase = Cp866Text("Логарифм не вычисляется: основание равно 1");  // no full stop
inline constexpr ShortString kLogNegativeArgument = Cp866Text("Логарифм не вычисляется: отрицательный аргумент.");
inline constexpr ShortString kLogZeroArgument = Cp866Text("Логарифм не вычисляется: аргумент равен 0.");
inline constexpr ShortString kLgNegative = Cp866Text("Десятичный логарифм не вычисляется: отрицательный аргумент.");
inline constexpr ShortString kLgZero = Cp866Text("Десятичный логарифм не вычисляется: аргумент равен 0.");
inline constexpr ShortString kLnNegative = Cp866Text("Натуральный логарифм не вычисляется: отрицательный аргумент.");
inline constexpr ShortString kLnZero = Cp866Text("Натуральный логарифм не вычисляется: аргумент равен 0.");
// Written only for arguments above ln(RealLimit); large negative arguments never fail.
inline constexpr ShortString kExpOverflow = Cp866Text("Переполнение при вычислении экспоненты.");
inline constexpr ShortString kSinOverflow = Cp866Text("Переполнение при вычислении синуса.");
inline constexpr ShortString kCosOverflow = Cp866Text("Переполнение при вычислении косинуса.");
// Written both when the radian argument exceeds the trigonometric limit and when the quotient
// sin/cos leaves the range; cotangent, secant and cosecant follow the same pattern.
inline constexpr ShortString kTgOverflow = Cp866Text("Переполнение при вычислении тангенса.");
// The undefined texts appear only when the rounded cosine or sine is exactly 0.
inline constexpr ShortString kTgUndefined = Cp866Text("Тангенс не вычисляется.");
inline constexpr ShortString kCtgOverflow = Cp866Text("Переполнение при вычислении котангенса.");
inline constexpr ShortString kCtgUndefined = Cp866Text("Котангенс не вычисляется.");
inline constexpr ShortString kSecOverflow = Cp866Text("Переполнение при вычислении секанса.");
inline constexpr ShortString kSecUndefined = Cp866Text("Секанс не вычисляется.");
inline constexpr ShortString kCosecOverflow = Cp866Text("Переполнение при вычислении косеканса.");
inline constexpr ShortString kCosecUndefined = Cp866Text("Косеканс не вычисляется.");
// Written only for |x| > 1; exactly 1 and -1 are computed.
inline constexpr ShortString kArcSinDomain = Cp866Text("Арксинус не вычисляется: модуль аргумента > 1.");
inline constexpr ShortString kArcCosDomain = Cp866Text("Арккосинус не вычисляется: модуль аргумента > 1.");
inline constexpr ShortString kShOverflow = Cp866Text("Переполнение при вычислении гиперболического синуса.");
inline constexpr ShortString kChOverflow = Cp866Text("Переполнение при вычислении гиперболического косинуса.");
// OpTh and OpCth write these over the message that OpCh or OpSh has just set.
inline constexpr ShortString kThOverflow = Cp866Text("Переполнение при вычислении гиперболического тангенса.");
inline constexpr ShortString kCthOverflow = Cp866Text("Переполнение при вычислении гиперболического котангенса.");
// Tested after the overflow test, so it is reached only for an in-range argument whose hyperbolic
// sine rounds to 0.
inline constexpr ShortString kCthUndefined = Cp866Text("Гиперболический котангенс не вычисляется.");

// TextToNumber writes it for any rejected syntax as well as for values beyond the range, not only
// for large numbers.
inline constexpr ShortString kNumberTooLarge = Cp866Text("Слишком большое число");  // no full stop

}  // namespace vx::msg
