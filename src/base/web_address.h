#pragma once
// Web addresses that reach the user's browser come from files the user or others may edit
// (twitteraddress.txt, the settings): only the web's own schemes may pass, never a file or a
// program.

#include <string>
#include <string_view>

namespace kestrin {

class UiServices;

// An http or https address with a host, and nothing in it a browser would take apart
// differently (no blanks or control characters).
bool IsWebAddress(std::string_view address);

// Every byte that is not an unreserved character (letters, digits, "-", ".", "_", "~") as %XX,
// for a text placed into an address's query.
std::string PercentEncode(std::string_view text);

// Opens the address in the user's browser; when no browser took it the user is told, with
// `note` (what was done all the same) after the address.
bool OpenInBrowser(UiServices& ui, const std::string& address, const std::string& title,
                   const std::string& note = {});

}  // namespace kestrin
