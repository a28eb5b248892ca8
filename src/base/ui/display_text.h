#pragma once
// Bytes as the program holds them, turned into text for the controls and back.

#include <QString>
#include <string>

namespace kestrin {

// For display: valid UTF-8 is shown as UTF-8, anything else as Windows-1252 (older receivers
// write Latin-1, e.g. the degree sign as byte 0xB0).
QString DisplayText(const std::string& bytes);
// Text from a control back to the program's bytes (UTF-8).
std::string ProgramText(const QString& text);

}  // namespace kestrin
