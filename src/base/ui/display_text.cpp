/*
 * Turns the program's bytes into a QString for the controls. Bytes that are valid UTF-8 are
 * decoded strictly, and anything else is mapped byte by byte as Windows-1252. ProgramText goes
 * back to UTF-8.
 */
#include "base/ui/display_text.h"

#include <QStringDecoder>

namespace kestrin {

QString DisplayText(const std::string& bytes) {
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  QString s = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (!utf8.hasError()) return s;
  // Windows-1252: Latin-1 except the printable characters Windows puts in 0x80 to 0x9F.
  static const char16_t k80[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  for (unsigned char c : bytes) {
    // Bytes below 0x80 and from 0xA0 up keep their own value as the code point, as in Latin-1.
    // Only the 32 bytes from 0x80 to 0x9F go through the table.
    out.append(c >= 0x80 && c < 0xA0 ? QChar(k80[c - 0x80]) : QChar(c));
  }
  return out;
}

std::string ProgramText(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace kestrin
