// links: vx_terminal
// Drives the key decoder with arbitrary inputs, key names and clock jumps:
// it must never crash, never hold more than one Esc, never ask to wait
// longer than its delay, and only produce well-formed key events.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ui/terminal/key_decoder.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void Drain(vx::ui::KeyDecoder& decoder) {
  while (auto ev = decoder.Next()) {
    Check(ev->kind == vx::ui::TerminalEvent::Kind::kKey);
    Check(ev->char_code == (ev->key_code & 0xFF));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int kDelay = 25;
  vx::ui::KeyDecoder decoder(kDelay);
  std::int64_t now = 0;
  std::size_t i = 0;
  while (i < size) {
    const std::uint8_t op = data[i++];
    switch (op % 5) {
      case 0: {  // a character, one to four bytes wide
        char32_t ch = 0;
        const std::size_t width = 1 + op / 5 % 4;
        for (std::size_t k = 0; k < width && i < size; ++k) ch = (ch << 8) | data[i++];
        decoder.Feed(vx::ui::KeyInput{ch, vx::ui::NamedKey::kNone, 0}, now);
        break;
      }
      case 1: {  // a key name as the terminal library spells them
        const std::size_t length = i < size ? data[i++] % 16 : 0;
        const std::size_t n = length < size - i ? length : size - i;
        const std::string_view name(reinterpret_cast<const char*>(data + i), n);
        i += n;
        if (const auto key = vx::ui::KeyFromCursesName(name)) {
          decoder.Feed(*key, now);
        }
        break;
      }
      case 2:  // the Esc byte, often, since it drives the timing logic
        decoder.Feed(vx::ui::KeyInput{0x1B, vx::ui::NamedKey::kNone, 0}, now);
        break;
      case 3:  // time passes, or the clock jumps back
        now += static_cast<std::int8_t>(op) * 3;
        decoder.Tick(now);
        break;
      default:
        if (op & 0x80) decoder.Flush();
        Check(!decoder.HasPendingEsc() || (op & 0x80) == 0);
        break;
    }
    const int wait = decoder.MsUntilDeadline(now);
    Check(wait >= -1 && wait <= kDelay);
    Check((wait == -1) == !decoder.HasPendingEsc());
    Drain(decoder);
  }
  decoder.Flush();
  Drain(decoder);
  Check(!decoder.HasPendingEsc());
  return 0;
}
