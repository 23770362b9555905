#pragma once
// The base forms of a regular English word form, for a word the dictionary
// does not hold as typed: "HOUSES" may be "HOUSE", "CITIES" "CITY",
// "STOPPED" "STOP", "MAKING" "MAKE". The dictionary holds irregular forms
// ("WENT", "MICE") as words of their own, so only the regular inflections
// are undone here.

#include <string>
#include <string_view>
#include <vector>

namespace vx {

// The candidate base forms of an upper-case word, most likely first and
// without repeats: -S, -ES, -IES -> Y, -VES -> F / FE, then -ED, -ING, -ER
// and -EST with their spelling changes (-IED / -IER / -IEST -> Y, a doubled
// final consonant, a dropped final E). Only words of Latin letters have any;
// a candidate keeps at least two letters.
std::vector<std::string> BaseForms(std::string_view word);

}  // namespace vx
