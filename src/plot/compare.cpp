/*
 * Computes the compare log's figures and decides whether and where it is overlaid on the main log.
 * CompareStatisticsOf walks the rows once, keeping extremes with their times, running sums and
 * dead rows, then formats them as two-decimal text. TakeStatistics copies only those fields into
 * the panel's store. The refusal checks gate a comparison, and CompareOffset places it on the x
 * axis.
 */
#include "plot/compare.h"

#include <algorithm>
#include <cmath>

#include "base/clock_time.h"
#include "base/text_util.h"
#include "plot/number_format.h"

namespace kestrin {

namespace {

std::string LoggedAt(const std::string& time) { return "Logged at " + time; }

// A row's time ("hh:mm:ss" and perhaps tenths) in seconds of the day.
int RowSeconds(std::string_view sample_time) {
  // An unreadable time counts as 0 seconds rather than failing.
  return SecondsOfDay(std::string(sample_time.substr(0, 8))).value_or(0);
}

}  // namespace

// Eleven text fields are copied by pointer to member, with the times. Label, frequency, site and
// the other header fields of the store keep what they had.
void TakeStatistics(CompareFigures* store, const CompareFigures& c) {
  for (auto field :
       {&CompareFigures::snr_max, &CompareFigures::snr_min, &CompareFigures::snr_avg,
        &CompareFigures::doppler_max, &CompareFigures::doppler_min, &CompareFigures::doppler_avg,
        &CompareFigures::delay_min, &CompareFigures::delay_max, &CompareFigures::sync_percent,
        &CompareFigures::delay_avg, &CompareFigures::runtime}) {
    store->*field = c.*field;
  }
  store->logged_at = c.logged_at;
}

CompareStatistics CompareStatisticsOf(const std::vector<SampleRow>& rows) {
  CompareStatistics s;
  CompareFigures& f = s.figures;
  // Minima start at 100 and maxima at 0. A minimum still above 99 at the end means no positive
  // value was seen, and it is shown as 0. With no positive SNR, the SNR max time stays empty.
  double snr_max = 0, snr_min = 100, doppler_max = 0, doppler_min = 100;
  double delay_max = 0, delay_min = 100;
  double snr_sum = 0, doppler_sum = 0, delay_sum = 0, status_sum = 0;
  bool any_dead = false;
  for (const SampleRow& row : rows) {
    const std::string hhmmss(row.SampleTime.substr(0, 8));
    const std::string hhmm(row.SampleTime.substr(0, 5));
    // The compare log reports the first of equal SNR extremes, the last of the others.
    if (row.SNR > snr_max) {
      snr_max = row.SNR;
      f.logged_at[0] = LoggedAt(hhmmss);
    }
    if (row.SNR > 0 && row.SNR < snr_min) {
      snr_min = row.SNR;
      f.logged_at[1] = LoggedAt(hhmmss);
    }
    if (row.Delay >= delay_max) {
      delay_max = row.Delay;
      f.logged_at[2] = LoggedAt(hhmm);
    }
    if (row.Delay <= delay_min) {
      f.logged_at[3] = LoggedAt(hhmm);
      if (row.Delay > 0) delay_min = row.Delay;
    }
    if (row.Doppler >= doppler_max) {
      doppler_max = row.Doppler;
      f.logged_at[4] = LoggedAt(hhmm);
    }
    if (row.Doppler > 0 && row.Doppler <= doppler_min) {
      doppler_min = row.Doppler;
      f.logged_at[5] = LoggedAt(hhmm);
    }
    delay_sum += row.Delay;
    doppler_sum += row.Doppler;
    // The sum is rounded to a whole number at each step, so 12.4 then 12.4 sums to 12, then 24.
    snr_sum = std::nearbyint(snr_sum + row.SNR);
    status_sum = std::nearbyint(status_sum + row.SyncOK + row.FacOK + row.MscOK);
    if (row.SyncOK == 0 || row.FacOK == 0 || row.MscOK == 0) {
      ++s.dead;
      any_dead = true;
    }
  }
  const long long rows_count = static_cast<long long>(rows.size());
  // Sixty rows make a minute, with halves going to even. 7290 rows are 121.5, so 122 minutes,
  // shown as "2 h 02 min".
  int minutes = static_cast<int>(std::nearbyint(static_cast<double>(rows_count) / 60));
  s.runtime_minutes = minutes;
  const int hours = minutes / 60;
  minutes %= 60;
  f.runtime =
      std::to_string(hours) + " h " + (minutes < 10 ? "0" : "") + std::to_string(minutes) + " min";
  // An empty log divides by one, not by none.
  const double n = static_cast<double>(std::max<long long>(rows_count, 1));
  s.snr_max = snr_max;
  s.snr_min = snr_min > 99 ? 0 : snr_min;
  f.snr_max = FormatTwoDecimals(snr_max);
  f.snr_min = FormatTwoDecimals(s.snr_min);
  f.snr_avg = FormatTwoDecimals(snr_sum / n);
  f.doppler_max = FormatTwoDecimals(doppler_max);
  f.doppler_min = FormatTwoDecimals(doppler_min > 99 ? 0 : doppler_min);
  f.doppler_avg = FormatTwoDecimals(doppler_sum / n);
  f.delay_max = FormatTwoDecimals(delay_max);
  f.delay_min = FormatTwoDecimals(delay_min > 99 ? 0 : delay_min);
  f.delay_avg = FormatTwoDecimals(delay_sum / n);
  // With no dead row the share is exactly 100. Otherwise it is the set flags over three per row:
  // 10 rows with one MscOK of 0 give 29 / 30 = 96.67. Values under 10 get no " %".
  const double sync = any_dead ? 100 * status_sum / (3 * n) : 100;
  f.sync_percent = FormatTwoDecimals(sync) + (sync < 10 ? "" : " %");
  return s;
}

std::optional<std::string> CompareRangeRefusal(const std::string& compare_begin,
                                               const std::string& compare_end,
                                               const std::string& main_start,
                                               const std::string& main_end, bool main_midnight,
                                               bool compare_midnight) {
  // Logs that both cross midnight are never refused. Times are hh:mm text, so string order is time
  // order. An empty bound skips its check.
  if (main_midnight && compare_midnight) return std::nullopt;
  if (!compare_end.empty() && compare_end < main_start) {
    return "The selected Log ends before the Main Log starts!";
  }
  if (!main_midnight && !compare_midnight && !compare_begin.empty() && compare_begin > main_end) {
    return "The selected Log begins later than the end of the Main Log!";
  }
  return std::nullopt;
}

bool SameLog(const std::vector<SampleRow>& main, const std::vector<SampleRow>& compare) {
  // An empty compare log never counts as the same log, even when the main log is empty.
  return !compare.empty() && compare == main;
}

bool HasMidnightRow(const std::vector<SampleRow>& rows) {
  return std::any_of(rows.begin(), rows.end(),
                     [](const SampleRow& r) { return text::StartsWith(r.SampleTime, "00:00"); });
}

// The main log's whole runtime spans 13250 x units. Main from 23:50 for 100 minutes, compare from
// 00:10: d = -1420 + 1440 = 20, offset 13250 * 20 / 100 = 2650.
double CompareOffset(std::string_view main_first_time, std::string_view compare_first_time,
                     int main_minutes) {
  double d = (RowSeconds(compare_first_time) - RowSeconds(main_first_time)) / 60.0;
  // Two logs through midnight: a compare log starting after it starts later, not a day earlier.
  if (d < -720) d += 1440;
  // A main log under a minute spreads over one.
  return 13250 * d / std::max(main_minutes, 1);
}

}  // namespace kestrin
