/*
 * Builds a saved log's file name from its rows and panel texts, and maps that name to the sample
 * file and information file names. It writes the panel texts as a field-list information file and
 * reads them back. It also splits a loaded name into bitrate, label and the part after the label.
 */
#include "logs/saved_log.h"

#include "base/field_list.h"
#include "base/file_name.h"
#include "base/text_util.h"

namespace kestrin {

namespace {

// Keeps hh:mm of the time and drops its colons: "18:00:05.0" gives "1800".
std::string WithoutColon(std::string_view time) {
  std::string_view hhmm = time.substr(0, 5);
  std::string out;
  for (char c : hhmm) {
    if (c != ':') out.push_back(c);
  }
  return out;
}

// A part of the name: safe as a piece of one file name, and empty when it was empty.
std::string Part(std::string_view text) { return text.empty() ? "" : SafeFileName(text); }

}  // namespace

std::string SavedLogName(const std::vector<SampleRow>& rows, const std::string& label,
                         const std::string& site, const std::string& bitrate) {
  if (rows.empty()) return "";
  const SampleRow& first = rows.front();
  const SampleRow& last = rows.back();
  // The frequency comes from the last row, cut at its first "/" and then to seven characters.
  std::string frequency(last.FreqMode.substr(0, last.FreqMode.find('/')));
  if (frequency.size() > 7) frequency.resize(7);
  const std::string name = Part(frequency) + "_" + Part(last.SampleDate) + "_" +
                           WithoutColon(first.SampleTime) + "_" + WithoutColon(last.SampleTime) +
                           "UTC_" + Part(label) + "_" + Part(site) + "_" + Part(bitrate) + ".log";
  // The joined name is made safe again as a whole.
  return SafeFileName(name);
}

std::string SampleFileNameOf(const std::string& saved_name) {
  return saved_name.size() == 31 ? "0" + saved_name : saved_name;
}

std::string InfoFileNameOf(const std::string& saved_name) {
  if (text::EndsWith(saved_name, "log")) {
    return saved_name.substr(0, saved_name.size() - 3) + "dat";
  }
  return saved_name + ".dat";
}

std::vector<std::string> InfoFileCandidates(const std::string& sample_file_name) {
  std::vector<std::string> names = {InfoFileNameOf(sample_file_name)};
  // A 32-character name starting with "0" may have had the "0" added by SampleFileNameOf, so the
  // name without it is tried too.
  if (sample_file_name.size() == 32 && sample_file_name[0] == '0') {
    names.push_back(InfoFileNameOf(sample_file_name.substr(1)));
  }
  return names;
}

std::string SavedLogInfoText(const SavedLogInfo& i) {
  std::string out;
  FieldListWriter w(&out);
  // The marker first, then twelve text lines, the audio scale as one record and the location: 15
  // values in all.
  w.TextLine(kSavedLogMarker);
  // The software text stands twice, once for each of the panel's two places for it.
  for (const std::string* v :
       {&i.site, &i.mode_bandwidth, &i.longitude, &i.latitude, &i.software, &i.software, &i.azimuth,
        &i.label, &i.bitrate, &i.runtime_minutes, &i.distance, &i.receiver_info}) {
    w.TextLine(*v);
  }
  w.Integer(i.relative);
  w.EndRecord();
  w.TextLine(i.location);
  return out;
}

std::optional<SavedLogInfo> ReadSavedLogInfo(std::string_view text) {
  FieldListReader r(text);
  std::vector<std::string> v;
  std::string_view value;
  while (v.size() < 15 && r.Next(&value)) v.emplace_back(value);
  if (v.empty() || v[0] != kSavedLogMarker) return std::nullopt;
  v.resize(15);
  SavedLogInfo i;
  i.site = v[1];
  i.mode_bandwidth = v[2];
  i.longitude = v[3];
  i.latitude = v[4];
  i.software = v[5];
  i.azimuth = v[7];
  i.label = v[8];
  i.bitrate = v[9];
  i.runtime_minutes = v[10];
  i.distance = v[11];
  i.receiver_info = v[12];
  // Any value other than "2" gives 1.
  i.relative = v[13] == "2" ? 2 : 1;
  i.location = v[14];
  return i;
}

SavedNameParts PartsOfSavedName(std::string_view name) {
  SavedNameParts p;
  p.bitrate = "No record";
  // For "…_18.56 kbps.log", the last eight characters begin with "kbps", and the first five of the
  // last fourteen give "18.56".
  if (name.size() >= 14 && text::StartsWith(text::LastChars(name, 8), "kbps")) {
    p.bitrate = std::string(text::LastChars(name, 14).substr(0, 5));
  }
  p.label = "No record";
  const size_t utc = name.find("UTC_");
  if (utc != std::string_view::npos) {
    std::string_view rest = name.substr(utc + 4);
    const size_t end = rest.find('_');
    std::string_view label = rest.substr(0, end);
    // A label part ending in ".log" is the end of the name, not a label.
    if (!text::EndsWith(label, ".log")) p.label = std::string(label);
    if (end != std::string_view::npos) {
      std::string_view after = rest.substr(end + 1);
      p.second = std::string(after.substr(0, after.find('_')));
    }
  }
  return p;
}

}  // namespace kestrin
