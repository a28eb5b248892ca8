/*
 * Builds a log's summary. CollectStationFigures and CollectGrowingFigures copy the panel's texts
 * and the analyses into SummaryFigures. MarkUncertainSite acts only after CollectStationFigures,
 * which would otherwise overwrite what it sets. The figures then give the summary file's name, its
 * full text and a reduced text. The full text ends its lines with CR LF by hand, the reduced one
 * through FieldListWriter.
 */
#include "stats/summary.h"

#include "base/field_list.h"
#include "base/file_name.h"
#include "base/text_util.h"
#include "base/utf8_text.h"
#include "base/version.h"

namespace kestrin {

void CollectStationFigures(const PanelState& panel, const std::string& last_mode,
                           SummaryFigures* f) {
  // The texts go into the summary file's name and lines: UTF-8, whatever the receiver wrote.
  f->date = AsUtf8(panel.date);
  f->label = AsUtf8(panel.label);
  f->site = AsUtf8(panel.site);
  f->frequency = AsUtf8(panel.frequency);
  f->bitrate = AsUtf8(panel.bitrate);
  f->mode_bandwidth = AsUtf8(panel.mode_bandwidth);
  f->drm_mode = AsUtf8(last_mode);
  f->distance = AsUtf8(panel.distance);
  f->distance_unit = UnitText(panel.distance_unit);
  // A "?" azimuth sets both azimuths to "?". Otherwise both are cut from the one panel text.
  if (panel.azimuth == "?") {
    // The user agreed to a summary without them: none from an earlier log stays.
    f->azimuth_to = f->azimuth_from = "?";
  } else {
    std::string_view az = panel.azimuth;
    // The first four characters, left-trimmed, are the azimuth to the station, so " 123" gives
    // "123 deg."; the last nine characters, left-trimmed, are the azimuth from it as the panel
    // wrote it.
    f->azimuth_to = std::string(text::LeftTrim(az.substr(0, 4))) + " deg.";
    f->azimuth_from = std::string(text::LeftTrim(text::LastChars(az, 9)));
  }
}

void CollectGrowingFigures(const PanelState& panel, const GrowingSources& in, SummaryFigures* f) {
  f->runtime_minutes = std::to_string(in.runtime_minutes);
  // Hours appear only from 60 minutes up: 59 gives an empty text, so the Runtime line then shows
  // minutes only.
  f->runtime_hours = in.runtime_minutes > 59 ? panel.runtime : "";
  // No start time gives an empty text, which SummaryFileName then also uses for its hhmm part.
  f->start_time = panel.start_time.value_or("");
  f->end_time = in.end_time;
  f->software = AsUtf8(in.software);
  f->version = AsUtf8(in.version);
  f->longitude = AsUtf8(panel.longitude);
  f->latitude = AsUtf8(panel.latitude);
  f->rx_configuration = AsUtf8(in.rx_configuration);
  f->snr_max = panel.snr_max.value;
  f->snr_min = panel.snr_min.value;
  f->snr_avg = panel.snr_avg.value;
  f->delay_max = panel.delay_max.value;
  f->delay_min = panel.delay_min.value;
  f->delay_avg = panel.delay_avg.value;
  f->doppler_max = panel.doppler_max.value;
  f->doppler_min = panel.doppler_min.value;
  f->doppler_avg = panel.doppler_avg.value;
  f->audio = panel.audio_percent;
  f->fac = panel.fac_percent;
  f->msc = panel.qam;
  f->protection = panel.protection;
  // SummaryFileText reads entries 0 to 5 as SNR max, SNR min, delay max, delay min, Doppler max
  // and Doppler min, so in.extreme_times must follow that order and hold at least as many entries
  // as times.
  for (size_t i = 0; i < f->times.size(); ++i) f->times[i] = SummaryTimeOf(in.extreme_times[i]);
  // Without a bit-error analysis, the three error counts keep what the figures already held.
  if (in.bit_errors) {
    f->sync_errors = std::to_string(in.bit_errors->sync.size());
    f->fac_errors = std::to_string(in.bit_errors->fac.size());
    f->msc_errors = std::to_string(in.bit_errors->msc.size());
  }
}

void MarkUncertainSite(SummaryFigures* f) {
  // For a site text starting with "Multiple", distance and azimuth-to become "?", while
  // azimuth_from keeps its value.
  if (text::StartsWith(f->site, "Multiple")) f->distance = f->azimuth_to = "?";
}

SummaryTime SummaryTimeOf(const std::string& hhmmss) {
  // Both parts come from one hh:mm:ss text. "18:05:42" gives "18:05", shown in the text lines, and
  // "18:05:42".
  return {hhmmss.substr(0, 5), hhmmss.substr(0, 8)};
}

std::string SummaryFileName(const SummaryFigures& f, std::string_view ending) {
  const std::string& t = f.start_time;
  // This joins the first two and last two characters of the start time: "18:05" gives "1805".
  std::string hhmm = t.substr(0, 2) + std::string(text::LastChars(t, 2));
  // The name is label_frequencykHz_date_hhmm plus the ending, passed through SafeFileName.
  return SafeFileName(f.label + "_" + f.frequency + "kHz_" + f.date + "_" + hhmm +
                      std::string(ending));
}

std::string SummaryFileText(const SummaryFigures& f, const std::string& file_name) {
  std::string out;
  auto line = [&out](const std::string& text) { out += text + "\r\n"; };
  // Gives, for example, "12.3 dB at 18:05 UTC" from a value, a unit and a time.
  auto at = [](const std::string& value, const char* unit, const SummaryTime& time) {
    return value + " " + unit + " at " + time.shown + " UTC";
  };
  // The text opens with an empty line, the file name and another empty line, and closes with an
  // empty line and the version.
  line("");
  line("File Name: " + file_name);
  line("");
  line("Label: ....................... " + f.label);
  line("Date: ........................ " + f.date);
  line("Frequency: ................... " + f.frequency + " kHz");
  line("TX Location: ................. " + f.site);
  line("Log start time: .............. " + f.start_time);
  line("Log end time: ................ " + f.end_time);
  line("Runtime: ..................... " + f.runtime_minutes + " min. " + f.runtime_hours);
  line("RX Longitude: ................ " + f.longitude);
  line("RX Latitude: ................. " + f.latitude);
  line("Distance to TX: .............. " + f.distance + " " + f.distance_unit);
  line("Azimuth to TX: ............... " + f.azimuth_to);
  line("Azimuth from TX: ............. " + f.azimuth_from);
  line("RX Configuration: ............ " + f.rx_configuration);
  line("DRM Software and S/W Version:  " + f.software + " " + f.version);
  line("Bitrate (at log start): ...... " + f.bitrate);
  line("Mode / Bandwidth: ............ " + f.mode_bandwidth);
  line("DRM Mode: .................... " + f.drm_mode);
  line("Decoded Audio: ............... " + f.audio);
  line("FAC: ......................... " + f.fac);
  line("Main Service Channel: ........ " + f.msc);
  line("Protection Level (B/A): ...... " + f.protection);
  // The six timed lines take times 0 to 5 in this order. Changing an index would put a time beside
  // the wrong extreme.
  line("Max. SNR: .................... " + at(f.snr_max, "dB", f.times[0]));
  line("Min. SNR: .................... " + at(f.snr_min, "dB", f.times[1]));
  line("Average SNR: ................. " + f.snr_avg + " dB");
  line("Max. Delay: .................. " + at(f.delay_max, "ms", f.times[2]));
  line("Min. Delay: .................. " + at(f.delay_min, "ms", f.times[3]));
  line("Average Delay: ............... " + f.delay_avg + " ms");
  line("Max. Doppler: ................ " + at(f.doppler_max, "Hz", f.times[4]));
  line("Min. Doppler: ................ " + at(f.doppler_min, "Hz", f.times[5]));
  line("Average Doppler: ............. " + f.doppler_avg + " Hz");
  line("Frame Sync. Ch. Errors: ...... " + f.sync_errors);
  line("Fast Access Sync. Ch. Errors:  " + f.fac_errors);
  line("Main Service Ch. Errors: ..... " + f.msc_errors);
  line("");
  line("Kestrin: Version " + VersionText());
  return out;
}

std::string ReducedSummaryFileText(const SummaryFigures& f) {
  std::string out;
  FieldListWriter w(&out);
  // The reduced text says "about" rather than "at". It stops after Average SNR, with no DRM mode,
  // FAC, MSC, protection, delay, Doppler or error lines, no file-name header and no version line.
  auto about = [](const std::string& value, const SummaryTime& time) {
    return value + " dB about " + time.shown + " UTC";
  };
  const std::string lines[] = {
      "Label: ....................... " + f.label,
      "Date: ........................ " + f.date,
      "Frequency: ................... " + f.frequency + " kHz",
      "TX Location: ................. " + f.site,
      "Log start time: .............. " + f.start_time,
      "Log end time: ................ " + f.end_time,
      "Runtime: ..................... " + f.runtime_minutes + " min. " + f.runtime_hours,
      "RX; Longitude: ............... " + f.longitude,
      "RX Latitude: ................. " + f.latitude,
      "Distance to TX: .............. " + f.distance + " " + f.distance_unit,
      "Azimuth to TX: ............... " + f.azimuth_to,
      "Azimuth from TX: ............. " + f.azimuth_from,
      "RX Configuration: ............ " + f.rx_configuration,
      "DRM Software and S/W Version:  " + f.software + " " + f.version,
      "Bitrate at start: ............ " + f.bitrate,
      "Mode / Bandwidth: ............ " + f.mode_bandwidth,
      "Decoded Audio: ............... " + f.audio,
      "Max. SNR: .................... " + about(f.snr_max, f.times[0]),
      "Min. SNR: .................... " + about(f.snr_min, f.times[1]),
      "Average SNR: ................. " + f.snr_avg + " dB",
  };
  // Each line goes through FieldListWriter::TextLine, so its form follows that writer rather than
  // the plain CR LF lines of SummaryFileText.
  for (const std::string& line : lines) w.TextLine(line);
  return out;
}

}  // namespace kestrin
