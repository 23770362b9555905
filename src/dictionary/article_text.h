#pragma once
// Turning the text of one article node (code page 866) into the Russian
// pieces worth showing: transcriptions, markup and English examples go,
// references ("_p. от go") are spelt out in Russian.

#include <string>
#include <string_view>
#include <vector>

namespace vx::dictd {

struct NodeText {
  std::vector<std::string> labels;  // leading labels without "_" and dots: "n", "pl", "разг"; "и" between two
  std::string text;                 // the rest, without transcriptions and markup
};

// Removes [transcriptions], {cross references}, parenthesised remarks that
// hold English or labels, and every label; collects the leading labels.
NodeText CleanNode(std::string_view raw);

// The node's Russian pieces, in order: the ";"-separated parts of its text up
// to the first English example, each cut before a ": " that leads into
// English. A reference ("от go 1", "= because") is one piece with its labels
// in Russian: "прош. вр. от go", "= because". In a `header` (the line of a
// homograph or part of speech) remarks in parentheses before the text go too.
std::vector<std::string> RussianPieces(const NodeText& node, bool header = false);

// The part of speech a label names ("n", "v", "a", "adv"...; also the verb
// forms "p", "p-p", "pres-p"), or empty when the label names none.
std::string_view PartOfSpeech(std::string_view label);

// The Russian abbreviation shown before a part of speech: "сущ.", "гл."…
// (code page 866); empty for the verb forms, whose pieces name themselves.
std::string PartOfSpeechMark(std::string_view part);

}  // namespace vx::dictd
