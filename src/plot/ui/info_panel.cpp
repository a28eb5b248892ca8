/*
 * Builds the log information group box from labels at fixed twip positions, fills them from a
 * PanelState in Show, and turns clicks into signals. Labels kept as members are set directly; the
 * rest are found by object name through Named, so each name given in the constructor must match
 * the ones Show and eventFilter use. The constructor installs the panel as an event filter on the
 * clickable labels and marker squares, and eventFilter maps their releases to signals. Releases
 * that reach the group box itself emit Clicked.
 */
#include "plot/ui/info_panel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>

#include "base/ui/controls.h"
#include "base/ui/display_text.h"

namespace kestrin {

using ui::MakeLabel;
using ui::PlaceTw;
using ui::SetForeColour;

namespace {

// Rows of the panel, in twips from the frame's top.
constexpr double kRow[4] = {195, 420, 645, 870};
// Equal to the spacing between the entries of kRow, so the rows touch without overlapping.
constexpr double kRowHeight = 225;

const QColor kSnrColour(255, 0, 0);
const QColor kDelayColour(128, 64, 0);
const QColor kDopplerColour(0, 128, 0);
const QColor kAudioColour(55, 46, 239);

// Creates the named label and places it at x in row `row`, which indexes kRow and must be 0 to 3.
QLabel* Caption(QWidget* p, const char* name, const char* text, double x, int row, double w,
                const QString& tip = {}) {
  QLabel* l = MakeLabel(p, name, text, tip);
  PlaceTw(l, x, kRow[row], w, kRowHeight);
  return l;
}

}  // namespace

InfoPanel::InfoPanel(QWidget* parent) : QGroupBox(parent) {
  setObjectName("Frame5");
  setTitle("Main Log");
  setToolTip("Click in the Frame to display the data for the Compare Log");

  // Header of the log.
  Caption(this, "Label62", "Label:", 60, 0, 960, "The Label shown  in the Dream main window");
  label_value = Caption(this, "Label59", "label", 1020, 0, 2440);
  QFont bold = label_value->font();
  bold.setBold(true);
  label_value->setFont(bold);
  Caption(this, "Label2", "Frequency:", 60, 1, 960);
  frequency = Caption(this, "Label3", "freq.", 1020, 1, 600);
  khz = Caption(this, "Label4", "kHz", 1620, 1, 360);
  // The xHE mark starts hidden; Show sets its visibility from xhe_shown.
  xhe = Caption(this, "Label39", "xHE", 2040, 1, 400);
  xhe->hide();
  Caption(this, "Label61", "TX Location:", 60, 2, 960, "Transmitter Site (if known)");
  site = Caption(this, "Label60", "site", 1020, 2, 2440);
  Caption(this, "Label5", "Date:", 60, 3, 960);
  date_ = Caption(this, "Label7", "date", 1020, 3, 1200);

  Caption(this, "Label71", "Mode / Bandwidth:", 3480, 0, 1680, "At Log Start");
  mode_bandwidth_ = Caption(this, "Label72", "bw", 5160, 0, 1260);
  Caption(this, "Label66", "Bitrate (at log start):", 3480, 1, 1680, "At Log Start");
  bitrate_ = Caption(this, "Label67", "kbps", 5160, 1, 1260);
  Caption(this, "Label85", "Main Service Channel:", 3480, 2, 1680);
  qam_ = Caption(this, "Label86", "qam", 5160, 2, 780);
  // The "(Start)" marks start hidden; Show shows them from start_marks_shown.
  Caption(this, "Label130", "(Start)", 5940, 2, 480)->hide();
  Caption(this, "Label131", "Protection Level:", 3480, 3, 1680);
  protection_ = Caption(this, "Label132", "PL", 5160, 3, 780);
  Caption(this, "Label133", "(Start)", 5940, 3, 480)->hide();

  audio_caption_ = Caption(this, "Label45", "Decoded Audio:", 6450, 0, 1260,
                           "Click to see an Audio Error Summary");
  audio_percent_ = Caption(this, "Label46", "audio", 7710, 0, 900);
  SetForeColour(audio_caption_, kAudioColour);
  // The percentage uses a slightly different blue from its caption.
  SetForeColour(audio_percent_, QColor(55, 46, 255));
  fac_caption_ =
      Caption(this, "Label102", "FAC  CRC:", 6450, 1, 1260, "Click to see an Error Summary");
  fac_percent_ = Caption(this, "Label103", "sfm", 7710, 1, 900, "Click to see Error Summary");
  start_caption_ = Caption(this, "Label107", "Log Start:", 6450, 2, 1260);
  start_time = Caption(this, "Label106", "time ", 7710, 2, 900);
  end_caption_ = Caption(this, "Label135", "Log End:", 6450, 3, 1260);
  end_time_ = Caption(this, "Label136", "time ", 7710, 3, 900);

  // Figures: SNR, delay and Doppler columns, each caption, value and unit.
  struct Column {
    double x, caption_w, value_w;
    QColor colour;
    const char* unit;
  };
  const Column snr{8640, 840, 510, kSnrColour, "dB"};
  const Column delay{10260, 930, 450, kDelayColour, "ms"};
  const Column doppler{11880, 1050, 450, kDopplerColour, "Hz"};
  // Caption at c.x, value right after the caption's width, unit 270 twips after the value. E.g.
  // SNR: caption 8640 to 9480, value 9480 to 9990, unit 9990 to 10260, where the delay column
  // begins.
  auto row = [&](const Column& c, int r, const char* cap_name, const char* cap,
                 const char* val_name, const char* placeholder, const QString& cap_tip = {}) {
    QLabel* k = Caption(this, cap_name, cap, c.x, r, c.caption_w, cap_tip);
    QLabel* v = Caption(this, val_name, placeholder, c.x + c.caption_w, r, c.value_w);
    // The unit label's name is the value's name plus "Unit", e.g. "Label10Unit", which Show looks
    // up to recolour or grey it.
    QLabel* u = MakeLabel(this, QString(val_name) + "Unit", c.unit);
    PlaceTw(u, c.x + c.caption_w + c.value_w, kRow[r], 270, kRowHeight);
    // All three take the column's colour; Show may later recolour the SNR column.
    for (QLabel* l : {k, v, u}) SetForeColour(l, c.colour);
    return v;
  };
  snr_max_ =
      row(snr, 0, "Label9", "SNR Max.:", "Label10", "sma", "Click to show SNR Max in the Plot");
  snr_min =
      row(snr, 1, "Label12", "SNR Min.:", "Label13", "smi", "Click to show SNR Min in the Plot");
  snr_avg_ =
      row(snr, 2, "Label97", "Average:", "Label104", "avg", "Click to show Mean SNR in the Plot");
  delay_max_ = row(delay, 0, "Label18", "Delay Max.:", "Label19", "dma");
  delay_min_ = row(delay, 1, "Label15", "Delay Min.:", "Label16", "dmi");
  delay_avg_ = row(delay, 2, "Label98", "Average:", "Label100", "dev");
  doppler_max_ = row(doppler, 0, "Label22", "Doppler Max.:", "Label24", "dma");
  doppler_min_ = row(doppler, 1, "Label21", "Doppler Min.:", "Label23", "dmi");
  doppler_avg_ = row(doppler, 2, "Label99", "Average:", "Label101", "dav");

  // Markers that switch the SNR extremes on the plot; shown once a figure is clicked.
  const char* const markers[] = {"Picture2", "Picture3", "Picture8", "Picture4", "Picture5"};
  double mx = 8640;
  for (const char* m : markers) {
    QLabel* p = MakeLabel(this, m, QString());
    PlaceTw(p, mx, kRow[3] + 45, 150, 150);
    ui::SetBackColour(p, kSnrColour);
    p->hide();
    mx += 210;
  }
  // The tooltips go on squares made by the loop above, found by name.
  findChild<QLabel*>("Picture2")->setToolTip("Click to remove Max.");
  findChild<QLabel*>("Picture3")->setToolTip("Click to remove Min.");

  audio_sframes_ = Caption(this, "Label30", "Audio sFrames:", 10260, 3, 1200);
  audio_sframes_value_ = Caption(this, "Label36", "", 11460, 3, 900);
  audio_sframes_->hide();
  audio_sframes_value_->hide();

  // Figures of a compare log, shown only while comparing.
  for (const char* c : {"Label157", "Label158", "Label159", "Label160", "Label165"}) {
    Caption(this, c, "", 12000, 3, 600)->hide();
  }
  // Taken after placement so Show can put the unit and xHE mark back when they do not follow the
  // frequency.
  khz_home_ = khz->pos();
  xhe_home_ = xhe->pos();

  // Releases on these labels go through eventFilter first; the panel's other labels get no filter.
  for (QLabel* l : {xhe, Named("Label9"), Named("Label12"), Named("Label97"), Named("Picture2"),
                    Named("Picture3"), Named("Picture8"), fac_caption_, fac_percent_,
                    audio_caption_, audio_percent_, audio_sframes_}) {
    l->installEventFilter(this);
  }
}

// findChild returns null for a missing name, and callers use the result at once, so every name
// passed must exist.
QLabel* InfoPanel::Named(const char* name) const { return findChild<QLabel*>(name); }

// The caption, when given, gets the same tooltip as the value.
void InfoPanel::ShowFigure(QLabel* value, const PanelFigure& f, QLabel* caption) {
  value->setText(DisplayText(f.value));
  value->setToolTip(DisplayText(f.tooltip));
  if (caption) caption->setToolTip(DisplayText(f.tooltip));
}

void InfoPanel::Show(const PanelState& s) {
  setTitle(s.shows == PanelShows::kMainLog ? "Main Log" : "Second Log");
  setToolTip(DisplayText(s.frame_tooltip));
  label_value->setText(DisplayText(s.label));
  frequency->setText(DisplayText(s.frequency));
  // The unit is placed past the end of the frequency's text, and the xHE mark past the unit's text
  // width as well, so both follow a frequency of any length.
  if (s.unit_follows_frequency) {
    // The unit and the xHE mark stand after the frequency, whatever its width.
    QFontMetrics fm(frequency->font());
    int right = frequency->x() + fm.horizontalAdvance(frequency->text());
    khz->move(right + ui::Px(80), khz->y());
    xhe->move(right + fm.horizontalAdvance(khz->text()) + ui::Px(180), xhe->y());
  } else {
    khz->move(khz_home_);
    xhe->move(xhe_home_);
  }
  xhe->setVisible(s.xhe_shown);
  site->setText(DisplayText(s.site));
  date_->setText(DisplayText(s.date));
  date_->setVisible(s.date_shown);
  mode_bandwidth_->setText(DisplayText(s.mode_bandwidth));
  bitrate_->setText(DisplayText(s.bitrate));
  qam_->setText(DisplayText(s.qam));
  protection_->setText(DisplayText(s.protection));
  // The four Main Service Channel and Protection Level labels are greyed or enabled together.
  for (const char* n : {"Label85", "Label86", "Label131", "Label132"}) {
    Named(n)->setEnabled(s.msc_rows_enabled);
  }
  for (const char* n : {"Label130", "Label133"}) {
    Named(n)->setVisible(s.start_marks_shown);
    Named(n)->setEnabled(s.start_marks_enabled);
  }
  audio_caption_->setToolTip(DisplayText(s.audio_caption_tooltip));
  audio_percent_->setText(DisplayText(s.audio_percent));
  audio_percent_->setToolTip(DisplayText(s.audio_percent_tooltip));
  fac_caption_->setText(DisplayText(s.fac_caption));
  fac_caption_->setToolTip(DisplayText(s.fac_caption_tooltip));
  fac_caption_->setEnabled(s.fac_caption_enabled);
  fac_percent_->setText(DisplayText(s.fac_percent));
  fac_percent_->setVisible(s.fac_percent_shown);
  start_caption_->setText(s.compare_captions ? "Comp. Start:" : "Log Start:");
  end_caption_->setText(s.compare_captions ? "Comp. End:" : "Log End:");
  // The second log's own times beside its captions; the main log's stay in the state.
  start_time->setText(
      DisplayText(s.compare_captions ? s.compare.start : s.start_time.value_or("time ")));
  end_time_->setText(
      DisplayText(s.compare_captions ? s.compare.end : s.end_time.value_or("time ")));
  // The end time shows in compare mode even when end_time_shown is false.
  end_time_->setVisible(s.end_time_shown || s.compare_captions);

  ShowFigure(snr_max_, s.snr_max);
  ShowFigure(snr_min, s.snr_min);
  ShowFigure(snr_avg_, s.snr_avg);
  ShowFigure(delay_max_, s.delay_max, Named("Label18"));
  ShowFigure(delay_min_, s.delay_min, Named("Label15"));
  ShowFigure(delay_avg_, s.delay_avg);
  ShowFigure(doppler_max_, s.doppler_max, Named("Label22"));
  ShowFigure(doppler_min_, s.doppler_min, Named("Label21"));
  ShowFigure(doppler_avg_, s.doppler_avg);
  // The SNR captions, values and units turn orange together when the SNR is drawn in the compare
  // colour.
  const QColor snr_colour = s.snr_in_compare_colour ? QColor(255, 128, 0) : kSnrColour;
  for (const char* n : {"Label9", "Label12", "Label97", "Label10", "Label13", "Label104",
                        "Label10Unit", "Label13Unit", "Label104Unit"}) {
    SetForeColour(Named(n), snr_colour);
  }
  // All delay and Doppler captions, values and units are greyed or enabled together.
  for (const char* n :
       {"Label18", "Label19", "Label19Unit", "Label15", "Label16", "Label16Unit", "Label98",
        "Label100", "Label100Unit", "Label22", "Label24", "Label24Unit", "Label21", "Label23",
        "Label23Unit", "Label99", "Label101", "Label101Unit"}) {
    Named(n)->setEnabled(s.delay_doppler_enabled);
  }

  Named("Picture2")->setVisible(s.max_marker);
  Named("Picture3")->setVisible(s.min_marker);
  Named("Picture8")->setVisible(s.avg_marker);
  // The main log's markers beside the second log's figures; out of the way otherwise.
  QLabel* compare_max = Named("Picture4");
  QLabel* compare_min = Named("Picture5");
  // A compare marker moves beside the second log's figures when shown; otherwise it goes to x 2760
  // at its current height, and the visibility below hides it.
  if (s.compare_max_marker) {
    compare_max->move(ui::Px(7440), ui::Px(480));
  } else {
    compare_max->move(ui::Px(2760), compare_max->y());
  }
  if (s.compare_min_marker) {
    compare_min->move(ui::Px(7440), ui::Px(720));
  } else {
    compare_min->move(ui::Px(2760), compare_min->y());
  }
  compare_max->setVisible(s.compare_max_marker);
  compare_min->setVisible(s.compare_min_marker);

  // The two labels name the FAC error marked on the plot, in its own colour, while one is.
  const bool fac_marker = s.fac_marker_time.has_value() && !s.shutdown_caption;
  // The caption's text is chosen in order: shutdown caption, then "FAC Err. at:", then "Audio
  // sFrames:".
  audio_sframes_->setText(s.shutdown_caption ? DisplayText(*s.shutdown_caption)
                          : fac_marker       ? QString("FAC Err. at:")
                                             : QString("Audio sFrames:"));
  audio_sframes_->setToolTip(s.shutdown_caption ? DisplayText(s.shutdown_tooltip) : QString());
  audio_sframes_value_->setText(fac_marker ? DisplayText(*s.fac_marker_time)
                                           : DisplayText(s.audio_sframes));
  const QColor marker_colour(204, 0, 102);
  const QColor text_colour = palette().color(QPalette::WindowText);
  SetForeColour(audio_sframes_, fac_marker ? marker_colour : text_colour);
  SetForeColour(audio_sframes_value_, fac_marker ? marker_colour : text_colour);
  // The shutdown caption widens to 2100 twips' worth and the value label hides.
  if (s.shutdown_caption) {
    // One label says it all; it stands over the value's place.
    audio_sframes_->resize(ui::Px(2100), audio_sframes_->height());
    audio_sframes_->setVisible(true);
    audio_sframes_value_->setVisible(false);
  } else {
    audio_sframes_->resize(ui::Px(1200), audio_sframes_->height());
    // The pair shows whenever the sFrames figure is wanted or a FAC marker is set.
    audio_sframes_->setVisible(s.audio_sframes_shown || fac_marker);
    audio_sframes_value_->setVisible(s.audio_sframes_shown || fac_marker);
  }
  for (const char* n : {"Label157", "Label158", "Label159", "Label160", "Label165"}) {
    Named(n)->setVisible(s.compare_labels_shown);
  }
}

// Only mouse releases are handled; returning true consumes the event, false passes it on to the
// label.
bool InfoPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease) return false;
  // A filter sees the clicks on a greyed label too; greyed means it does nothing.
  if (auto* w = qobject_cast<QWidget*>(watched); w && !w->isEnabled()) return false;
  if (watched == xhe) {
    emit XheClicked();
    return true;
  }
  if (watched == fac_caption_ || watched == fac_percent_) {
    emit BitErrorsClicked();
    return true;
  }
  if (watched == audio_caption_ || watched == audio_percent_) {
    emit AudioErrorsClicked();
    return true;
  }
  // The caption is clickable only while its text starts with "Log Shutdown:", which depends on the
  // shutdown caption that Show set.
  if (watched == audio_sframes_ && audio_sframes_->text().startsWith("Log Shutdown:")) {
    emit ShutdownCaptionClicked();
    return true;
  }
  struct Hit {
    const char* label;
    const char* picture;
    PanelMarker marker;
  };
  // The second argument of MarkerClicked tells a figure's caption (true) from its marker square
  // (false); e.g. a release on Picture3 emits MarkerClicked(kMin, false).
  static const Hit kHits[] = {{"Label9", "Picture2", PanelMarker::kMax},
                              {"Label12", "Picture3", PanelMarker::kMin},
                              {"Label97", "Picture8", PanelMarker::kAverage}};
  const QString name = watched->objectName();
  for (const Hit& h : kHits) {
    if (name == h.label || name == h.picture) {
      emit MarkerClicked(h.marker, name == h.label);
      return true;
    }
  }
  return false;
}

void InfoPanel::mouseReleaseEvent(QMouseEvent* event) {
  // Base handling runs first; then any release that reaches the box itself emits Clicked.
  QGroupBox::mouseReleaseEvent(event);
  emit Clicked();
}

}  // namespace kestrin
