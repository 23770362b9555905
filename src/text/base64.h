#pragma once
// Base64 (RFC 4648, the standard alphabet with '=' padding), as terminals
// expect the text of a clipboard request.

#include <string>
#include <string_view>

namespace vx {

std::string EncodeBase64(std::string_view bytes);

}  // namespace vx
