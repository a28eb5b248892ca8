#include "plot/passes/modes_pass.h"

#include <string_view>

#include "plot/passes/pass_helpers.h"

namespace kestrin {

void ModesPass(PlotFrame& f) {
  const PlotRequest& in = f.request;
  PlotResult& r = f.result;
  const std::vector<SampleRow>& plotted = in.compare_mode ? in.CompareRows() : in.Rows();
  // A mode counts once three fully decoded rows have shown it.
  std::string first_mode = "NoMode";
  bool first_mode_set = false;
  std::vector<std::string> entries;
  int seen = 0;
  // Looked at for every row of a day's log: views into the rows, no strings made.
  for (const SampleRow& row : plotted) {
    const std::string_view code = ModeCodeOf(row.FreqMode);
    const int s = static_cast<int>(row.SyncOK + row.FacOK + row.MscOK);
    if (s == 2 && !first_mode_set) {
      first_mode = std::string(code);
      // A mode code that reads "NoMode" would leave it open, as the text compare did.
      first_mode_set = first_mode != "NoMode";
    }
    const std::string_view previous =
        entries.empty() ? std::string_view() : std::string_view(entries.back()).substr(0, 5);
    if (!code.empty() && code[0] != 'X' && code != previous && s == 3 && ++seen == 3) {
      entries.push_back(std::string(code) + " from " + passes::Hhmm(row.SampleTime));
      seen = 0;
    }
  }
  r.modes = entries;
  if (static_cast<int>(r.modes.size()) > in.ModesCount) r.dump_dream_label = true;
  if (r.modes.empty()) r.modes.push_back(first_mode);
  r.ModesCount = static_cast<int>(r.modes.size());
  r.several_modes = entries.size() > 1;
  r.last_mode = r.modes.back();
  // Constellation and protection levels from the first mode.
  const std::string& first = r.modes.front();
  if (first.size() >= 4) r.protection = std::string(1, first[2]) + " / " + first[3];
  if (first.size() >= 2 && first[1] == '0') r.qam = "64  QAM";
  if (first.size() >= 2 && first[1] == '3') r.qam = "16  QAM";
}

}  // namespace kestrin
