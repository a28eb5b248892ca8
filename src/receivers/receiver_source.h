#pragma once
// The receiver program whose logs are plotted (the LogSource setting), as one object: the main
// window asks it how to present itself, which file the update picks, what a picked file lists,
// and how its logs are plotted, instead of testing the setting in each step.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "receivers/other_log_plot.h"
#include "state/settings.h"

namespace kestrin {

struct PanelState;
class PlotPipeline;

// The controls outside the information panel that follow the log source.
struct SourceControls {
  std::string update_caption = "&Update";  // Command12
  bool headers_row = true;                 // "Headers:" enabled and its lamp shown
  bool long_log_row = true;                // "LogLong:" enabled and its lamp shown
  bool delay_unit = true;                  // the delay scale's "ms" (Label29(2))
  bool delay_and_doppler = true;           // "Dela&y" and "&Doppler" can be ticked
  bool library_commands = true;            // "Sa&ve Log", "&Load Log", "Sho&w Logs", "Auto Plot"
};

// What the update keeps of a file another receiver program wrote.
struct PickedLogFile {
  std::vector<std::string> entries;  // the log list, in the order shown
  bool remember_file = false;        // its path and size are kept for its auto plot
  std::string rx_software;           // DRM Software Radio: the file's third and fourth lines
  std::string rx_version;
  bool keep_rx_program = false;
  // DRM Calc: the SNR and audio traces and the list can be used, the header lamp is green.
  bool emulation = false;
  // A file the source cannot plot: the message says why, and the update keeps the list, the
  // file and the plot it had.
  std::optional<OtherLogMessage> refused;
};

// Which summary window the Summary command shows for the source's logs.
enum class SummaryKind { kNone, kDreamFormat, kSoDiRa, kDrmSoftwareRadio };

class ReceiverSource {
 public:
  explicit ReceiverSource(ReceiverVariant variant) : variant_(variant) {}
  virtual ~ReceiverSource() = default;

  virtual LogSource Id() const = 0;
  ReceiverVariant Variant() const { return variant_; }

  // The main window's caption ("   Kestrin    Dream Log Files"); a DR111 or GR-216 names the
  // receiver whatever the source.
  std::string WindowTitle() const;
  // The filter of the update's file choice; a DR111 or GR-216 takes its own header files.
  std::string UpdateFileFilter() const;
  // Auto plot follows Dream while it logs; the DR111 and GR-216 write no log it could follow.
  bool AutoPlotPossible() const;

  // Dream-type logs: imported from a header file and a long log into the library, listed by
  // Show Logs, copied into the sample files, plotted by the plot pipeline and compared. The
  // other programs' files are read where they lie.
  virtual bool UsesLibrary() const = 0;
  // The long-log step asks for a long log; SoDiRa writes everything into one file.
  virtual bool ImportsLongLog() const { return true; }
  // The plot of this source looks the site up itself; a site choice then skips one lookup.
  virtual bool PlotLooksUpSite() const { return false; }
  // The error summaries open from the panel's FAC and audio captions.
  virtual bool HasErrorSummaries() const { return false; }

  // Auto Plot follows a log while the receiver writes it; a source whose logs are not followed
  // leaves the button doing nothing.
  virtual bool FollowsWithAutoPlot() const { return true; }
  // The summary window of this source's logs; none: the Summary command says so.
  virtual SummaryKind Summary() const { return SummaryKind::kNone; }

  // Add Text places comments without a time, slid over the plot (the log has no time of day
  // for them to stand at).
  virtual bool HasFreeCommentsOnly() const { return false; }

  // The update empties the log list before the file choice.
  virtual bool ClearsListBeforeFileChoice() const { return false; }
  // A file picked by the update, read: its list entries and what the update keeps of it.
  virtual PickedLogFile ReadPickedFile(const std::string& path, const std::string& text) const;

  // The panel as this source shows it (its rows, captions and tool tips).
  virtual void SetUpPanel(PanelState* panel) const = 0;
  virtual SourceControls Controls() const = 0;
  // What a new selection does to the panel before anything else.
  virtual void StartSelection(PanelState* /*panel*/) const {}

  // The passes that plot this source's logs; none where its plot is not drawn from the sample
  // files (the field is then prepared and left for the source's own plot).
  virtual void AddPlotPasses(PlotPipeline& /*pipeline*/) const {}
  // A log read where it lies (UsesLibrary() false): the field and its traces drawn by the
  // source's passes, and what the panel, the time axis and the summary show.
  virtual OtherLogPlot PlotOwnLog(const OtherLogRequest& /*request*/,
                                  PlotCanvas& /*canvas*/) const {
    return {};
  }

 protected:
  virtual std::string OwnTitle() const = 0;
  virtual std::string OwnFileFilter() const = 0;
  // The panel set-up every source other than Dream shares; `cdt`: the FAC row shows the
  // program's "CDT:" figure.
  static void SetUpOtherPanel(PanelState* panel, const std::string& modes_title, bool cdt);
  // The controls of a source whose logs are read where they lie: no long log, no delay or
  // Doppler, nothing to save, list or follow.
  static SourceControls OtherControls();

  ReceiverVariant variant_;
};

std::unique_ptr<ReceiverSource> MakeReceiverSource(LogSource source, ReceiverVariant variant);

// The source chosen by the settings, kept until the settings choose another.
class SourceChoice {
 public:
  SourceChoice();
  const ReceiverSource& Current() const { return *current_; }
  // True when the choice changed.
  bool Choose(LogSource source, ReceiverVariant variant);

 private:
  std::unique_ptr<ReceiverSource> current_;
};

}  // namespace kestrin
