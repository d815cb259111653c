#pragma once

#include <string>
#include <string_view>

// SHA-256 of `bytes` (FIPS 180-4) as 64 lowercase hexadecimal digits: the digest `sha256sum`
// prints for the same bytes.
std::string sha256_hex(std::string_view bytes);
