#pragma once
// File names made from what a log or the user wrote (a station label, a frequency, a date).

#include <string>
#include <string_view>

namespace kestrin {

// One safe file name for a folder of the program: no path separators, no "..", no control
// characters, nothing the common file systems refuse (the characters Windows reserves, a
// trailing blank or dot, a device name such as CON, more than 240 bytes, an empty name). What
// is replaced becomes "_". A name that was already safe comes back exactly as it was.
std::string SafeFileName(std::string_view name);

}  // namespace kestrin
