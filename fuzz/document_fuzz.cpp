// links: vx_document vx_text
// Runs a sequence of edits, undos, redos, searches and replacements read from
// the fuzz bytes on a document, checking after every step that the line index
// matches the text, that undo and redo give back exactly the texts seen
// before, that search results really match, and that the text survives the
// way through a file's bytes unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "document/char_class.h"
#include "document/characters.h"
#include "document/document.h"
#include "document/file_format.h"
#include "document/search.h"
#include "text/utf8.h"

namespace {

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  // Two bytes read big-endian give 0..65535, reduced modulo limit+1; with limit 10 and bytes 0x01,
  // 0x02 the value 258 gives 258 % 11 = 5, and limit itself, the end of the document, can be
  // chosen.
  std::size_t Pos(std::size_t limit) {  // 0..limit
    const std::size_t v = static_cast<std::size_t>(Byte()) << 8 | Byte();
    return v % (limit + 1);
  }
  // The first byte modulo max+1 sets the wanted length; the string stops short when the input runs
  // out, so it may hold fewer bytes.
  std::string Bytes(std::size_t max) {
    std::string out;
    for (std::size_t n = Byte() % (max + 1); n > 0 && !empty(); --n) out += static_cast<char>(Byte());
    return out;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

void Check(bool ok) {
  if (!ok) std::abort();
}

// After the k-th newline at offset i, line k must start at i+1, offset i must belong to line k-1
// and i+1 to line k; a text with n newlines has n+1 lines, so an empty text has exactly one.
void CheckLineIndex(const vx::TextBuffer& text) {
  const std::string all = text.Text();
  std::size_t line = 0;
  Check(text.LineStart(0) == 0);
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] != '\n') continue;
    ++line;
    Check(line < text.LineCount() && text.LineStart(line) == i + 1);
    Check(text.LineOf(i) == line - 1 && text.LineOf(i + 1) == line);
  }
  Check(text.LineCount() == line + 1);
}

void CheckMatch(const vx::TextBuffer& text, std::string_view needle, const vx::TextRange& r,
                const vx::SearchOptions& options) {
  // The match must be exactly as many bytes as the needle, so a caseless match is only accepted
  // when its letters encode to the same lengths.
  Check(r.end - r.begin == needle.size() && r.end <= text.size());
  Check(vx::IsCharBoundary(text, r.begin) && vx::IsCharBoundary(text, r.end));
  const std::u32string found = vx::DecodeUtf8Lenient(text.Text(r.begin, r.end));
  const std::u32string wanted = vx::DecodeUtf8Lenient(needle);
  Check(found.size() == wanted.size());
  for (std::size_t k = 0; k < found.size() && k < wanted.size(); ++k)
    Check(options.case_sensitive ? found[k] == wanted[k] : vx::ToLowerLetter(found[k]) == vx::ToLowerLetter(wanted[k]));
  if (options.whole_words) {
    // For whole words the character just before the range and the one at its end must not be word
    // characters, unless the range touches the text's start or end.
    Check(r.begin == 0 || !vx::IsWordChar(vx::CodePointAt(text, vx::PrevCharOffset(text, r.begin)).code));
    Check(r.end == text.size() || !vx::IsWordChar(vx::CodePointAt(text, r.end).code));
  }
}

// The text taken as a file's bytes must decode and encode back to itself.
void CheckFileRoundTrip(const vx::Document& doc) {
  vx::FileFormat format;
  // The current text is taken as raw file bytes; the prefix for the detected format plus the
  // encoded result must rebuild those bytes exactly.
  const std::string bytes = vx::DecodeFileBytes(doc.Buffer().Text(), format);
  std::string again(vx::FilePrefix(format));
  vx::EncodeFileBytes(again, bytes, format);
  Check(again == doc.Buffer().Text());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  vx::Document doc(in.Bytes(64));
  // states[k] is the text expected after k undo steps, so every check indexes it by UndoCount.
  std::vector<std::string> states{doc.Buffer().Text()};  // text after each undo step
  std::string clean_text = states[0];
  auto record_edit = [&] {
    if (doc.History().RedoCount() > 0) return;  // a no-op edit kept the redo tail
    // A real edit drops the redo tail, so later states are cut off and the last slot is rewritten;
    // an edit merged into the open step leaves UndoCount unchanged and just refreshes that slot.
    states.resize(doc.History().UndoCount() + 1);
    states.back() = doc.Buffer().Text();
  };
  for (int steps = 0; steps < 200 && !in.empty(); ++steps) {
    const std::size_t length = doc.size();
    const std::uint8_t op = in.Byte();
    // The same byte sets both the edit kind (its top two bits) and the action (op % 10).
    const auto kind = static_cast<vx::EditKind>(op >> 6);
    switch (op % 10) {
      case 0:
        doc.Insert(in.Pos(length), in.Bytes(8), kind);
        record_edit();
        break;
      case 1: {
        const std::size_t a = in.Pos(length);
        doc.Erase(a, in.Pos(length), kind);
        record_edit();
        break;
      }
      case 2: {
        const std::size_t a = in.Pos(length);
        doc.Replace(a, in.Pos(length), in.Bytes(8), kind);
        record_edit();
        break;
      }
      case 3:
        // A successful undo must land exactly on the text recorded for the new undo count; a
        // failed one is not checked.
        if (doc.Undo()) Check(doc.Buffer().Text() == states[doc.History().UndoCount()]);
        break;
      case 4:
        if (doc.Redo()) Check(doc.Buffer().Text() == states[doc.History().UndoCount()]);
        break;
      case 5:
        doc.CloseUndoStep();
        doc.SetCursor(in.Pos(length), (op & 0x20) != 0);
        break;
      case 6: {
        // Bits 0x10 and 0x20 of op fill the two option fields, in declaration order.
        const vx::SearchOptions options{(op & 0x10) != 0, (op & 0x20) != 0};
        const std::string needle = in.Bytes(4);
        const std::size_t from = in.Pos(length);
        if (auto r = vx::FindNext(doc.Buffer(), needle, from, options)) {
          // A forward search may match at from itself, a backward search only strictly before it.
          Check(r->begin >= from);
          CheckMatch(doc.Buffer(), needle, *r, options);
        }
        if (auto r = vx::FindPrevious(doc.Buffer(), needle, from, options)) {
          Check(r->begin < from);
          CheckMatch(doc.Buffer(), needle, *r, options);
        }
        break;
      }
      case 7: {
        const vx::SearchOptions options{(op & 0x10) != 0, (op & 0x20) != 0};
        const std::string needle = in.Bytes(3);
        const std::string replacement = in.Bytes(3);
        doc.ReplaceAll(needle, replacement, options, in.Pos(length));
        record_edit();
        break;
      }
      case 8:
        doc.MarkClean();
        clean_text = doc.Buffer().Text();
        break;
      case 9:
        CheckFileRoundTrip(doc);
        break;
    }
    CheckLineIndex(doc.Buffer());
    // An unmodified document must hold the text saved at the last MarkClean, or the starting text
    // if none happened.
    if (!doc.Modified()) Check(doc.Buffer().Text() == clean_text);
    const auto& sel = doc.CurrentSelection();
    Check(sel.anchor <= doc.size() && sel.cursor <= doc.size());
  }
  while (doc.Undo()) Check(doc.Buffer().Text() == states[doc.History().UndoCount()]);
  Check(doc.Buffer().Text() == states[0]);
  return 0;
}
