#include "stats/error_analysis.h"

#include <cmath>

#include "base/text_util.h"
#include "plot/number_format.h"

namespace kestrin {

namespace {

std::string TimeOf(const SampleRow& row) { return std::string(row.SampleTime.substr(0, 8)); }

// The whole number at the start of a text, as the program reads typed numbers; 0 for none.
int LeadingInt(std::string_view t) {
  t = text::LeftTrim(t);
  int v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
  }
  return v;
}

// Minutes since midnight of an "hh:mm" text.
int MinutesOf(std::string_view hhmm) {
  return LeadingInt(hhmm.substr(0, 2)) * 60 +
         (hhmm.size() >= 5 ? LeadingInt(hhmm.substr(3, 2)) : 0);
}

}  // namespace

std::string PercentText(double fraction) { return FormatTwoDecimals(fraction * 100) + " %"; }

BitErrors AnalyseBitErrors(const std::vector<SampleRow>& rows) {
  BitErrors e;
  e.rows = static_cast<long long>(rows.size());
  for (const SampleRow& row : rows) {
    if (row.SyncOK == 0) e.sync.push_back(TimeOf(row));
    if (row.FacOK == 0) e.fac.push_back(TimeOf(row));
    if (row.MscOK == 0) e.msc.push_back(TimeOf(row));
  }
  if (e.rows > 0) {
    const double n = static_cast<double>(e.rows);
    auto share = [n](const std::vector<std::string>& errors) {
      return PercentText((n - static_cast<double>(errors.size())) / n);
    };
    e.percents = std::array<std::string, 3>{share(e.sync), share(e.fac), share(e.msc)};
  }
  return e;
}

AudioErrors AnalyseAudioErrors(const std::vector<SampleRow>& rows) {
  AudioErrors e;
  double frames = 0;
  for (const SampleRow& row : rows) frames += row.AudioFrames;
  // The receiver's own reckoning divides by one row more than the log has; for a log of any
  // length the difference is below a frame.
  e.mean_frames =
      static_cast<long long>(std::nearbyint(frames / static_cast<double>(rows.size() + 1)));
  e.threshold = e.mean_frames <= 20 ? 10 : 15;
  for (const SampleRow& row : rows) {
    if (row.AudioOK < e.threshold) e.times.push_back(TimeOf(row));
  }
  e.every_row = !rows.empty() && e.times.size() == rows.size();
  return e;
}

std::vector<ModeLabel> ModeLabelPlaces(const std::vector<std::string>& entries,
                                       std::string_view axis_start, int runtime_minutes,
                                       std::string_view zoom_start) {
  std::vector<ModeLabel> labels;
  if (entries.size() < 2) return labels;
  const int start = MinutesOf(zoom_start.empty() ? axis_start : zoom_start);
  // A log shorter than a minute still spreads its labels over one.
  const double runtime = runtime_minutes > 0 ? runtime_minutes : 1;
  double top = 1600;
  for (size_t i = 0; i < entries.size() && labels.size() < kModeLabels; ++i) {
    std::string_view entry = entries[i];
    const int at = (entry.size() >= 13 ? LeadingInt(entry.substr(11, 2)) : 0) * 60 +
                   LeadingInt(text::LastChars(entry, 2));
    double left = 400 + (at - start) / runtime * 13200;
    if (at < start) {
      if (i > 0) continue;
      left = 400;
    }
    ModeLabel l;
    l.text = i == 0 && !zoom_start.empty()
                 ? std::string(entry.substr(0, 11)) + std::string(zoom_start)
                 : std::string(entry);
    l.left = left;
    l.top = top;
    labels.push_back(l);
    top += 220;
  }
  return labels;
}

ModeDetails DescribeModeEntry(std::string_view entry) {
  ModeDetails d;
  d.frame_caption = "Configuration from " + std::string(text::LastChars(entry, 5));
  if (!entry.empty()) d.mode = std::string(1, entry[0]);
  // "3" is 16-QAM; "0" and the hierarchical codes are 64-QAM.
  if (entry.size() >= 2) d.msc = std::string("  QAM") + (entry[1] == '3' ? "16" : "64");
  if (entry.size() >= 4) d.protection = std::string(1, entry[2]) + " / " + entry[3];
  return d;
}

}  // namespace kestrin
