/*
 * Checks and prepares web addresses before they reach the browser. IsWebAddress accepts only an
 * http or https prefix in any letter case and rejects a blank, control, DEL or backslash byte
 * anywhere in the address. It then cuts the host out of the authority, which must be non-empty and
 * made of allowed characters. PercentEncode escapes query text byte by byte, and OpenInBrowser
 * passes an address to UiServices and warns the user when that fails.
 */
#include "base/web_address.h"

#include <cctype>

#include "base/ui_services.h"

namespace kestrin {

namespace {

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    // Only `s` is folded to lower case, so every prefix passed in must already be lower case.
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsWebAddress(std::string_view address) {
  size_t rest = 0;
  if (StartsWithNoCase(address, "https://")) {
    rest = 8;
  } else if (StartsWithNoCase(address, "http://")) {
    rest = 7;
  } else {
    return false;
  }
  // The whole address is scanned, scheme included; bytes up to the blank cover the control
  // characters.
  for (unsigned char c : address) {
    if (c <= ' ' || c == 0x7f || c == '\\') return false;
  }
  // The host runs to the first "/", "?" or "#"; user information before an "@" is no host.
  const std::string_view tail = address.substr(rest);
  const size_t end = tail.find_first_of("/?#");
  std::string_view authority = tail.substr(0, end);
  const size_t at = authority.rfind('@');
  if (at != std::string_view::npos) authority = authority.substr(at + 1);
  // The last ":" is taken as the port separator, so "host:8080" leaves "host".
  const size_t colon = authority.rfind(':');
  const std::string_view host =
      colon == std::string_view::npos ? authority : authority.substr(0, colon);
  if (host.empty()) return false;
  for (unsigned char c : host) {
    // Bytes from 0x80 up pass unchecked, so a host written in UTF-8 is accepted.
    if (!std::isalnum(c) && c != '-' && c != '.' && c != '[' && c != ']' && c != ':' && c < 0x80) {
      return false;
    }
  }
  return true;
}

std::string PercentEncode(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Three output bytes per input byte is the most an escape can take.
  out.reserve(text.size() * 3);
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // High nibble, then low nibble: a blank (0x20) becomes "%20", and each byte of a multibyte
      // UTF-8 character is escaped on its own.
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

bool OpenInBrowser(UiServices& ui, const std::string& address, const std::string& title,
                   const std::string& note) {
  // When the services take the address, nothing is shown.
  if (ui.OpenWebAddress(address)) return true;
  // The note gets its own line only when it is non-empty.
  ui.MessageBox("Your web browser could not be started for\r\n" + address +
                    (note.empty() ? std::string() : "\r\n" + note),
                title, MsgButtons::kOk, MsgIcon::kWarning);
  return false;
}

}  // namespace kestrin
