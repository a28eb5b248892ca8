/*
 * Writes texts one quoted line each with FieldListWriter and reads back at most count of them with
 * FieldListReader.
 */
#include "plot/panel_file.h"

#include "base/field_list.h"

namespace kestrin {

std::string PanelFileText(const std::vector<std::string>& items) {
  std::string out;
  FieldListWriter w(&out);
  for (const std::string& item : items) w.TextLine(item);
  return out;
}

std::vector<std::string> ReadPanelFile(std::string_view text, size_t count) {
  std::vector<std::string> items;
  FieldListReader r(text);
  std::string_view v;
  while (items.size() < count && r.Next(&v)) items.emplace_back(v);
  // A short file is padded with empty texts, so callers may index up to count.
  items.resize(count);
  return items;
}

std::string SoftwareText(const std::string& software, const std::string& version) {
  return software + " " + version;
}

}  // namespace kestrin
