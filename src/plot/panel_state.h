#pragma once
// What the information panel shows: Frame5 above the plot, the runtime and modes of Frame10
// and the "Miscellaneous" frame below it. Several steps fill it (the plot its figures, the
// header lookup the log's header, the site lookup the site, distance and azimuths, the
// locations window the position); the frames only mirror it. Each value starts as the
// placeholder caption the window is designed with.

#include <optional>
#include <string>
#include <vector>

#include "plot/compare.h"
#include "plot/panel_record.h"
#include "state/settings.h"

namespace kestrin {

// Which log's figures Frame5 shows ("Main Log" or "Second Log").
enum class PanelShows { kMainLog, kSecondLog };

struct PanelFigure {
  std::string value;
  std::string tooltip;  // "Logged at hh:mm" for the extremes
};

struct PanelState {
  // Frame5.
  PanelShows shows = PanelShows::kMainLog;
  std::string frame_tooltip = "Click in the Frame to display the data for the Compare Log";
  std::string label = "label";  // Label59
  std::string frequency = "freq.";
  // "kHz" and "xHE" stand after the frequency once a log's header has been read; before that
  // where the window is designed.
  bool unit_follows_frequency = false;
  bool xhe_shown = false;  // Label39
  std::string site = "site";
  std::string date = "date";
  bool date_shown = true;
  std::string mode_bandwidth = "bw";
  std::string bitrate = "kbps";
  std::string qam = "qam";
  std::string protection = "PL";
  bool msc_rows_enabled = true;    // Label85, 86, 131, 132
  bool start_marks_shown = false;  // the "(Start)" labels 130 and 133: several modes
  bool start_marks_enabled = true;
  std::string audio_percent = "audio";
  std::string audio_percent_tooltip;
  std::string audio_caption_tooltip = "Click to see an Audio Error Summary";  // Label45
  std::string fac_caption = "FAC  CRC:";                                      // Label102
  std::string fac_caption_tooltip = "Click to see an Error Summary";
  bool fac_caption_enabled = true;
  std::string fac_percent = "sfm";
  bool fac_percent_shown = true;
  // "Log Start:" and "Log End:", or "Comp. Start:" and "Comp. End:" while the second log's
  // figures are shown (the end time is hidden then).
  bool compare_captions = false;
  // Label106 and Label136; they read "time " until a plot gives the times.
  std::optional<std::string> start_time;
  std::optional<std::string> end_time;
  // For a log whose last row lies on a later date than its first: the minutes from its first
  // minute to its last (a whole day's log may end in the minute it began). Set with end_time.
  std::optional<int> span_minutes;
  bool end_time_shown = true;
  PanelFigure snr_max{"sma", ""}, snr_min{"smi", ""}, snr_avg{"avg", ""};
  PanelFigure delay_max{"dma", ""}, delay_min{"dmi", ""}, delay_avg{"dev", ""};
  PanelFigure doppler_max{"dma", ""}, doppler_min{"dmi", ""}, doppler_avg{"dav", ""};
  bool snr_in_compare_colour = false;  // orange while the second log's figures are shown
  bool delay_doppler_enabled = true;
  bool max_marker = false;  // Picture2
  bool min_marker = false;  // Picture3
  bool avg_marker = false;  // Picture8
  // Picture4 and Picture5: the main log's markers shown beside the second log's figures.
  bool compare_max_marker = false;
  bool compare_min_marker = false;
  bool audio_sframes_shown = false;  // Label30 and Label36
  std::string audio_sframes;         // Label36: a SoDiRa log's interval in super frames
  // A time chosen in the bit-error window's FAC list: Label30 and Label36 show
  // "FAC Err. at:" and the time instead.
  std::optional<std::string> fac_marker_time;
  // A shut-down time set for an auto-plot run: Label30 reads "Log Shutdown: hh:mm" or
  // "PC Shutdown: hh:mm" with its tool tip, above anything else it could show.
  std::optional<std::string> shutdown_caption;
  std::string shutdown_tooltip;
  bool compare_labels_shown = false;  // Label157 to Label160 and Label165

  // Frame10.
  std::string modes_title = "DRM Modes used";
  std::vector<std::string> modes;       // List3
  bool modes_list_white = true;         // the list's background: white for Dream-type logs
  std::string runtime = "0 h 0 m";      // Label113
  std::string runtime_tooltip;          // Label113
  std::string runtime_caption_tooltip;  // Label63 ("Runtime:")

  // The "Miscellaneous" frame.
  std::string location = "Logging location:";  // Label70
  std::string latitude = "lat";
  std::string longitude = "long";
  bool long_path = false;  // Label26 reads "Long Path to TX site:"
  std::string distance = "dist";
  bool distance_shown = true;
  bool distance_enabled = true;
  DistanceUnit distance_unit = DistanceUnit::kKilometre;  // Label91
  std::string azimuth = "az";
  bool azimuth_shown = true;
  bool azimuth_enabled = true;
  // Label80; a text too wide for it moves into its caption "Software:" (Label79).
  std::string software = "s/w";

  // The compare log's figures (the hidden store Label183): filled by the compare plot and the
  // header and site lookups, shown when the frame is clicked.
  CompareFigures compare;

  // The figures as _mainlbl.tmp keeps them (items 1 to 40; the caller adds the rest).
  PanelRecord Record() const;
  // Items 1 to 26 into their labels, the times as tool tips, the modes, the runtime's tool tip,
  // the constellation, the location and the software (LoadMainLog2Frame5).
  void ShowRecord(const PanelRecord& record);
  // _complbl.tmp's values: the compare store with the distance unit, the modes list and the
  // location as the panel has them.
  PanelRecord CompareRecord() const;
  // The second log's figures of _complbl.tmp: items 1 to 26 (the constellation and the
  // software among them), the runtime's tool tip made from the runtime, the times and the
  // modes.
  void ShowCompareRecord(const PanelRecord& record);
  // The value labels back to their placeholders (StellendeKnappen's last step).
  void ShowValuePlaceholders();
};

// "km" or "miles", as the unit label writes them.
const char* UnitText(DistanceUnit unit);
DistanceUnit UnitFromText(const std::string& text);

}  // namespace kestrin
