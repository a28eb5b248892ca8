#include "plot/panel_record.h"

#include <vector>

#include "base/field_list.h"

namespace kestrin {

namespace {

using Field = std::string PanelRecord::*;
using R = PanelRecord;

// A value of the file: a plain field, or one element of an array field.
struct Item {
  Field field = nullptr;
  std::array<std::string, 6> PanelRecord::*six = nullptr;
  std::array<std::string, 4> PanelRecord::*four = nullptr;
  std::array<std::string, 3> PanelRecord::*three = nullptr;
  size_t index = 0;

  std::string& In(PanelRecord& r) const {
    if (field) return r.*field;
    if (six) return (r.*six)[index];
    if (four) return (r.*four)[index];
    return (r.*three)[index];
  }
};

Item F(Field f) { return Item{f}; }
Item Six(std::array<std::string, 6> PanelRecord::*a, size_t i) {
  return Item{nullptr, a, {}, {}, i};
}
Item Four(std::array<std::string, 4> PanelRecord::*a, size_t i) {
  return Item{nullptr, nullptr, a, {}, i};
}
Item Three(std::array<std::string, 3> PanelRecord::*a, size_t i) {
  return Item{nullptr, nullptr, nullptr, a, i};
}

// Items 1 to 26 of both files differ only in 7 (the bitrate caption, or the constellation) and
// 22 (the site again, or the software).
std::vector<Item> Head(Field seventh, Field twenty_second) {
  return {F(&R::label),          F(&R::frequency),   F(&R::site),        F(&R::date),
          F(&R::mode_bandwidth), F(&R::bitrate),     F(seventh),         F(&R::protection),
          F(&R::audio),          F(&R::fac),         F(&R::snr_max),     F(&R::snr_min),
          F(&R::snr_avg),        F(&R::delay_max),   F(&R::delay_min),   F(&R::delay_avg),
          F(&R::doppler_max),    F(&R::doppler_min), F(&R::doppler_avg), F(&R::longitude),
          F(&R::latitude),       F(twenty_second),   F(&R::distance),    F(&R::distance_unit),
          F(&R::azimuth),        F(&R::runtime)};
}

// Items 27 to 40: the times of the extremes, the modes, the runtime's tool tip, the
// constellation, the location and the software.
void AppendTail(std::vector<Item>* items) {
  for (size_t i = 0; i < 6; ++i) items->push_back(Six(&R::logged_at, i));
  for (size_t i = 0; i < 4; ++i) items->push_back(Four(&R::modes, i));
  for (Field f : {&R::runtime_tooltip, &R::qam, &R::location, &R::software}) {
    items->push_back(F(f));
  }
}

const std::vector<Item>& MainOrder() {
  static const std::vector<Item> order = [] {
    std::vector<Item> items = Head(&R::bitrate_caption, &R::site);
    AppendTail(&items);
    for (size_t i = 0; i < 3; ++i) items.push_back(Three(&R::error_counts, i));
    for (size_t i = 0; i < 6; ++i) items.push_back(Six(&R::summary_times, i));
    for (size_t i = 0; i < 3; ++i) items.push_back(Three(&R::bit_errors, i));
    items.push_back(F(&R::xhe));
    return items;
  }();
  return order;
}

const std::vector<Item>& CompareOrder() {
  static const std::vector<Item> order = [] {
    std::vector<Item> items = Head(&R::qam, &R::software);
    AppendTail(&items);
    return items;
  }();
  return order;
}

std::string Write(const PanelRecord& record, const std::vector<Item>& order) {
  std::string out;
  FieldListWriter w(&out);
  PanelRecord copy = record;
  for (const Item& item : order) w.TextLine(item.In(copy));
  return out;
}

// Missing values read as empty; a value that stands twice in the order takes the later one.
PanelRecord Read(std::string_view text, const std::vector<Item>& order) {
  PanelRecord r;
  FieldListReader reader(text);
  std::string_view v;
  for (const Item& item : order) {
    if (!reader.Next(&v)) v = {};
    item.In(r) = std::string(v);
  }
  return r;
}

}  // namespace

std::string MainPanelFileText(const PanelRecord& record) { return Write(record, MainOrder()); }
PanelRecord ReadMainPanelFile(std::string_view text) { return Read(text, MainOrder()); }
std::string ComparePanelFileText(const PanelRecord& record) {
  return Write(record, CompareOrder());
}
PanelRecord ReadComparePanelFile(std::string_view text) { return Read(text, CompareOrder()); }

std::string SoftwareText(const std::string& software, const std::string& version) {
  return software + " " + version;
}

}  // namespace kestrin
